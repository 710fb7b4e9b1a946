// The preferences window: its controls where the layout puts them, the one
// window that Tools > Options shows, what it sets when it opens, the page
// buttons, the left column and its shaded strip, and Close.
#include <QtTest>

#include <QPointer>
#include <QSet>

#include "ItemWindow.h"
#include "LoopbackHttp.h"
#include "TestSupport.h"
#include "common/ProjectPictures.h"
#include "common/ccSaveClose.h"
#include "db/UserPrefs.h"
#include "mainwindow/qelmar_Menubar.h"
#include "mainwindow/qelmar_Toolbar.h"
#include "mainwindow/qelmar_Window.h"
#include "prefs/winPreferences.h"
#include "update/cAutoUpdate.h"
#include "toolkit/DateValue.h"
#include "toolkit/EventLoop.h"

using testsupport::AppFixture;
using itemtests::Exec;
using itemtests::Scalar;

namespace {

// One control as laid out: set index (-1 for none), class, enclosing control
// ("" for the window), page of ppPreferences (-1 for none), rectangle in
// window coordinates, handled events.
struct Laid {
  // Object name that FindControl looks up; the six rbFocusColor entries share it and differ only
  // in Index, which is also how Tag gives them distinct data-row names.
  const char* Name;
  int Index;
  const char* Kind;
  const char* Parent;
  // Page 0 is the page showing when the window opens, so controlsStandAsLaidOut can require only
  // its controls (and those off the page panel, -1) to be visible; controls on later pages must
  // merely exist.
  int Page;
  QRect Rect;
  // Comma-space separated signal names, for example "Open, MenuAction"; the test splits on ", "
  // and sorts both sides, so their order here does not matter and "" means no watched signal may
  // be connected.
  const char* Events;
};

// Parent name of every control placed directly on a page of the page panel, kept as a constant to
// shorten the table rows.
const char* const kPP = "ppPreferences";
// Parent name of the page buttons; Rectangle1 is the 163 by 400 left column that holds all five
// bevel buttons.
const char* const kCol = "Rectangle1";

// One entry per control; controlsStandAsLaidOut_data turns each entry into its own data row.
// Rectangles are in window content coordinates, not parent coordinates: lblInputType at (450,50)
// lies inside RoundRectangle1, which spans x 181 to 591 and y 49 to 68. A control added to the
// window needs an entry here for its layout to be checked.
const Laid kLaid[] = {
    {"ppPreferences", -1, "toolkit::PagePanel", "", -1, {169, 0, 442, 334}, ""},
    {"lblDateInputType", -1, "toolkit::Label", kPP, 0, {181, 14, 420, 25}, ""},
    {"RoundRectangle1", -1, "toolkit::RoundRectangle", kPP, 0, {181, 49, 410, 19}, ""},
    {"lblInputType", -1, "toolkit::Label", "RoundRectangle1", 0, {450, 50, 100, 15}, ""},
    {"lblFieldName", -1, "toolkit::Label", "RoundRectangle1", 0, {189, 50, 100, 15}, ""},
    {"lbDateSettings", -1, "ListBoxPopup", kPP, 0, {181, 73, 410, 163}, "Open, MenuAction"},
    {"lblHighlightColor", -1, "toolkit::Label", kPP, 1, {181, 14, 420, 25}, ""},
    {"efExample", -1, "toolkit::TextArea", kPP, 1, {356, 180, 235, 22}, ""},
    {"lblExample", -1, "toolkit::Label", kPP, 1, {356, 155, 126, 20}, ""},
    {"StaticText2", -1, "toolkit::Label", kPP, 1, {356, 57, 235, 87}, ""},
    {"cvNone", -1, "toolkit::Canvas", kPP, 1, {194, 57, 20, 20}, "Paint"},
    {"rbFocusColor", 0, "toolkit::RadioButton", kPP, 1, {226, 57, 118, 20}, "Action"},
    {"cvGreen", -1, "toolkit::Canvas", kPP, 1, {194, 82, 20, 20}, "Paint"},
    {"rbFocusColor", 1, "toolkit::RadioButton", kPP, 1, {226, 82, 118, 20}, "Action"},
    {"cvBlue", -1, "toolkit::Canvas", kPP, 1, {194, 107, 20, 20}, "Paint"},
    {"rbFocusColor", 2, "toolkit::RadioButton", kPP, 1, {226, 107, 100, 20}, "Action"},
    {"cvYellow", -1, "toolkit::Canvas", kPP, 1, {194, 132, 20, 20}, "Paint"},
    {"rbFocusColor", 3, "toolkit::RadioButton", kPP, 1, {226, 132, 100, 20}, "Action"},
    {"cvPink", -1, "toolkit::Canvas", kPP, 1, {194, 156, 20, 20}, "Paint"},
    {"rbFocusColor", 4, "toolkit::RadioButton", kPP, 1, {226, 156, 100, 20}, "Action"},
    {"cvOrange", -1, "toolkit::Canvas", kPP, 1, {194, 181, 20, 20}, "Paint"},
    {"rbFocusColor", 5, "toolkit::RadioButton", kPP, 1, {226, 181, 100, 20}, "Action"},
    {"lblUpdates", -1, "toolkit::Label", kPP, 3, {191, 14, 420, 25}, ""},
    {"chkUpdates", -1, "toolkit::CheckBox", kPP, 3, {214, 220, 374, 20}, "Action"},
    {"lblUpdateMessage", -1, "toolkit::Label", kPP, 3, {191, 71, 400, 113}, ""},
    {"pbCheckForUpdates", -1, "toolkit::PushButton", kPP, 3, {300, 293, 183, 22}, "Action"},
    {"chkHelpTags", -1, "toolkit::CheckBox", kPP, 4, {317, 241, 230, 23}, "Action"},
    {"lblUpdateMessage1", -1, "toolkit::Label", kPP, 4, {191, 75, 400, 113}, ""},
    {"lblHelpTags", -1, "toolkit::Label", kPP, 4, {181, 14, 420, 25}, ""},
    {"lblDateMessage", -1, "toolkit::Label", kPP, 0, {212, 248, 348, 77}, ""},
    {"lbCurrencySymbol", -1, "toolkit::ListBox", kPP, 5, {240, 83, 300, 200}, "Open, CellClick"},
    {"lblCurrencySymbol", -1, "toolkit::Label", kPP, 5, {181, 14, 420, 25}, ""},
    {"cvAddRow", -1, "toolkit::Canvas", kPP, 5, {240, 285, 22, 20}, "MouseDown, MouseEnter, MouseUp"},
    {"pbSaveCurrencySymbol", -1, "toolkit::PushButton", kPP, 5, {440, 285, 100, 22}, "Action"},
    {"Rectangle1", -1, "toolkit::Rectangle", "", -1, {0, 0, 163, 400}, "Open"},
    {"bbDateInputType", -1, "toolkit::BevelButton", kCol, -1, {2, 5, 160, 40}, "Action"},
    {"bbEditFocusColor", -1, "toolkit::BevelButton", kCol, -1, {2, 52, 160, 40}, "Action"},
    {"bbUpdates", -1, "toolkit::BevelButton", kCol, -1, {2, 196, 160, 40}, "Action"},
    {"bbHelpTags", -1, "toolkit::BevelButton", kCol, -1, {2, 100, 160, 40}, "Action"},
    {"bbCurrencySymbol", -1, "toolkit::BevelButton", kCol, -1, {2, 148, 160, 40}, "Action"},
    {"Canvas2", -1, "toolkit::Canvas", "", -1, {163, 0, 7, 400}, "Paint"},
    {"pbCloseScreen", -1, "toolkit::PushButton", "", -1, {492, 358, 100, 22}, "Action"},
};

// A control outside a set is tagged by its bare name; a set member gets its index in parentheses,
// so the fourth focus radio button becomes "rbFocusColor(3)". QTest needs distinct row names.
QString Tag(const Laid& l) {
  return l.Index < 0 ? QString::fromLatin1(l.Name) : QStringLiteral("%1(%2)").arg(QLatin1String(l.Name)).arg(l.Index);
}

// Reaches QObject's protected isSignalConnected.
struct SignalPeek : QObject {
  using QObject::isSignalConnected;
};
// Access is checked only when SignalPeek::isSignalConnected is named, and the using-declaration
// makes that name public. The resulting member pointer has QObject as its class, so it can be
// applied to any QObject, not only SignalPeek objects.
bool IsConnected(const QObject* o, const QMetaMethod& signal) { return (o->*(&SignalPeek::isSignalConnected))(signal); }

// The pixel colour of a picture of `w`, at a point of `w`.
QColor PixelAt(QWidget* w, QPoint at) { return w->grab().toImage().pixelColor(at); }

// The eight DateSettings field names in the seeded row order; position i is row i of
// lbDateSettings. The date tests use it to find a field's row and to build the expected table.
const QStringList kSeededFields{"Manufactured Date",        "Purchase Date",   "Insurance Policy Effective Date",
                                "Insurance Policy Expiration Date", "Warranty Expiration Date", "Maintenance Date",
                                "Appraisal Date",           "Birthdate"};

// The DateSettings rows as "ID|name|type", in the table's order.
QStringList DateRows() {
  // One string per row from testsupport::Column; ordering by rowid gives insertion order, which
  // after a rewrite is the order the list wrote the rows in.
  return testsupport::Column(QStringLiteral(
      "SELECT ID || '|' || DateTextFieldName || '|' || DateInputType FROM DateSettings ORDER BY rowid"));
}

// The CurrencySymbol rows as "sign|symbol".
QStringList CurrencyRows() {
  // Ordering by ID keeps the seeded USD row before GBP, with any added rows after them.
  return testsupport::Column(
      QStringLiteral("SELECT CurrencyString || '|' || CurrencySymbol FROM CurrencySymbol ORDER BY ID"));
}

// Clicks the check box of a currency row.
void ClickBox(toolkit::ListBox* list, int row) {
  // CellBounds is in viewport coordinates; the click lands 10 pixels in from the left of column 0,
  // where the check box is drawn, at the row's vertical centre.
  const QRect cell = list->CellBounds(row, 0);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 10, cell.center().y()));
}

