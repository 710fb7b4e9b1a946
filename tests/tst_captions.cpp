// The caption table: after it is applied no menu text is a key any more and
// the named entries read their texts; window controls, set members included,
// get theirs through the Text / Caption property or the plain Qt setter; texts
// of translatable strings follow the translation while fixed texts stay.
#include <QtTest>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTranslator>

#include "mainwindow/CaptionTable.h"
#include "toolkit/EventLoop.h"
#include "mainwindow/qelmar_Menubar.h"
#include "support/TestSupport.h"

namespace {

// A label of the control layer: its text lives behind a Text property.
class PropertyLabel : public QLabel {
  Q_OBJECT
  Q_PROPERTY(QString Text READ Text WRITE SetText)
public:
  using QLabel::QLabel;
  // Text() returns only what went through SetText: the layout caption given to the constructor
  // never reaches `written`, so an empty `written` shows that the table never wrote the property.
  QString Text() const { return written; }
  // Updates both the recorded value and the visible text, so checks on text() and on `written` see
  // the same value.
  void SetText(const QString& t) {
    written = t;
    setText(t);
  }
  QString written;
};

// A group box of the control layer with a Caption property.
class PropertyGroupBox : public QGroupBox {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
public:
  using QGroupBox::QGroupBox;
  // Works like PropertyLabel::Text: the constructor's title stays out of `written`, which changes
  // only through SetCaption.
  QString Caption() const { return written; }
  void SetCaption(const QString& t) {
    written = t;
    setTitle(t);
  }
  QString written;
};

// Translates a few of the interface strings.
class TestTranslator : public QTranslator {
public:
  // Translates only three source keys in the context mod_TranslateStrings. Any other string gets
  // an empty result, which Qt treats as untranslated, so it falls back to the source text.
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (qstrcmp(context, "mod_TranslateStrings") != 0) return {};
    if (qstrcmp(source, "mod_TranslateStrings.kNotes") == 0) return QStringLiteral("Notizen");
    if (qstrcmp(source, "mod_TranslateStrings.kLocation") == 0) return QStringLiteral("Ort");
    if (qstrcmp(source, "mod_TranslateStrings.kItemName") == 0) return QStringLiteral("Bezeichnung");
    return {};
  }
  // A QTranslator with nothing loaded reports itself empty, and then installTranslator returns
  // false. The test checks that return value, so this must say false.
  bool isEmpty() const override { return false; }
};

// Builds a T through its (text, parent) constructor, so `caption` is the laid-out text. A
// non-negative index becomes the dynamic "index" property that testsupport::Find matches. With -1
// the property is never set, and Find with a negative index takes the first control of that name.
template <typename T>
T* Make(QWidget* parent, const QString& name, const QString& caption, int index = -1) {
  auto* w = new T(caption, parent);
  w->setObjectName(name);
  if (index >= 0) w->setProperty("index", index);
  return w;
}

// A window with a few of the main window's controls as laid out.
struct SmallWindow {
  // The window is declared first because members start in declaration order, and every control
  // below needs &window as its parent. Deleting the window also deletes those children.
  QWidget window;
  // The leading blank and the trailing " *" are laid-out decoration that the table must replace;
  // the expected text is "Item Name".
  QLabel* itemName = Make<QLabel>(&window, "stItemName", " Item Name *");
  QLabel* quantity = Make<QLabel>(&window, "stQuantity", "Quantity *");
  QLabel* mfgDate = Make<QLabel>(&window, "stMfgDate", "Manuf. Date");
  QLabel* policyNumber = Make<QLabel>(&window, "lblPolicyNumber", "kPolicyNumber");
  QPushButton* saveInsurance = Make<QPushButton>(&window, "pbSaveInsurance", "kSave");
  QCheckBox* defaultImage = Make<QCheckBox>(&window, "chkDefaultImage", "kDefaultImage");
  QGroupBox* warranties = Make<QGroupBox>(&window, "gbWarranties", "kWarranty");
  // compInfo must come before postal1 and website, which are created inside it.
  PropertyGroupBox* compInfo = Make<PropertyGroupBox>(&window, "gbCompInfo", "kCompanyInformation");
  PropertyLabel* firstName = Make<PropertyLabel>(&window, "lblFirstName", "kFirst");
  // Set members: member 0 on the page, member 1 inside the company box.
  QLabel* postal0 = Make<QLabel>(&window, "lblPostalCode", "kPostalCode", 0);
  // Same name as postal0, set apart only by index 1, and one level deeper, inside the group box.
  QLabel* postal1 = Make<QLabel>(compInfo, "lblPostalCode", "kPostalCode", 1);
  QLabel* notes0 = Make<QLabel>(&window, "lblNotes", "kNotes", 0);
  // A property label in the same set as the plain notes0, so one set mixes both kinds of control.
  PropertyLabel* notes1 = Make<PropertyLabel>(&window, "lblNotes", "kNotes", 1);
  QLabel* website = Make<QLabel>(compInfo, "lblcWebsite", "kWebsite");
};

