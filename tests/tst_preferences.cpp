// The preferences window: its controls where the layout puts them, the one
// window that Tools > Options shows, what it sets when it opens, the page
// buttons, the left column and its shaded strip, and Close.
#include <QtTest>

#include <QPointer>
#include <QSet>

#include "TestSupport.h"
#include "common/ProjectPictures.h"
#include "db/UserPrefs.h"
#include "mainwindow/FrameCalls.h"
#include "mainwindow/qelmar_Menubar.h"
#include "mainwindow/qelmar_Window.h"
#include "prefs/winPreferences.h"
#include "toolkit/DateValue.h"
#include "toolkit/EventLoop.h"

using testsupport::AppFixture;

namespace {

// One control as laid out: set index (-1 for none), class, enclosing control
// ("" for the window), page of ppPreferences (-1 for none), rectangle in
// window coordinates, handled events.
struct Laid {
  const char* Name;
  int Index;
  const char* Kind;
  const char* Parent;
  int Page;
  QRect Rect;
  const char* Events;
};

const char* const kPP = "ppPreferences";
const char* const kCol = "Rectangle1";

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

QString Tag(const Laid& l) {
  return l.Index < 0 ? QString::fromLatin1(l.Name) : QStringLiteral("%1(%2)").arg(QLatin1String(l.Name)).arg(l.Index);
}

// Reaches QObject's protected isSignalConnected.
struct SignalPeek : QObject {
  using QObject::isSignalConnected;
};
bool IsConnected(const QObject* o, const QMetaMethod& signal) { return (o->*(&SignalPeek::isSignalConnected))(signal); }

// The pixel colour of a picture of `w`, at a point of `w`.
QColor PixelAt(QWidget* w, QPoint at) { return w->grab().toImage().pixelColor(at); }

} // namespace

class TestPreferences : public QObject {
  Q_OBJECT
  std::unique_ptr<AppFixture> fixture_;

  winPreferences* Options() {
    QAction* item = GetMenubarInstance()->Item(QStringLiteral("ToolsOptions"));
    if (!item) qFatal("no Options item");
    item->trigger();
    winPreferences* prefs = GetPreferencesWindowInstance();
    if (!prefs->isVisible()) qFatal("not shown");
    return prefs;
  }

private Q_SLOTS:
  void init() {
    FrameCalls::Reset();
    fixture_ = std::make_unique<AppFixture>();
    QVERIFY(fixture_->StartCore());
    GetMainWindowInstance();
  }
  void cleanup() {
    for (QWidget* t : QApplication::topLevelWidgets())
      if (qobject_cast<winPreferences*>(t)) delete t;
    fixture_.reset();
    toolkit::SetToday(QDate());
  }

  // ---- the layout -------------------------------------------------------------------