// The currency list's rows as "checked|sign|symbol" ("x" for a check).
QStringList Shown(toolkit::ListBox* list) {
  // An unchecked row gives an empty first field, so a checked USD row and an unchecked GBP row
  // read "x|USD|$" and "|GBP|£", and an empty row reads "||".
  QStringList rows;
  for (int i = 0; i < list->ListCount(); ++i)
    rows << QStringLiteral("%1|%2|%3").arg(list->CellCheck(i, 0) ? "x" : "", list->Cell(i, 1), list->Cell(i, 2));
  return rows;
}

} // namespace

// init gives every test function a fresh AppFixture and its own database. cleanup deletes any
// preferences window, so each test's first Options builds a new window.
class TestPreferences : public QObject {
  Q_OBJECT
  std::unique_ptr<AppFixture> fixture_;

  // Adds one row to Items; addTypeAndSave counts that table afterwards to see that saving currency
  // rows leaves it alone.
  void AddItemRow() { itemtests::AddItem(QStringLiteral("Lamp")); }

  // Opens the window the way a user does, by triggering the Tools > Options menu action, then
  // fetches the instance that action showed. qFatal stops the whole run, because no test can go on
  // without the item or the window.
  winPreferences* Options() {
    QAction* item = GetMenubarInstance()->Item(QStringLiteral("ToolsOptions"));
    if (!item) qFatal("no Options item");
    item->trigger();
    winPreferences* prefs = GetPreferencesWindowInstance();
    if (!prefs->isVisible()) qFatal("not shown");
    return prefs;
  }

private Q_SLOTS:
  // StartCore must succeed before anything else; the main window is fetched here so that it exists
  // before any test triggers its menu.
  void init() {
    fixture_ = std::make_unique<AppFixture>();
    QVERIFY(fixture_->StartCore());
    GetMainWindowInstance();
  }
  // Preferences windows are deleted before the fixture is reset, so no window outlives it;
  // SetToday then clears the date that openedWindow fixes.
  void cleanup() {
    for (QWidget* t : QApplication::topLevelWidgets())
      if (qobject_cast<winPreferences*>(t)) delete t;
    fixture_.reset();
    toolkit::SetToday(QDate());
  }

  // ---- the layout -------------------------------------------------------------------

  void controlsStandAsLaidOut_data() {
    // One int column: the index into kLaid.
    QTest::addColumn<int>("row");
    // Row names come from Tag, so a failing row names its control directly.
    for (int i = 0; i < int(std::size(kLaid)); ++i) QTest::newRow(qPrintable(Tag(kLaid[i]))) << i;
  }
  void controlsStandAsLaidOut() {
    QFETCH(int, row);
    const Laid& l = kLaid[row];
    winPreferences* w = Options();
    // kNoControlSet asks for a control that is not part of a set; an index asks for that member of
    // the set.
    QWidget* c = w->FindControl(QString::fromLatin1(l.Name), l.Index < 0 ? toolkit::kNoControlSet : l.Index);
    QVERIFY(c);
    QCOMPARE(QString::fromLatin1(c->metaObject()->className()), QString::fromLatin1(l.Kind));
    // Mapping the control's origin into the content widget gives its window position, and pairing
    // that with its size allows the whole rectangle to be compared in one step.
    QCOMPARE(QRect(c->mapTo(w->Content(), QPoint(0, 0)), c->size()), l.Rect);
    // Controls on pages after 0 are hidden at open, so for them only existence is checked.
    QVERIFY(c->isVisibleTo(w->Content()) || l.Page > 0);
    QVERIFY(c->isEnabled());
    // The enclosing control, and the page that holds it.
    QString parent;
    // The set of all controls is used to skip plain container widgets, such as a page of the
    // panel, while walking up.
    const auto all = w->Controls();
    const QSet<QWidget*> controls(all.begin(), all.end());
    // The walk stops at the first ancestor that is itself a control. Reaching the content widget
    // leaves `parent` empty, which matches "" in the table.
    for (QWidget* p = c->parentWidget(); p && p != w->Content(); p = p->parentWidget())
      if (controls.contains(p)) {
        parent = p->objectName();
        break;
      }
    QCOMPARE(parent, QString::fromLatin1(l.Parent));
    // The page is checked separately, because the nearest control ancestor (for example
    // RoundRectangle1) can sit inside the page.
    if (l.Page >= 0) QVERIFY(w->ppPreferences()->Page(l.Page)->isAncestorOf(c));
    // The events the window takes, and no other.
    const QStringList events = QString::fromLatin1(l.Events).split(QStringLiteral(", "), Qt::SkipEmptyParts);
    // Only these signal names count; other connected signals a control may carry are ignored by
    // the comparison.
    static const QStringList watched{"Open",      "Change",    "TextChange", "GotFocus",  "LostFocus", "KeyDown",
                                     "Action",    "MouseEnter", "MouseExit", "MouseDown", "MouseUp",   "CellClick",
                                     "MenuAction", "Paint",     "CellBackgroundPaint"};
    QStringList hooked;
    // methodCount includes inherited methods, so signals declared on base classes are seen too.
    for (int i = 0; i < c->metaObject()->methodCount(); ++i) {
      const QMetaMethod m = c->metaObject()->method(i);
      if (m.methodType() == QMetaMethod::Signal && watched.contains(QString::fromLatin1(m.name())) &&
          IsConnected(c, m))
        hooked << QString::fromLatin1(m.name());
    }
    // Overloaded signals share one name, so a name can be collected more than once.
    hooked.removeDuplicates();
    QStringList expected = events;
    // Both lists are sorted, so the order of names in the table does not matter.
    hooked.sort();
    expected.sort();
    QCOMPARE(hooked, expected);
  }

