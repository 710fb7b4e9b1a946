// The shared menubar: its five menus and every entry in screen order with
// name, place, caption as built, enabled state and shortcut; lookups by name at
// any depth; one bar for the program that outlives the windows showing it;
// commands bound by name; the edit entries acting on the focused field; quit.
#include <QtTest>

#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>

#include "mainwindow/qelmar_Menubar.h"

namespace {

struct Expected {
  const char* Name;
  const char* Parent; // "" for the bar
  const char* Caption;
  const char* Shortcut;
  bool Enabled;
};

// Every entry in build order, which is the order on screen.
const Expected kEntries[] = {
    {"FileMenu", "", "&File", "", true},
    {"FileNew", "FileMenu", "kNew", "", true},
    {"NewItem", "FileNew", "kItem", "", true},
    {"NewContact", "FileNew", "kContact", "", true},
    {"FileExportData", "FileMenu", "Export Data", "", true},
    {"FileBackupData", "FileMenu", "Backup Data", "", false},
    {"FileQuit", "FileMenu", "&Quit", "Ctrl+Q", true},
    {"EditMenu", "", "&Edit", "", true},
    {"EditUndo", "EditMenu", "&Undo", "Ctrl+Z", true},
    {"UntitledMenu1", "EditMenu", "-", "", true},
    {"EditCut", "EditMenu", "Cu&t", "Ctrl+X", true},
    {"EditCopy", "EditMenu", "&Copy", "Ctrl+C", true},
    {"EditPaste", "EditMenu", "&Paste", "Ctrl+V", true},
    {"EditClear", "EditMenu", "&Delete", "", true},
    {"UntitledMenu0", "EditMenu", "-", "", true},
    {"EditSelectAll", "EditMenu", "Select &All", "Ctrl+A", true},
    {"UntitledSeparator", "EditMenu", "-", "", true},
    {"ToolsMenu", "", "Tools", "", true},
    {"ToolskEstatePlanning", "ToolsMenu", "kEstatePlanning", "", true},
    {"ToolskDonations", "ToolsMenu", "kDonations", "", true},
    {"ToolskListEditor", "ToolsMenu", "kListEditor", "", true},
    {"kListEditorkLocation", "ToolskListEditor", "kLocation", "", true},
    {"kListEditorkCategory", "ToolskListEditor", "kCategory", "", true},
    {"klistEditorkCondition", "ToolskListEditor", "kCondition", "", true},
    {"kListEditorkStatus", "ToolskListEditor", "kStatus", "", true},
    {"kListEditorkOwner", "ToolskListEditor", "kOwner", "", true},
    {"kListEditorkMerchant", "ToolskListEditor", "kMerchant", "", true},
    {"kListEditorkManufacturer", "ToolskListEditor", "kManufacturer", "", true},
    {"kListEditorkInsurer", "ToolskListEditor", "kInsurer", "", true},
    {"kListEditorkAppraiser", "ToolskListEditor", "kAppraiser", "", true},
    {"kListEditorkServiceLocation", "ToolskListEditor", "kServiceLocation", "", true},
    {"kListEditorkMaintenanceType", "ToolskListEditor", "kMaintenanceType", "", true},
    {"kListEditorkWarrantyCompany", "ToolskListEditor", "kWarrantyCompany", "", true},
    {"kListEditorkWarrantyType", "ToolskListEditor", "kWarrantyType", "", true},
    {"kListEditorkDocumentType", "ToolskListEditor", "Document Type", "", true},
    {"ToolsOptions", "ToolsMenu", "kOptions", "", true},
    {"kReportsMenu", "", "kReports", "", true},
    {"kReportskLocation", "kReportsMenu", "kLocation", "", true},
    {"kReportskCategory", "kReportsMenu", "kCategory", "", true},
    {"kReportskCondition", "kReportsMenu", "kCondition", "", true},
    {"kReportskStatus", "kReportsMenu", "kStatus", "", true},
    {"kReportskOwner", "kReportsMenu", "kOwner", "", true},
    {"kReportskMerchant", "kReportsMenu", "kMerchant", "", true},
    {"kReportskManufacturer", "kReportsMenu", "kManufacturer", "", true},
    {"kReportskInsurer", "kReportsMenu", "kInsurer", "", true},
    {"kReportskAppraiser", "kReportsMenu", "kAppraiser", "", true},
    {"kReportsKServiceLocation", "kReportsMenu", "KServiceLocation", "", true},
    {"HelpMenu", "", "Help", "", true},
    {"HelpCheckforupdates", "HelpMenu", "Check for updates", "", true},
    {"HelpkAbout", "HelpMenu", "kAbout", "", true},
};

QStringList ActionNames(const QList<QAction*>& actions) {
  QStringList names;
  for (QAction* a : actions) names << a->objectName();
  return names;
}

// A window that refuses to close.
class StubbornWindow : public QWidget {
protected:
  void closeEvent(QCloseEvent* e) override { e->ignore(); }
};

} // namespace

