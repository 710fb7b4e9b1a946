// A window's or control's settings: named values, applied in their order.
// Layout tables of every window are written as lists of these.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace toolkit {

using Property = QPair<QString, QVariant>;
using PropertyList = QList<Property>;

// One control of a window's layout: its kind ("Label", "TextField",
// "ListBox", "ccSaveClose", ...), its settings in order (Name, Index, Left,
// Top, ..., InitialParent, TabPanelIndex, ...), and the events the window
// handles: each is hooked to the window method <Name>_<Event>.
struct ControlDef {
  QString Kind;
  PropertyList Props;
  QStringList Events;
};

} // namespace toolkit