  // The window's own settings: fixed size, modal, no minimise or maximise,
  // the currency page's Save its only default button, no cancel button.
  void windowSettings() {
    winPreferences* w = Options();
    // 612 by 400 matches the 400-pixel height of the left column and of the shaded strip.
    QCOMPARE(w->Content()->size(), QSize(612, 400));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QVERIFY(w->isModal());
    QVERIFY(!(w->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!w->CancelButton());
    // The default button is read after the currency page is shown, because that is the page whose
    // Save it serves.
    w->bbCurrencySymbol()->click();  // Return presses Save while its page shows
    QCOMPARE(w->DefaultButton(), w->pbSaveCurrencySymbol());
    // Six pages but five page buttons: page 2 is shown by no button, which pageButtons uses as its
    // starting page.
    QCOMPARE(w->ppPreferences()->PageCount(), 6);
    // The page titles are bold grey, size 18.
    for (toolkit::Label* title : {w->lblDateInputType(), w->lblHighlightColor(), w->lblUpdates(), w->lblHelpTags(),
                                  w->lblCurrencySymbol()}) {
      QVERIFY(title->font().bold());
      QCOMPARE(title->font().pixelSize(), 18);
      QCOMPARE(title->TextColor(), QColor(128, 128, 128));
    }
    // Heading(-1) returns all column headings joined by tabs; the first heading is a blank over
    // the check-box column.
    QCOMPARE(w->lbCurrencySymbol()->Heading(-1), QStringLiteral(" \tSign\tSymbol"));
    QVERIFY(!w->lbDateSettings()->HasHeading());
  }

  // ---- opening ----------------------------------------------------------------------

  void openedWindow_data() {
    // The two rows flip both preferences, so each check box is seen once on and once off.
    QTest::addColumn<bool>("helpTags");
    QTest::addColumn<bool>("autoUpdate");
    QTest::newRow("tags off, updates on") << false << true;
    QTest::newRow("tags on, updates off") << true << false;
  }
  void openedWindow() {
    QFETCH(bool, helpTags);
    QFETCH(bool, autoUpdate);
    // The globals and today's date are set before Options, because the window reads them as it
    // opens.
    gShowHelpTags = helpTags;
    gAutoUpdateCheck = autoUpdate;
    gLeftMenuSolidColor = QColor(217, 222, 231);
    toolkit::SetToday(QDate(2024, 3, 5));
    winPreferences* w = Options();
    QCOMPARE(w->windowTitle(), QStringLiteral("Preferences"));
    // Value 0: the window always opens on the date input page.
    QCOMPARE(w->ppPreferences()->Value(), 0);
    QCOMPARE(w->chkHelpTags()->Value(), helpTags);
    QCOMPARE(w->chkUpdates()->Value(), autoUpdate);
    QCOMPARE(w->Rectangle1()->FillColor(), QColor(217, 222, 231));
    // The menu choices in index order: 0 is Manual and 1 is PopUp Calendar, the indices AnswerMenu
    // gives in the date tests.
    QCOMPARE(w->arrInputType, (QStringList{"Manual", "PopUp Calendar"}));
    QCOMPARE(w->cvAddRow()->Backdrop(), ProjectPictures::picAddLite());
    QVERIFY(w->lblDateMessage()->Text().startsWith(QStringLiteral("You can set the date input fields")));
    // The message ends with today's date in two forms. With today fixed at 2024-03-05, these are
    // the locale's short date text and "2024-03-05".
    QVERIFY(w->lblDateMessage()->Text().endsWith(QStringLiteral("type in a date.\n\nAcceptable formats:  ") +
                                                 toolkit::ShortDateText(QDate(2024, 3, 5)) +
                                                 QStringLiteral(" or 2024-03-05")));
    // The line along the column's right edge, from top to bottom.
    QVERIFY(w->Line1()->isVisible());
    // A 1-pixel line at x 163, the right edge of the 163-wide column, running the full 400-pixel
    // height.
    QCOMPARE(QRect(w->Line1()->mapTo(w->Content(), QPoint(0, 0)), w->Line1()->size()), QRect(163, 0, 1, 400));
    // Its end points match the same edge in window coordinates.
    QCOMPARE(QList<int>({w->Line1()->X1(), w->Line1()->Y1(), w->Line1()->X2(), w->Line1()->Y2()}),
             QList<int>({163, 0, 163, 400}));
  }

  // Each row names a control, its set index (-1 for none) and the exact text it shows.
  void fixedTexts_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    const QList<std::tuple<const char*, int, const char*>> rows{
        {"pbCloseScreen", -1, "Close"},         {"bbDateInputType", -1, "Date Input Type"},
        {"lblDateInputType", -1, "Date Input Type"}, {"lblFieldName", -1, "Field name"},
        {"lblInputType", -1, "Input Type"},     {"bbEditFocusColor", -1, "Focus color"},
        {"lblHighlightColor", -1, "Focus color"}, {"lblExample", -1, "Example"},
        {"rbFocusColor", 0, "None"},            {"rbFocusColor", 1, "Green"},
        {"rbFocusColor", 2, "Blue"},            {"rbFocusColor", 3, "Yellow"},
        {"rbFocusColor", 4, "Pink"},            {"rbFocusColor", 5, "Orange"},
        {"bbHelpTags", -1, "Help Tags"},        {"lblHelpTags", -1, "Help Tags"},
        {"bbCurrencySymbol", -1, "Currency Symbol"}, {"lblCurrencySymbol", -1, "Currency Symbol"},
        {"bbUpdates", -1, "Updates"},           {"lblUpdates", -1, "Updates"},
        {"chkHelpTags", -1, "Display Help Tags"}, {"pbCheckForUpdates", -1, "Check for updates now"},
        {"pbSaveCurrencySymbol", -1, "Save"},
        {"chkUpdates", -1, "Automatically check for updates when program starts"},
        {"StaticText2", -1, "The focus color is the color of a text box when it is selected."},
        {"lblUpdateMessage", -1,
         "You can check for updates at any time by going to the Help menu and select Check for Updates.  \r\rIf "
         "you prefer, you can have the program check for updates when the program starts by ticking the checkbox "
         "below."},
        {"lblUpdateMessage1", -1,
         "Help Tags are the small messages that appear when you hover the mouse cursor over a screen element such "
         "as a push button.\r\rSometimes they can be annoying so here you can turn them off and on."}};
    // Row names follow Tag's form, so the focus colour buttons appear as "rbFocusColor(0)" through
    // "rbFocusColor(5)".
    for (const auto& [control, index, text] : rows)
      QTest::newRow(index < 0 ? control : qPrintable(QStringLiteral("%1(%2)").arg(control).arg(index)))
          << QString::fromLatin1(control) << index << QString::fromUtf8(text);
  }
  void fixedTexts() {
    QFETCH(QString, control);
    QFETCH(int, index);
    QFETCH(QString, text);
    winPreferences* w = Options();
    QWidget* c = w->FindControl(control, index < 0 ? toolkit::kNoControlSet : index);
    QVERIFY(c);
    // Buttons and check boxes show a Caption property; labels have none and show Text instead.
    const QString shown = c->property("Caption").isValid() ? c->property("Caption").toString()
                                                           : c->property("Text").toString();
    QCOMPARE(shown, text);
  }

  // ---- the page buttons -------------------------------------------------------------