  void controlsStandAsLaidOut_data() {
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(kLaid)); ++i) QTest::newRow(qPrintable(Tag(kLaid[i]))) << i;
  }
  void controlsStandAsLaidOut() {
    QFETCH(int, row);
    const Laid& l = kLaid[row];
    winPreferences* w = Options();
    QWidget* c = w->FindControl(QString::fromLatin1(l.Name), l.Index < 0 ? toolkit::kNoControlSet : l.Index);
    QVERIFY(c);
    QCOMPARE(QString::fromLatin1(c->metaObject()->className()), QString::fromLatin1(l.Kind));
    QCOMPARE(QRect(c->mapTo(w->Content(), QPoint(0, 0)), c->size()), l.Rect);
    QVERIFY(c->isVisibleTo(w->Content()) || l.Page > 0);
    QVERIFY(c->isEnabled());
    // The enclosing control, and the page that holds it.
    QString parent;
    const auto all = w->Controls();
    const QSet<QWidget*> controls(all.begin(), all.end());
    for (QWidget* p = c->parentWidget(); p && p != w->Content(); p = p->parentWidget())
      if (controls.contains(p)) {
        parent = p->objectName();
        break;
      }
    QCOMPARE(parent, QString::fromLatin1(l.Parent));
    if (l.Page >= 0) QVERIFY(w->ppPreferences()->Page(l.Page)->isAncestorOf(c));
    // The events the window takes, and no other.
    const QStringList events = QString::fromLatin1(l.Events).split(QStringLiteral(", "), Qt::SkipEmptyParts);
    static const QStringList watched{"Open",      "Change",    "TextChange", "GotFocus",  "LostFocus", "KeyDown",
                                     "Action",    "MouseEnter", "MouseExit", "MouseDown", "MouseUp",   "CellClick",
                                     "MenuAction", "Paint",     "CellBackgroundPaint"};
    QStringList hooked;
    for (int i = 0; i < c->metaObject()->methodCount(); ++i) {
      const QMetaMethod m = c->metaObject()->method(i);
      if (m.methodType() == QMetaMethod::Signal && watched.contains(QString::fromLatin1(m.name())) &&
          IsConnected(c, m))
        hooked << QString::fromLatin1(m.name());
    }
    hooked.removeDuplicates();
    QStringList expected = events;
    hooked.sort();
    expected.sort();
    QCOMPARE(hooked, expected);
  }

  // The window's own settings: fixed size, modal, no minimise or maximise,
  // the currency page's Save its only default button, no cancel button.
  void windowSettings() {
    winPreferences* w = Options();
    QCOMPARE(w->Content()->size(), QSize(612, 400));
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QVERIFY(w->isModal());
    QVERIFY(!(w->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!w->CancelButton());
    w->bbCurrencySymbol()->click();  // Return presses Save while its page shows
    QCOMPARE(w->DefaultButton(), w->pbSaveCurrencySymbol());
    QCOMPARE(w->ppPreferences()->PageCount(), 6);
    // The page titles are bold grey, size 18.
    for (toolkit::Label* title : {w->lblDateInputType(), w->lblHighlightColor(), w->lblUpdates(), w->lblHelpTags(),
                                  w->lblCurrencySymbol()}) {
      QVERIFY(title->font().bold());
      QCOMPARE(title->font().pixelSize(), 18);
      QCOMPARE(title->TextColor(), QColor(128, 128, 128));
    }
    QCOMPARE(w->lbCurrencySymbol()->Heading(-1), QStringLiteral(" \tSign\tSymbol"));
    QVERIFY(!w->lbDateSettings()->HasHeading());
  }

  // ---- opening ----------------------------------------------------------------------

  void openedWindow_data() {
    QTest::addColumn<bool>("helpTags");
    QTest::addColumn<bool>("autoUpdate");
    QTest::newRow("tags off, updates on") << false << true;
    QTest::newRow("tags on, updates off") << true << false;
  }
  void openedWindow() {
    QFETCH(bool, helpTags);
    QFETCH(bool, autoUpdate);
    gShowHelpTags = helpTags;
    gAutoUpdateCheck = autoUpdate;
    gLeftMenuSolidColor = QColor(217, 222, 231);
    toolkit::SetToday(QDate(2024, 3, 5));
    winPreferences* w = Options();
    QCOMPARE(w->windowTitle(), QStringLiteral("Preferences"));
    QCOMPARE(w->ppPreferences()->Value(), 0);
    QCOMPARE(w->chkHelpTags()->Value(), helpTags);
    QCOMPARE(w->chkUpdates()->Value(), autoUpdate);
    QCOMPARE(w->Rectangle1()->FillColor(), QColor(217, 222, 231));
    QCOMPARE(w->arrInputType, (QStringList{"Manual", "PopUp Calendar"}));
    QCOMPARE(w->cvAddRow()->Backdrop(), ProjectPictures::picAddLite());
    QVERIFY(w->lblDateMessage()->Text().startsWith(QStringLiteral("You can set the date input fields")));
    QVERIFY(w->lblDateMessage()->Text().endsWith(QStringLiteral("type in a date.\n\nAcceptable formats:  ") +
                                                 toolkit::ShortDateText(QDate(2024, 3, 5)) +
                                                 QStringLiteral(" or 2024-03-05")));
    // The line along the column's right edge, from top to bottom.
    QVERIFY(w->Line1()->isVisible());
    QCOMPARE(QRect(w->Line1()->mapTo(w->Content(), QPoint(0, 0)), w->Line1()->size()), QRect(163, 0, 1, 400));
    QCOMPARE(QList<int>({w->Line1()->X1(), w->Line1()->Y1(), w->Line1()->X2(), w->Line1()->Y2()}),
             QList<int>({163, 0, 163, 400}));
  }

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
    const QString shown = c->property("Caption").isValid() ? c->property("Caption").toString()
                                                           : c->property("Text").toString();
    QCOMPARE(shown, text);
  }

  // ---- the page buttons -------------------------------------------------------------

  void pageButtons_data() {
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
    w->ppPreferences()->SetValue(2);  // the empty page, which no button shows
    auto* b = w->Control<toolkit::BevelButton>(button);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(80, 20));
    QCOMPARE(w->ppPreferences()->Value(), page);
    QVERIFY(w->ppPreferences()->Page(page)->isVisible());
    QVERIFY(!b->Value());  // no button stays pressed
    QCOMPARE(w->windowTitle(), QStringLiteral("Preferences"));
    // Pressed again, it changes nothing.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(80, 20));
    QCOMPARE(w->ppPreferences()->Value(), page);
    QVERIFY(b->focusPolicy() == Qt::NoFocus);
  }

  // ---- one window -------------------------------------------------------------------

  // Options again brings the open window forward where the user left it;
  // after Close, the next Options builds a new one on the first page.
  void oneWindow() {
    winPreferences* first = Options();
    first->bbUpdates()->click();
    QCOMPARE(Options(), first);
    QCOMPARE(first->ppPreferences()->Value(), 3);
    const auto tops = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(tops.begin(), tops.end(), [](QWidget* t) { return qobject_cast<winPreferences*>(t); }), 1);

    QPointer<winPreferences> gone = first;
    first->pbCloseScreen()->click();
    QTRY_VERIFY(!gone);
    winPreferences* second = Options();
    QCOMPARE(second->ppPreferences()->Value(), 0);
    QVERIFY(second->isVisible());
  }

  // ---- the left column's strip ------------------------------------------------------

  void shadedStrip() {
    winPreferences* w = Options();
    const QImage strip = w->Canvas2()->grab().toImage();
    QCOMPARE(strip.width(), 7);
    int previous = -1;
    for (int x = 0; x < strip.width(); ++x) {
      const QColor c = strip.pixelColor(x, 200);
      QCOMPARE(c.red(), c.green());
      QCOMPARE(c.green(), c.blue());
      QVERIFY(c.red() > previous);
      QVERIFY(c.red() < 255);
      previous = c.red();
      QCOMPARE(strip.pixelColor(x, 0), c);
      QCOMPARE(strip.pixelColor(x, 399), c);
    }
    QCOMPARE(strip.pixelColor(0, 200), QColor(105, 105, 105));
    QCOMPARE(strip.pixelColor(6, 200).red(), 233);
  }

  // ---- pictures ---------------------------------------------------------------------

  void pictureOfEachPage_data() {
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
    gLeftMenuSolidColor = QColor(217, 222, 231);
    winPreferences* w = Options();
    w->Control<toolkit::BevelButton>(button)->click();
    const QImage shot = testsupport::SaveScreen(w, name);
    QVERIFY(!shot.isNull());
    // The column shows its colour beside the buttons.
    QCOMPARE(PixelAt(w->Content(), QPoint(1, 395)), QColor(217, 222, 231));
  }
};

QTEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
