// Builders for the layout tables of the main window and the other windows:
// one function per control kind gives that kind's full settings in its fixed
// order, with the kind's usual values; a table row then names only what
// differs from them.
#pragma once

#include <QColor>
#include <limits>

#include "toolkit/PropertyList.h"

namespace qelmar_WindowLayout::kinds {

using toolkit::ControlDef;
using toolkit::Property;
using toolkit::PropertyList;

// Index of a control that belongs to no control set.
inline constexpr int kNoSet = std::numeric_limits<int>::min();

inline const QColor kLabelBlue{0, 0, 160};
inline const QColor kBlack{0, 0, 0};
inline const QColor kWhite{255, 255, 255};

// Where a control sits: its name, its parent ("" for the window) and page
// (0 for none), its rectangle in window coordinates, its locked edges as
// letters of "LTRB", and its place in the tab order (-1 for none).
struct Place {
  QString Name;
  QString Parent;
  int Page;
  int Left, Top, Width, Height;
  QString Locks;
  int Tab = -1;
};

// Replaces the value of `name`, or appends it when the kind does not carry it.
inline void Set(PropertyList& list, const QString& name, const QVariant& value) {
  for (auto& p : list)
    if (p.first == name) {
      p.second = value;
      return;
    }
  list.append({name, value});
}

inline PropertyList With(PropertyList list, const PropertyList& changes) {
  for (const auto& c : changes) Set(list, c.first, c.second);
  return list;
}

// Name, Index, rectangle, locks, parent, page and (for focusable kinds) tab order.
inline PropertyList Head(const Place& at, bool focusable, int index = kNoSet) {
  PropertyList l{{"Name", at.Name},
                 {"Index", index},
                 {"Left", at.Left},
                 {"Top", at.Top},
                 {"Width", at.Width},
                 {"Height", at.Height},
                 {"LockLeft", at.Locks.contains(QLatin1Char('L'))},
                 {"LockTop", at.Locks.contains(QLatin1Char('T'))},
                 {"LockRight", at.Locks.contains(QLatin1Char('R'))},
                 {"LockBottom", at.Locks.contains(QLatin1Char('B'))},
                 {"InitialParent", at.Parent},
                 {"TabPanelIndex", at.Page}};
  if (focusable) {
    l.append({"TabIndex", at.Tab < 0 ? 0 : at.Tab});
    l.append({"TabStop", true});
  }
  l.append({"Visible", true});
  l.append({"Enabled", true});
  return l;
}

inline PropertyList Font() {
  return {{"TextFont", "System"}, {"TextSize", 0}, {"Bold", false}, {"Italic", false}, {"Underline", false}};
}

inline PropertyList Tail() {
  return {{"HelpTag", ""}, {"AutoDeactivate", true}};
}

inline PropertyList Data() {
  return {{"DataSource", ""}, {"DataField", ""}};
}

inline ControlDef Label(const Place& at, const QString& text, const PropertyList& changes = {},
                        const QStringList& events = {}) {
  PropertyList l = Head(at, false);
  l << Property{"Text", text} << Font();
  l << Property{"TextColor", kLabelBlue} << Property{"BackColor", kWhite} << Property{"Transparent", true}
    << Property{"Multiline", false} << Property{"Selectable", false} << Property{"TextAlign", 0};
  l << Tail() << Data();
  return {"Label", With(l, changes), events};
}

inline ControlDef TextField(const Place& at, const PropertyList& changes = {}, const QStringList& events = {}) {
  PropertyList l = Head(at, true);
  l << Property{"Text", ""} << Font();
  l << Property{"TextColor", kBlack} << Property{"BackColor", kWhite} << Property{"Alignment", 0}
    << Property{"Border", true} << Property{"UseFocusRing", true} << Property{"Password", false}
    << Property{"ReadOnly", false} << Property{"LimitText", 0} << Property{"Format", ""} << Property{"Mask", ""}
    << Property{"CueText", ""} << Property{"AcceptTabs", false} << Property{"AutomaticallyCheckSpelling", false};
  l << Tail() << Data();
  return {"TextField", With(l, changes), events};
}

inline ControlDef TextArea(const Place& at, const PropertyList& changes = {}, const QStringList& events = {}) {
  PropertyList l = Head(at, true);
  l << Property{"Text", ""} << Font();
  l << Property{"TextColor", kBlack} << Property{"BackColor", kWhite} << Property{"Alignment", 0}
    << Property{"Border", true} << Property{"UseFocusRing", true} << Property{"Multiline", true}
    << Property{"Styled", true} << Property{"ScrollbarVertical", true} << Property{"ScrollbarHorizontal", false}
    << Property{"HideSelection", true} << Property{"ReadOnly", false} << Property{"LimitText", 0}
    << Property{"Format", ""} << Property{"Mask", ""} << Property{"AcceptTabs", false}
    << Property{"AutomaticallyCheckSpelling", true};
  l << Tail() << Data();
  return {"TextArea", With(l, changes), events};
}

inline ControlDef ComboBox(const Place& at, const PropertyList& changes = {}, const QStringList& events = {}) {
  PropertyList l = Head(at, true);
  l << Font();
  l << Property{"AutoComplete", true} << Property{"InitialValue", ""} << Property{"ListIndex", 0}
    << Property{"UseFocusRing", true};
  l << Tail() << Data();
  return {"ComboBox", With(l, changes), events};
}

inline ControlDef Canvas(const Place& at, const PropertyList& changes = {}, const QStringList& events = {}) {
  PropertyList l = Head(at, false);
  l << Property{"Transparent", true} << Property{"AcceptFocus", false} << Property{"AcceptTabs", false}
    << Property{"DoubleBuffer", false} << Property{"EraseBackground", true} << Property{"UseFocusRing", true};
  l << Tail();
  return {"Canvas", With(l, changes), events};
}

inline ControlDef GroupBox(const Place& at, const QString& caption, const PropertyList& changes = {},
                           const QStringList& events = {}) {
  PropertyList l = Head(at, true);
  l << Property{"Caption", caption} << Font();
  l << Tail();
  return {"GroupBox", With(l, changes), events};
}

// A list box with a heading row, one row selected at most, columns resizable.
inline ControlDef ListBox(const Place& at, const PropertyList& changes = {}, const QStringList& events = {}) {
  PropertyList l = Head(at, true);
  l << Font();
  l << Property{"Hierarchical", false} << Property{"ColumnCount", 1} << Property{"ColumnWidths", ""}
    << Property{"HasHeading", false} << Property{"InitialValue", ""} << Property{"HeadingIndex", -1}
    << Property{"DefaultRowHeight", -1} << Property{"GridLinesHorizontal", 0} << Property{"GridLinesVertical", 0}
    << Property{"ScrollbarHorizontal", false} << Property{"ScrollBarVertical", true}
    << Property{"AutoHideScrollbars", true} << Property{"SelectionType", 0} << Property{"RequiresSelection", false}
    << Property{"ColumnsResizable", false} << Property{"EnableDrag", false} << Property{"EnableDragReorder", false}
    << Property{"Border", true} << Property{"UseFocusRing", true} << Property{"_ScrollWidth", -1}
    << Property{"_ScrollOffset", 0};
  l << Tail() << Data();
  return {"ListBox", With(l, changes), events};
}

// The main window's content lists (inventory, contacts): a heading row, one
// row selected at most, dotted column lines, resizable columns, no border.
inline ControlDef ContentList(const Place& at, const PropertyList& changes = {}, const QStringList& events = {}) {
  const PropertyList content{{"Hierarchical", false},
                             {"HasHeading", true},
                             {"DefaultRowHeight", 18},
                             {"GridLinesHorizontal", 0},
                             {"GridLinesVertical", 2},
                             {"ScrollbarHorizontal", true},
                             {"ScrollBarVertical", true},
                             {"AutoHideScrollbars", true},
                             {"SelectionType", 0},
                             {"RequiresSelection", false},
                             {"ColumnsResizable", true},
                             {"EnableDrag", false},
                             {"EnableDragReorder", false},
                             {"Border", false}};
  return ListBox(at, With(content, changes), events);
}

inline ControlDef PushButton(const Place& at, const QString& caption, const PropertyList& changes = {},
                             const QStringList& events = {}) {
  PropertyList l = Head(at, true);
  l << Property{"Caption", caption} << Font();
  l << Property{"ButtonStyle", 0} << Property{"Default", false} << Property{"Cancel", false};
  l << Tail();
  return {"PushButton", With(l, changes), events};
}

// A flat icon button that never takes the focus; `icon` is the picture file
// set before its other settings.
inline ControlDef BevelButton(const Place& at, const QString& icon, const PropertyList& changes = {},
                              const QStringList& events = {}) {
  PropertyList l{{"Icon", icon}};
  l << Head(at, false);
  l << Property{"Caption", ""} << Font();
  l << Property{"TextColor", kBlack} << Property{"Bevel", 4} << Property{"ButtonType", 0} << Property{"HasMenu", 0}
    << Property{"MenuValue", 0} << Property{"Value", false} << Property{"IconAlign", 0} << Property{"IconDX", 2}
    << Property{"IconDY", 0} << Property{"CaptionAlign", 3} << Property{"CaptionPlacement", 1}
    << Property{"CaptionDelta", 0} << Property{"HasBackColor", false} << Property{"BackColor", kWhite}
    << Property{"AcceptFocus", false};
  l << Tail();
  return {"BevelButton", With(l, changes), events};
}

inline ControlDef PagePanel(const Place& at, int pages, const PropertyList& changes = {},
                            const QStringList& events = {}) {
  PropertyList l = Head(at, true);
  l << Property{"PanelCount", pages} << Property{"Value", 0};
  l << Tail();
  return {"PagePanel", With(l, changes), events};
}

// `tabs` are the tab captions; the definition joins them with carriage returns.
inline ControlDef TabPanel(const Place& at, const QStringList& tabs, const PropertyList& changes = {},
                           const QStringList& events = {}) {
  PropertyList l = Head(at, true);
  l << Font();
  l << Property{"TabDefinition", tabs.join(QLatin1Char('\r'))} << Property{"SmallTabs", false}
    << Property{"Value", 0};
  l << Tail();
  return {"TabPanel", With(l, changes), events};
}

// The Save/Close bar: the window adds it under its name; it takes no focus
// itself, its buttons do.
inline ControlDef SaveCloseBar(const Place& at, const PropertyList& changes = {}, const QStringList& events = {}) {
  PropertyList l = Head(at, true);
  l << Property{"HasBackColor", false} << Property{"BackColor", kWhite} << Property{"Transparent", true}
    << Property{"EraseBackground", true} << Property{"UseFocusRing", false} << Property{"AcceptFocus", false}
    << Property{"AcceptTabs", true};
  l << Tail();
  return {"ccSaveClose", With(l, changes), events};
}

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

} // namespace qelmar_WindowLayout::kinds