  void pageButtons_data() {
    // The pages do not follow the button order: from top to bottom the buttons show pages 0, 1, 4,
    // 5 and 3.
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("page");
    QTest::newRow("date input") << "bbDateInputType" << 0;
    QTest::newRow("focus colour") << "bbEditFocusColor" << 1;
    QTest::newRow("help tags") << "bbHelpTags" << 4;
    QTest::newRow("currency") << "bbCurrencySymbol" << 5;
    QTest::newRow("updates") << "bbUpdates" << 3;
  }
  void pageButtons() {
    QFETCH(QString, button);
    QFETCH(int, page);
    winPreferences* w = Options();
    // Starting on page 2 means that every row, including the one for page 0, sees the page change.
    w->ppPreferences()->SetValue(2);  // the empty page, which no button shows
    auto* b = w->Control<toolkit::BevelButton>(button);
    // (80, 20) is the centre of a 160 by 40 bevel button.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(80, 20));
    QCOMPARE(w->ppPreferences()->Value(), page);
    QVERIFY(w->ppPreferences()->Page(page)->isVisible());
    // The buttons act as momentary push buttons, so none keeps a pressed value after the click.
    QVERIFY(!b->Value());  // no button stays pressed
    QCOMPARE(w->windowTitle(), QStringLiteral("Preferences"));
    // Pressed again, it changes nothing.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(80, 20));
    QCOMPARE(w->ppPreferences()->Value(), page);
    // Clicks do not take focus away from the page's controls.
    QVERIFY(b->focusPolicy() == Qt::NoFocus);
  }

  // ---- one window -------------------------------------------------------------------

  // Options again brings the open window forward where the user left it;
  // after Close, the next Options builds a new one on the first page.
  void oneWindow() {
    // Moving to the updates page marks this window, so the second Options call can show that the
    // window kept its state.
    winPreferences* first = Options();
    first->bbUpdates()->click();
    QCOMPARE(Options(), first);
    QCOMPARE(first->ppPreferences()->Value(), 3);
    const auto tops = QApplication::topLevelWidgets();
    // Counts preferences windows among all top-level widgets; exactly one must exist after two
    // Options calls.
    QCOMPARE(std::count_if(tops.begin(), tops.end(), [](QWidget* t) { return qobject_cast<winPreferences*>(t); }), 1);

    // QPointer becomes null when its window is destroyed, and QTRY_VERIFY keeps the event loop
    // running until that happens, since deletion may wait for the loop.
    QPointer<winPreferences> gone = first;
    first->pbCloseScreen()->click();
    QTRY_VERIFY(!gone);
    winPreferences* second = Options();
    // The replacement window starts on page 0 again, not on the updates page the old one showed.
    QCOMPARE(second->ppPreferences()->Value(), 0);
    QVERIFY(second->isVisible());
  }

  // ---- the left column's strip ------------------------------------------------------

  void shadedStrip() {
    winPreferences* w = Options();
    // The strip is 7 by 400; each column of pixels is one grey shade.
    const QImage strip = w->Canvas2()->grab().toImage();
    QCOMPARE(strip.width(), 7);
    // Starting below 0 lets the first column pass the increasing-brightness check whatever its
    // shade.
    int previous = -1;
    for (int x = 0; x < strip.width(); ++x) {
      // Row 200 is checked for grey and rising brightness, and rows 0 and 399 must match it, so
      // each column keeps one shade from top to bottom.
      const QColor c = strip.pixelColor(x, 200);
      QCOMPARE(c.red(), c.green());
      QCOMPARE(c.green(), c.blue());
      QVERIFY(c.red() > previous);
      QVERIFY(c.red() < 255);
      previous = c.red();
      QCOMPARE(strip.pixelColor(x, 0), c);
      QCOMPARE(strip.pixelColor(x, 399), c);
    }
    // The ends of the gradient: 105 at the left edge, next to the column, and 233 at the right,
    // still below white.
    QCOMPARE(strip.pixelColor(0, 200), QColor(105, 105, 105));
    QCOMPARE(strip.pixelColor(6, 200).red(), 233);
  }

  // ---- date input settings ----------------------------------------------------------

  void dateListAsSeeded() {
    winPreferences* w = Options();
    ListBoxPopup* list = w->lbDateSettings();
    // The eight seeded fields, each seeded as PopUp Calendar.
    QCOMPARE(list->ListCount(), 8);
    for (int i = 0; i < 8; ++i) {
      QCOMPARE(list->Cell(i, 1), kSeededFields[i]);
      QCOMPARE(list->Cell(i, 2), QStringLiteral("PopUp Calendar"));
      // Column 2 cells are popup cells whose tag holds the menu choices in the same order as
      // arrInputType.
      QCOMPARE(list->CellType(i, 2), int(ListBoxPopup::kPopupCellType));
      QCOMPARE(list->CellTag(i, 2).toStringList(), (QStringList{"Manual", "PopUp Calendar"}));
    }
    // Unlike the currency list, this list has a heading row in its data, although HasHeading is
    // false.
    QCOMPARE(list->Heading(-1), QStringLiteral("id\tField\tInput Type"));
  }

  // A choice in a cell's menu rewrites the table in the list's order and sets
  // that field's global at once; a field without a global sets none.
  void dateChoiceStored_data() {
    // Each row gives a field and the menu index the popup answers with.
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("choice");
    QTest::newRow("birthdate manual") << "Birthdate" << 0;
    QTest::newRow("purchase date manual") << "Purchase Date" << 0;
    QTest::newRow("warranty expiry manual") << "Warranty Expiration Date" << 0;
    // Choosing the value the field already has must still rewrite the table and renumber it.
    QTest::newRow("appraisal, same value again") << "Appraisal Date" << 1;
  }
  void dateChoiceStored() {
    QFETCH(QString, field);
    QFETCH(int, choice);
    // IDs with a gap, to see the rows numbered afresh.
    Exec(QStringLiteral("UPDATE DateSettings SET ID = 100 WHERE DateTextFieldName = 'Birthdate'"));
    winPreferences* w = Options();
    ListBoxPopup* list = w->lbDateSettings();
    // The field's position in kSeededFields is its list row; Birthdate, for example, is row 7.
    const int row = int(kSeededFields.indexOf(field));
    // Queues the index the next popup menu returns, so the click below chooses without user input.
    fixture_->Dialogs.AnswerMenu(choice);
    // Clicking the centre of the column 2 cell opens that row's menu.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->CellBounds(row, 2).center());
    const QString chosen = choice == 0 ? QStringLiteral("Manual") : QStringLiteral("PopUp Calendar");

    QStringList expected;
    for (int i = 0; i < 8; ++i)
      expected << QStringLiteral("%1|%2|%3").arg(i + 1).arg(kSeededFields[i], i == row ? chosen : "PopUp Calendar");
    QCOMPARE(DateRows(), expected);
    QCOMPARE(list->Cell(row, 2), chosen);
    // The list shows ID 8 rather than 100 only if it was reloaded from the rewritten table.
    QCOMPARE(list->Cell(7, 0), QStringLiteral("8"));  // the list reloaded
    // The rewrite must have committed or rolled back its transaction.
    QVERIFY(!mod_DB::qelmar->InTransaction());
    QCOMPARE(gDateInputBirthdate, field == QLatin1String("Birthdate") ? chosen : QStringLiteral("PopUp Calendar"));
    QCOMPARE(gDateInputPurchaseDate,
             field == QLatin1String("Purchase Date") ? chosen : QStringLiteral("PopUp Calendar"));
    // No row here chooses for Maintenance Date, so its global must keep the seeded value.
    QCOMPARE(gDateInputMaintenanceDate, QStringLiteral("PopUp Calendar"));

    // The main window's purchase date takes typed digits from now on.
    w->close();
    qelmar_Window* main = GetMainWindowInstance();
    bool calendar = false;
    // Any modal window opened while typing counts as the calendar and is closed at once, so the
    // test is not blocked.
    fixture_->Dialogs.OnModal([&](QWidget* modal) {
      calendar = true;
      modal->close();
    });
    main->tfPurchaseDate()->setFocus();
    // Only the Purchase Date row changed this field to Manual; with PopUp Calendar a key opens the
    // calendar rather than entering the digit.
    QTest::keyClicks(main->tfPurchaseDate(), QStringLiteral("3"));
    const bool typed = field == QLatin1String("Purchase Date");
    QCOMPARE(calendar, !typed);
    if (typed) QCOMPARE(main->tfPurchaseDate()->Text(), QStringLiteral("3"));
  }

