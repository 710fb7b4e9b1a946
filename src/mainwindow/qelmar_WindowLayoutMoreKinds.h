// Builders for the kinds that only the later creation steps use (check boxes,
// the rectangle, the line, the toolbar, the list with pop-up cells), and for
// members of control sets. Same shape as qelmar_WindowLayoutKinds.h: the kind's
// full settings in their fixed order, then what the table row changes.
#pragma once

#include "mainwindow/qelmar_WindowLayoutKinds.h"

namespace qelmar_WindowLayout::morekinds {

using namespace qelmar_WindowLayout::kinds;

// A member of a control set: the control under its set's name with `index`.
inline ControlDef Member(ControlDef def, int index) {
  Set(def.Props, QStringLiteral("Index"), index);
  return def;
}

inline ControlDef CheckBoxControl(const Place& at, const QString& caption, const PropertyList& changes = {},
                                  const QStringList& events = {}) {
  PropertyList l = Head(at, true);
  l << Property{"Caption", caption} << Font();
  l << Property{"Value", false} << Property{"State", 0};
  l << Tail() << Data();
  return {"CheckBox", With(l, changes), events};
}

// A filled rectangle; it can hold other controls.
inline ControlDef RectangleControl(const Place& at, const PropertyList& changes = {},
                                   const QStringList& events = {}) {
  PropertyList l = Head(at, false);
  l << Property{"FillColor", kWhite} << Property{"BorderWidth", 1} << Property{"TopLeftColor", kBlack}
    << Property{"BottomRightColor", kBlack};
  l << Tail();
  return {"Rectangle", With(l, changes), events};
}

// A straight line from (X1, Y1) to (X2, Y2), in window coordinates.
inline ControlDef LineControl(const Place& at, int x1, int y1, int x2, int y2, const PropertyList& changes = {},
                              const QStringList& events = {}) {
  PropertyList l = Head(at, false);
  l << Property{"X1", x1} << Property{"Y1", y1} << Property{"X2", x2} << Property{"Y2", y2}
    << Property{"BorderWidth", 1} << Property{"LineColor", kBlack};
  l << Tail();
  return {"Line", With(l, changes), events};
}

// The window's toolbar: only its box and its visible and enabled states.
inline ControlDef ToolbarControl(const QString& kind, const Place& at, const QStringList& events = {}) {
  return {kind, Head(at, false), events};
}

// A list box whose pop-up cells offer a menu (the program's own `kind`).
inline ControlDef PopupListBox(const QString& kind, const Place& at, const PropertyList& changes = {},
                               const QStringList& events = {}) {
  ControlDef def = ListBox(at, changes, events);
  def.Kind = kind;
  Set(def.Props, QStringLiteral("MyRowHeight"), 0);
  return def;
}

} // namespace qelmar_WindowLayout::morekinds
