// The main window's later controls as built: the appraisal box, the value
// and feedback fields, the Images and Documents tabs, the two content lists,
// the contacts page with its Personal and Work tabs and the company box, the
// parked line and the toolbar; where each lies, what it looks like, which
// events the window takes, the focus order of the forms, which of two
// overlapping controls takes a click, and the accessors of all controls.
//
// Geometry, texts and looks are checked on a window built from the same
// layout tables with no handlers hooked, so that the panes' Open handlers
// (which re-place lists, translate captions and colour labels) do not blur
// what the layout itself makes; everything else is checked on the real
// main window.
#include <QtTest>

#include <QSet>
#include <type_traits>

#include "TestSupport.h"
#include "common/ListBoxPopup.h"
#include "common/ccSaveClose.h"
#include "LaidOutMainWindow.h"
#include "mainwindow/qelmar_Toolbar.h"
#include "mainwindow/qelmar_Window.h"
#include "mainwindow/qelmar_WindowLayout.h"
#include "toolkit/Controls.h"
#include "toolkit/ListBox.h"
#include "toolkit/Window.h"

using testsupport::AppFixture;

namespace {

using testsupport::LaidOutWindow;

// One control as laid out: set index (-1 for none), kind, parent control
// ("" for the window), 1-based page of the enclosing panel (0 for none),
// rectangle in window coordinates, shown at creation, handled events.
struct Laid {
  // The objectName the control carries; together with Index it is the key passed to FindControl
  // and the row tag of every data-driven test built from this table.
  const char* Name;
  // Only the eleven label names in kSetNames carry 0 or 1 here, matching their "index" property;
  // every other row has -1, which IndexArg turns into toolkit::kNoControlSet.
  int Index;
  // Compared with QObject::inherits, so a control whose class derives from the named kind also
  // passes.
  const char* Kind;
  const char* Parent;
  int Page;
  // The control's origin mapped into the window's content widget, plus its size; only the laid-out
  // window is held to it.
  QRect Rect;
  // Compared with !isHidden(), the control's own flag, not isVisible(), so a control on a page
  // that is not showing still counts as shown at creation.
  bool Visible;
  // Signal names joined by ", "; eventsHooked_data splits them and drops empty parts, so "" means
  // the window takes no event of that control.
  const char* Events;
};

// The paged controls the table and the page-turning tests name. Page in kLaid counts from 1 while
// a panel's Value counts from 0, so page 5 of kTabs, where lbDocuments lies, is shown by
// SetValue(..., kTabs, 4).
const char* const kTabs = "ItemEditor_TabPanel";
const char* const kPanel = "MainPanel_PagePanel";
const char* const kContacts = "tpContacts";

// Feeds laidOut_data and eventsHooked_data, one row per control in table order. Set labels such as
// lblEmail appear twice and differ only by Index; Line1 and qelmar_Toolbar1 have parent "" and
// page 0 because they sit straight on the content widget.
const Laid kLaid[] = {
    {"tfValue", -1, "toolkit::TextField", kTabs, 1, {535, 479, 95, 22}, true, "GotFocus, LostFocus"},
    {"stCurValue", -1, "toolkit::Label", kTabs, 1, {535, 462, 95, 20}, true, ""},
    {"lblItemFeedback", -1, "toolkit::Label", kTabs, 1, {212, 558, 534, 20}, true, ""},
    {"gbAppraisal", -1, "toolkit::GroupBox", kTabs, 2, {579, 241, 350, 343}, true, ""},
    {"cbx_AppraisalCompany", -1, "toolkit::ComboBox", "gbAppraisal", 2, {589, 283, 283, 20}, true, "Change"},
    {"lblAppraiser", -1, "toolkit::Label", "gbAppraisal", 2, {589, 264, 250, 20}, true, ""},
    {"bbAppraisalCompanyInfo", -1, "toolkit::BevelButton", "gbAppraisal", 2, {884, 279, 36, 32}, true, "Action, MouseEnter"},
    {"lblAppraisalDate", -1, "toolkit::Label", "gbAppraisal", 2, {589, 307, 331, 20}, true, ""},
    {"tfAppraisalDate", -1, "toolkit::TextField", "gbAppraisal", 2, {589, 326, 140, 22}, true, "KeyDown, GotFocus, LostFocus"},
    {"lblAppraisalNotes", -1, "toolkit::Label", "gbAppraisal", 2, {589, 396, 331, 20}, true, ""},
    {"taAppraisalNotes", -1, "toolkit::TextArea", "gbAppraisal", 2, {589, 417, 331, 106}, true, "GotFocus, LostFocus"},
    {"lblAppraisedValue", -1, "toolkit::Label", "gbAppraisal", 2, {589, 352, 331, 20}, true, ""},
    {"tfAppraisedValue", -1, "toolkit::TextField", "gbAppraisal", 2, {589, 371, 140, 22}, true, "GotFocus, LostFocus"},
    {"cvDeleteAppraisalInfo", -1, "toolkit::Canvas", "gbAppraisal", 2, {589, 541, 22, 20}, true, "MouseDown, MouseUp, MouseEnter, Open"},
    {"pbSaveAppraisal", -1, "toolkit::PushButton", "gbAppraisal", 2, {820, 535, 100, 22}, true, "Action, MouseEnter"},
    {"stMaintenanceMessage", -1, "toolkit::Label", "gbMaintenance", 3, {222, 423, 360, 20}, true, "Open"},
    {"cvAddMaintenanceItem", -1, "toolkit::Canvas", "gbMaintenance", 3, {222, 562, 22, 20}, true, "MouseDown, MouseUp, MouseEnter"},
    {"cvDeleteMaintenanceItem", -1, "toolkit::Canvas", "gbMaintenance", 3, {243, 562, 22, 20}, false, "MouseDown, MouseUp, MouseEnter"},
    {"pbSaveImage", -1, "toolkit::PushButton", kTabs, 4, {507, 447, 100, 22}, true, "Action, MouseEnter"},
    {"chkDefaultImage", -1, "toolkit::CheckBox", kTabs, 4, {274, 449, 185, 20}, true, "MouseEnter"},
    {"cvDeleteImage", -1, "toolkit::Canvas", kTabs, 4, {231, 449, 22, 20}, true, "MouseDown, MouseUp, MouseEnter"},
    {"cvAddImage", -1, "toolkit::Canvas", kTabs, 4, {210, 449, 22, 20}, true, "MouseDown, MouseUp, MouseEnter"},
    {"taImageNotes", -1, "toolkit::TextArea", kTabs, 4, {210, 299, 397, 138}, true, "GotFocus, LostFocus"},
    {"lblImageNotes", -1, "toolkit::Label", kTabs, 4, {210, 281, 191, 20}, true, ""},
    {"tfImageName", -1, "toolkit::TextField", kTabs, 4, {210, 254, 397, 22}, true, "GotFocus, LostFocus"},
    {"StaticText1", -1, "toolkit::Label", kTabs, 4, {210, 235, 357, 20}, true, ""},
    {"cvImagePreview", -1, "toolkit::Canvas", kTabs, 4, {625, 246, 347, 223}, true, "DoubleClick, MouseEnter"},
    {"lbThumbs", -1, "toolkit::ListBox", kTabs, 4, {210, 495, 762, 100}, true, "Open, DropObject, CellBackgroundPaint, CellClick"},
    {"lblImageFileName", -1, "toolkit::Label", kTabs, 4, {625, 471, 347, 20}, true, ""},
    {"lbDocuments", -1, "ListBoxPopup", kTabs, 5, {216, 247, 751, 301}, true, "MenuAction, CellBackgroundPaint, Change, DoubleClick, Open, MouseExit"},
    {"cvAddDocuments", -1, "toolkit::Canvas", kTabs, 5, {216, 553, 22, 20}, true, "MouseDown, MouseUp, MouseEnter"},
    {"cvDeleteDocument", -1, "toolkit::Canvas", kTabs, 5, {237, 553, 22, 20}, false, "MouseUp, MouseDown, MouseEnter"},
    {"InventoryList_Listbox", -1, "toolkit::ListBox", kPanel, 1, {197, 0, 789, 198}, true, "CellBackgroundPaint, Open, Change, LostFocus, MouseExit"},
    {"lbContacts", -1, "toolkit::ListBox", kPanel, 2, {197, 0, 789, 198}, true, "CellBackgroundPaint, Change, MouseExit"},
    {"tpContacts", -1, "toolkit::TabPanel", kPanel, 2, {204, 205, 774, 348}, true, "Change"},
    {"ccSaveCloseContacts", -1, "ccSaveClose", kPanel, 2, {746, 554, 212, 24}, true, "CloseIt, SaveIt"},
    {"cvDeleteContactImage", -1, "toolkit::Canvas", kContacts, 1, {832, 420, 22, 20}, false, "MouseDown, MouseUp, Open, MouseEnter"},
    {"cvAddContactImage", -1, "toolkit::Canvas", kContacts, 1, {811, 420, 22, 20}, false, "MouseDown, MouseUp, Open, DropObject, MouseEnter"},
    {"lblLastName", -1, "toolkit::Label", kContacts, 1, {352, 239, 125, 20}, true, ""},
    {"tfLastName", -1, "toolkit::TextField", kContacts, 1, {352, 255, 125, 22}, true, "GotFocus, LostFocus"},
    {"lblFirstName", -1, "toolkit::Label", kContacts, 1, {214, 239, 125, 20}, true, ""},
    {"tfFirstName", -1, "toolkit::TextField", kContacts, 1, {214, 255, 125, 22}, true, "GotFocus, LostFocus, TextChange"},
    {"tfPersonalFax", -1, "toolkit::TextField", kContacts, 1, {351, 369, 126, 22}, true, "GotFocus, LostFocus"},
    {"lblFax", 1, "toolkit::Label", kContacts, 1, {351, 353, 126, 20}, true, ""},
    {"tfPersonalEmail", -1, "toolkit::TextField", kContacts, 1, {214, 406, 263, 22}, true, "GotFocus, LostFocus"},
    {"lblEmail", 1, "toolkit::Label", kContacts, 1, {214, 390, 241, 20}, true, ""},
    {"tfPersonalCell", -1, "toolkit::TextField", kContacts, 1, {489, 369, 125, 22}, true, "GotFocus, LostFocus"},
    {"lblCell", 1, "toolkit::Label", kContacts, 1, {489, 353, 125, 20}, true, ""},
    {"tfPersonalPhone", -1, "toolkit::TextField", kContacts, 1, {214, 369, 125, 22}, true, "GotFocus, LostFocus"},
    {"lblPhone", 1, "toolkit::Label", kContacts, 1, {214, 353, 125, 20}, true, ""},
    {"lblAddress1", 0, "toolkit::Label", kContacts, 1, {214, 277, 263, 20}, true, ""},
    {"tfPersonalAddress1", -1, "toolkit::TextField", kContacts, 1, {214, 293, 263, 22}, true, "GotFocus, LostFocus"},
    {"lblAddress2", 0, "toolkit::Label", kContacts, 1, {214, 315, 263, 20}, true, ""},
    {"tfPersonalAddress2", -1, "toolkit::TextField", kContacts, 1, {214, 331, 263, 22}, true, "GotFocus, LostFocus"},
    {"lblCity", 0, "toolkit::Label", kContacts, 1, {489, 277, 140, 20}, true, ""},
    {"tfPersonalCity", -1, "toolkit::TextField", kContacts, 1, {489, 293, 125, 22}, true, "GotFocus, LostFocus"},
    {"lblState", 0, "toolkit::Label", kContacts, 1, {489, 315, 140, 20}, true, ""},
    {"tfPersonalStateProvince", -1, "toolkit::TextField", kContacts, 1, {489, 331, 125, 22}, true, "GotFocus, LostFocus"},
    {"lblPostalCode", 0, "toolkit::Label", kContacts, 1, {626, 315, 92, 20}, true, ""},
    {"tfPersonalPostalCode", -1, "toolkit::TextField", kContacts, 1, {626, 331, 92, 22}, true, "GotFocus, LostFocus"},
    {"tfBirthDate", -1, "toolkit::TextField", kContacts, 1, {489, 406, 125, 22}, true, "GotFocus, LostFocus, KeyDown"},
    {"lblBirthDate", -1, "toolkit::Label", kContacts, 1, {489, 390, 125, 20}, true, ""},
    {"taPersonalNotes", -1, "toolkit::TextArea", kContacts, 1, {214, 451, 400, 92}, true, "GotFocus, LostFocus"},
    {"lblNotes", 0, "toolkit::Label", kContacts, 1, {214, 433, 241, 20}, true, ""},
    {"lblContactGroup", -1, "toolkit::Label", kContacts, 1, {626, 239, 147, 20}, true, ""},
    {"cbx_ContactGroup", -1, "toolkit::ComboBox", kContacts, 1, {626, 255, 147, 20}, true, ""},
    {"lblImageMessage", -1, "toolkit::Label", kContacts, 1, {785, 443, 147, 20}, true, ""},
    {"chkOwner", -1, "toolkit::CheckBox", kContacts, 1, {626, 452, 16, 20}, true, ""},
    {"lblOwnerList", -1, "toolkit::Label", kContacts, 1, {648, 452, 284, 20}, true, ""},
    {"Rectangle1", -1, "toolkit::Rectangle", kContacts, 1, {811, 243, 147, 174}, true, ""},
    {"cvContactImage", -1, "toolkit::Canvas", "Rectangle1", 1, {811, 244, 147, 174}, true, "Open, DropObject"},
    {"tfWorkEmail", -1, "toolkit::TextField", kContacts, 2, {220, 404, 263, 22}, true, "GotFocus, LostFocus"},
    {"lblEmail", 0, "toolkit::Label", kContacts, 2, {220, 388, 263, 20}, true, ""},
    {"tfWorkCell", -1, "toolkit::TextField", kContacts, 2, {358, 367, 125, 22}, true, "GotFocus, LostFocus"},
    {"lblCell", 0, "toolkit::Label", kContacts, 2, {358, 351, 125, 20}, true, ""},
    {"tfWorkFax", -1, "toolkit::TextField", kContacts, 2, {220, 367, 125, 22}, true, "GotFocus, LostFocus"},
    {"lblFax", 0, "toolkit::Label", kContacts, 2, {220, 351, 125, 20}, true, ""},
    {"lblExtension", 0, "toolkit::Label", kContacts, 2, {358, 313, 125, 20}, true, ""},
    {"lblPhone", 0, "toolkit::Label", kContacts, 2, {220, 313, 125, 20}, true, ""},
    {"tfWorkPhone", -1, "toolkit::TextField", kContacts, 2, {220, 329, 125, 22}, true, "GotFocus, LostFocus"},
    {"tfWorkExtension", -1, "toolkit::TextField", kContacts, 2, {358, 329, 125, 22}, true, "GotFocus, LostFocus"},
    {"lblTitle", -1, "toolkit::Label", kContacts, 2, {220, 237, 263, 20}, true, ""},
    {"tfWorkTitle", -1, "toolkit::TextField", kContacts, 2, {220, 253, 263, 22}, true, "GotFocus, LostFocus"},
    {"lblDepartment", -1, "toolkit::Label", kContacts, 2, {220, 275, 263, 20}, true, ""},
    {"tfWorkDepartment", -1, "toolkit::TextField", kContacts, 2, {220, 291, 263, 22}, true, "GotFocus, LostFocus"},
    {"taWorkNotes", -1, "toolkit::TextArea", kContacts, 2, {220, 447, 263, 100}, true, "GotFocus, LostFocus"},
    {"lblNotes", 1, "toolkit::Label", kContacts, 2, {220, 430, 241, 20}, true, ""},
    {"gbCompInfo", -1, "toolkit::GroupBox", kContacts, 2, {519, 237, 438, 310}, true, ""},
    {"lblListName", -1, "toolkit::Label", kContacts, 2, {760, 439, 152, 20}, true, ""},
    {"lblcEmail", -1, "toolkit::Label", "gbCompInfo", 2, {540, 492, 100, 20}, true, ""},
    {"lblcWebsite", -1, "toolkit::Label", "gbCompInfo", 2, {540, 469, 100, 20}, true, ""},
    {"lblcFax", -1, "toolkit::Label", "gbCompInfo", 2, {540, 446, 100, 20}, true, ""},
    {"lblcPhone_2", -1, "toolkit::Label", "gbCompInfo", 2, {540, 422, 100, 20}, true, ""},
    {"lblExtension", 1, "toolkit::Label", "gbCompInfo", 2, {772, 398, 75, 20}, true, ""},
    {"lblcPhone_1", -1, "toolkit::Label", "gbCompInfo", 2, {540, 398, 100, 20}, true, ""},
    {"lblPostalCode", 1, "toolkit::Label", "gbCompInfo", 2, {540, 375, 100, 20}, true, ""},
    {"lblState", 1, "toolkit::Label", "gbCompInfo", 2, {540, 352, 100, 20}, true, ""},
    {"lblCity", 1, "toolkit::Label", "gbCompInfo", 2, {540, 330, 100, 20}, true, ""},
    {"lblAddress2", 1, "toolkit::Label", "gbCompInfo", 2, {540, 307, 100, 20}, true, ""},
    {"lblAddress1", 1, "toolkit::Label", "gbCompInfo", 2, {540, 282, 100, 20}, true, ""},
    {"lblCompany", -1, "toolkit::Label", "gbCompInfo", 2, {540, 259, 100, 20}, true, ""},
    {"tfCompAddr1", -1, "toolkit::TextField", "gbCompInfo", 2, {652, 282, 285, 22}, true, ""},
    {"tfCompAddr2", -1, "toolkit::TextField", "gbCompInfo", 2, {652, 305, 285, 22}, true, ""},
    {"tfCompCity", -1, "toolkit::TextField", "gbCompInfo", 2, {652, 328, 285, 22}, true, ""},
    {"tfCompState", -1, "toolkit::TextField", "gbCompInfo", 2, {652, 351, 285, 22}, true, ""},
    {"tfCompZip", -1, "toolkit::TextField", "gbCompInfo", 2, {652, 374, 285, 22}, true, ""},
    {"tfCompPhone_1", -1, "toolkit::TextField", "gbCompInfo", 2, {652, 397, 127, 22}, true, ""},
    {"tfCompPhone_2", -1, "toolkit::TextField", "gbCompInfo", 2, {652, 420, 127, 22}, true, ""},
    {"tfCompFax", -1, "toolkit::TextField", "gbCompInfo", 2, {652, 443, 127, 22}, true, ""},
    {"tfCompWebsite", -1, "toolkit::TextField", "gbCompInfo", 2, {652, 466, 285, 22}, true, ""},
    {"tfCompEmail", -1, "toolkit::TextField", "gbCompInfo", 2, {652, 489, 285, 22}, true, ""},
    {"tfCompExt", -1, "toolkit::TextField", "gbCompInfo", 2, {853, 397, 84, 22}, true, ""},
    {"cbx_ContactCompany", -1, "toolkit::ComboBox", "gbCompInfo", 2, {652, 253, 285, 20}, true, "Change"},
    {"chkPrimaryContact", -1, "toolkit::CheckBox", "gbCompInfo", 2, {652, 517, 285, 20}, true, "MouseEnter"},
    {"Line1", -1, "toolkit::Line", "", 0, {980, 77, 100, 50}, false, "Open"},
    {"qelmar_Toolbar1", -1, "qelmar_Toolbar", "", 0, {970, 0, 121, 45}, true, "Open, Action"},
};

// Any negative index becomes kNoControlSet, so -1 rows ask FindControl for a control that belongs
// to no set.
int IndexArg(int index) { return index < 0 ? toolkit::kNoControlSet : index; }

// Both the laid-out and the real window answer through the same toolkit::Window lookup, so each
// test can run one body over either window.
QWidget* Get(const toolkit::Window* w, const QString& name, int index = -1) {
  return w->FindControl(name, IndexArg(index));
}

// Gives each row a distinct name: Tag("lblCity", 1) is "lblCity(1)" and Tag("tfValue", -1) is just
// "tfValue", so the two lblCity rows do not share a tag.
QString Tag(const char* name, int index) {
  return index < 0 ? QString::fromLatin1(name) : QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// mapTo climbs any depth of nesting, so cbx_AppraisalCompany inside gbAppraisal is given as {589,
// 283, ...} in content coordinates, not relative to the group box; the control must lie under
// Content() for mapTo to apply.
QRect WindowRect(const toolkit::Window* w, QWidget* control) {
  return QRect(control->mapTo(w->Content(), QPoint(0, 0)), control->size());
}

// The nearest enclosing control of the window; "" for the window itself.
QString ParentName(const toolkit::Window* w, QWidget* control) {
  // The control list is copied into a set so each step up the parent chain is one hash lookup.
  const auto all = w->Controls();
  const QSet<QWidget*> controls(all.begin(), all.end());
  // Widgets that are not among the window's controls are stepped over, so a control placed on a
  // tab page reports the tab panel itself, as kLaid expects for tfValue and kTabs.
  for (QWidget* p = control->parentWidget(); p && p != w->Content(); p = p->parentWidget())
    if (controls.contains(p)) return p->objectName();
  // Reaching Content(), or running out of parents, gives "", which is the Parent kLaid writes for
  // Line1 and the toolbar.
  return QString();
}

// The 1-based page of the nearest tab or page panel that holds the control.
int PageOf(QWidget* control) {
  // The nearest paged ancestor wins: a field on a tpContacts page reports that contacts page, not
  // page 2 of MainPanel_PagePanel, which holds tpContacts itself.
  for (QWidget* p = control->parentWidget(); p; p = p->parentWidget())
    if (auto* paged = dynamic_cast<toolkit::PagedControl*>(p)) {
      // isAncestorOf also sees deeper nesting, so cbx_AppraisalCompany inside gbAppraisal reports
      // page 2 and cvContactImage inside Rectangle1 reports page 1.
      for (int i = 0; i < paged->PageCount(); ++i)
        if (paged->Page(i)->isAncestorOf(control)) return i + 1;
      // When the nearest paged control holds the control outside all of its pages, the answer is
      // 0; the search does not go on to panels further up.
      return 0;
    }
  // Also 0 when no paged control lies above, as for Line1 and qelmar_Toolbar1.
  return 0;
}

// The control of the window that holds `w` (or is `w`): a combo box's line
// edit counts as the combo box.
QWidget* OwningControl(const toolkit::Window* window, QWidget* w) {
  const auto all = window->Controls();
  const QSet<QWidget*> controls(all.begin(), all.end());
  // The walk starts at w itself, so a control reports itself and any inner widget, such as a combo
  // box's line edit, climbs to its owner; a null w or a widget outside every control gives
  // nullptr.
  for (; w; w = w->parentWidget())
    if (controls.contains(w)) return w;
  return nullptr;
}

// The controls that hold the focus after each Tab, from `first` until `last`
// has it (or `limit` steps).
QStringList FocusWalk(const toolkit::Window* window, QWidget* first, const QString& last, int limit = 40) {
  QStringList names;
  // processEvents delivers the focus change before the first owner is read.
  first->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  for (int i = 0; i < limit; ++i) {
    // The focus usually sits on an inner widget, so it is mapped to its control; "?" marks focus
    // that left the window's controls, and it then shows up in the compared list.
    QWidget* owner = OwningControl(window, QApplication::focusWidget());
    const QString name = owner ? owner->objectName() : QStringLiteral("?");
    // Consecutive repeats collapse: a control whose inner widgets take two Tabs appears once, and
    // a Tab that leaves focus in place adds nothing, so such a walk just runs on to `limit`.
    if (names.isEmpty() || names.last() != name) names << name;
    // Stopping at `last` keeps the walk from wrapping round the chain; with limit 2, as in
    // valueFollowsPrice, it records tfPrice, presses Tab once, records the next control and ends
    // whether or not that is tfValue.
    if (name == last) break;
    // The key goes to the widget that holds the focus, so the window's own Tab handling decides
    // where the focus moves.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  return names;
}

void SetValue(const toolkit::Window* w, const char* panel, int value) {
  // A negative value leaves the panel as it is, which lets data rows pass -1 for a panel they do
  // not need.
  if (value < 0) return;
  QWidget* p = Get(w, QString::fromLatin1(panel));
  QVERIFY(p);
  // setProperty returns true only for a property the class declares, so this also fails when the
  // panel has no Value property; setting it is what turns the page.
  QVERIFY(p->setProperty("Value", value));
  // Lets the page change take effect before the caller looks at controls or hands out focus.
  QApplication::processEvents();
}

// One accessor: what it is called with, the kind it returns, and a call.
struct Accessor {
  // Compared with the returned control's objectName and used to look the control up again by name.
  const char* Name;
  int Index;
  // Text of the macro's type argument, so the runtime inherits check names the same class the
  // static_assert fixed.
  const char* Kind;
  // A captureless lambda decays to this plain function pointer, which keeps the table a constant
  // array.
  QWidget* (*Call)(const qelmar_Window*);
};

// Each row also checks at compile time that the accessor returns its kind.
#define PLAIN(name, T)                                                                                   \
  Accessor {                                                                                             \
    #name, -1, #T, [](const qelmar_Window* w) -> QWidget* {                                               \
      static_assert(std::is_same_v<decltype(w->name()), T*>);                                            \
      return w->name();                                                                                  \
    }                                                                                                    \
  }
// Set members take their member index; every member is a toolkit::Label, and the index goes both
// into the call and into the row's Index.
#define MEMBER(name, i)                                                                                  \
  Accessor {                                                                                             \
    #name, i, "toolkit::Label", [](const qelmar_Window* w) -> QWidget* {                                 \
      static_assert(std::is_same_v<decltype(w->name(i)), toolkit::Label*>);                              \
      return w->name(i);                                                                                 \
    }                                                                                                    \
  }

// windowHoldsEveryControlOnce requires this table's size minus the 11 set names to equal the 165
// distinct names, so it has one row per control, 176 in all; controls outside kLaid, such as the
// insurance and warranty fields, are checked only through these rows.
const Accessor kAccessors[] = {
    PLAIN(MainMenu_Listbox, toolkit::ListBox),
    PLAIN(VerticalSplitter_Canvas, toolkit::Canvas),
    PLAIN(MainPanel_PagePanel, toolkit::PagePanel),
    PLAIN(ItemEditor_TabPanel, toolkit::TabPanel),
    PLAIN(stItemName, toolkit::Label),
    PLAIN(tfItemName, toolkit::TextField),
    PLAIN(stBrand, toolkit::Label),
    PLAIN(cbx_ItemManufacturer, toolkit::ComboBox),
    PLAIN(stModel, toolkit::Label),
    PLAIN(tfModel, toolkit::TextField),
    PLAIN(stSerialNumber, toolkit::Label),
    PLAIN(tfSerialNo, toolkit::TextField),
    PLAIN(stMerchant, toolkit::Label),
    PLAIN(cbx_ItemMerchant, toolkit::ComboBox),
    PLAIN(stMfgDate, toolkit::Label),
    PLAIN(tfManufacturedDate, toolkit::TextField),
    PLAIN(stCategory, toolkit::Label),
    PLAIN(cbx_ItemCategory, toolkit::ComboBox),
    PLAIN(stLocation, toolkit::Label),
    PLAIN(cbx_ItemLocation, toolkit::ComboBox),
    PLAIN(stCondition, toolkit::Label),
    PLAIN(cbx_ItemCondition, toolkit::ComboBox),
    PLAIN(stStatus, toolkit::Label),
    PLAIN(cbx_ItemStatus, toolkit::ComboBox),
    PLAIN(stOwner, toolkit::Label),
    PLAIN(cbx_ItemOwner, toolkit::ComboBox),
    PLAIN(stPrice, toolkit::Label),
    PLAIN(tfPrice, toolkit::TextField),
    PLAIN(stComments, toolkit::Label),
    PLAIN(taItemComments, toolkit::TextArea),
    PLAIN(stQuantity, toolkit::Label),
    PLAIN(tfQuantity, toolkit::TextField),
    PLAIN(tfPurchaseDate, toolkit::TextField),
    PLAIN(stPurchaseDate, toolkit::Label),
    PLAIN(cvDefaultImage, toolkit::Canvas),
    PLAIN(ccSaveClose1, ccSaveClose),
    PLAIN(gbInsurance, toolkit::GroupBox),
    PLAIN(cbx_InsuranceCompany, toolkit::ComboBox),
    PLAIN(lblInsurer, toolkit::Label),
    PLAIN(lblPolicyNumber, toolkit::Label),
    PLAIN(tfInsPolicyNumber, toolkit::TextField),
    PLAIN(lblInsuranceExpDate, toolkit::Label),
    PLAIN(tfInsExpirationDate, toolkit::TextField),
    PLAIN(lblInsuranceEffectDate, toolkit::Label),
    PLAIN(tfInsEffectiveDate, toolkit::TextField),
    PLAIN(lblPolicyNotes, toolkit::Label),
    PLAIN(taInsPolicyNotes, toolkit::TextArea),
    PLAIN(cvDeleteInsuranceInfo, toolkit::Canvas),
    PLAIN(pbSaveInsurance, toolkit::PushButton),
    PLAIN(bbInsuranceCompanyInfo, toolkit::BevelButton),
    PLAIN(lblCoverage, toolkit::Label),
    PLAIN(tfInsCoverage, toolkit::TextField),
    PLAIN(gbWarranties, toolkit::GroupBox),
    PLAIN(lbWarranties, toolkit::ListBox),
    PLAIN(cvAddWarrantyItem, toolkit::Canvas),
    PLAIN(cvDeleteWarrantyItem, toolkit::Canvas),
    PLAIN(gbMaintenance, toolkit::GroupBox),
    PLAIN(lbMaintenance, toolkit::ListBox),
    PLAIN(lblTotalMaintenanceCosts, toolkit::Label),
    PLAIN(stTotlblMaintenanceCosts, toolkit::Label),
    PLAIN(stMaintenanceMessage, toolkit::Label),
    PLAIN(cvAddMaintenanceItem, toolkit::Canvas),
    PLAIN(cvDeleteMaintenanceItem, toolkit::Canvas),
    PLAIN(pbSaveImage, toolkit::PushButton),
    PLAIN(chkDefaultImage, toolkit::CheckBox),
    PLAIN(cvDeleteImage, toolkit::Canvas),
    PLAIN(cvAddImage, toolkit::Canvas),
    PLAIN(taImageNotes, toolkit::TextArea),
    PLAIN(lblImageNotes, toolkit::Label),
    PLAIN(tfImageName, toolkit::TextField),
    PLAIN(StaticText1, toolkit::Label),
    PLAIN(cvImagePreview, toolkit::Canvas),
    PLAIN(lbThumbs, toolkit::ListBox),
    PLAIN(lblImageFileName, toolkit::Label),
    PLAIN(lbDocuments, ListBoxPopup),
    PLAIN(cvAddDocuments, toolkit::Canvas),
    PLAIN(cvDeleteDocument, toolkit::Canvas),
    PLAIN(tfValue, toolkit::TextField),
    PLAIN(stCurValue, toolkit::Label),
    PLAIN(gbAppraisal, toolkit::GroupBox),
    PLAIN(cbx_AppraisalCompany, toolkit::ComboBox),
    PLAIN(lblAppraiser, toolkit::Label),
    PLAIN(bbAppraisalCompanyInfo, toolkit::BevelButton),
    PLAIN(lblAppraisalDate, toolkit::Label),
    PLAIN(tfAppraisalDate, toolkit::TextField),
    PLAIN(lblAppraisalNotes, toolkit::Label),
    PLAIN(taAppraisalNotes, toolkit::TextArea),
    PLAIN(lblAppraisedValue, toolkit::Label),
    PLAIN(tfAppraisedValue, toolkit::TextField),
    PLAIN(cvDeleteAppraisalInfo, toolkit::Canvas),
    PLAIN(pbSaveAppraisal, toolkit::PushButton),
    PLAIN(lblItemFeedback, toolkit::Label),
    PLAIN(InventoryList_Listbox, toolkit::ListBox),
    PLAIN(lbContacts, toolkit::ListBox),
    PLAIN(tpContacts, toolkit::TabPanel),
    PLAIN(cvDeleteContactImage, toolkit::Canvas),
    PLAIN(cvAddContactImage, toolkit::Canvas),
    PLAIN(lblLastName, toolkit::Label),
    PLAIN(tfLastName, toolkit::TextField),
    PLAIN(lblFirstName, toolkit::Label),
    PLAIN(tfFirstName, toolkit::TextField),
    PLAIN(tfWorkEmail, toolkit::TextField),
    MEMBER(lblEmail, 0), MEMBER(lblEmail, 1),
    PLAIN(tfWorkCell, toolkit::TextField),
    MEMBER(lblCell, 0), MEMBER(lblCell, 1),
    PLAIN(tfWorkFax, toolkit::TextField),
    MEMBER(lblFax, 0), MEMBER(lblFax, 1),
    MEMBER(lblExtension, 0), MEMBER(lblExtension, 1),
    MEMBER(lblPhone, 0), MEMBER(lblPhone, 1),
    PLAIN(tfWorkPhone, toolkit::TextField),
    PLAIN(tfWorkExtension, toolkit::TextField),
    PLAIN(lblTitle, toolkit::Label),
    PLAIN(tfWorkTitle, toolkit::TextField),
    PLAIN(lblDepartment, toolkit::Label),
    PLAIN(tfWorkDepartment, toolkit::TextField),
    PLAIN(tfPersonalFax, toolkit::TextField),
    PLAIN(tfPersonalEmail, toolkit::TextField),
    PLAIN(tfPersonalCell, toolkit::TextField),
    PLAIN(tfPersonalPhone, toolkit::TextField),
    MEMBER(lblAddress1, 0), MEMBER(lblAddress1, 1),
    PLAIN(tfPersonalAddress1, toolkit::TextField),
    MEMBER(lblAddress2, 0), MEMBER(lblAddress2, 1),
    PLAIN(tfPersonalAddress2, toolkit::TextField),
    MEMBER(lblCity, 0), MEMBER(lblCity, 1),
    PLAIN(tfPersonalCity, toolkit::TextField),
    MEMBER(lblState, 0), MEMBER(lblState, 1),
    PLAIN(tfPersonalStateProvince, toolkit::TextField),
    MEMBER(lblPostalCode, 0), MEMBER(lblPostalCode, 1),
    PLAIN(tfPersonalPostalCode, toolkit::TextField),
    PLAIN(tfBirthDate, toolkit::TextField),
    PLAIN(lblBirthDate, toolkit::Label),
    PLAIN(taPersonalNotes, toolkit::TextArea),
    MEMBER(lblNotes, 0), MEMBER(lblNotes, 1),
    PLAIN(lblContactGroup, toolkit::Label),
    PLAIN(cbx_ContactGroup, toolkit::ComboBox),
    PLAIN(taWorkNotes, toolkit::TextArea),
    PLAIN(gbCompInfo, toolkit::GroupBox),
    PLAIN(lblcEmail, toolkit::Label),
    PLAIN(lblcWebsite, toolkit::Label),
    PLAIN(lblcFax, toolkit::Label),
    PLAIN(lblcPhone_2, toolkit::Label),
    PLAIN(lblcPhone_1, toolkit::Label),
    PLAIN(lblCompany, toolkit::Label),
    PLAIN(tfCompAddr1, toolkit::TextField),
    PLAIN(tfCompAddr2, toolkit::TextField),
    PLAIN(tfCompCity, toolkit::TextField),
    PLAIN(tfCompState, toolkit::TextField),
    PLAIN(tfCompZip, toolkit::TextField),
    PLAIN(tfCompPhone_1, toolkit::TextField),
    PLAIN(tfCompPhone_2, toolkit::TextField),
    PLAIN(tfCompFax, toolkit::TextField),
    PLAIN(tfCompWebsite, toolkit::TextField),
    PLAIN(tfCompEmail, toolkit::TextField),
    PLAIN(tfCompExt, toolkit::TextField),
    PLAIN(cbx_ContactCompany, toolkit::ComboBox),
    PLAIN(chkPrimaryContact, toolkit::CheckBox),
    PLAIN(lblImageMessage, toolkit::Label),
    PLAIN(lblListName, toolkit::Label),
    PLAIN(chkOwner, toolkit::CheckBox),
    PLAIN(lblOwnerList, toolkit::Label),
    PLAIN(Rectangle1, toolkit::Rectangle),
    PLAIN(cvContactImage, toolkit::Canvas),
    PLAIN(ccSaveCloseContacts, ccSaveClose),
    PLAIN(Line1, toolkit::Line),
    PLAIN(qelmar_Toolbar1, qelmar_Toolbar),
};

#undef PLAIN
#undef MEMBER

// Whether a signal has a receiver (a protected question of QObject's).
struct SignalPeek : QObject {
  using QObject::isSignalConnected;
};

// The using-declaration makes QObject's protected isSignalConnected public in SignalPeek, and the
// member pointer it yields still has QObject as its class, so it can be applied to any QObject,
// including `o`.
bool IsConnected(const QObject* o, const QMetaMethod& signal) {
  return (o->*(&SignalPeek::isSignalConnected))(signal);
}

// Takes every press it is told of, as a window's MouseDown handler that
// returns true does, so that the press goes no further.
class PressTaker : public QObject {
  Q_OBJECT
public Q_SLOTS:
  // The coordinates are ignored; only the handled flag is set, for every press the handler is told
  // of.
  void Take(int, int, bool* handled) { *handled = true; }
};

// The eleven names held by two controls each; windowHoldsEveryControlOnce checks that each has
// exactly members 0 and 1, and the count 11 also links kAccessors to the window's control count.
const char* const kSetNames[] = {"lblEmail",    "lblCell",     "lblFax",  "lblExtension", "lblPhone",     "lblAddress1",
                                 "lblAddress2", "lblCity",     "lblState", "lblPostalCode", "lblNotes"};

} // namespace

