// The record window for maintenance and warranty records: its one instance,
// where every control of both pages lies and what it looks like, the size
// limits and what follows a resize, the keyboard order, the captions per page,
// the pop-ups with their create rows and case-blind choice, the view buttons,
// the calendar of the date fields, the cost check, the Close buttons and a
// newly typed value joining its list.
#include <QtTest>

#include <QSet>

#include "ItemWindow.h"
#include "TestSupport.h"
#include "common/ProjectPictures.h"
#include "common/winPopupCal.h"
#include "db/UserPrefs.h"
#include "records/winMaintenance.h"
#include "toolkit/DateValue.h"
#include "toolkit/EventLoop.h"

using namespace itemtests;
using testsupport::AppFixture;

namespace {

// One control as the window lays it out: kind, page of the panel (1 the
// maintenance page, 2 the warranty page, 0 the window), rectangle in window
// coordinates, shown and enabled at creation, and the events the window takes.
struct Laid {
  // Object name, as looked up through FindControl.
  const char* Name;
  // Class name tested with inherits, so a subclass also matches.
  const char* Kind;
  // 1-based page as PageOf returns it, unlike the panel's 0-based Value.
  int Page;
  // Rectangle in the window's content coordinates, as WindowRect measures it.
  QRect Rect;
  // Expected both for not hidden and for enabled at creation.
  bool Shown;
  // Signal names separated by comma and space; an empty string means no watched signal is
  // connected.
  const char* Events;
};

// The order must match the accessor list in accessorsAndCount, which pairs the two by index. The
// 33 rows are also the expected size of Controls().
const Laid kLaid[] = {
    {"ppMaintenanceWarranty", "toolkit::PagePanel", 0, {0, 1, 500, 325}, true, ""},
    {"tfMaintenanceDate", "toolkit::TextField", 1, {20, 62, 100, 22}, true, "GotFocus, LostFocus, KeyDown"},
    {"lblItemName", "toolkit::Label", 1, {20, 19, 460, 20}, true, ""},
    {"tfMaintenanceCost", "toolkit::TextField", 1, {380, 62, 100, 22}, true, "GotFocus, LostFocus"},
    {"lblDate", "toolkit::Label", 1, {20, 43, 100, 20}, true, ""},
    {"lblCost", "toolkit::Label", 1, {379, 43, 100, 20}, true, ""},
    {"lblNotes", "toolkit::Label", 1, {20, 146, 226, 20}, true, ""},
    {"taMaintenanceNotes", "toolkit::TextArea", 1, {20, 165, 460, 83}, true, "GotFocus, LostFocus"},
    {"cbxMaintenanceType", "toolkit::ComboBox", 1, {146, 62, 207, 20}, true, "Change"},
    {"lblMaintenanceType", "toolkit::Label", 1, {145, 43, 208, 20}, true, ""},
    {"cbxServiceLocation", "toolkit::ComboBox", 1, {20, 113, 416, 20}, true, "Change"},
    {"lblServiceLocation", "toolkit::Label", 1, {20, 94, 347, 20}, true, ""},
    {"stMessage", "toolkit::Label", 1, {54, 258, 184, 20}, true, ""},
    {"cvViewLocation", "toolkit::Canvas", 1, {448, 111, 32, 32}, true, "MouseDown, MouseUp, MouseEnter"},
    {"ccSaveCloseMaintenance", "ccSaveClose", 1, {267, 283, 212, 25}, true, "CloseIt, SaveIt"},
    {"cvDeleteMaintenanceRecord", "toolkit::Canvas", 1, {20, 259, 22, 20}, false, "MouseDown, MouseUp, MouseEnter"},
    {"tfWarrantyExpDate", "toolkit::TextField", 2, {20, 51, 100, 22}, true, "GotFocus, LostFocus, KeyDown"},
    {"tfWarrantyPolicyNumber", "toolkit::TextField", 2, {148, 100, 206, 22}, true, "GotFocus, LostFocus"},
    {"lblExpDate", "toolkit::Label", 2, {20, 34, 100, 20}, true, ""},
    {"lblPolicyNumber", "toolkit::Label", 2, {147, 81, 100, 20}, true, ""},
    {"lblNotes1", "toolkit::Label", 2, {20, 175, 226, 20}, true, ""},
    {"taWarrantyNotes", "toolkit::TextArea", 2, {20, 191, 460, 83}, true, "GotFocus, LostFocus"},
    {"cbxWarrantyType", "toolkit::ComboBox", 2, {147, 51, 207, 20}, true, "Change"},
    {"lblWarrantyType", "toolkit::Label", 2, {146, 34, 208, 20}, true, ""},
    {"cbxWarrantyCompany", "toolkit::ComboBox", 2, {20, 144, 416, 20}, true, "Change"},
    {"lblCompany", "toolkit::Label", 2, {20, 127, 347, 20}, true, ""},
    {"stMessage1", "toolkit::Label", 2, {54, 287, 184, 20}, true, ""},
    {"cvViewWarrantyCompany", "toolkit::Canvas", 2, {448, 142, 32, 32}, true, "MouseDown, MouseUp, MouseEnter"},
    {"cvDeleteWarrantyRecord", "toolkit::Canvas", 2, {20, 285, 22, 20}, false, "MouseDown, MouseUp, MouseEnter"},
    {"lblItemName1", "toolkit::Label", 2, {20, 10, 460, 20}, true, ""},
    {"ccSaveCloseWarranty", "ccSaveClose", 2, {267, 283, 212, 24}, true, "CloseIt, SaveIt"},
    {"lblTerm", "toolkit::Label", 2, {20, 81, 100, 20}, true, ""},
    {"tfWarrantyTerm", "toolkit::TextField", 2, {21, 100, 100, 22}, true, "GotFocus, LostFocus"},
};

QRect WindowRect(const toolkit::Window* w, QWidget* control) {
  // Maps the control's top-left corner into Content() and keeps the control's own size, so
  // controls nested in panel pages get window-relative rectangles.
  return QRect(control->mapTo(w->Content(), QPoint(0, 0)), control->size());
}

int PageOf(const winMaintenance* w, QWidget* control) {
  toolkit::PagePanel* panel = w->ppMaintenanceWarranty();
  // The page index plus one makes the result 1-based, matching Laid::Page.
  for (int i = 0; i < panel->PageCount(); ++i)
    if (panel->Page(i)->isAncestorOf(control)) return i + 1;
  // A control on no page gives 0. The panel itself is not inside any of its own pages, so it gets
  // 0 as its table row expects.
  return 0;
}

// isSignalConnected is protected in QObject. The using-declaration makes it reachable here, and
// taking its address through this class yields a pointer to QObject's member that can be called on
// any control.
struct SignalPeek : QObject {
  using QObject::isSignalConnected;
};

// The box's entries in list order, so tests can compare a whole list at once.
QStringList Rows(toolkit::ComboBox* box) {
  QStringList out;
  for (int i = 0; i < box->ListCount(); ++i) out << box->List(i);
  return out;
}

// The controls that hold the focus after each Tab, from `first` on.
QStringList FocusWalk(const winMaintenance* w, QWidget* first, int steps) {
  const auto all = w->Controls();
  // The window's controls as a set, used to climb from a focused child widget to the control that
  // owns it.
  const QSet<QWidget*> controls(all.begin(), all.end());
  QStringList names;
  // Focus is given with the Tab reason, the way Tab itself would give it.
  first->setFocus(Qt::TabFocusReason);
  // A name is recorded before each Tab, so the target of the final Tab is never checked.
  for (int i = 0; i < steps; ++i) {
    QWidget* f = QApplication::focusWidget();
    while (f && !controls.contains(f)) f = f->parentWidget();
    // A focus outside every control is recorded as "?", which no expected walk contains.
    names << (f ? f->objectName() : QStringLiteral("?"));
    // The key goes to the real focus widget rather than the owning control, so it lands where the
    // keyboard is.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  return names;
}

} // namespace

class TestRecordWindow : public QObject {
  Q_OBJECT
  std::unique_ptr<AppFixture> fixture_;