// A text still reads as a key when it starts with k or K followed by a capital. For example
// "kReportsMenu" matches but "Reports" does not.
const QRegularExpression kKey(QStringLiteral("^[kK][A-Z]"));

} // namespace

class TestCaptions : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void menuTexts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("menu title") << "kReportsMenu"
                                << "Reports";
    QTest::newRow("submenu") << "FileNew"
                             << "&New";
    QTest::newRow("in a submenu") << "NewItem"
                                  << "Item";
    QTest::newRow("translatable") << "klistEditorkCondition"
                                  << "Condition";
    QTest::newRow("capital K key") << "kReportsKServiceLocation"
                                   << "Service Location";
    QTest::newRow("fixed") << "kListEditorkServiceLocation"
                           << "Service Location";
    QTest::newRow("list editor") << "ToolskListEditor"
                                 << "List Editor";
    QTest::newRow("estate planning") << "ToolskEstatePlanning"
                                     << "Estate Planning";
    QTest::newRow("about") << "HelpkAbout"
                           << "About";
    QTest::newRow("plain, kept") << "kListEditorkDocumentType"
                                 << "Document Type";
    QTest::newRow("plain menu, kept") << "FileMenu"
                                      << "&File";
    QTest::newRow("plain item, kept") << "HelpCheckforupdates"
                                      << "Check for updates";
  }
  // The menubar is one shared instance, and no window is passed, so only menu texts are checked.
  // Menu() returns nothing for plain items, so a title is compared only where the name is a menu.
  void menuTexts() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    qelmar_Menubar* bar = GetMenubarInstance();
    ApplyCaptionTable(nullptr, bar);
    QCOMPARE(bar->Item(name)->text(), text);
    if (QMenu* menu = bar->Menu(name)) QCOMPARE(menu->title(), text);
  }

  void noMenuKeyRemains() {
    qelmar_Menubar* bar = GetMenubarInstance();
    QWidget bare;
    ApplyCaptionTable(&bare, bar);
    // Walks every item the bar names; a failure message gives the item's name and its leftover
    // text.
    for (const QString& name : bar->ItemNames()) {
      QAction* item = bar->Item(name);
      QVERIFY2(!kKey.match(item->text()).hasMatch(), qPrintable(name + ": " + item->text()));
    }
  }

  void windowControls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::newRow("mandatory mark dropped") << "stItemName" << -1 << "Item Name";
    QTest::newRow("quantity") << "stQuantity" << -1 << "Quantity";
    QTest::newRow("not the key's string") << "stMfgDate" << -1 << "Manufacture Date";
    QTest::newRow("fixed text") << "lblPolicyNumber" << -1 << "Policy number";
    QTest::newRow("push button") << "pbSaveInsurance" << -1 << "&Save";
    QTest::newRow("check box") << "chkDefaultImage" << -1 << "Default image";
    QTest::newRow("group box") << "gbWarranties" << -1 << "Warranty";
    QTest::newRow("inside a group box") << "lblcWebsite" << -1 << "Website";
    QTest::newRow("set member 0") << "lblPostalCode" << 0 << "Zip Code";
    QTest::newRow("set member 1") << "lblPostalCode" << 1 << "Zip Code";
    QTest::newRow("notes member 0") << "lblNotes" << 0 << "Notes";
  }
  // Builds a fresh window for each row, so an earlier apply cannot leave a caption behind. The
  // control's kind decides which text is read: label text, button text (QAbstractButton covers
  // push buttons and check boxes), or group box title.
  void windowControls() {
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QString, text);
    SmallWindow w;
    ApplyCaptionTable(&w.window, nullptr);
    QWidget* control = testsupport::Find(&w.window, name, index);
    QVERIFY(control);
    if (auto* label = qobject_cast<QLabel*>(control)) QCOMPARE(label->text(), text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control)) QCOMPARE(button->text(), text);
    else if (auto* box = qobject_cast<QGroupBox*>(control)) QCOMPARE(box->title(), text);
    else QFAIL("unexpected kind");
  }

  // PropertyLabel and PropertyGroupBox fill `written` only through their properties, so these
  // checks prove the table used the property and not the plain Qt setter.
  void controlLayerPropertiesAreWritten() {
    SmallWindow w;
    ApplyCaptionTable(&w.window, nullptr);
    QCOMPARE(w.firstName->written, QString("First Name"));
    QCOMPARE(w.compInfo->written, QString("Company Information"));
    QCOMPARE(w.notes1->written, QString("Notes"));
    // No stray dynamic properties on plain Qt controls.
    QVERIFY(!w.itemName->property("Text").isValid());
    QVERIFY(!w.warranties->property("Caption").isValid());
  }

  void onlyTheGivenWindow() {
    QWidget other;
    // Same object name as the window's own label, but in another window; it must keep its layout
    // caption.
    auto* foreign = Make<QLabel>(&other, "stItemName", " Item Name *");
    SmallWindow w;
    ApplyCaptionTable(&w.window, nullptr);
    QCOMPARE(foreign->text(), QString(" Item Name *"));
    // A member index the table does not name stays as laid out.
    auto* extra = Make<QLabel>(&w.window, "lblPostalCode", "kPostalCode", 2);
    ApplyCaptionTable(&w.window, nullptr);
    QCOMPARE(extra->text(), QString("kPostalCode"));
  }

  void translatedStringsFollowTheLanguage() {
    TestTranslator translator;
    // The translator is installed only for the first apply. It is removed before it leaves scope,
    // so the later apply runs in English.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    SmallWindow w;
    qelmar_Menubar* bar = GetMenubarInstance();
    ApplyCaptionTable(&w.window, bar);
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(w.itemName->text(), QString("Bezeichnung"));
    QCOMPARE(w.notes0->text(), QString("Notizen"));
    QCOMPARE(w.notes1->written, QString("Notizen"));
    QCOMPARE(bar->Item("kReportskLocation")->text(), QString("Ort"));
    QCOMPARE(bar->Item("kListEditorkLocation")->text(), QString("Ort"));
    // Fixed texts stay English.
    QCOMPARE(w.policyNumber->text(), QString("Policy number"));
    QCOMPARE(w.compInfo->written, QString("Company Information"));
    QCOMPARE(w.postal1->text(), QString("Zip Code"));
    QCOMPARE(bar->Item("ToolskListEditor")->text(), QString("List Editor"));

    // Back in English the same table gives the English texts again.
    ApplyCaptionTable(&w.window, bar);
    QCOMPARE(w.notes0->text(), QString("Notes"));
    QCOMPARE(bar->Item("kReportskLocation")->text(), QString("Location"));
  }

  void setMembersZeroBeforeOne() {
    // While the event loop runs after the first pass, members 1 still show
    // their layout captions.
    SmallWindow w;
    // Lets the caption pass hand control to the event loop at each chance, so the queued call
    // below runs in the middle of the apply.
    toolkit::SetYieldInterval(0);  // every turn of the event loop runs
    QString seenAtFirstYield;
    // A queued call runs only when events are processed, so it snapshots both set members at the
    // first yield inside ApplyCaptionTable. The expected "Zip Code|kPostalCode" means member 0 was
    // done and member 1 was not yet.
    QMetaObject::invokeMethod(
        &w.window, [&] { seenAtFirstYield = w.postal0->text() + "|" + w.postal1->text(); }, Qt::QueuedConnection);
    ApplyCaptionTable(&w.window, nullptr);
    // Set back before any check: a failing QCOMPARE returns at once and would otherwise leave the
    // yield setting for later tests.
    toolkit::SetYieldInterval(-1);
    QCOMPARE(seenAtFirstYield, QString("Zip Code|kPostalCode"));
    QCOMPARE(w.postal1->text(), QString("Zip Code"));
  }
};

// QTEST_MAIN creates the application object and runs each private slot in turn. The .moc include
// is needed because this file declares Q_OBJECT classes.
QTEST_MAIN(TestCaptions)
#include "tst_captions.moc"