// Checks run on two windows: the one LaidOut() builds lazily from the layout tables with no
// handlers, and the real main window from GetMainWindowInstance() once AppFixture::StartCore has
// run; both are dropped together by Reset.
class TestMainWindowLayout2 : public QObject {
  Q_OBJECT

private Q_SLOTS:
  // The rows of a test that only looks share one start of the program and one
  // pair of windows; a test that turns pages, moves the focus, shows controls
  // or closes the window starts afresh, and its windows go with it.
  void init() {
    // Decided by the current test function's name alone, so every row of one test gets the same
    // answer.
    const bool looks = OnlyLooks(QTest::currentTestFunction());
    // A start is kept only when it was made for a looking test and this test also looks; after the
    // laidOut rows, the first focusOrder row finds shared_ true but looks false, so the program
    // and both windows go.
    if (fixture_ && !(shared_ && looks)) Reset();
    // A kept start is reused as it is, with its windows and any laid-out window already built.
    if (fixture_) return;
    fixture_ = std::make_unique<AppFixture>();
    QVERIFY(fixture_->StartCore());
    // Records whether later tests may reuse this start; a test that changes the windows sets it
    // false.
    shared_ = looks;
  }
  void cleanup() {
    // A start made for a changing test never outlives its row, so the next row sees fresh windows;
    // a shared start stays for the next looking test.
    if (!shared_) Reset();
  }
  // Drops whatever the last shared start left once all tests are done.
  void cleanupTestCase() { Reset(); }