  winMaintenance* Window() {
    // Fetches the single instance and makes it the active window, which the focus, key and
    // calendar tests depend on.
    winMaintenance* w = GetMaintenanceWindowInstance();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    return w;
  }

private Q_SLOTS:
  void init() {
    // Each test function gets a new fixture, started here and destroyed in cleanup, so no state
    // carries over between functions.
    fixture_ = std::make_unique<AppFixture>();
    QVERIFY(fixture_->StartCore());
  }
  void cleanup() { fixture_.reset(); }

  // --- the one window -------------------------------------------------------------

  void oneWindowUntilClosed() {
    // No window exists before the first request, so that request creates and shows one.
    QVERIFY(!ExistingMaintenanceWindow());
    winMaintenance* first = GetMaintenanceWindowInstance();
    QVERIFY(first->isVisible());
    QVERIFY(first->MaintenanceWindow_Boolean);
    QCOMPARE(ExistingMaintenanceWindow(), first);
    // Page, field text and record ID are all changed, to prove that the second request returns the
    // same object with its state intact.
    first->ppMaintenanceWarranty()->SetValue(winMaintenance::kWarrantyPage);
    first->tfWarrantyTerm()->SetText(QStringLiteral("2 years"));
    first->WarrantyRecordID_String = QStringLiteral("7");
    // Asking again changes nothing.
    QCOMPARE(GetMaintenanceWindowInstance(), first);
    // Value 1 is the page set through kWarrantyPage above.
    QCOMPARE(first->ppMaintenanceWarranty()->Value(), 1);
    QCOMPARE(first->tfWarrantyTerm()->Text(), QStringLiteral("2 years"));
    QCOMPARE(first->WarrantyRecordID_String, QStringLiteral("7"));

    // Closing by the frame ends the instance; the next one starts fresh.
    QPointer<winMaintenance> gone = first;
    // Closing through the frame must clear the instance at once. The object itself is deleted
    // later, hence the waiting check on the QPointer.
    QVERIFY(first->close());
    QVERIFY(!ExistingMaintenanceWindow());
    QTRY_VERIFY(!gone);
    winMaintenance* second = GetMaintenanceWindowInstance();
    // The new instance starts on page 0 with empty fields, IDs, list names and pop-ups, and the
    // title is still a key because translations are not loaded.
    QCOMPARE(second->ppMaintenanceWarranty()->Value(), 0);
    QVERIFY(second->tfWarrantyTerm()->Text().isEmpty());
    QVERIFY(second->WarrantyRecordID_String.isEmpty() && second->MaintenanceRecordID_String.isEmpty());
    QVERIFY(second->Type_String.isEmpty() && second->Company_String.isEmpty());
    QCOMPARE(second->cbxWarrantyCompany()->ListCount(), 0);
    QCOMPARE(second->windowTitle(), QStringLiteral("kWindowTitle"));
  }

