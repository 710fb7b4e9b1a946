// The main window as built: one window however often it is asked for, fresh
// properties after a close, its 990 x 600 frame, every control of the frame,
// the General tab and the insurance, warranty and maintenance boxes in its
// place with its kind, parent and page; the edge locks when the window or a
// box grows; the focus order of the General tab and the insurance box; the
// record lists' headings.
#include <QtTest>

#include <QAbstractButton>
#include <QComboBox>
#include <QImage>

#include "LaidOutMainWindow.h"
#include "TestSupport.h"
#include "mainwindow/qelmar_Window.h"
#include "toolkit/Controls.h"
#include "toolkit/ListBox.h"
#include "toolkit/Locks.h"

using testsupport::AppFixture;
using testsupport::LaidOutWindow;
using testsupport::Find;

namespace {

// One control as laid out at the window's initial size.
struct Laid {
  // Object name of the control; it is also the data row tag in controlsAsLaidOut_data, which is
  // how controlsAsLaidOut finds the control again.
  const char* Name;
  const char* Kind;   // the layer's class name
  const char* Parent; // "" for the window
  // Only the nearest paged ancestor counts, so the controls inside gbInsurance report the tab
  // panel's page 2, not a page of the box.
  int Page;           // 1-based page of the enclosing panel, 0 for none
  QRect Rect;         // window coordinates
  // Compared with !isHidden(), the control's own hidden flag; controls on pages 2 and 3 are listed
  // true even though the tab panel is not showing those pages.
  bool Visible;
};

// Parent name for every control placed directly on the tab panel, shared by the rows below.
const char* const kTabs = "ItemEditor_TabPanel";

// The table drives the controlsAsLaidOut rows, the name lookup in IsControlName and the label
// sweep in labelsAreDarkBlue. Those uses all go by name, so the order of rows has no effect. It
// holds 22 labels once stTotlblMaintenanceCosts is left out: 15 on the General tab, 6 in the
// insurance box and 1 in the maintenance box.
const Laid kLaid[] = {
    // The frame.
    {"MainMenu_Listbox", "toolkit::ListBox", "", 0, {0, 2, 200, 596}, true},
    {"VerticalSplitter_Canvas", "toolkit::Canvas", "", 0, {980, 84, 2, 459}, true},
    {"MainPanel_PagePanel", "toolkit::PagePanel", "", 0, {197, 0, 789, 598}, true},
    {"ItemEditor_TabPanel", "toolkit::TabPanel", "MainPanel_PagePanel", 1, {202, 205, 780, 393}, true},
    // The General tab.
    {"stItemName", "toolkit::Label", kTabs, 1, {212, 238, 200, 20}, true},
    {"tfItemName", "toolkit::TextField", kTabs, 1, {212, 255, 200, 22}, true},
    {"stBrand", "toolkit::Label", kTabs, 1, {212, 282, 200, 20}, true},
    {"cbx_ItemManufacturer", "toolkit::ComboBox", kTabs, 1, {212, 299, 200, 20}, true},
    {"stModel", "toolkit::Label", kTabs, 1, {212, 328, 200, 20}, true},
    {"tfModel", "toolkit::TextField", kTabs, 1, {212, 345, 200, 22}, true},
    {"stSerialNumber", "toolkit::Label", kTabs, 1, {212, 372, 200, 20}, true},
    {"tfSerialNo", "toolkit::TextField", kTabs, 1, {212, 389, 200, 22}, true},
    {"stMerchant", "toolkit::Label", kTabs, 1, {212, 416, 200, 20}, true},
    {"cbx_ItemMerchant", "toolkit::ComboBox", kTabs, 1, {212, 433, 200, 20}, true},
    {"stMfgDate", "toolkit::Label", kTabs, 1, {212, 462, 110, 20}, true},
    {"tfManufacturedDate", "toolkit::TextField", kTabs, 1, {212, 479, 100, 22}, true},
    {"stCategory", "toolkit::Label", kTabs, 1, {430, 238, 200, 20}, true},
    {"cbx_ItemCategory", "toolkit::ComboBox", kTabs, 1, {430, 255, 200, 20}, true},
    {"stLocation", "toolkit::Label", kTabs, 1, {430, 282, 200, 20}, true},
    {"cbx_ItemLocation", "toolkit::ComboBox", kTabs, 1, {430, 299, 200, 20}, true},
    {"stCondition", "toolkit::Label", kTabs, 1, {430, 328, 200, 20}, true},
    {"cbx_ItemCondition", "toolkit::ComboBox", kTabs, 1, {430, 345, 200, 20}, true},
    {"stStatus", "toolkit::Label", kTabs, 1, {430, 372, 200, 20}, true},
    {"cbx_ItemStatus", "toolkit::ComboBox", kTabs, 1, {430, 389, 200, 20}, true},
    {"stOwner", "toolkit::Label", kTabs, 1, {430, 416, 200, 20}, true},
    {"cbx_ItemOwner", "toolkit::ComboBox", kTabs, 1, {430, 433, 200, 20}, true},
    {"stPrice", "toolkit::Label", kTabs, 1, {430, 462, 95, 20}, true},
    {"tfPrice", "toolkit::TextField", kTabs, 1, {430, 479, 95, 22}, true},
    {"stComments", "toolkit::Label", kTabs, 1, {651, 416, 200, 20}, true},
    {"taItemComments", "toolkit::TextArea", kTabs, 1, {651, 433, 319, 113}, true},
    {"stQuantity", "toolkit::Label", kTabs, 1, {430, 505, 110, 20}, true},
    {"tfQuantity", "toolkit::TextField", kTabs, 1, {430, 523, 95, 22}, true},
    {"tfPurchaseDate", "toolkit::TextField", kTabs, 1, {212, 523, 100, 22}, true},
    {"stPurchaseDate", "toolkit::Label", kTabs, 1, {212, 505, 110, 20}, true},
    {"cvDefaultImage", "toolkit::Canvas", kTabs, 1, {651, 242, 279, 171}, true},
    {"ccSaveClose1", "ccSaveClose", kTabs, 1, {758, 558, 212, 24}, true},
    // The insurance box.
    {"gbInsurance", "toolkit::GroupBox", kTabs, 2, {217, 243, 350, 343}, true},
    {"cbx_InsuranceCompany", "toolkit::ComboBox", "gbInsurance", 2, {227, 285, 281, 20}, true},
    {"lblInsurer", "toolkit::Label", "gbInsurance", 2, {227, 266, 250, 20}, true},
    {"lblPolicyNumber", "toolkit::Label", "gbInsurance", 2, {227, 310, 140, 20}, true},
    {"tfInsPolicyNumber", "toolkit::TextField", "gbInsurance", 2, {227, 329, 140, 22}, true},
    {"lblInsuranceExpDate", "toolkit::Label", "gbInsurance", 2, {416, 354, 140, 20}, true},
    {"tfInsExpirationDate", "toolkit::TextField", "gbInsurance", 2, {416, 373, 140, 22}, true},
    {"lblInsuranceEffectDate", "toolkit::Label", "gbInsurance", 2, {416, 309, 140, 20}, true},
    {"tfInsEffectiveDate", "toolkit::TextField", "gbInsurance", 2, {416, 328, 140, 22}, true},
    {"lblPolicyNotes", "toolkit::Label", "gbInsurance", 2, {227, 399, 100, 20}, true},
    {"taInsPolicyNotes", "toolkit::TextArea", "gbInsurance", 2, {227, 419, 329, 106}, true},
    {"cvDeleteInsuranceInfo", "toolkit::Canvas", "gbInsurance", 2, {227, 543, 22, 20}, true},
    {"pbSaveInsurance", "toolkit::PushButton", "gbInsurance", 2, {456, 537, 100, 22}, true},
    {"bbInsuranceCompanyInfo", "toolkit::BevelButton", "gbInsurance", 2, {520, 281, 36, 32}, true},
    {"lblCoverage", "toolkit::Label", "gbInsurance", 2, {227, 354, 140, 20}, true},
    {"tfInsCoverage", "toolkit::TextField", "gbInsurance", 2, {227, 373, 140, 22}, true},
    // The warranty and maintenance boxes.
    {"gbWarranties", "toolkit::GroupBox", kTabs, 3, {213, 235, 756, 157}, true},
    {"lbWarranties", "toolkit::ListBox", "gbWarranties", 3, {223, 259, 737, 108}, true},
    {"cvAddWarrantyItem", "toolkit::Canvas", "gbWarranties", 3, {223, 368, 22, 20}, true},
    {"cvDeleteWarrantyItem", "toolkit::Canvas", "gbWarranties", 3, {244, 368, 22, 20}, false},
    {"gbMaintenance", "toolkit::GroupBox", kTabs, 3, {213, 404, 756, 183}, true},
    {"lbMaintenance", "toolkit::ListBox", "gbMaintenance", 3, {222, 449, 738, 112}, true},
    {"lblTotalMaintenanceCosts", "toolkit::Label", "gbMaintenance", 3, {634, 423, 226, 20}, true},
    {"stTotlblMaintenanceCosts", "toolkit::Label", "gbMaintenance", 3, {867, 423, 88, 20}, true},
};

// The area whose top-left corner window coordinates count from.
QWidget* ContentArea(QMainWindow* w) { return w->centralWidget() ? w->centralWidget() : w; }

// Maps the control's top-left into the content area and keeps the control's own size. For example,
// a combo box at (10, 42) inside a box that sits at (217, 243) gives (227, 285).
QRect WindowRect(QMainWindow* w, QWidget* control) {
  return QRect(control->mapTo(ContentArea(w), QPoint(0, 0)), control->size());
}

// Linear search of kLaid by exact object name.
bool IsControlName(const QString& name) {
  for (const Laid& l : kLaid)
    if (name == QLatin1String(l.Name)) return true;
  return false;
}

// The named control that encloses `w` (or is `w`), skipping the inner widgets
// that make up a control (a combo box's line edit, a text area's viewport).
QWidget* OwningControl(QWidget* w, QWidget* window) {
  // Walks up from the focused widget and stops before the window. It returns nullptr for a null
  // start or when no named ancestor is found. tfValue is accepted by name because it is not in the
  // table.
  for (; w && w != window; w = w->parentWidget())
    if (!w->objectName().isEmpty() &&
        (IsControlName(w->objectName()) || w->objectName() == QLatin1String("tfValue") ||
         w->objectName() == QLatin1String("ccSaveClose1")))
      return w;
  // FocusWalk records this case as "?".
  return nullptr;
}

// The nearest enclosing control of `control` among the window's named
// controls; "" when that is the window itself.
QString ParentName(QWidget* control, QWidget* window) {
  // Starts at the parent, so a control never reports itself. Unnamed wrapper widgets in between,
  // such as tab pages, are skipped.
  for (QWidget* p = control->parentWidget(); p && p != window; p = p->parentWidget())
    if (IsControlName(p->objectName())) return p->objectName();
  // An empty QString compares equal to the "" that table rows use for the window.
  return QString();
}

// The 1-based page of the nearest paged panel that holds `control`; 0 for none.
int PageOf(QWidget* control, QWidget* window) {
  // `child` is always the widget one level below `p`, because a panel's pages are its direct
  // children, not the control itself.
  QWidget* child = control;
  // If a paged ancestor does not list `child` as a page, the search goes on upward. For example,
  // tfItemName reaches the tab panel's first page and gets 1. The tab panel itself is a page of
  // MainPanel_PagePanel and also gets 1.
  for (QWidget* p = control->parentWidget(); p && p != window; child = p, p = p->parentWidget())
    if (auto* paged = dynamic_cast<toolkit::PagedControl*>(p))
      for (int i = 0; i < paged->PageCount(); ++i)
        if (paged->Page(i) == child) return i + 1;
  // Frame controls outside any paged panel land here.
  return 0;
}

// The controls that hold the focus after each Tab, starting in `first`, up to
// and including the first control that satisfies `last` (or `limit` steps).
QStringList FocusWalk(QWidget* window, QWidget* first, const std::function<bool(const QString&)>& last,
                      int limit = 40) {
  QStringList names;
  // TabFocusReason makes the first focus change look like one made by keyboard navigation.
  first->setFocus(Qt::TabFocusReason);
  // Delivers the focus change before focusWidget() is read.
  QApplication::processEvents();
  // `limit` counts Tab presses, not names. If `last` is never met, the list simply ends and
  // callers detect that through walk.last() or the size.
  for (int i = 0; i < limit; ++i) {
    QWidget* owner = OwningControl(QApplication::focusWidget(), window);
    const QString name = owner ? owner->objectName() : QStringLiteral("?");
    // A Tab that moves between inner widgets of one control yields the same name twice; it is
    // recorded once.
    if (names.isEmpty() || names.last() != name) names << name;
    if (last(name)) break;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  return names;
}

} // namespace

// Every test function and every data row runs with a fresh AppFixture, created in init and
// destroyed in cleanup.
class TestMainWindowLayout1 : public QObject {
  Q_OBJECT

private Q_SLOTS:
  // Runs before each test. A failed StartCore fails that test before its body runs.
  void init() {
    fixture_ = std::make_unique<AppFixture>();
    QVERIFY(fixture_->StartCore());
  }
  // Destroying the fixture after each test keeps windows and state from carrying into the next
  // one.
  void cleanup() { fixture_.reset(); }