  // A dismissed menu writes nothing; a row named in another letter case still
  // sets its global.
  void dateMenuDismissedAndLetterCase() {
    // The Birthdate row gets a lowercase name and ID 100.
    Exec(QStringLiteral("UPDATE DateSettings SET ID = 100, DateTextFieldName = 'birthdate' "
                        "WHERE DateTextFieldName = 'Birthdate'"));
    winPreferences* w = Options();
    ListBoxPopup* list = w->lbDateSettings();
    const QStringList before = DateRows();
    // No answer is queued, so the menu is dismissed without a choice.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->CellBounds(7, 2).center());
    // The table, including ID 100, is left unchanged.
    QCOMPARE(DateRows(), before);
    fixture_->Dialogs.AnswerMenu(0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->CellBounds(7, 2).center());
    // A choice still renumbers the table and keeps the lowercase name as stored.
    QCOMPARE(DateRows().last(), QStringLiteral("8|birthdate|Manual"));
    QCOMPARE(gDateInputBirthdate, QStringLiteral("Manual"));
  }

  // A rewrite that fails part way is reported and leaves every old row, the
  // list showing them and the globals as they were.
  void failedDateRewriteKeepsRows() {
    winPreferences* w = Options();
    const QStringList before = DateRows();
    // The trigger aborts the insert of Maintenance Date, the sixth of eight rows, so the rewrite
    // fails after earlier rows have been written again; the unchanged table shows that the whole
    // rewrite was undone.
    Exec(QStringLiteral("CREATE TRIGGER full BEFORE INSERT ON DateSettings WHEN NEW.DateTextFieldName = "
                        "'Maintenance Date' BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    fixture_->Dialogs.AnswerMenu(0);
    ListBoxPopup* list = w->lbDateSettings();
    // Row 0 is Manufactured Date; choice 0 would set it to Manual.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->CellBounds(0, 2).center());
    const QStringList texts = fixture_->Dialogs.MessageTexts();
    QCOMPARE(texts.size(), 1);
    // The message is printed with the failure if the check fails.
    QVERIFY2(texts[0].startsWith(QStringLiteral("Database Error: ")) && texts[0].endsWith(QStringLiteral("disk full\n\n")),
             qPrintable(texts[0]));
    QCOMPARE(DateRows(), before);
    // The cell and the global keep PopUp Calendar after the failure.
    QCOMPARE(list->Cell(0, 2), QStringLiteral("PopUp Calendar"));
    QCOMPARE(gDateInputManufacturedDate, QStringLiteral("PopUp Calendar"));
    QVERIFY(!mod_DB::qelmar->InTransaction());
  }

  // ---- focus colour -----------------------------------------------------------------

  // The seeded colour matches no choice: nothing selected, the example in it.
  void focusPageWithSeededColour() {
    winPreferences* w = Options();
    // The seeded colour 150,255,150 matches none of the six choices.
    QCOMPARE(gFocusColor, QColor(150, 255, 150));
    w->bbEditFocusColor()->click();
    QCOMPARE(w->ppPreferences()->Value(), 1);
    for (int i = 0; i < 6; ++i) QVERIFY(!w->rbFocusColor(i)->Value());
    QCOMPARE(w->efExample()->BackColor(), QColor(150, 255, 150));
    QVERIFY(w->efExample()->Text().isEmpty());
    // Colours are stored as "&h" followed by the hex RGB bytes: 150, 255 and 150 give 96, FF and
    // 96.
    QCOMPARE(Scalar(QStringLiteral("SELECT FocusColor FROM UserPrefs")), QStringLiteral("&h96FF96"));
  }

  void focusColourChosen_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("example");
    QTest::addColumn<QColor>("swatch");
    // Columns: the radio index, the resulting focus colour, its stored text, the example text and
    // the expected swatch fill. Stored text follows the colour: 200,255,200 gives "&hC8FFC8".
    QTest::newRow("none") << 0 << QColor(255, 255, 255) << "&hFFFFFF" << "None  (default)" << QColor(255, 255, 255);
    QTest::newRow("green") << 1 << QColor(200, 255, 200) << "&hC8FFC8" << "Green" << QColor(200, 255, 200);
    QTest::newRow("blue") << 2 << QColor(185, 220, 255) << "&hB9DCFF" << "Blue" << QColor(185, 200, 255);
    QTest::newRow("yellow") << 3 << QColor(255, 255, 175) << "&hFFFFAF" << "Yellow" << QColor(255, 255, 175);
    QTest::newRow("pink") << 4 << QColor(255, 137, 255) << "&hFF89FF" << "Pink" << QColor(255, 137, 255);
    QTest::newRow("orange") << 5 << QColor(255, 200, 145) << "&hFFC891" << "Orange" << QColor(255, 200, 145);
  }
  void focusColourChosen() {
    QFETCH(int, index);
    QFETCH(QColor, colour);
    QFETCH(QString, stored);
    QFETCH(QString, example);
    QFETCH(QColor, swatch);
    winPreferences* w = Options();
    w->bbEditFocusColor()->click();
    // (8, 10) falls on the button's indicator at the left of its 20-pixel height.
    QTest::mouseClick(w->rbFocusColor(index), Qt::LeftButton, {}, QPoint(8, 10));
    QCOMPARE(gFocusColor, colour);
    QCOMPARE(w->efExample()->Text(), example);
    QCOMPARE(w->efExample()->BackColor(), colour);
    QCOMPARE(Scalar(QStringLiteral("SELECT FocusColor FROM UserPrefs")), stored);
    // Reading the stored text back must give the same colour.
    QCOMPARE(ColorFromPrefText(stored), colour);
    QVERIFY(!mod_DB::qelmar->InTransaction());
    // The swatch: the fill inside a light top edge and a grey right edge.
    const QStringList swatches{"cvNone", "cvGreen", "cvBlue", "cvYellow", "cvPink", "cvOrange"};
    // Each swatch is 20 by 20; (10,10) is its fill, (10,1) its top edge, and (19,10) and (10,19)
    // its right and bottom edges.
    const QImage face = w->Control<toolkit::Canvas>(swatches[index])->grab().toImage();
    QCOMPARE(face.pixelColor(10, 10), swatch);
    QCOMPARE(face.pixelColor(10, 1), QColor(255, 255, 255));
    QCOMPARE(face.pixelColor(19, 10), QColor(140, 140, 140));
    QCOMPARE(face.pixelColor(10, 19), QColor(140, 140, 140));

    // A new window shows the choice; a field of the main window takes it at
    // its next focus.
    w->close();
    // Waits until the main window is showing again after the modal window closes, then lets queued
    // events run before the next Options.
    QTRY_VERIFY(!GetMainWindowInstance()->isHidden());
    QApplication::processEvents();
    winPreferences* again = Options();
    again->bbEditFocusColor()->click();
    // The new window selects the radio button of the stored colour.
    QVERIFY(again->rbFocusColor(index)->Value());
    QCOMPARE(again->efExample()->BackColor(), colour);
    again->close();
    qelmar_Window* main = GetMainWindowInstance();
    // The main window is made active before the field takes focus, so the focus colour is applied.
    QApplication::setActiveWindow(main);
    main->tfItemName()->setFocus();
    QCOMPARE(main->tfItemName()->BackColor(), colour);
  }

  // ---- currency symbols ---------------------------------------------------------------

  void currencyListAsSeeded() {
    winPreferences* w = Options();
    // As seeded, USD is checked and GBP is not.
    QCOMPARE(Shown(w->lbCurrencySymbol()), (QStringList{"x|USD|$", "|GBP|£"}));
    // Column 0 holds check boxes.
    QCOMPARE(w->lbCurrencySymbol()->ColumnType(0), int(toolkit::ListBox::TypeCheckbox));
  }

  // Checking a row makes its symbol the currency symbol at once, stored; the
  // list itself is written only by Save.
  void checkingARowSetsTheSymbol() {
    winPreferences* w = Options();
    w->bbCurrencySymbol()->click();
    // Row 1 is GBP.
    ClickBox(w->lbCurrencySymbol(), 1);
    QCOMPARE(Shown(w->lbCurrencySymbol()), (QStringList{"|USD|$", "x|GBP|£"}));
    QCOMPARE(gCurrencySymbol, QStringLiteral("£"));
    QCOMPARE(Scalar(QStringLiteral("SELECT CurrencySymbol FROM UserPrefs")), QStringLiteral("£"));
    QVERIFY(!mod_DB::qelmar->InTransaction());
    // Checking a row changes only the preference, not the CurrencySymbol table.
    QCOMPARE(CurrencyRows(), (QStringList{"USD|$", "GBP|£"}));
    QVERIFY(fixture_->Dialogs.Shown().isEmpty());
    // The money fields use it: a price typed with it loses it on leaving.
    w->close();
    qelmar_Window* main = GetMainWindowInstance();
    QApplication::setActiveWindow(main);
    main->tfPrice()->setFocus();
    // The price is typed with the chosen sign; moving focus to tfModel removes the sign, leaving
    // "12.50".
    QTest::keyClicks(main->tfPrice(), QStringLiteral("£12.50"));
    main->tfModel()->setFocus();
    QCOMPARE(main->tfPrice()->Text(), QStringLiteral("12.50"));
    QVERIFY(fixture_->Dialogs.Shown().isEmpty());
  }

  // A symbol that cannot be stored is reported; the boxes and the symbol stay.
  void failedSymbolUpdateReported() {
    winPreferences* w = Options();
    w->bbCurrencySymbol()->click();
    // Every update of UserPrefs now aborts, so storing the new symbol fails.
    Exec(QStringLiteral("CREATE TRIGGER locked BEFORE UPDATE ON UserPrefs BEGIN SELECT RAISE(ABORT, 'locked'); END"));
    ClickBox(w->lbCurrencySymbol(), 1);
    QCOMPARE(fixture_->Dialogs.MessageTexts().size(), 1);
    QVERIFY(fixture_->Dialogs.MessageTexts()[0].startsWith(QStringLiteral("Database Error: ")));
    // The check marks return to USD.
    QCOMPARE(Shown(w->lbCurrencySymbol()), (QStringList{"x|USD|$", "|GBP|£"}));
    QCOMPARE(gCurrencySymbol, QStringLiteral("$"));
    QVERIFY(!mod_DB::qelmar->InTransaction());
  }

  void incompleteRowRefused_data() {
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("message");
    // Each row pairs the typed sign and symbol with the single message expected when the check box
    // is clicked.
    QTest::newRow("both empty") << "" << "" << "Please enter a sign and symbol";
    QTest::newRow("sign only") << "EUR" << "" << "No symbol was entered in column two";
    QTest::newRow("symbol only") << "" << "€" << "No sign was entered in column one";
  }
  void incompleteRowRefused() {
    QFETCH(QString, sign);
    QFETCH(QString, symbol);
    QFETCH(QString, message);
    winPreferences* w = Options();
    w->bbCurrencySymbol()->click();
    toolkit::ListBox* list = w->lbCurrencySymbol();
    // The add button appends row 2 after the two seeded rows.
    QTest::mouseClick(w->cvAddRow(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(list->ListCount(), 3);
    // SetCell fills the cells directly, without an editor.
    list->SetCell(2, 1, sign);
    list->SetCell(2, 2, symbol);
    ClickBox(list, 2);
    QCOMPARE(fixture_->Dialogs.MessageTexts(), QStringList{message});
    // The box of the incomplete row stays off, and USD keeps its check.
    QVERIFY(!list->CellCheck(2, 0));
    QVERIFY(list->CellCheck(0, 0));
    QCOMPARE(gCurrencySymbol, QStringLiteral("$"));
    // The incomplete last row holds back another.
    fixture_->Dialogs.Clear();
    QTest::mouseClick(w->cvAddRow(), Qt::LeftButton, {}, QPoint(5, 5));
    // An incomplete last row blocks a new row, so the count stays at 3.
    QCOMPARE(fixture_->Dialogs.MessageTexts(),
             QStringList{"You must fill in the blank row before you can add another row"});
    QCOMPARE(list->ListCount(), 3);
  }

  // A new row is typed into its cells; Save stores the complete rows as typed
  // (quotes and all) and skips an empty last row, which stays listed.
  void addTypeAndSave() {
    AddItemRow();
    winPreferences* w = Options();
    w->bbCurrencySymbol()->click();
    toolkit::ListBox* list = w->lbCurrencySymbol();
    // The symbol holds quotes, a semicolon and a statement; it must come back from the table
    // exactly as typed, and Items must still hold its one row.
    const QString odd = QStringLiteral("x'); DELETE FROM Items; SELECT ('");
    QTest::mouseClick(w->cvAddRow(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(list->CellType(2, 1), int(toolkit::ListBox::TypeEditable));
    // EditCell opens an editor on the cell; Return commits the typed text.
    list->EditCell(2, 1);
    QVERIFY(list->ActiveEditor());
    QTest::keyClicks(list->ActiveEditor(), QStringLiteral("EUR"));
    QTest::keyClick(list->ActiveEditor(), Qt::Key_Return);
    list->EditCell(2, 2);
    QTest::keyClicks(list->ActiveEditor(), odd);
    QTest::keyClick(list->ActiveEditor(), Qt::Key_Return);
    QCOMPARE(list->Cell(2, 2), odd);
    // Checking the new row makes its symbol the current one before anything is saved.
    ClickBox(list, 2);
    QCOMPARE(gCurrencySymbol, odd);
    // The empty row 3 is added so the test can see that Save skips it but keeps it listed.
    QTest::mouseClick(w->cvAddRow(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(list->ListCount(), 4);
    w->pbSaveCurrencySymbol()->click();
    QVERIFY(fixture_->Dialogs.Shown().isEmpty());
    // Only the complete rows are written, in list order.
    QCOMPARE(CurrencyRows(), (QStringList{"USD|$", "GBP|£", "EUR|" + odd}));
    QCOMPARE(Scalar(QStringLiteral("SELECT CurrencySymbol FROM UserPrefs")), odd);
    QCOMPARE(Scalar(QStringLiteral("SELECT COUNT(*) FROM Items")), QStringLiteral("1"));
    // After Save the check stays on the EUR row, and the empty row is still listed as "||".
    QCOMPARE(Shown(list), (QStringList{"|USD|$", "|GBP|£", "x|EUR|" + odd, "||"}));
    QVERIFY(!mod_DB::qelmar->InTransaction());
  }

  // A symbol that amounts could not be told apart from is refused by each
  // button that would take it: the add button keeps its row the last one,
  // Save writes nothing, the check box stays off. The others are taken.
  void currencySymbolRefusedOrAccepted_data() {
    // An empty refusal means the symbol is accepted.
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("refusal");  // empty: accepted
    // Shared tail of the refusal for digits and signs; the row name supplies the symbol and its
    // opening quote.
    const QString digit = QStringLiteral("\" cannot be the currency symbol: it holds a digit or a plus or minus "
                                         "sign, which would be read as part of an amount.");
    QTest::newRow("1") << "1" << "\"1" + digit;
    QTest::newRow("-") << "-" << "\"-" + digit;
    QTest::newRow(".") << "."
                       << "\".\" cannot be the currency symbol: it is made only of punctuation. A currency symbol "
                          "needs a letter or a currency sign, such as \"kr.\" or \"$\".";
    QTest::newRow("one blank") << " "
                               << "\" \" cannot be the currency symbol: it is made only of blanks. A currency "
                                  "symbol needs a letter or a currency sign, such as \"kr.\" or \"$\".";
    // Accepted symbols include a letter or a currency sign.
    QTest::newRow("$") << "$" << "";
    QTest::newRow("£") << "£" << "";
    QTest::newRow("kr.") << "kr." << "";
    QTest::newRow("R$") << "R$" << "";
  }
  void currencySymbolRefusedOrAccepted() {
    QFETCH(QString, symbol);
    QFETCH(QString, refusal);
    winPreferences* w = Options();
    w->bbCurrencySymbol()->click();
    toolkit::ListBox* list = w->lbCurrencySymbol();
    QTest::mouseClick(w->cvAddRow(), Qt::LeftButton, {}, QPoint(5, 5));
    // The symbol is still being typed when the add button is pressed.
    for (const auto& [column, text] : {std::pair{1, QStringLiteral("NEW")}, std::pair{2, symbol}}) {
      list->EditCell(2, column);
      QVERIFY(list->ActiveEditor());
      QTest::keyClicks(list->ActiveEditor(), text);
    }
    QVERIFY(fixture_->Dialogs.Shown().isEmpty());
    const QStringList said = refusal.isEmpty() ? QStringList() : QStringList{refusal};

    // The add button.
    QTest::mouseClick(w->cvAddRow(), Qt::LeftButton, {}, QPoint(5, 5));
    // Pressing add closes the open editor and keeps its text in the cell.
    QVERIFY(!list->ActiveEditor());
    QCOMPARE(list->Cell(2, 2), symbol);
    QCOMPARE(fixture_->Dialogs.MessageTexts(), said);
    // An accepted row allows a fourth, empty row; a refused one keeps the list at 3.
    QCOMPARE(list->ListCount(), refusal.isEmpty() ? 4 : 3);
    // Save.
    fixture_->Dialogs.Clear();
    w->pbSaveCurrencySymbol()->click();
    QCOMPARE(fixture_->Dialogs.MessageTexts(), said);
    // A refused row is left out of the table by Save; an accepted one is added after the seeded
    // rows.
    QStringList rows{"USD|$", "GBP|£"};
    if (refusal.isEmpty()) rows << "NEW|" + symbol;
    QCOMPARE(CurrencyRows(), rows);
    // The row's check box.
    fixture_->Dialogs.Clear();
    // The check box gives the same refusal, and the stored preference always matches the global.
    ClickBox(list, 2);
    QCOMPARE(fixture_->Dialogs.MessageTexts(), said);
    QCOMPARE(list->CellCheck(2, 0), refusal.isEmpty());
    QCOMPARE(gCurrencySymbol, refusal.isEmpty() ? symbol : QStringLiteral("$"));
    QCOMPARE(Scalar(QStringLiteral("SELECT CurrencySymbol FROM UserPrefs")), gCurrencySymbol);
    QVERIFY(!mod_DB::qelmar->InTransaction());
  }

  // A symbol stored before such symbols were refused is never taken again
  // from the list: its box refuses it like a new one.
  void storedUnusableSymbolNotChosen() {
    // Adds a row with the symbol "1" directly, without the window's checks.
    Exec(QStringLiteral("INSERT INTO CurrencySymbol (CurrencyString, CurrencySymbol) VALUES ('ONE', '1')"));
    winPreferences* w = Options();
    w->bbCurrencySymbol()->click();
    // Row 2 is the inserted row.
    ClickBox(w->lbCurrencySymbol(), 2);
    QCOMPARE(fixture_->Dialogs.MessageTexts().size(), 1);
    QVERIFY(fixture_->Dialogs.MessageTexts().first().startsWith(QStringLiteral("\"1\" cannot be the currency symbol")));
    QCOMPARE(gCurrencySymbol, QStringLiteral("$"));
    // Saving the list keeps the row as it was stored.
    fixture_->Dialogs.Clear();
    w->pbSaveCurrencySymbol()->click();
    QVERIFY(fixture_->Dialogs.Shown().isEmpty());
    // Save writes that row back unchanged and reports nothing.
    QCOMPARE(CurrencyRows(), (QStringList{"USD|$", "GBP|£", "ONE|1"}));
  }

  // A symbol chosen here comes off a price typed with it before or after the
  // number, and the number typed is stored.
  void chosenSymbolComesOffTypedAmounts() {
    winPreferences* w = Options();
    w->bbCurrencySymbol()->click();
    toolkit::ListBox* list = w->lbCurrencySymbol();
    QTest::mouseClick(w->cvAddRow(), Qt::LeftButton, {}, QPoint(5, 5));
    // The SEK row is saved first, then checked, so "kr." becomes the symbol.
    list->SetCell(2, 1, QStringLiteral("SEK"));
    list->SetCell(2, 2, QStringLiteral("kr."));
    w->pbSaveCurrencySymbol()->click();
    ClickBox(list, 2);
    QCOMPARE(gCurrencySymbol, QStringLiteral("kr."));
    w->close();

    // Returns the main window ready for an item to be entered.
    qelmar_Window* main = itemtests::OpenWindow();
    itemtests::TypeInto(main->tfItemName(), QStringLiteral("Lamp"));
    itemtests::TypeInto(main->tfQuantity(), QStringLiteral("1"));
    itemtests::TypeInto(main->cbx_ItemCategory(), QStringLiteral("Lighting"));
    itemtests::TypeInto(main->cbx_ItemLocation(), QStringLiteral("Den"));
    // The symbol is typed once before the amount and once after it, with a space and a thousands
    // separator.
    itemtests::TypeInto(main->tfPrice(), QStringLiteral("kr. 1,500.25"));
    itemtests::TypeInto(main->tfValue(), QStringLiteral("1,500.25 kr."));
    main->tfModel()->setFocus();
    QTest::mouseClick(main->ccSaveClose1()->pbSave(), Qt::LeftButton);
    QCOMPARE(fixture_->Dialogs.MessageTexts(), QStringList());
    // Both fields store 1500.25 without the symbol or the separator.
    QCOMPARE(Scalar(QStringLiteral("SELECT Price || '|' || ReplacementValue FROM Items")),
             QStringLiteral("1500.25|1500.25"));
    // The displayed price puts the symbol before the amount with no space.
    QCOMPARE(main->tfPrice()->Text(), QStringLiteral("kr.1,500.25"));
  }

  // A save that fails part way is reported and keeps the old rows and symbol.
  void failedCurrencySaveKeepsRows() {
    // The cells and check marks are set directly, without showing the currency page.
    winPreferences* w = Options();
    toolkit::ListBox* list = w->lbCurrencySymbol();
    QTest::mouseClick(w->cvAddRow(), Qt::LeftButton, {}, QPoint(5, 5));
    list->SetCell(2, 1, QStringLiteral("EUR"));
    list->SetCell(2, 2, QStringLiteral("€"));
    list->SetCellCheck(0, 0, false);
    list->SetCellCheck(2, 0, true);
    // The trigger aborts only the insert of the EUR row, so the save fails part way through.
    Exec(QStringLiteral("CREATE TRIGGER full BEFORE INSERT ON CurrencySymbol WHEN NEW.CurrencyString = 'EUR' "
                        "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    w->pbSaveCurrencySymbol()->click();
    QCOMPARE(fixture_->Dialogs.MessageTexts().size(), 1);
    QVERIFY(fixture_->Dialogs.MessageTexts()[0].contains(QStringLiteral("disk full")));
    // The old rows and the stored and in-memory symbol stay as they were.
    QCOMPARE(CurrencyRows(), (QStringList{"USD|$", "GBP|£"}));
    QCOMPARE(Scalar(QStringLiteral("SELECT CurrencySymbol FROM UserPrefs")), QStringLiteral("$"));
    QCOMPARE(gCurrencySymbol, QStringLiteral("$"));
    QVERIFY(!mod_DB::qelmar->InTransaction());
  }

  // On an empty list the add button adds the first row; its help tag follows
  // the preference.
  void addRowOnEmptyListAndHelpTag() {
    // The table is emptied before the window opens, so the list starts empty.
    Exec(QStringLiteral("DELETE FROM CurrencySymbol"));
    winPreferences* w = Options();
    QCOMPARE(w->lbCurrencySymbol()->ListCount(), 0);
    QTest::mouseClick(w->cvAddRow(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(w->lbCurrencySymbol()->ListCount(), 1);
    QVERIFY(fixture_->Dialogs.Shown().isEmpty());
    QCOMPARE(w->cvAddRow()->Backdrop(), ProjectPictures::picAddLite());
    // For each setting, an enter event is sent straight to the add button, and the tooltip is read
    // after it.
    for (bool on : {true, false}) {
      gShowHelpTags = on;
      QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
      QApplication::sendEvent(w->cvAddRow(), &enter);
      QCOMPARE(w->cvAddRow()->toolTip(), on ? QStringLiteral("Add new row") : QString());
    }
  }

  // ---- pictures ---------------------------------------------------------------------

  void pictureOfEachPage_data() {
    // Each row names the page button to press and the name the picture is saved under.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::newRow("date input") << "bbDateInputType" << "prefs-date-input";
    QTest::newRow("focus colour") << "bbEditFocusColor" << "prefs-focus-colour";
    QTest::newRow("help tags") << "bbHelpTags" << "prefs-help-tags";
    QTest::newRow("currency") << "bbCurrencySymbol" << "prefs-currency";
    QTest::newRow("updates") << "bbUpdates" << "prefs-updates";
  }
  void pictureOfEachPage() {
    QFETCH(QString, button);
    QFETCH(QString, name);
    // The column colour is fixed, so the pixel check below knows what to expect.
    gLeftMenuSolidColor = QColor(217, 222, 231);
    winPreferences* w = Options();
    w->Control<toolkit::BevelButton>(button)->click();
    // Each page as a user leaves it: a field set to Manual, a colour chosen,
    // a currency added and checked.
    if (button == QLatin1String("bbDateInputType")) {
      // Row 7, Birthdate, is set to Manual.
      fixture_->Dialogs.AnswerMenu(0);
      QTest::mouseClick(w->lbDateSettings()->viewport(), Qt::LeftButton, {},
                        w->lbDateSettings()->CellBounds(7, 2).center());
    } else if (button == QLatin1String("bbEditFocusColor")) {
      // Index 4 is Pink.
      QTest::mouseClick(w->rbFocusColor(4), Qt::LeftButton, {}, QPoint(8, 10));
    } else if (button == QLatin1String("bbCurrencySymbol")) {
      QTest::mouseClick(w->cvAddRow(), Qt::LeftButton, {}, QPoint(5, 5));
      w->lbCurrencySymbol()->SetCell(2, 1, QStringLiteral("Złoty (PLN)"));
      w->lbCurrencySymbol()->SetCell(2, 2, QStringLiteral("zł"));
      ClickBox(w->lbCurrencySymbol(), 2);
    }
    // SaveScreen returns the picture it took, which must not be null.
    const QImage shot = testsupport::SaveScreen(w, name);
    QVERIFY(!shot.isNull());
    // The column shows its colour beside the buttons.
    QCOMPARE(PixelAt(w->Content(), QPoint(1, 395)), QColor(217, 222, 231));
  }

  // ---- updates and help tags ------------------------------------------------------------

  void switchesStoredAtOnce_data() {
    // Each row pairs a check box with the UserPrefs column that stores it.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("column");
    QTest::newRow("updates") << "chkUpdates" << "AutoUpdateCheck";
    QTest::newRow("help tags") << "chkHelpTags" << "ShowHelpTags";
  }
  void switchesStoredAtOnce() {
    QFETCH(QString, box);
    QFETCH(QString, column);
    winPreferences* w = Options();
    auto* check = w->Control<toolkit::CheckBox>(box);
    // Reads whichever global belongs to this row's column.
    const auto global = [&] { return column == QLatin1String("ShowHelpTags") ? gShowHelpTags : gAutoUpdateCheck; };
    // UserPrefs holds these preferences as the text "True" or "False".
    const auto text = [](bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); };
    // The box shows the stored preference; each click stores its new value.
    const bool stored = check->Value();
    QCOMPARE(Scalar(QStringLiteral("SELECT %1 FROM UserPrefs").arg(column)), text(stored));
    // Two clicks flip the box and then restore it, so both directions are stored and the test ends
    // where it started.
    for (const bool on : {!stored, stored}) {
      // x 8 at half height falls on the box itself.
      QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
      QCOMPARE(check->Value(), on);
      QCOMPARE(Scalar(QStringLiteral("SELECT %1 FROM UserPrefs").arg(column)), text(on));
      QCOMPARE(global(), on);
    }
    QVERIFY(fixture_->Dialogs.Shown().isEmpty());
    QVERIFY(!mod_DB::qelmar->InTransaction());
  }

  void failedSwitchSaid_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("message");
    // The message each box shows when its update fails, followed by the trigger's "locked".
    QTest::newRow("updates") << "chkUpdates" << "Crap!\nlocked";
    QTest::newRow("help tags") << "chkHelpTags" << "Could not save HelpTag settings to database.\nlocked";
  }
  void failedSwitchSaid() {
    QFETCH(QString, box);
    QFETCH(QString, message);
    winPreferences* w = Options();
    // Both stored values joined in one string, so any change to either is seen.
    const QStringList before = testsupport::Column(QStringLiteral("SELECT AutoUpdateCheck || ShowHelpTags FROM UserPrefs"));
    Exec(QStringLiteral("CREATE TRIGGER locked BEFORE UPDATE ON UserPrefs BEGIN SELECT RAISE(ABORT, 'locked'); END"));
    auto* check = w->Control<toolkit::CheckBox>(box);
    const bool on = !check->Value();
    // SetValue fires the same handler a click does.
    check->SetValue(on);
    QCOMPARE(fixture_->Dialogs.MessageTexts(), QStringList{message});
    // The stored value stays; the preference in memory follows the box.
    QCOMPARE(testsupport::Column(QStringLiteral("SELECT AutoUpdateCheck || ShowHelpTags FROM UserPrefs")), before);
    // The global takes the new value although the database write failed.
    QCOMPARE(box == QLatin1String("chkUpdates") ? gAutoUpdateCheck : gShowHelpTags, on);
    QVERIFY(!mod_DB::qelmar->InTransaction());
  }

  void helpTagsSwitchTheToolbarAtOnce() {
    qelmar_Window* main = GetMainWindowInstance();
    // Reads the tooltip of the toolbar button for the Add Item action.
    const auto tag = [main] {
      return main->qelmar_Toolbar1()->widgetForAction(main->AddItem_ToolButton)->toolTip();
    };
    winPreferences* w = Options();
    // Off, on, off tests both directions, and the main toolbar follows each change while the
    // window stays open.
    for (const bool on : {false, true, false}) {
      w->chkHelpTags()->SetValue(on);
      QCOMPARE(tag(), on ? QStringLiteral("Add new inventory item") : QString());
    }
  }

  void checkNowRunsAManualCheck() {
    testsupport::LoopbackHttp server;
    // The local server answers /version with a version document, so no outside service is used.
    server.Set(QStringLiteral("/version"), {200, "<version>0.0.1</version>"});
    gUpdateServiceURL = server.Url(QStringLiteral("/version"));
    winPreferences* w = Options();
    QTest::mouseClick(w->pbCheckForUpdates(), Qt::LeftButton);
    // The check runs through the event loop, so the test waits up to 20 seconds for the message.
    QTRY_COMPARE_WITH_TIMEOUT(fixture_->Dialogs.MessageTexts(), QStringList{"Your software is up to date."}, 20000);
    // The button makes exactly one request.
    QCOMPARE(server.Requests(), QStringList{"/version"});
  }
};

// QTEST_MAIN creates the application and runs every private slot; the moc include is needed
// because a Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