class TestMenubar : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void fiveMenusInOrder() {
    qelmar_Menubar* bar = GetMenubarInstance();
    QCOMPARE(ActionNames(bar->actions()),
             QStringList({"FileMenu", "EditMenu", "ToolsMenu", "kReportsMenu", "HelpMenu"}));
    QStringList all;
    for (const Expected& e : kEntries) all << e.Name;
    QCOMPARE(bar->ItemNames(), all);
    // The edit menu ends with its separator; the list editor submenu holds fourteen.
    QCOMPARE(bar->Menu("EditMenu")->actions().last()->objectName(), QString("UntitledSeparator"));
    QCOMPARE(bar->Menu("ToolskListEditor")->actions().size(), 14);
  }

  void entry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<bool>("enabled");
    for (const Expected& e : kEntries)
      QTest::newRow(e.Name) << e.Name << e.Parent << e.Caption << e.Shortcut << e.Enabled;
  }
  void entry() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    QFETCH(bool, enabled);
    qelmar_Menubar* bar = GetMenubarInstance();

    QAction* item = bar->Item(name);
    QVERIFY2(item, qPrintable(name));
    QCOMPARE(item->objectName(), name);
    const QList<QAction*> siblings = parent.isEmpty() ? bar->actions() : bar->Menu(parent)->actions();
    QVERIFY(siblings.contains(item));

    if (caption == "-") {
      QVERIFY(item->isSeparator());
    } else {
      QVERIFY(!item->isSeparator());
      QCOMPARE(item->text(), caption);
    }
    if (QMenu* menu = bar->Menu(name)) {
      QCOMPARE(menu->objectName(), name);
      QCOMPARE(menu->title(), caption);
    }
    QCOMPARE(item->isEnabled(), enabled);
    QVERIFY(item->isVisible());
    QCOMPARE(item->shortcut(), QKeySequence(shortcut));
    QCOMPARE(item->menuRole(), name == "FileQuit" ? QAction::QuitRole : QAction::NoRole);
  }

  void lookups() {
    qelmar_Menubar* bar = GetMenubarInstance();
    // Menus are found both as entries and as menus; plain items are not menus.
    QCOMPARE(bar->Item("FileNew"), bar->Menu("FileNew")->menuAction());
    QVERIFY(bar->Menu("NewItem") == nullptr);
    QVERIFY(bar->Menu("UntitledMenu0") == nullptr);
    // Names are exact: the irregular spellings only.
    QVERIFY(bar->Item("kListEditorkCondition") == nullptr);
    QVERIFY(bar->Item("kReportskServiceLocation") == nullptr);
    QVERIFY(bar->Item("helpkabout") == nullptr);
    QVERIFY(bar->Item(QString()) == nullptr);
    // The entry returned is the bar's own: a text set on it shows in the menu.
    QAction* about = bar->Item("HelpkAbout");
    const QString before = about->text();
    about->setText("About Stashwise");
    QCOMPARE(bar->Menu("HelpMenu")->actions().last()->text(), QString("About Stashwise"));
    QCOMPARE(bar->Item("HelpkAbout"), about);
    about->setText(before);
  }

  void oneBarForTheProgram() {
    qelmar_Menubar* first = GetMenubarInstance();
    QCOMPARE(GetMenubarInstance(), first);
    QCOMPARE(gMenubarInstance.data(), first);
    QCOMPARE(first->actions().size(), 5);
    QCOMPARE(first->findChildren<QMenu*>("FileMenu").size(), 1);
  }

  void outlivesTheWindowsThatShowIt() {
    qelmar_Menubar* bar = GetMenubarInstance();
    QPointer<QAction> newItem = bar->Item("NewItem");

    // A window closed with delete-on-close gives the bar back before it goes.
    QPointer<QMainWindow> window = new QMainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setMenuBar(bar);
    QCOMPARE(window->menuBar(), bar);
    window->show();
    QVERIFY(window->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
    QCOMPARE(GetMenubarInstance(), bar);
    QVERIFY(bar->parent() == nullptr);
    QVERIFY(!bar->isVisible());
    QVERIFY(!newItem.isNull());

    // The next window shows the same bar; one deleted directly lets go of it first.
    auto* second = new QMainWindow;
    second->setMenuBar(bar);
    QCOMPARE(bar->parent(), second);
    bar->Detach();
    QVERIFY(bar->parent() == nullptr);
    QVERIFY(second->menuBar() != bar); // the window holds no stale pointer
    delete second;
    QCOMPARE(GetMenubarInstance(), bar);
    QCOMPARE(bar->Item("NewItem"), newItem.data());
  }

  void commandsAreBoundByName() {
    qelmar_Menubar* bar = GetMenubarInstance();
    QSignalSpy chosen(bar, &qelmar_Menubar::ItemChosen);
    int runs = 0;
    {
      QObject context;
      QVERIFY(bar->Bind("kReportsKServiceLocation", &context, [&runs] { ++runs; }));
      QVERIFY(!bar->Bind("NoSuchItem", &context, [&runs] { ++runs; }));
      bar->Item("kReportsKServiceLocation")->trigger();
      QCOMPARE(runs, 1);
      QCOMPARE(chosen.size(), 1);
      QCOMPARE(chosen.at(0).at(0).toString(), QString("kReportsKServiceLocation"));
    }
    // The binding ends with its context.
    bar->Item("kReportsKServiceLocation")->trigger();
    QCOMPARE(runs, 1);
  }

  void editEntriesActOnTheFocusedField() {
    qelmar_Menubar* bar = GetMenubarInstance();
    QWidget window;
    auto* field = new QLineEdit(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    field->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_COMPARE(QApplication::focusWidget(), field);

    field->setText("blue vase");
    bar->Item("EditSelectAll")->trigger();
    QCOMPARE(field->selectedText(), QString("blue vase"));
    bar->Item("EditCopy")->trigger();
    bar->Item("EditClear")->trigger();
    QCOMPARE(field->text(), QString());
    bar->Item("EditPaste")->trigger();
    QCOMPARE(field->text(), QString("blue vase"));
    bar->Item("EditUndo")->trigger();
    QCOMPARE(field->text(), QString());
    field->setText("lamp");
    field->selectAll();
    bar->Item("EditCut")->trigger();
    QCOMPARE(field->text(), QString());
  }

  // Quit asks every window to close; one that refuses stops it (the
  // program's event loop does not run here, so the quit itself is not seen).
  void quitClosesTheWindows() {
    QAction* quit = GetMenubarInstance()->Item("FileQuit");

    StubbornWindow stubborn;
    stubborn.show();
    quit->trigger();
    QVERIFY(stubborn.isVisible());
    stubborn.hide();

    QWidget willing;
    willing.show();
    quit->trigger();
    QVERIFY(!willing.isVisible());
  }
};

QTEST_MAIN(TestMenubar)
#include "tst_menubar.moc"