  // Three calls must return one pointer, and exactly one qelmar_Window may be a visible top-level
  // widget.
  void oneWindowHoweverOftenAsked() {
    qelmar_Window* first = GetMainWindowInstance();
    QVERIFY(first);
    QCOMPARE(GetMainWindowInstance(), first);
    QCOMPARE(GetMainWindowInstance(), first);
    int shown = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<qelmar_Window*>(w) && w->isVisible()) ++shown;
    QCOMPARE(shown, 1);
  }

  // QPointer turns null once the closed window is deleted, which lets the test wait for that
  // deletion. Non-default values are set first so that any of them carried into the new window
  // would show up below.
  void newWindowAfterCloseStartsFresh() {
    QPointer<qelmar_Window> first = GetMainWindowInstance();
    first->MenuSelection_String = QStringLiteral("Contacts");
    first->ItemRecordID_String = QStringLiteral("7");
    first->ContactID_String = QStringLiteral("3");
    first->ExpandedListCount_Integer = 4;
    first->arrDocTypeInput << QStringLiteral("Receipt");
    QVERIFY(first->close());

    // Asked for again before the closed one is gone: a new window all the same.
    qelmar_Window* second = GetMainWindowInstance();
    QVERIFY(second != first.data());
    QVERIFY(second->isVisible());
    // QTRY_VERIFY processes events until the deferred deletion of the first window happens.
    QTRY_VERIFY(!first);
    QCOMPARE(GetMainWindowInstance(), second);

    // "Inventory" is the selection a fresh window starts with, replacing the "Contacts" set on the
    // closed one.
    QCOMPARE(second->MenuSelection_String, QStringLiteral("Inventory"));
    // Its document types are loaded anew from their list when it opens.
    QCOMPARE(second->arrDocTypeInput, (QStringList{"Manual", "Policy", "Receipt"}));
    // Takes the addresses of the string members so that one loop checks that all of them are
    // empty.
    for (const QString* s :
         {&second->ParentListItem_String, &second->ChildListItem_String, &second->ContactGroup_String,
          &second->ItemRecordID_String, &second->Item_InsuranceDetails_RecordID_String,
          &second->Item_AppraisalDetails_RecordID_String, &second->DocumentID_String, &second->DocumentFileName_String,
          &second->DocumentFolderName_String, &second->ContactID_String, &second->EntityLocationID_String,
          &second->ListItemID_String})
      QVERIFY(s->isEmpty());
    QVERIFY(second->ExpandedArray_String.isEmpty());
    QCOMPARE(second->ExpandedListCount_Integer, 0);
    QCOMPARE(second->InventoryList_SelectedRow_Integer, 0);
    QCOMPARE(second->ContactSelectedRow_Integer, 0);
    // The new window has controls of its own.
    QVERIFY(Find(second, QStringLiteral("tfItemName")));
  }