  // --- where each control lies --------------------------------------------

  void laidOut_data() {
    // One column per Laid field except Events, which eventsHooked takes from the same table.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<int>("page");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<bool>("visible");
    for (const Laid& l : kLaid)
      QTest::newRow(qPrintable(Tag(l.Name, l.Index)))
          << QString::fromLatin1(l.Name) << l.Index << QString::fromLatin1(l.Kind) << QString::fromLatin1(l.Parent)
          << l.Page << l.Rect << l.Visible;
  }

  void laidOut() {
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QString, kind);
    QFETCH(QString, parent);
    QFETCH(int, page);
    QFETCH(QRect, rect);
    QFETCH(bool, visible);
    // Built on first use and kept until Reset, so all rows of this test share one laid-out window.
    const toolkit::Window* laid = LaidOut();
    qelmar_Window* main = GetMainWindowInstance();
    // Both windows must agree on kind, parent, page, shown flag and enabled state; only the
    // rectangle is held to the laid-out window alone.
    for (const toolkit::Window* w : {laid, static_cast<const toolkit::Window*>(main)}) {
      QWidget* c = Get(w, name, index);
      QVERIFY(c);
      // On failure the message gives the control's actual class name.
      QVERIFY2(c->inherits(kind.toLatin1()), c->metaObject()->className());
      QCOMPARE(ParentName(w, c), parent);
      QCOMPARE(PageOf(c), page);
      QCOMPARE(!c->isHidden(), visible);
      // Every control in the table starts enabled on both windows.
      QVERIFY(c->isEnabled());
    }
    // Looked up afresh on the laid-out window; the real window's rectangle is not compared.
    QCOMPARE(WindowRect(laid, Get(laid, name, index)), rect);
  }

  void windowHoldsEveryControlOnce() {
    qelmar_Window* w = GetMainWindowInstance();
    const auto controls = w->Controls();
    // Set members count separately here: 176 controls in all.
    QCOMPARE(controls.size(), 176);
    QHash<QString, QList<int>> byName;
    for (QWidget* c : controls) {
      // No "index" property is read as -1, the same convention the tables use.
      const QVariant index = c->property("index");
      byName[c->objectName()] << (index.isValid() ? index.toInt() : -1);
    }
    // Each of the 11 sets folds two controls into one name: 176 - 11 = 165.
    QCOMPARE(byName.size(), 165);
    // Ties the accessor table to the window: kAccessors must hold 165 + 11 = 176 rows, one per
    // control.
    QCOMPARE(byName.size(), int(std::size(kAccessors)) - int(std::size(kSetNames)));
    for (const char* set : kSetNames) {
      QList<int> members = byName.value(QString::fromLatin1(set));
      // Sorted because the order of Controls() is not relied on; {0, 1} exactly rules out a third
      // member, a repeated index or a missing one.
      std::sort(members.begin(), members.end());
      QCOMPARE(members, QList<int>({0, 1}));
    }
    // A name held by one control must carry no index, so no lone control has an "index" property.
    for (auto it = byName.cbegin(); it != byName.cend(); ++it)
      if (it.value().size() == 1) QVERIFY2(it.value().first() == -1, qPrintable(it.key()));
  }

  // Member 0 is not always on the same page.
  void setMembersStandWhereTheyBelong_data() {
    // Each row gives where one set member must sit: "Personal" or "Work" for a contacts page,
    // "company box" for gbCompInfo; lblFax(0) is on Work and lblFax(1) on Personal, as in kLaid.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("where");
    const char* const workPersonal[] = {"lblEmail", "lblCell", "lblFax", "lblPhone"};
    for (const char* s : workPersonal) {
      QTest::newRow(qPrintable(Tag(s, 0))) << QString::fromLatin1(s) << 0 << "Work";
      QTest::newRow(qPrintable(Tag(s, 1))) << QString::fromLatin1(s) << 1 << "Personal";
    }
    const char* const personalCompany[] = {"lblAddress1", "lblAddress2", "lblCity", "lblState", "lblPostalCode"};
    for (const char* s : personalCompany) {
      QTest::newRow(qPrintable(Tag(s, 0))) << QString::fromLatin1(s) << 0 << "Personal";
      QTest::newRow(qPrintable(Tag(s, 1))) << QString::fromLatin1(s) << 1 << "company box";
    }
    QTest::newRow("lblExtension(0)") << "lblExtension" << 0 << "Work";
    QTest::newRow("lblExtension(1)") << "lblExtension" << 1 << "company box";
    QTest::newRow("lblNotes(0)") << "lblNotes" << 0 << "Personal";
    QTest::newRow("lblNotes(1)") << "lblNotes" << 1 << "Work";
  }

  void setMembersStandWhereTheyBelong() {
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QString, where);
    qelmar_Window* w = GetMainWindowInstance();
    QWidget* member = Get(w, name, index);
    QVERIFY(member);
    auto* tabs = dynamic_cast<toolkit::PagedControl*>(Get(w, QString::fromLatin1(kContacts)));
    QVERIFY(tabs);
    // gbCompInfo itself lies on the Work page, so a member inside the box is also under page 1;
    // the box test therefore comes first, and page members must also lie outside the box.
    const bool inBox = w->gbCompInfo()->isAncestorOf(member);
    if (where == QLatin1String("company box")) {
      QVERIFY(inBox);
    } else {
      QVERIFY(!inBox);
      // Pages are 0-based here: Personal is 0 and Work is 1.
      QVERIFY(tabs->Page(where == QLatin1String("Personal") ? 0 : 1)->isAncestorOf(member));
    }
  }

  // --- events the window takes ----------------------------------------------

  void eventsHooked_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("events");
    for (const Laid& l : kLaid)
      QTest::newRow(qPrintable(Tag(l.Name, l.Index)))
          << QString::fromLatin1(l.Name) << l.Index
          << QString::fromLatin1(l.Events).split(QStringLiteral(", "), Qt::SkipEmptyParts);
  }

  // Every listed event reaches the window; the window takes no other event of
  // the control (so the company fields, which take none, keep white while
  // focused).
  void eventsHooked() {
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QStringList, events);
    // Only the real window has handlers hooked; the laid-out window would show none.
    qelmar_Window* w = GetMainWindowInstance();
    QWidget* c = Get(w, name, index);
    QVERIFY(c);
    // Only signals with these names are judged; any other signal a control declares is ignored.
    static const QStringList watched{"Open",       "Change",     "TextChange", "GotFocus",   "LostFocus",
                                     "KeyDown",    "Action",     "MouseEnter", "MouseExit",  "MouseDown",
                                     "MouseUp",    "DoubleClick", "DropObject", "CellClick", "MenuAction",
                                     "CellBackgroundPaint", "SaveIt", "CloseIt"};
    const QMetaObject* mo = c->metaObject();
    QSet<QString> present;
    // methodCount includes inherited methods, so signals declared in the toolkit base classes are
    // seen as well.
    for (int i = 0; i < mo->methodCount(); ++i) {
      const QMetaMethod m = mo->method(i);
      const QString event = QString::fromLatin1(m.name());
      if (m.methodType() != QMetaMethod::Signal || !watched.contains(event)) continue;
      present << event;
      // A connected signal must be listed and an unlisted one must be unconnected, so both an
      // extra handler and a missing one fail, with the event named in the message.
      if (IsConnected(c, m)) QVERIFY2(events.contains(event), qPrintable(event + QStringLiteral(" hooked")));
      else QVERIFY2(!events.contains(event), qPrintable(event + QStringLiteral(" not hooked")));
    }
    // Catches listed names the control's class does not declare as signals at all, which the loop
    // alone never visits.
    for (const QString& event : events) QVERIFY2(present.contains(event), qPrintable(event + QStringLiteral(" missing")));
  }

  // --- texts, fonts and colours as laid out -------------------------------------

  void looks_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("size"); // 0: the default size
    QTest::addColumn<int>("align");
    // An invalid QColor() in a row skips the colour check, as for group boxes, buttons and check
    // boxes.
    const QColor blue(0, 0, 160), black(0, 0, 0);
    // Rows expect the texts the layout tables set, such as "kSave", since the laid-out window runs
    // no Open handler to replace them; lblItemFeedback is the only bold row and the only one with
    // a pixel size.
    QTest::newRow("lblItemFeedback") << "lblItemFeedback" << -1 << "" << QColor(0x1E, 0x6F, 0x07) << true << 16 << 0;
    QTest::newRow("stCurValue") << "stCurValue" << -1 << "Value" << blue << false << 0 << 0;
    QTest::newRow("stMaintenanceMessage") << "stMaintenanceMessage" << -1 << "" << black << false << 0 << 0;
    QTest::newRow("StaticText1") << "StaticText1" << -1 << "Image name" << blue << false << 0 << 0;
    QTest::newRow("lblImageFileName") << "lblImageFileName" << -1 << "" << blue << false << 0 << 1;
    QTest::newRow("lblAppraisalDate") << "lblAppraisalDate" << -1 << "kAppraisalDate" << blue << false << 0 << 0;
    QTest::newRow("lblImageMessage") << "lblImageMessage" << -1 << "" << black << false << 0 << 1;
    QTest::newRow("lblOwnerList") << "lblOwnerList" << -1 << "kOwnerList" << black << false << 0 << 0;
    QTest::newRow("lblListName") << "lblListName" << -1 << "" << black << false << 0 << 2;
    QTest::newRow("lblcEmail") << "lblcEmail" << -1 << "kEmail" << blue << false << 0 << 2;
    QTest::newRow("lblExtension(0)") << "lblExtension" << 0 << "kExtension" << blue << false << 0 << 0;
    QTest::newRow("lblExtension(1)") << "lblExtension" << 1 << "kExtension" << blue << false << 0 << 2;
    QTest::newRow("lblState(0)") << "lblState" << 0 << "kStateProvince" << blue << false << 0 << 0;
    QTest::newRow("lblState(1)") << "lblState" << 1 << "kStateProvince" << blue << false << 0 << 2;
    QTest::newRow("lblNotes(1)") << "lblNotes" << 1 << "kNotes" << blue << false << 0 << 0;
    QTest::newRow("tfValue") << "tfValue" << -1 << "" << black << false << 0 << 3;
    QTest::newRow("tfAppraisalDate") << "tfAppraisalDate" << -1 << "" << black << false << 0 << 2;
    QTest::newRow("tfAppraisedValue") << "tfAppraisedValue" << -1 << "" << black << false << 0 << 3;
    QTest::newRow("tfBirthDate") << "tfBirthDate" << -1 << "" << black << false << 0 << 0;
    // An alignment of -1 skips the alignment check for controls whose row gives none.
    QTest::newRow("gbAppraisal") << "gbAppraisal" << -1 << "kAppraisal" << QColor() << false << 0 << -1;
    QTest::newRow("gbCompInfo") << "gbCompInfo" << -1 << "kCompanyInformation" << QColor() << false << 0 << -1;
    QTest::newRow("pbSaveAppraisal") << "pbSaveAppraisal" << -1 << "kSave" << QColor() << false << 0 << -1;
    QTest::newRow("pbSaveImage") << "pbSaveImage" << -1 << "kSave" << QColor() << false << 0 << -1;
    QTest::newRow("chkDefaultImage") << "chkDefaultImage" << -1 << "kDefaultImage" << QColor() << false << 0 << -1;
    QTest::newRow("chkPrimaryContact") << "chkPrimaryContact" << -1 << "Primary contact" << QColor() << false << 0 << -1;
    QTest::newRow("chkOwner") << "chkOwner" << -1 << "" << QColor() << false << 0 << -1;
  }

  void looks() {
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QColor, color);
    QFETCH(bool, bold);
    QFETCH(int, size);
    QFETCH(int, align);
    // Read from the laid-out window, so these are the looks the layout makes before any handler
    // runs.
    QWidget* c = Get(LaidOut(), name, index);
    QVERIFY(c);
    // property() returns an invalid QVariant for an undeclared name, so a control without Text
    // falls back to its Caption.
    const QVariant shown = c->property("Text").isValid() ? c->property("Text") : c->property("Caption");
    QCOMPARE(shown.toString(), text);
    if (color.isValid()) QCOMPARE(c->property("TextColor").value<QColor>(), color);
    QCOMPARE(c->font().bold(), bold);
    // A given size counts pixels; the others keep the default font's size.
    if (size) QCOMPARE(c->font().pixelSize(), size);
    else QCOMPARE(c->font().pointSize(), QApplication::font(c).pointSize());
    if (align >= 0) {
      // Read from TextAlign or Alignment, whichever the control declares; the numbers are compared
      // as the table gives them.
      const QVariant a = c->property("TextAlign").isValid() ? c->property("TextAlign") : c->property("Alignment");
      QCOMPARE(a.toInt(), align);
    }
    // qobject_cast gives null for any other kind, so only check boxes are held to starting
    // unchecked.
    if (auto* box = qobject_cast<toolkit::CheckBox*>(c)) QVERIFY(!box->Value());
  }

  // --- the lists and the contacts tab panel ---------------------------------------

  void contactListHeadings() {
    // Headings, column count and an empty list must hold on both windows.
    const QStringList headings{"ID", "Name", "Home Phone", "Work Phone", "Mobile phone", "Personal Email", "Group"};
    for (const toolkit::Window* w : Both()) {
      auto* list = qobject_cast<toolkit::ListBox*>(Get(w, QStringLiteral("lbContacts")));
      QVERIFY(list);
      QVERIFY(list->HasHeading());
      QCOMPARE(list->ColumnCount(), 7);
      for (int c = 0; c < 7; ++c) QCOMPARE(list->Heading(c), headings.at(c));
      QCOMPARE(list->ListCount(), 0);
    }
    auto* list = qobject_cast<toolkit::ListBox*>(Get(LaidOut(), QStringLiteral("lbContacts")));
    // Column widths are checked on the laid-out window only: the string sets column 0 to 0, and
    // the six other columns must each end up with a positive width.
    QCOMPARE(list->ColumnWidths(), QStringLiteral("0,"));
    QCOMPARE(list->ColumnWidth(0), 0);
    for (int c = 1; c < 7; ++c) QVERIFY(list->ColumnWidth(c) > 0);
  }

  void listSettings_data() {
    QTest::addColumn<QString>("name");
    // Keys are property names read from the list; values are compared as QVariants, so each
    // expected value must match the property's type as well as its value.
    QTest::addColumn<QVariantMap>("settings");
    QTest::newRow("InventoryList_Listbox") << "InventoryList_Listbox"
                                           << QVariantMap{{"ColumnCount", 1},
                                                          {"ColumnWidths", "0, 200, 100, 100, 100, 100, 100, 100, 100, "
                                                                           "100, 50, 100, 100, 0, 0, 0, 0, 0"},
                                                          {"HasHeading", true},
                                                          {"DefaultRowHeight", 18},
                                                          {"GridLinesVertical", 2},
                                                          {"GridLinesHorizontal", 0},
                                                          {"SelectionType", 0},
                                                          {"UseFocusRing", false},
                                                          {"Border", false},
                                                          {"ListCount", 0}};
    QTest::newRow("lbContacts") << "lbContacts"
                                << QVariantMap{{"DefaultRowHeight", 18}, {"GridLinesVertical", 2},
                                               {"GridLinesHorizontal", 0}, {"SelectionType", 0},
                                               {"UseFocusRing", true},  {"Border", false}};
    QTest::newRow("lbDocuments") << "lbDocuments"
                                 << QVariantMap{{"ColumnCount", 5},
                                                {"ColumnWidths", "0,125,200,200,"},
                                                {"HasHeading", false},
                                                {"SelectionType", 1},
                                                {"GridLinesVertical", 2},
                                                {"GridLinesHorizontal", 0},
                                                {"ColumnsResizable", true},
                                                {"MyRowHeight", 0},
                                                {"ListCount", 0}};
    QTest::newRow("lbThumbs") << "lbThumbs"
                              << QVariantMap{{"ColumnCount", 1},
                                             {"HasHeading", false},
                                             {"GridLinesHorizontal", 1},
                                             {"GridLinesVertical", 2},
                                             {"ScrollbarHorizontal", true},
                                             {"ScrollBarVertical", false},
                                             {"AutoHideScrollbars", false},
                                             {"EnableDrag", true},
                                             {"EnableDragReorder", true},
                                             {"ColumnsResizable", false},
                                             {"UseFocusRing", false},
                                             {"ListCount", 0}};
  }

  void listSettings() {
    QFETCH(QString, name);
    QFETCH(QVariantMap, settings);
    QWidget* list = Get(LaidOut(), name);
    QVERIFY(list);
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
      QVERIFY2(list->property(qPrintable(it.key())) == it.value(), qPrintable(it.key()));
    if (name == QLatin1String("lbDocuments")) {
      // The automatic last column takes what is left once the page shows.
      SetValue(LaidOut(), kTabs, 4);
      QVERIFY(list->isVisible());
      auto* docs = qobject_cast<toolkit::ListBox*>(list);
      QCOMPARE(docs->ColumnWidth(0), 0);
      QCOMPARE(docs->ColumnWidth(1), 125);
      QCOMPARE(docs->ColumnWidth(2), 200);
      QCOMPARE(docs->ColumnWidth(3), 200);
      QVERIFY(docs->ColumnWidth(4) > 0);
    }
  }

  void contactTabsStartOnPersonal() {
    for (const toolkit::Window* w : Both()) {
      auto* tabs = qobject_cast<toolkit::TabPanel*>(Get(w, QString::fromLatin1(kContacts)));
      QVERIFY(tabs);
      // Both windows have two contact pages and open on page 0, Personal.
      QCOMPARE(tabs->PageCount(), 2);
      QCOMPARE(tabs->Value(), 0);
    }
    auto* tabs = qobject_cast<toolkit::TabPanel*>(Get(LaidOut(), QString::fromLatin1(kContacts)));
    // The laid-out window's tab captions, separated by a carriage return.
    QCOMPARE(tabs->TabDefinition(), QStringLiteral("Personal\rWork"));
  }

  // --- keyboard order -------------------------------------------------------

  void focusOrder_data() {
    // Page values are 0-based and -1 leaves that panel alone; mainPage 1 is the contacts page,
    // kLaid page 2, and 0 is the item editor page.
    QTest::addColumn<int>("mainPage");
    QTest::addColumn<int>("editorPage");
    QTest::addColumn<int>("contactsPage");
    QTest::addColumn<QStringList>("walk");
    QTest::newRow("Personal page") << 1 << -1 << 0
                                   << QStringList{"tfFirstName",          "tfLastName",         "tfPersonalAddress1",
                                                  "tfPersonalAddress2",   "tfPersonalCity",     "tfPersonalStateProvince",
                                                  "tfPersonalPostalCode", "tfPersonalPhone",    "tfPersonalFax",
                                                  "tfPersonalCell",       "tfPersonalEmail",    "tfBirthDate",
                                                  "taPersonalNotes",      "cbx_ContactGroup",   "chkOwner"};
    // Ends at tfCompAddr1, so a Tab from taWorkNotes must lead into the company box, where the
    // next row picks up.
    QTest::newRow("Work page") << 1 << -1 << 1
                               << QStringList{"tfWorkTitle", "tfWorkDepartment", "tfWorkPhone", "tfWorkExtension",
                                              "tfWorkFax",   "tfWorkCell",       "tfWorkEmail", "taWorkNotes",
                                              "tfCompAddr1"};
    QTest::newRow("company box") << 1 << -1 << 1
                                 << QStringList{"tfCompAddr1",   "tfCompAddr2",   "tfCompCity", "tfCompState",
                                                "tfCompZip",     "tfCompPhone_1", "tfCompPhone_2", "tfCompFax",
                                                "tfCompWebsite", "tfCompEmail",   "tfCompExt",  "cbx_ContactCompany",
                                                "chkPrimaryContact"};
    // editorPage 1 is kLaid page 2 of kTabs, where gbAppraisal sits; 3 below is page 4, the Images
    // page.
    QTest::newRow("appraisal box") << 0 << 1 << -1
                                   << QStringList{"cbx_AppraisalCompany", "tfAppraisalDate", "tfAppraisedValue",
                                                  "taAppraisalNotes", "pbSaveAppraisal"};
    QTest::newRow("Images page") << 0 << 3 << -1
                                 << QStringList{"pbSaveImage", "chkDefaultImage", "taImageNotes", "tfImageName",
                                                "lbThumbs"};
  }

  void focusOrder() {
    QFETCH(int, mainPage);
    QFETCH(int, editorPage);
    QFETCH(int, contactsPage);
    QFETCH(QStringList, walk);
    qelmar_Window* w = GetMainWindowInstance();
    // As if an item and a saved contact were loaded, so that no pane turns
    // the tabs back.
    w->ItemRecordID_String = QStringLiteral("1");
    w->ContactID_String = QStringLiteral("1");
    // Focus and key events need an active window, so the test waits until the window is reported
    // active before the walk.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    SetValue(w, kPanel, mainPage);
    SetValue(w, kTabs, editorPage);
    // Panels are turned from outer to inner; SetValue skips the ones a row gives as -1.
    SetValue(w, kContacts, contactsPage);
    QWidget* first = Get(w, walk.first());
    // A hidden widget does not take the focus until shown, so the walk must start on a control
    // that is visible.
    QVERIFY(first && first->isVisible());
    QCOMPARE(FocusWalk(w, first, walk.last()), walk);
  }

  // The value field follows the price on the General tab.
  void valueFollowsPrice() {
    // Runs on the real window as it opens, with no page turned, and walks at most two steps.
    qelmar_Window* w = GetMainWindowInstance();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(FocusWalk(w, w->tfPrice(), QStringLiteral("tfValue"), 2), QStringList({"tfPrice", "tfValue"}));
  }

  // --- overlapping controls ----------------------------------------------------

  void overlapTakesTheClick_data() {
    QTest::addColumn<int>("mainPage");
    QTest::addColumn<int>("editorPage");
    QTest::addColumn<QStringList>("show");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("taker");
    QTest::addColumn<QString>("other");
    const QStringList none;
    // Delete spans x 243 to 264 and add spans 222 to 243, so x = 243 lies on both and delete must
    // take the press; delete starts hidden, so the row shows it first.
    QTest::newRow("maintenance delete over add") << 0 << 2 << QStringList{"cvDeleteMaintenanceItem"} << QPoint(243, 570)
                                                 << "cvDeleteMaintenanceItem" << "cvAddMaintenanceItem";
    // At x = 242 only the add canvas lies under the point, so it takes the press even with delete
    // shown.
    QTest::newRow("maintenance add beside it") << 0 << 2 << QStringList{"cvDeleteMaintenanceItem"} << QPoint(242, 570)
                                               << "cvAddMaintenanceItem" << "cvDeleteMaintenanceItem";
    // Add spans x 210 to 231 and delete 231 to 252: at 231 both lie under the point and add must
    // win, while 232 falls on delete alone.
    QTest::newRow("image add over delete") << 0 << 3 << none << QPoint(231, 455) << "cvAddImage" << "cvDeleteImage";
    QTest::newRow("image delete beside it") << 0 << 3 << none << QPoint(232, 455) << "cvDeleteImage" << "cvAddImage";
    QTest::newRow("document delete over add") << 0 << 4 << QStringList{"cvDeleteDocument"} << QPoint(237, 560)
                                              << "cvDeleteDocument" << "cvAddDocuments";
    // Both contact-picture canvases start hidden; delete spans x 832 to 853 and add 811 to 832, so
    // at 832 add must win and at 833 only delete lies there.
    QTest::newRow("contact picture add over delete")
        << 1 << -1 << QStringList{"cvDeleteContactImage", "cvAddContactImage"} << QPoint(832, 425)
        << "cvAddContactImage" << "cvDeleteContactImage";
    QTest::newRow("contact picture delete beside it")
        << 1 << -1 << QStringList{"cvDeleteContactImage", "cvAddContactImage"} << QPoint(833, 425)
        << "cvDeleteContactImage" << "cvAddContactImage";
    // lblOwnerList covers 648 to 931 by 452 to 471 and lblImageMessage 785 to 931 by 443 to 462,
    // so (800, 455) lies on both and y 446 only on the image message.
    QTest::newRow("owner label over image message") << 1 << -1 << none << QPoint(800, 455) << "lblOwnerList"
                                                    << "lblImageMessage";
    QTest::newRow("image message above it") << 1 << -1 << none << QPoint(800, 446) << "lblImageMessage"
                                            << "lblOwnerList";
    // Rectangle1 covers 811 to 957 by 243 to 416 and cvContactImage 811 to 957 by 244 to 417; at
    // (850, 300) the picture must take the press.
    QTest::newRow("picture over its rectangle") << 1 << -1 << none << QPoint(850, 300) << "cvContactImage"
                                                << "Rectangle1";
  }

  void overlapTakesTheClick() {
    QFETCH(int, mainPage);
    QFETCH(int, editorPage);
    QFETCH(QStringList, show);
    QFETCH(QPoint, at);
    QFETCH(QString, taker);
    QFETCH(QString, other);
    toolkit::Window* w = LaidOut();
    // Clicks go through the platform window, so it must be exposed before one is sent.
    QVERIFY(QTest::qWaitForWindowExposed(w));
    SetValue(w, kPanel, mainPage);
    SetValue(w, kTabs, editorPage);
    // Shows the canvases that start hidden, on the laid-out window of this test only.
    for (const QString& name : show) Get(w, name)->show();
    QWidget* takes = Get(w, taker);
    QWidget* passes = Get(w, other);
    QVERIFY(takes && passes);
    // With both controls shown, a press counted on the taker comes from the stacking and not from
    // the other control being hidden.
    QVERIFY(takes->isVisible() && passes->isVisible());
    PressTaker handler;
    // String-based connects accept the MouseDown(int, int, bool*) signature by name; the returned
    // connection is false when a control has no such signal.
    QVERIFY(connect(takes, SIGNAL(MouseDown(int, int, bool*)), &handler, SLOT(Take(int, int, bool*))));
    QVERIFY(connect(passes, SIGNAL(MouseDown(int, int, bool*)), &handler, SLOT(Take(int, int, bool*))));
    // Each spy counts the emissions of one control's MouseDown, whichever handler answers it.
    QSignalSpy taken(takes, SIGNAL(MouseDown(int, int, bool*)));
    QSignalSpy passed(passes, SIGNAL(MouseDown(int, int, bool*)));
    // The point is mapped from content to window coordinates and sent to the platform window, so
    // Qt's own hit testing picks the widget a real click would reach.
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, w->Content()->mapTo(w, at));
    // Exactly one press must reach the taker and none the control beneath or beside it.
    QCOMPARE(taken.count(), 1);
    QCOMPARE(passed.count(), 0);
  }

  // --- accessors -------------------------------------------------------------

  void accessors_data() {
    // The row index is the only column, since an Accessor holds a function pointer; Tag gives each
    // row a readable name.
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(kAccessors)); ++i)
      QTest::newRow(qPrintable(Tag(kAccessors[i].Name, kAccessors[i].Index))) << i;
  }

  void accessors() {
    QFETCH(int, row);
    const Accessor& a = kAccessors[row];
    const qelmar_Window* w = GetMainWindowInstance();
    // Each accessor must return a control on the real window.
    QWidget* c = a.Call(w);
    QVERIFY(c);
    QCOMPARE(c->objectName(), QString::fromLatin1(a.Name));
    const QVariant index = c->property("index");
    // The accessor's set index must match the control's "index" property, -1 when there is none.
    QCOMPARE(index.isValid() ? index.toInt() : -1, a.Index);
    QVERIFY2(c->inherits(a.Kind), c->metaObject()->className());
    // The accessor and FindControl must return the same object.
    QCOMPARE(c, Get(w, QString::fromLatin1(a.Name), a.Index));
    // A second call must give the same pointer again.
    QCOMPARE(a.Call(w), c);
  }

  void accessorsOfProgramKinds() {
    qelmar_Window* w = GetMainWindowInstance();
    // The two save/close controls both exist and are different objects.
    QVERIFY(w->ccSaveClose1() && w->ccSaveCloseContacts());
    QVERIFY(w->ccSaveClose1() != w->ccSaveCloseContacts());
    // The document list serves wherever a list box is expected.
    static_assert(std::is_base_of_v<toolkit::ListBox, ListBoxPopup>);
    toolkit::ListBox* asList = w->lbDocuments();
    QCOMPARE(asList, Get(w, QStringLiteral("lbDocuments")));
    // A member index the window does not hold yields nothing.
    QVERIFY(!w->lblEmail(2));
  }

  // A window that is gone leaves nothing for a new one's accessors to find.
  void newWindowHasItsOwnControls() {
    // QPointer turns null when its object is destroyed, so both pointers may be kept across
    // close() without dangling.
    QPointer<qelmar_Window> first = GetMainWindowInstance();
    QPointer<toolkit::TextField> field = first->tfWorkTitle();
    // close() returns true only when the window accepts closing.
    QVERIFY(first->close());
    qelmar_Window* second = GetMainWindowInstance();
    QVERIFY(second != first.data());
    QVERIFY(second->tfWorkTitle());
    // The new window's accessor must not hand back the closed window's field.
    QVERIFY(second->tfWorkTitle() != field.data());
  }

