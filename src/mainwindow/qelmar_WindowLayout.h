// The main window's layout as data: its own settings and the controls of each
// of its six creation steps, in creation order.
#pragma once

#include <QList>

#include "toolkit/PropertyList.h"

namespace qelmar_WindowLayout {
toolkit::PropertyList Window();
QList<toolkit::ControlDef> Controls0();
QList<toolkit::ControlDef> Controls1();
QList<toolkit::ControlDef> Controls2();
QList<toolkit::ControlDef> Controls3();
QList<toolkit::ControlDef> Controls4();
QList<toolkit::ControlDef> Controls5();
} // namespace qelmar_WindowLayout