  // Builds the window without showing it through the application. LaidOutWindow is used through
  // its toolkit::Window base.
  void windowIsFixedAt990x600WithoutTitle() {
    LaidOutWindow laid;
    toolkit::Window* w = &laid;
    QCOMPARE(ContentArea(w)->size(), QSize(990, 600));
    QVERIFY(w->windowTitle().isEmpty());
    // Neither smaller nor larger until the open handler widens the maximum.
    w->resize(800, 500);
    QApplication::processEvents();
    QCOMPARE(ContentArea(w)->size(), QSize(990, 600));
  }

  // One row per table entry, tagged with the control's name.
  void controlsAsLaidOut_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<int>("page");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<bool>("visible");
    for (const Laid& l : kLaid)
      QTest::newRow(l.Name) << QString::fromLatin1(l.Kind) << QString::fromLatin1(l.Parent) << l.Page << l.Rect
                            << l.Visible;
  }

  void controlsAsLaidOut() {
    QFETCH(QString, kind);
    QFETCH(QString, parent);
    QFETCH(int, page);
    QFETCH(QRect, rect);
    QFETCH(bool, visible);
    LaidOutWindow laid;
    toolkit::Window* w = &laid;
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    // Exactly one match is required, so a duplicated object name fails the row.
    const auto all = w->findChildren<QWidget*>(name);
    QCOMPARE(all.size(), 1);
    QWidget* c = all.first();
    // inherits() accepts subclasses; on failure the message prints the actual class name.
    QVERIFY2(c->inherits(kind.toLatin1()), c->metaObject()->className());
    QCOMPARE(ParentName(c, w), parent);
    QCOMPARE(PageOf(c, w), page);
    QCOMPARE(WindowRect(w, c), rect);
    QCOMPARE(!c->isHidden(), visible);
    // Every listed control must be enabled, including the hidden cvDeleteWarrantyItem.
    QVERIFY(c->isEnabled());
  }

  // Labels draw their text in dark blue: some pixel of the text has exactly
  // that colour.
  void labelsAreDarkBlue() {
    // Labels are rendered off-screen with grab() and searched for one pixel of exactly (0, 0,
    // 160).
    LaidOutWindow laid;
    toolkit::Window* w = &laid;
    int checked = 0;
    for (const Laid& l : kLaid) {
      if (QByteArray(l.Kind) != "toolkit::Label" || QByteArray(l.Name) == "stTotlblMaintenanceCosts") continue;
      QWidget* c = Find(w, QString::fromLatin1(l.Name));
      QVERIFY(c);
      const QImage image = c->grab().toImage();
      bool found = false;
      for (int y = 0; y < image.height() && !found; ++y)
        for (int x = 0; x < image.width() && !found; ++x) found = image.pixelColor(x, y) == QColor(0, 0, 160);
      QVERIFY2(found, l.Name);
      ++checked;
    }
    // The count of 22 makes the test fail if labels are dropped from the table or renamed.
    QCOMPARE(checked, 22);
  }

  // Expected rects after growing the content area by 100 x 50. The tab panel's top goes from 205
  // to 255 and its width from 780 to 880, while its height stays 393, so it moves down rather than
  // growing taller. tfItemName goes from y 255 to 305, moving only with the panel. taItemComments
  // widens from 319 to 419, and ccSaveClose1 moves from (758, 558) to (858, 608).
  void growingTheWindowFollowsTheLocks_data() {
    QTest::addColumn<QRect>("grown");
    // dx 100, dy 50.
    QTest::newRow("MainMenu_Listbox") << QRect(0, 2, 200, 646);
    QTest::newRow("MainPanel_PagePanel") << QRect(197, 0, 889, 648);
    QTest::newRow("ItemEditor_TabPanel") << QRect(202, 255, 880, 393);
    QTest::newRow("tfItemName") << QRect(212, 305, 200, 22);
    QTest::newRow("cbx_ItemOwner") << QRect(430, 483, 200, 20);
    QTest::newRow("tfQuantity") << QRect(430, 573, 95, 22);
    QTest::newRow("cvDefaultImage") << QRect(651, 292, 279, 171);
    QTest::newRow("taItemComments") << QRect(651, 483, 419, 113);
    QTest::newRow("ccSaveClose1") << QRect(858, 608, 212, 24);
    QTest::newRow("gbInsurance") << QRect(217, 293, 350, 343);
    QTest::newRow("pbSaveInsurance") << QRect(456, 587, 100, 22);
    QTest::newRow("gbWarranties") << QRect(213, 285, 856, 157);
    QTest::newRow("lbWarranties") << QRect(223, 309, 837, 108);
    QTest::newRow("cvAddWarrantyItem") << QRect(223, 418, 22, 20);
    QTest::newRow("gbMaintenance") << QRect(213, 454, 856, 183);
    QTest::newRow("lbMaintenance") << QRect(222, 499, 838, 112);
    QTest::newRow("lblTotalMaintenanceCosts") << QRect(734, 473, 226, 20);
    QTest::newRow("stTotlblMaintenanceCosts") << QRect(967, 473, 88, 20);
  }

  // Each row grows its own new window and checks one control.
  void growingTheWindowFollowsTheLocks() {
    QFETCH(QRect, grown);
    LaidOutWindow laid;
    toolkit::Window* w = &laid;
    // Without lifting the maximum, the fixed size would keep the area at 990 x 600, as
    // windowIsFixedAt990x600WithoutTitle shows.
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    w->resize(w->size() + QSize(100, 50));
    // Waits until the resize has actually reached the content area.
    QTRY_COMPARE(ContentArea(w)->size(), QSize(1090, 650));
    QWidget* c = Find(w, QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(c);
    QCOMPARE(WindowRect(w, c), grown);
  }

  // The insurance box's width is set by the window's resize handling; its
  // controls follow by their locks.
  void wideningTheInsuranceBox_data() {
    // The box grows 40 wider. Right-locked controls gain 40: the combo width goes from 281 to 321,
    // the notes width from 329 to 369, and the button x from 520 to 560. Left-only controls such
    // as tfInsEffectiveDate stay where they were.
    QTest::addColumn<QRect>("widened");
    QTest::newRow("cbx_InsuranceCompany") << QRect(227, 285, 321, 20);
    QTest::newRow("taInsPolicyNotes") << QRect(227, 419, 369, 106);
    QTest::newRow("bbInsuranceCompanyInfo") << QRect(560, 281, 36, 32);
    QTest::newRow("pbSaveInsurance") << QRect(496, 537, 100, 22);
    QTest::newRow("tfInsPolicyNumber") << QRect(227, 329, 140, 22);
    QTest::newRow("tfInsEffectiveDate") << QRect(416, 328, 140, 22);
    QTest::newRow("cvDeleteInsuranceInfo") << QRect(227, 543, 22, 20);
    QTest::newRow("lblInsurer") << QRect(227, 266, 250, 20);
  }

  void wideningTheInsuranceBox() {
    QFETCH(QRect, widened);
    LaidOutWindow laid;
    toolkit::Window* w = &laid;
    QWidget* box = Find(w, QStringLiteral("gbInsurance"));
    QVERIFY(box);
    // adjusted() moves only the right edge. There is no event processing between this call and the
    // check, so the children must follow within SetBounds.
    toolkit::SetBounds(box, box->geometry().adjusted(0, 0, 40, 0));
    QWidget* c = Find(w, QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(c);
    QCOMPARE(WindowRect(w, c), widened);
  }

  // Uses the real window; it must be active so that Tab key clicks reach the focused widget.
  void generalTabFocusOrder() {
    qelmar_Window* w = GetMainWindowInstance();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QStringList expected{"tfItemName", "cbx_ItemManufacturer", "tfModel", "tfSerialNo", "cbx_ItemMerchant",
                         "tfManufacturedDate", "tfPurchaseDate", "cbx_ItemCategory", "cbx_ItemLocation",
                         "cbx_ItemCondition", "cbx_ItemStatus", "cbx_ItemOwner", "tfPrice"};
    // The value field, made by a later step, comes between price and quantity.
    if (Find(w, QStringLiteral("tfValue"))) expected << "tfValue";
    const QStringList walk = FocusWalk(w, Find(w, QStringLiteral("tfItemName")),
                                       [](const QString& n) { return n == QLatin1String("ccSaveClose1"); });
    // Only the prefix is compared here; the tail is checked below.
    QCOMPARE(walk.mid(0, expected.size()), expected);
    // Quantity and comments share a place; both come before the Save/Close bar.
    QCOMPARE(walk.size(), expected.size() + 3);
    // A set is used so that either order of quantity and comments passes.
    QCOMPARE(QSet<QString>(walk.begin() + expected.size(), walk.begin() + expected.size() + 2),
             QSet<QString>({"tfQuantity", "taItemComments"}));
    QCOMPARE(walk.last(), QStringLiteral("ccSaveClose1"));
  }

  void insuranceBoxFocusOrderEndsOnSave() {
    qelmar_Window* w = GetMainWindowInstance();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Without an item ID, the tab change below would be refused.
    w->ItemRecordID_String = QStringLiteral("1"); // an item is loaded: the tab guard lets the tab change
    // Index 1 is the second page, which holds the insurance box (page 2 in the table).
    Find<toolkit::TabPanel>(w, QStringLiteral("ItemEditor_TabPanel"))->SetValue(1);
    QApplication::processEvents();
    const QStringList walk = FocusWalk(w, Find(w, QStringLiteral("cbx_InsuranceCompany")),
                                       [](const QString& n) { return n == QLatin1String("pbSaveInsurance"); });
    // Labels, the canvas and the bevel button in the box must not appear, since any extra focus
    // stop would add a name.
    QCOMPARE(walk, QStringList({"cbx_InsuranceCompany", "tfInsPolicyNumber", "tfInsCoverage", "tfInsEffectiveDate",
                                "tfInsExpirationDate", "taInsPolicyNotes", "pbSaveInsurance"}));
    // The next Tab leaves the box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* box = Find(w, QStringLiteral("gbInsurance"));
    // Checks that focus really left the box rather than wrapping back inside it.
    QVERIFY(!box->isAncestorOf(QApplication::focusWidget()));
  }

  // Rows are tagged with the list's object name, which recordListHeadings uses to find the list.
  void recordListHeadings_data() {
    QTest::addColumn<QStringList>("headings");
    QTest::newRow("lbWarranties") << QStringList{"id", "Company", "Policy", "Type", "Term", "Exp. Date"};
    QTest::newRow("lbMaintenance") << QStringList{"ID", "Date", "Description", "Type", "Cost"};
  }

  void recordListHeadings() {
    QFETCH(QStringList, headings);
    qelmar_Window* w = GetMainWindowInstance();
    auto* list = Find<toolkit::ListBox>(w, QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(list);
    w->ItemRecordID_String = QStringLiteral("1"); // an item is loaded: the tab guard lets the tab change
    // Index 2 is the third page, which holds both lists (page 3 in the table); the page must be
    // current for isVisible() to hold.
    Find<toolkit::TabPanel>(w, QStringLiteral("ItemEditor_TabPanel"))->SetValue(2);
    QApplication::processEvents();
    QVERIFY(list->isVisible());
    QVERIFY(list->HasHeading());
    QCOMPARE(list->ColumnCount(), int(headings.size()));
    for (int c = 0; c < headings.size(); ++c) QCOMPARE(list->Heading(c), headings.at(c));
    // The first column has width 0, while every other column must be wider than 0; the list starts
    // with no rows.
    QCOMPARE(list->ColumnWidth(0), 0);
    QCOMPARE(list->ListCount(), 0);
    for (int c = 1; c < headings.size(); ++c) QVERIFY(list->ColumnWidth(c) > 0);
  }

private:
  // Owned here; created in init and reset in cleanup around each test.
  std::unique_ptr<AppFixture> fixture_;
};

// Q_OBJECT in a .cpp file needs the generated .moc included after the class.
QTEST_MAIN(TestMainWindowLayout1)
#include "tst_mainwindow_layout1.moc"