  // Either Close button empties the record and ends the window.
  void closeButtons_data() {
    QTest::addColumn<int>("page");
    QTest::newRow("maintenance") << 0;
    QTest::newRow("warranty") << 1;
  }
  void closeButtons() {
    QFETCH(int, page);
    QPointer<winMaintenance> w = Window();
    w->ppMaintenanceWarranty()->SetValue(page);
    w->MaintenanceRecordID_String = QStringLiteral("3");
    w->WarrantyRecordID_String = QStringLiteral("4");
    ccSaveClose* bar = page == 0 ? w->ccSaveCloseMaintenance() : w->ccSaveCloseWarranty();
    // Both buttons of the bar are enabled while record IDs are set.
    QVERIFY(bar->pbSave()->isEnabled() && bar->pbClose()->isEnabled());
    QTest::mouseClick(bar->pbClose(), Qt::LeftButton);
    // After the click no instance exists and the object goes away later; the next instance carries
    // no record ID over.
    QVERIFY(!ExistingMaintenanceWindow());
    QTRY_VERIFY(!w);
    QVERIFY(GetMaintenanceWindowInstance()->MaintenanceRecordID_String.isEmpty());
  }

  // --- layout ------------------------------------------------------------------

  void laidOut_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("page");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QStringList>("events");
    // One row per table entry, named after the control. SkipEmptyParts turns an empty Events
    // string into an empty list rather than a list with one empty name.
    for (const Laid& l : kLaid)
      QTest::newRow(l.Name) << QString::fromLatin1(l.Name) << QString::fromLatin1(l.Kind) << l.Page << l.Rect
                            << l.Shown << QString::fromLatin1(l.Events).split(QStringLiteral(", "), Qt::SkipEmptyParts);
  }