private:
  // Tests named here turn pages, move the focus, show controls or close the window; the name must
  // match the test function exactly, and every other test counts as only looking.
  static bool OnlyLooks(const char* test) {
    static const QSet<QByteArray> changing{"listSettings", "focusOrder", "valueFollowsPrice", "overlapTakesTheClick",
                                           "newWindowHasItsOwnControls"};
    return !changing.contains(QByteArray(test));
  }

  void Reset() {
    // The laid-out window goes before the fixture, so it never outlives the program start it was
    // built in.
    laid_.reset();
    fixture_.reset();
    shared_ = false;
  }

  // The laid-out window and the real one.
  QList<const toolkit::Window*> Both() { return {LaidOut(), GetMainWindowInstance()}; }

  LaidOutWindow* LaidOut() {
    // Built on first use after each Reset, so a test that never asks for it builds none.
    if (!laid_) laid_ = std::make_unique<LaidOutWindow>();
    return laid_.get();
  }

  // The program start shared by consecutive looking tests, or owned by one changing test.
  std::unique_ptr<AppFixture> fixture_;
  // The window built from the layout tables with no handlers, made on demand.
  std::unique_ptr<LaidOutWindow> laid_;
  // True when the current start may serve the next looking test; init and cleanup read it.
  bool shared_ = false;
};

QTEST_MAIN(TestMainWindowLayout2)
#include "tst_mainwindow_layout2.moc"