  // Each control lies where the tables put it, on its page, with the events
  // the window takes and no others; its accessor finds it.
  void laidOut() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(int, page);
    QFETCH(QRect, rect);
    QFETCH(bool, shown);
    QFETCH(QStringList, events);
    winMaintenance* w = Window();
    QWidget* c = w->FindControl(name);
    QVERIFY(c);
    // If the kind does not match, the actual class name is reported.
    QVERIFY2(c->inherits(kind.toLatin1()), c->metaObject()->className());
    QCOMPARE(PageOf(w, c), page);
    QCOMPARE(WindowRect(w, c), rect);
    // The table's Shown stands for both not hidden and enabled.
    QCOMPARE(!c->isHidden(), shown);
    QCOMPARE(c->isEnabled(), shown);
    // Only these signals are looked at, so connections to any other signal are ignored.
    static const QStringList watched{"Change", "GotFocus", "LostFocus", "KeyDown", "MouseEnter", "MouseExit",
                                     "MouseDown", "MouseUp", "Open", "SaveIt", "CloseIt", "TextChange"};
    const QMetaObject* mo = c->metaObject();
    QStringList hooked;
    // methodCount includes inherited methods, so signals declared in base classes are found too.
    for (int i = 0; i < mo->methodCount(); ++i) {
      const QMetaMethod m = mo->method(i);
      if (m.methodType() == QMetaMethod::Signal && watched.contains(QString::fromLatin1(m.name())) &&
          (c->*(&SignalPeek::isSignalConnected))(m))
        hooked << QString::fromLatin1(m.name());
    }
    // Both lists are sorted, so order does not matter while any extra or missing connection still
    // fails.
    std::sort(hooked.begin(), hooked.end());
    std::sort(events.begin(), events.end());
    QCOMPARE(hooked, events);
  }

  void accessorsAndCount() {
    winMaintenance* w = Window();
    // Controls() must hold exactly the tabled controls, no more.
    QCOMPARE(w->Controls().size(), int(std::size(kLaid)));
    const QList<QWidget*> byAccessor{
        w->ppMaintenanceWarranty(), w->tfMaintenanceDate(),      w->lblItemName(),          w->tfMaintenanceCost(),
        w->lblDate(),               w->lblCost(),                w->lblNotes(),             w->taMaintenanceNotes(),
        w->cbxMaintenanceType(),    w->lblMaintenanceType(),     w->cbxServiceLocation(),   w->lblServiceLocation(),
        w->stMessage(),             w->cvViewLocation(),         w->ccSaveCloseMaintenance(), w->cvDeleteMaintenanceRecord(),
        w->tfWarrantyExpDate(),     w->tfWarrantyPolicyNumber(), w->lblExpDate(),           w->lblPolicyNumber(),
        w->lblNotes1(),             w->taWarrantyNotes(),        w->cbxWarrantyType(),      w->lblWarrantyType(),
        w->cbxWarrantyCompany(),    w->lblCompany(),             w->stMessage1(),           w->cvViewWarrantyCompany(),
        w->cvDeleteWarrantyRecord(), w->lblItemName1(),          w->ccSaveCloseWarranty(),  w->lblTerm(),
        w->tfWarrantyTerm()};
    // Guards the index pairing below: the accessor list and the table must match in length as well
    // as order.
    QCOMPARE(byAccessor.size(), int(std::size(kLaid)));
    for (int i = 0; i < byAccessor.size(); ++i) {
      QVERIFY2(byAccessor[i], kLaid[i].Name);
      QCOMPARE(byAccessor[i]->objectName(), QString::fromLatin1(kLaid[i].Name));
    }
  }

  // Labels: black on the maintenance page, dark blue on the warranty page;
  // the item labels bold; the fields' alignment; key captions until the
  // captions are translated.
  void looks_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("align");
    // Warranty-page labels use the dark blue. Maintenance-page labels and all fields are black.
    const QColor black(0, 0, 0), blue(0, 0, 160);
    // The item labels are bold and start empty. Captions are still their keys, since this test
    // loads no translations.
    QTest::newRow("lblItemName") << "lblItemName" << "" << black << true << 0;
    QTest::newRow("lblDate") << "lblDate" << "kDate" << black << false << 0;
    QTest::newRow("lblMaintenanceType") << "lblMaintenanceType" << "kMaintenanceType" << black << false << 0;
    QTest::newRow("stMessage") << "stMessage" << "" << black << false << 0;
    QTest::newRow("lblItemName1") << "lblItemName1" << "" << blue << true << 0;
    QTest::newRow("lblTerm") << "lblTerm" << "kTerm" << blue << false << 0;
    QTest::newRow("lblWarrantyType") << "lblWarrantyType" << "kType" << blue << false << 0;
    QTest::newRow("stMessage1") << "stMessage1" << "" << blue << false << 0;
    // Fields have no caption and are checked for their alignment value instead.
    QTest::newRow("tfMaintenanceDate") << "tfMaintenanceDate" << "" << black << false << 2;
    QTest::newRow("tfMaintenanceCost") << "tfMaintenanceCost" << "" << black << false << 3;
    QTest::newRow("tfWarrantyExpDate") << "tfWarrantyExpDate" << "" << black << false << 2;
    QTest::newRow("tfWarrantyPolicyNumber") << "tfWarrantyPolicyNumber" << "" << black << false << 3;
    QTest::newRow("tfWarrantyTerm") << "tfWarrantyTerm" << "" << black << false << 3;
  }
  void looks() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QColor, color);
    QFETCH(bool, bold);
    QFETCH(int, align);
    QWidget* c = Window()->FindControl(name);
    QVERIFY(c);
    QCOMPARE(c->property("Text").toString(), text);
    QCOMPARE(c->property("TextColor").value<QColor>(), color);
    QCOMPARE(c->font().bold(), bold);
    // Reads TextAlign where the control has it and Alignment otherwise; every label row expects 0.
    const QVariant a = c->property("TextAlign").isValid() ? c->property("TextAlign") : c->property("Alignment");
    QCOMPARE(a.toInt(), align);
  }

  void viewButtonsShowTheCard() {
    winMaintenance* w = Window();
    const QImage card = ProjectPictures::picVcardEdit();
    // A null image would make the equality checks below meaningless, so the picture must load
    // first.
    QVERIFY(!card.isNull());
    QCOMPARE(w->cvViewLocation()->Backdrop(), card);
    QCOMPARE(w->cvViewWarrantyCompany()->Backdrop(), card);
    // The delete button starts without a backdrop.
    QVERIFY(w->cvDeleteWarrantyRecord()->Backdrop().isNull());
  }

  // The window keeps within 500 x 325 and 1000 x 600; the bars follow the
  // lower right corner, the panel grows, everything else stays.
  void sizeLimits() {
    winMaintenance* w = Window();
    // At creation the content has the minimum size, 500 x 325.
    QCOMPARE(w->Content()->size(), QSize(500, 325));
    QMap<QString, QRect> before;
    // Rectangles are keyed by object name before the resize.
    for (QWidget* c : w->Controls()) before[c->objectName()] = WindowRect(w, c);
    // A size far past the limit; the content ends up at 1000 x 600, possibly only after events are
    // handled, hence the waiting comparison.
    w->resize(2000, 2000);
    QTRY_COMPARE(w->Content()->size(), QSize(1000, 600));
    for (QWidget* c : w->Controls()) {
      const QString name = c->objectName();
      QRect expected = before[name];
      // The bars keep their distance to the lower right corner, so they move by the growth: 1000 −
      // 500 = 500 across and 600 − 325 = 275 down. The warranty bar, for example, goes from (267,
      // 283) to (767, 558). The panel instead grows to fill the content.
      if (name.startsWith(QLatin1String("ccSaveClose"))) expected.translate(500, 275);
      else if (name == QLatin1String("ppMaintenanceWarranty")) expected.setSize(QSize(1000, 600));
      // Controls of the page not shown move with it once it shows.
      w->ppMaintenanceWarranty()->SetValue(PageOf(w, c) == 2 ? 1 : 0);
      // The SetValue above maps PageOf 2 to Value 1 and anything else to Value 0, so each control
      // is measured while its page is shown.
      QCOMPARE(WindowRect(w, c), expected);
    }
    // Far below the minimum: the content returns to 500 x 325 and the bars return to their tabled
    // places.
    w->resize(100, 100);
    QTRY_COMPARE(w->Content()->size(), QSize(500, 325));
    QCOMPARE(WindowRect(w, w->ccSaveCloseWarranty()), QRect(267, 283, 212, 24));
  }

  // Each page shows its own controls only.
  void pagesKeepTheirControls() {
    winMaintenance* w = Window();
    // isVisible needs the window shown on screen, not only created.
    QVERIFY(QTest::qWaitForWindowExposed(w));
    for (int page : {0, 1}) {
      w->ppMaintenanceWarranty()->SetValue(page);
      int shown = 0;
      for (const Laid& l : kLaid) {
        // The panel itself and the controls hidden at creation are skipped, since neither is
        // expected to follow the page.
        if (l.Page == 0 || !l.Shown) continue;
        const bool visible = w->FindControl(QString::fromLatin1(l.Name))->isVisible();
        // The panel's Value is 0-based while the table's pages are 1-based, hence page + 1.
        QCOMPARE(visible, l.Page == page + 1);
        shown += visible;
      }
      // The 15 maintenance-page rows, less the hidden delete button, give 14; the 17 warranty-page
      // rows, less theirs, give 16.
      QCOMPARE(shown, page == 0 ? 14 : 16);
    }
  }

  void focusOrder_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("walk");
    // The controls reached by Tab on each page, starting at the first entry; labels and canvases
    // are never reached.
    QTest::newRow("maintenance") << 0
                                 << QStringList{"tfMaintenanceDate", "tfMaintenanceCost", "taMaintenanceNotes",
                                                "cbxMaintenanceType", "cbxServiceLocation", "ccSaveCloseMaintenance"};
    QTest::newRow("warranty") << 1
                              << QStringList{"tfWarrantyExpDate", "cbxWarrantyType", "tfWarrantyTerm",
                                             "tfWarrantyPolicyNumber", "cbxWarrantyCompany", "taWarrantyNotes",
                                             "ccSaveCloseWarranty"};
  }
  void focusOrder() {
    QFETCH(int, page);
    QFETCH(QStringList, walk);
    winMaintenance* w = Window();
    // Keyboard focus moves only within the active window, so the test waits for activation before
    // walking.
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->ppMaintenanceWarranty()->SetValue(page);
    QCOMPARE(FocusWalk(w, w->FindControl(walk.first()), walk.size()), walk);
  }

  // --- captions ------------------------------------------------------------------

  void translations_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("captions");  // name=text
    QTest::addColumn<QString>("viewButton");
    QTest::addColumn<QString>("tag");
    // Each caption is written as control name, '=', expected text. A label of the other page keeps
    // its key, showing that only the shown page's labels are translated.
    QTest::newRow("maintenance") << 0 << "Korvanta LLC Maintenance History"
                                 << QStringList{"lblDate=Date", "lblMaintenanceType=Maintenance Type", "lblCost=Cost",
                                                "lblServiceLocation=Service Location", "lblNotes=Notes",
                                                "lblTerm=kTerm"}
                                 << "cvViewLocation" << "Location Detail";
    QTest::newRow("warranty") << 1 << "Korvanta LLC Warranty"
                              << QStringList{"lblExpDate=Expiration date", "lblWarrantyType=Warranty Type",
                                             "lblCompany=Warranty Company", "lblTerm=Term",
                                             "lblPolicyNumber=Policy number", "lblNotes1=Notes", "lblDate=kDate"}
                              << "cvViewWarrantyCompany" << "View company information";
  }
  void translations() {
    QFETCH(int, page);
    QFETCH(QString, title);
    QFETCH(QStringList, captions);
    QFETCH(QString, viewButton);
    QFETCH(QString, tag);
    winMaintenance* w = Window();
    w->ppMaintenanceWarranty()->SetValue(page);
    // The result depends on the page shown when LoadTranslations runs, so the page is chosen
    // first.
    w->LoadTranslations();
    QCOMPARE(w->windowTitle(), title);
    for (const QString& c : captions) {
      // Splitting on '=' assumes no expected caption contains one.
      const QStringList parts = c.split(QLatin1Char('='));
      QCOMPARE(w->FindControl(parts[0])->property("Text").toString(), parts[1]);
    }
    // The view button of the shown page gets its own tool tip.
    QCOMPARE(w->FindControl(viewButton)->toolTip(), tag);
  }

  // --- pop-ups -------------------------------------------------------------------------

  void popUps() {
    // Seeds two maintenance types, one with surrounding blanks and double quotes, plus an entry of
    // another list that must not appear.
    Exec(QStringLiteral("INSERT INTO ListItems(ListName, ListItem) VALUES ('Maintenance Type', 'Zeta oil'), "
                        "('Maintenance Type', ' Ölwechsel \"synthetisch\" '), ('Warranty Type', 'Other list')"));
    winMaintenance* w = Window();
    toolkit::ComboBox* types = w->cbxMaintenanceType();
    w->Load_PopUpMenus(types, QStringLiteral("Maintenance Type"));
    // The expected rows come from this query, so the box must list items in the order it returns
    // them.
    const QStringList seeded = testsupport::Column(QStringLiteral("SELECT ListItem FROM ListItems WHERE ListName = "
                                                     "'Maintenance Type'"));
    // The create row, "<Create " followed by the list name and ">", comes after every stored item.
    QCOMPARE(Rows(types), seeded + QStringList{"<Create Maintenance Type>"});
    QVERIFY(seeded.contains(QStringLiteral(" Ölwechsel \"synthetisch\" ")));
    // Loading selects nothing.
    QCOMPARE(types->ListIndex(), -1);

    // A list without entries gives the create row alone.
    w->Load_PopUpMenus(w->cbxServiceLocation(), QStringLiteral("No Such List"));
    QCOMPARE(Rows(w->cbxServiceLocation()), QStringList{"<Create No Such List>"});

    // Choosing ignores letter case (not blanks); an unknown value selects
    // nothing but still shows.
    w->SetChosenItem(types, QStringLiteral("ZETA OIL"));
    // "ZETA OIL" selects "Zeta oil", and the box then shows the stored spelling.
    QCOMPARE(types->ListIndex(), int(seeded.indexOf(QStringLiteral("Zeta oil"))));
    QCOMPARE(types->Text(), QStringLiteral("Zeta oil"));
    // Without the stored surrounding blanks this text matches no row, so nothing is selected, yet
    // the text is kept as given.
    w->SetChosenItem(types, QStringLiteral("Ölwechsel \"synthetisch\""));
    QCOMPARE(types->ListIndex(), -1);
    QCOMPARE(types->Text(), QStringLiteral("Ölwechsel \"synthetisch\""));

    // A refill keeps the text shown.
    w->Load_PopUpMenus(types, QStringLiteral("Maintenance Type"));
    QCOMPARE(types->Text(), QStringLiteral("Ölwechsel \"synthetisch\""));
    // No dialog may appear during any of these steps.
    QVERIFY(fixture_->Dialogs.Shown().isEmpty());
  }

  void createRows_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("list");
    QTest::newRow("maintenance type") << "cbxMaintenanceType" << "Maintenance Type";
    QTest::newRow("service location") << "cbxServiceLocation" << "Service Location";
    QTest::newRow("warranty type") << "cbxWarrantyType" << "Warranty Type";
    QTest::newRow("warranty company") << "cbxWarrantyCompany" << "Warranty Company";
  }
  void createRows() {
    QFETCH(QString, box);
    QFETCH(QString, list);
    winMaintenance* w = Window();
    // qobject_cast gives null if the control is not a ComboBox; each row names one of the four
    // pop-ups.
    auto* combo = qobject_cast<toolkit::ComboBox*>(w->FindControl(box));
    w->Load_PopUpMenus(combo, list);
    // Other fields are filled first, to show that choosing the create row leaves them alone.
    w->tfMaintenanceCost()->SetText(QStringLiteral("12.00"));
    w->taWarrantyNotes()->SetText(QStringLiteral("kept"));
    // The last row is the create row. Choosing it returns the box to no selection and records a
    // list editor request.
    combo->SetListIndex(combo->ListCount() - 1);
    QCOMPARE(combo->ListIndex(), -1);
    // The list editor waits on the box's list for a new entry.
    QCOMPARE(testsupport::TakeListEditor(), list + QStringLiteral("|Parent|2"));
    QCOMPARE(w->tfMaintenanceCost()->Text(), QStringLiteral("12.00"));
    QCOMPARE(w->taWarrantyNotes()->Text(), QStringLiteral("kept"));
    // An ordinary row opens nothing.
    Exec(QStringLiteral("INSERT INTO ListItems(ListName, ListItem) VALUES (?, 'Plain')"), {list});
    // The list is reloaded so the entry bound in above appears before the create row.
    w->Load_PopUpMenus(combo, list);
    // With one stored entry plus the create row, count − 2 is that entry.
    combo->SetListIndex(combo->ListCount() - 2);
    QCOMPARE(testsupport::TakeListEditor(), QString());
  }

  // The view buttons swap their card while pressed and open the named entry
  // of a company-like list; a blank name only swaps the card.
  void viewButtons_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("list");
    QTest::newRow("service location") << 0 << " Garage d'Été " << "Service Location";
    QTest::newRow("warranty company") << 1 << "Acme" << "Warranty Company";
    QTest::newRow("blank") << 1 << "   " << "";
  }
  void viewButtons() {
    QFETCH(int, page);
    QFETCH(QString, typed);
    QFETCH(QString, list);
    winMaintenance* w = Window();
    // Mouse events need the window exposed.
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->ppMaintenanceWarranty()->SetValue(page);
    (page == 0 ? w->cbxServiceLocation() : w->cbxWarrantyCompany())->SetText(typed);
    // The box's text, blanks included, is what the button passes on.
    toolkit::Canvas* button = page == 0 ? w->cvViewLocation() : w->cvViewWarrantyCompany();
    // While pressed, the button shows the plain card.
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(button->Backdrop(), ProjectPictures::picVcard());
    // Released outside, it still acts.
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-40, 5));
    // A release far left of the button still counts: the edit card returns, and the request
    // carries the list, the typed text unchanged and 0. The blank row expects no request.
    QCOMPARE(button->Backdrop(), ProjectPictures::picVcardEdit());
    // The list editor opens on the named entry of its list.
    QCOMPARE(testsupport::TakeListEditor(), list.isEmpty() ? QString() : list + QLatin1Char('|') + typed + "|0");
  }

  void helpTags_data() {
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("tag");
    QTest::newRow("location, on") << true << "cvViewLocation" << "View contact information.";
    QTest::newRow("company, on") << true << "cvViewWarrantyCompany" << "View contact information.";
    QTest::newRow("delete, on") << true << "cvDeleteWarrantyRecord" << "Delete warranty record.";
    QTest::newRow("location, off") << false << "cvViewLocation" << "";
  }
  void helpTags() {
    QFETCH(bool, on);
    QFETCH(QString, button);
    QFETCH(QString, tag);
    // The global switch decides what entering a button does to its tip.
    gShowHelpTags = on;
    winMaintenance* w = Window();
    w->LoadTranslations();
    // The enter event is sent straight to the button, so no real pointer movement is needed.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(w->FindControl(button), &enter);
    // Entering replaces whatever LoadTranslations set; with help tags off the tip ends up empty.
    QCOMPARE(w->FindControl(button)->toolTip(), tag);
  }

  // --- fields --------------------------------------------------------------------------

  void focusColour() {
    // The focus colour is global. The field that gains focus takes it, and the one that loses it
    // goes back to white.
    gFocusColor = QColor(255, 240, 200);
    winMaintenance* w = Window();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // The warranty page is shown so its fields can take focus.
    w->ppMaintenanceWarranty()->SetValue(1);
    w->tfWarrantyPolicyNumber()->setFocus();
    QCOMPARE(w->tfWarrantyPolicyNumber()->BackColor(), gFocusColor);
    w->taWarrantyNotes()->setFocus();
    QCOMPARE(w->tfWarrantyPolicyNumber()->BackColor(), QColor(255, 255, 255));
    QCOMPARE(w->taWarrantyNotes()->BackColor(), gFocusColor);
  }

  // The cost field runs the money check when it is left.
  void costCheck_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("refused");
    // A leading currency symbol is dropped, while the thousands comma stays.
    QTest::newRow("symbol dropped") << "$1,234.50" << "1,234.50" << false;
    // Non-numeric text is cleared, one message is shown and focus goes back to the cost field.
    QTest::newRow("letters") << "abc" << "" << true;
  }
  void costCheck() {
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QFETCH(bool, refused);
    winMaintenance* w = Window();
    QVERIFY(QTest::qWaitForWindowActive(w));
    TypeInto(w->tfMaintenanceCost(), typed);
    // Moving focus to the date field is what leaves the cost field and runs the check.
    w->tfMaintenanceDate()->setFocus();
    QCOMPARE(w->tfMaintenanceCost()->Text(), after);
    QCOMPARE(fixture_->Dialogs.MessageTexts(),
             refused ? QStringList{"This field must be numeric."} : QStringList());
    QCOMPARE(QApplication::focusWidget() == w->tfMaintenanceCost(), refused);
  }

  // Both date fields follow the maintenance date's setting.
  void calendarKey_data() {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("opens");
    // Digits and letters open the calendar instead of being typed. A dash is typed as is, and the
    // Manual setting types any key.
    QTest::newRow("digit, maintenance date") << "PopUp Calendar" << "tfMaintenanceDate" << "1" << true;
    QTest::newRow("letter, expiry date") << "PopUp Calendar" << "tfWarrantyExpDate" << "x" << true;
    QTest::newRow("dash typed") << "PopUp Calendar" << "tfWarrantyExpDate" << "-" << false;
    QTest::newRow("manual") << "Manual" << "tfMaintenanceDate" << "1" << false;
  }
  void calendarKey() {
    QFETCH(QString, setting);
    QFETCH(QString, field);
    QFETCH(QString, key);
    QFETCH(bool, opens);
    gDateInputMaintenanceDate = setting;
    // The purchase-date setting is Manual, so the expiry field can open the calendar only through
    // the maintenance-date setting.
    gDateInputPurchaseDate = QStringLiteral("Manual");
    winMaintenance* w = Window();
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto* f = qobject_cast<toolkit::TextField*>(w->FindControl(field));
    w->ppMaintenanceWarranty()->SetValue(field == QLatin1String("tfWarrantyExpDate") ? 1 : 0);
    QPoint at;
    bool shown = false;
    // The modal handler notes whether a calendar came up and where, then closes it so the modal
    // loop returns.
    fixture_->Dialogs.OnModal([&](QWidget* modal) {
      auto* cal = qobject_cast<winPopupCal*>(modal);
      shown = cal != nullptr;
      if (!cal) return;
      at = cal->pos();
      QTest::mouseClick(cal->pbClose(), Qt::LeftButton);
    });
    TypeInto(f, key);
    QCOMPARE(shown, opens);
    // A key that opens the calendar is not kept in the field.
    QCOMPARE(f->Text(), opens ? QString() : key);
    // The calendar sits at the field's horizontal middle, half a field height above its top: for a
    // 100 x 22 field that is (50, −11), mapped to the screen.
    if (opens) QCOMPARE(at, f->mapToGlobal(QPoint(f->width() / 2, -f->height() / 2)));
  }

  void calendarChoice() {
    // A fixed today makes the expected date text independent of when the test runs.
    toolkit::SetToday(QDate(2025, 7, 14));
    gDateInputMaintenanceDate = QStringLiteral("PopUp Calendar");
    winMaintenance* w = Window();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Starting text that a closed calendar must leave alone.
    w->tfMaintenanceDate()->SetText(QStringLiteral("old"));
    fixture_->Dialogs.OnModal([](QWidget* modal) { QTest::mouseClick(qobject_cast<winPopupCal*>(modal)->pbClose(), Qt::LeftButton); });
    TypeInto(w->tfMaintenanceDate(), QStringLiteral("5"));
    QCOMPARE(w->tfMaintenanceDate()->Text(), QStringLiteral("old"));
    // The today button fills in the fixed date in short date form.
    fixture_->Dialogs.OnModal([](QWidget* modal) { QTest::mouseClick(qobject_cast<winPopupCal*>(modal)->pbToday(), Qt::LeftButton); });
    QTest::keyClicks(w->tfMaintenanceDate(), QStringLiteral("5"));
    QCOMPARE(w->tfMaintenanceDate()->Text(), toolkit::ShortDateText(QDate(2025, 7, 14)));
  }

  // --- a typed value joins its list --------------------------------------------------------

  void newListValue_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("stored");  // empty: nothing added
    QTest::addColumn<bool>("addressRow");
    // Surrounding blanks are trimmed before storing, and a new warranty company also gets an
    // address row.
    QTest::newRow("warranty company") << "WarrantyCompany" << "  Acme  " << "Warranty Company" << "Acme" << true;
    QTest::newRow("maintenance type") << "MaintenanceType" << "Rust-proofing" << "Maintenance Type"
                                      << "Rust-proofing" << false;
    // The kind is matched in any letter case.
    QTest::newRow("kind in any case") << "maintenancetype" << "O'Brien's tune-up" << "Maintenance Type"
                                      << "O'Brien's tune-up" << false;
    // An exact match is not stored again.
    QTest::newRow("already there") << "WarrantyCompany" << "Known Co" << "Warranty Company" << "" << false;
    // A value differing only in case counts as new, unlike the case-blind choice in the pop-ups.
    QTest::newRow("differs in case") << "WarrantyCompany" << "KNOWN CO" << "Warranty Company" << "KNOWN CO" << true;
    // Blank text adds nothing.
    QTest::newRow("blank") << "MaintenanceType" << "   " << "Maintenance Type" << "" << false;
    // A kind with no matching box adds nothing, not even to the list it names.
    QTest::newRow("unknown kind") << "Insurer" << "Acme" << "Insurer" << "" << false;
  }
  void newListValue() {
    QFETCH(QString, kind);
    QFETCH(QString, typed);
    QFETCH(QString, list);
    QFETCH(QString, stored);
    QFETCH(bool, addressRow);
    // "Known Co" is seeded so the duplicate rows have something to match.
    Exec(QStringLiteral("INSERT INTO ListItems(ListName, ListItem) VALUES ('Warranty Company', 'Known Co')"));
    const int entries = Scalar(QStringLiteral("SELECT COUNT(*) FROM ListItems")).toInt();
    const int addresses = Scalar(QStringLiteral("SELECT COUNT(*) FROM EntityLocation")).toInt();
    winMaintenance* w = Window();
    // All four boxes get the same text, so only the kind decides which box is read.
    for (toolkit::ComboBox* box : {w->cbxMaintenanceType(), w->cbxServiceLocation(), w->cbxWarrantyType(),
                                   w->cbxWarrantyCompany()})
      box->SetText(typed);
    w->Check_For_New_ComboboxItem(kind);
    // The bool adds 0 or 1 to the count taken before.
    QCOMPARE(Scalar(QStringLiteral("SELECT COUNT(*) FROM ListItems")).toInt(), entries + !stored.isEmpty());
    QCOMPARE(Scalar(QStringLiteral("SELECT COUNT(*) FROM EntityLocation")).toInt(), addresses + addressRow);
    // The check must not leave a transaction open, whether or not it added a row.
    QVERIFY(!mod_DB::qelmar->InTransaction());
    if (stored.isEmpty()) return;
    const QString id = Scalar(QStringLiteral("SELECT ID FROM ListItems WHERE ListName = ? AND ListItem = ?"),
                              {list, stored});
    QVERIFY(!id.isEmpty());
    // The new row's address rows point at it by ID: one for a company, none otherwise.
    QCOMPARE(Scalar(QStringLiteral("SELECT COUNT(*) FROM EntityLocation WHERE ListItemID = ?"), {id}).toInt(),
             int(addressRow));
  }

  // --- picture -------------------------------------------------------------------------------

  void pictures() {
    // The doubled quote is SQL's escape, so the stored location holds a single apostrophe and
    // matches the text chosen below.
    Exec(QStringLiteral("INSERT INTO ListItems(ListName, ListItem) VALUES ('Maintenance Type', 'Ölwechsel'), "
                        "('Service Location', 'Garage \"Zur Brücke\" d''Été, Hauptstraße 12'), "
                        "('Warranty Type', 'Extended'), ('Warranty Company', 'Acme Home Warranty & Sons')"));
    winMaintenance* w = Window();
    // Both pages are filled with accents, quotes and symbols, so the saved screens show how such
    // text renders.
    w->lblItemName()->SetText(QStringLiteral("Kitchen:     Espresso machine \"La Pavoni\" Europiccola"));
    w->tfMaintenanceDate()->SetText(QStringLiteral("7/14/2025"));
    w->tfMaintenanceCost()->SetText(QStringLiteral("$1,234.50"));
    w->taMaintenanceNotes()->SetText(QStringLiteral("Descaled the boiler, replaced the gasket (Ø 58 mm) and the "
                                                    "group's shower screen; tested at 9 bar."));
    w->Load_PopUpMenus(w->cbxMaintenanceType(), QStringLiteral("Maintenance Type"));
    w->SetChosenItem(w->cbxMaintenanceType(), QStringLiteral("Ölwechsel"));
    w->Load_PopUpMenus(w->cbxServiceLocation(), QStringLiteral("Service Location"));
    w->SetChosenItem(w->cbxServiceLocation(), QStringLiteral("Garage \"Zur Brücke\" d'Été, Hauptstraße 12"));
    w->stMessage()->SetText(QStringLiteral("Record added successfully"));
    w->LoadTranslations();
    testsupport::SaveScreen(w, QStringLiteral("recordwindow-maintenance"));

    w->ppMaintenanceWarranty()->SetValue(1);
    w->lblItemName1()->SetText(w->lblItemName()->Text());
    w->tfWarrantyExpDate()->SetText(QStringLiteral("1/31/2019"));
    // The red text colour on the expiry date is set directly.
    w->tfWarrantyExpDate()->SetTextColor(QColor(255, 0, 0));
    w->tfWarrantyTerm()->SetText(QStringLiteral("36 months"));
    w->tfWarrantyPolicyNumber()->SetText(QStringLiteral("PN-0042/ä'ß"));
    w->taWarrantyNotes()->SetText(QStringLiteral("Covers parts and labour; \"accidental damage\" excluded."));
    w->Load_PopUpMenus(w->cbxWarrantyType(), QStringLiteral("Warranty Type"));
    // The lower-case text is deliberate: the choice is case-blind and picks the stored "Extended".
    w->SetChosenItem(w->cbxWarrantyType(), QStringLiteral("extended"));
    w->Load_PopUpMenus(w->cbxWarrantyCompany(), QStringLiteral("Warranty Company"));
    w->SetChosenItem(w->cbxWarrantyCompany(), QStringLiteral("Acme Home Warranty & Sons"));
    w->stMessage1()->SetText(QStringLiteral("Record updated successfully"));
    w->LoadTranslations();
    const QImage shot = testsupport::SaveScreen(w, QStringLiteral("recordwindow-warranty"));
    // The saved image must have the window's size.
    QCOMPARE(shot.size(), w->size());
  }
};

QTEST_MAIN(TestRecordWindow)
#include "tst_recordwindow.moc"
