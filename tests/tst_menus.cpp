// The main window's menus: every entry reached by its own accessor is the
// shared bar's item; choosing an entry runs its command, which opens the list
// editor on its list or entry, or hands the arguments the report window and
// the other windows expect to them; the
// owner command leaves the window in the contacts mode on the owners with a
// new owner contact.
#include <QtTest>

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTabBar>

#include "LoopbackHttp.h"
#include "TestSupport.h"
#include "update/cAutoUpdate.h"
#include "update/winAbout.h"
#include "reports/winPrint.h"
#include "db/UserPrefs.h"
#include "reports/winExportData.h"
#include "lists/winEntity.h"
#include "db/mod_DB.h"
#include "mainwindow/qelmar_Menubar.h"
#include "mainwindow/qelmar_Window.h"
#include "prefs/winPreferences.h"
#include "reports/ReportGlobals.h"
#include "toolkit/Controls.h"
#include "toolkit/ListBox.h"

using testsupport::AppFixture;

namespace {

using Accessor = QAction* (qelmar_Window::*)() const;

// Every accessor, by the name of its entry, in the bar's order.
const QList<QPair<const char*, Accessor>>& Accessors() {
#define A(name) {#name, &qelmar_Window::name}
  static const QList<QPair<const char*, Accessor>> all{
      A(FileMenu), A(FileNew), A(NewItem), A(NewContact), A(FileExportData), A(FileBackupData), A(FileQuit),
      A(EditMenu), A(EditUndo), A(UntitledMenu1), A(EditCut), A(EditCopy), A(EditPaste), A(EditClear),
      A(UntitledMenu0), A(EditSelectAll), A(UntitledSeparator),
      A(ToolsMenu), A(ToolskEstatePlanning), A(ToolskDonations), A(ToolskListEditor), A(kListEditorkLocation),
      A(kListEditorkCategory), A(klistEditorkCondition), A(kListEditorkStatus), A(kListEditorkOwner),
      A(kListEditorkMerchant), A(kListEditorkManufacturer), A(kListEditorkInsurer), A(kListEditorkAppraiser),
      A(kListEditorkServiceLocation), A(kListEditorkMaintenanceType), A(kListEditorkWarrantyCompany),
      A(kListEditorkWarrantyType), A(kListEditorkDocumentType), A(ToolsOptions),
      A(kReportsMenu), A(kReportskLocation), A(kReportskCategory), A(kReportskCondition), A(kReportskStatus),
      A(kReportskOwner), A(kReportskMerchant), A(kReportskManufacturer), A(kReportskInsurer),
      A(kReportskAppraiser), A(kReportsKServiceLocation),
      A(HelpMenu), A(HelpCheckforupdates), A(HelpkAbout)};
#undef A
  return all;
}

// Every text the user can read on `window` and its menubar, each with where it is.
QList<QPair<QString, QString>> ShownTexts(qelmar_Window* window) {
  QList<QPair<QString, QString>> texts;
  const auto widgets = window->findChildren<QWidget*>();
  for (QWidget* w : widgets) {
    const QString name = w->objectName();
    if (auto* label = qobject_cast<QLabel*>(w)) texts.append({name, label->text()});
    if (auto* button = qobject_cast<QAbstractButton*>(w)) texts.append({name, button->text()});
    if (auto* box = qobject_cast<QGroupBox*>(w)) texts.append({name, box->title()});
    if (auto* bar = qobject_cast<QTabBar*>(w))
      for (int i = 0; i < bar->count(); ++i) texts.append({name + " tab " + QString::number(i), bar->tabText(i)});
  }
  for (const QString& item : GetMenubarInstance()->ItemNames())
    texts.append({item, GetMenubarInstance()->Item(item)->text()});
  return texts;
}

// Chooses an entry of the bar the way the user does.
void Choose(const QString& name) {
  QAction* item = GetMenubarInstance()->Item(name);
  QVERIFY2(item, qPrintable(name));
  item->trigger();
}

} // namespace

class TestMenus : public QObject {
  Q_OBJECT

  std::unique_ptr<AppFixture> fixture_;
  qelmar_Window* window_ = nullptr;

private Q_SLOTS:
  // One run of the program for every case: the fixture's shutdown takes the
  // shared bar's menus with the windows it deletes, so a second start would
  // find an empty bar.
  void initTestCase() {
    fixture_ = std::make_unique<AppFixture>();
    QVERIFY(fixture_->StartCore());
    window_ = GetMainWindowInstance();
    QVERIFY(window_);
  }
  void cleanupTestCase() {
    fixture_.reset();
    window_ = nullptr;
  }
  void init() {
    QCOMPARE(GetMainWindowInstance(), window_);
    window_->SwitchContentMode(QStringLiteral("Inventory"));
    fixture_->Dialogs.Clear();
    ReportKind.clear();
    ReportField.clear();
  }
  void cleanup() {
    if (winEntity* editor = OpenListEditorWindow()) editor->close();
    gShowHelpTags = false;
  }

  // ---- accessors ----

  void accessorFindsTheSharedItem_data() {
    QTest::addColumn<int>("which");
    for (int i = 0; i < Accessors().size(); ++i) QTest::newRow(Accessors()[i].first) << i;
  }
  void accessorFindsTheSharedItem() {
    QFETCH(int, which);
    const auto& [name, accessor] = Accessors()[which];
    QAction* item = (window_->*accessor)();
    QVERIFY(item);
    QCOMPARE(item->objectName(), QString::fromLatin1(name));
    QCOMPARE(item, GetMenubarInstance()->Item(QString::fromLatin1(name)));
    QCOMPARE((window_->*accessor)(), item); // looked up again, the same item
    // Only the quit entry is the quit item; only Backup Data is disabled.
    QCOMPARE(item->menuRole() == QAction::QuitRole, qstrcmp(name, "FileQuit") == 0);
    QCOMPARE(item->isEnabled(), qstrcmp(name, "FileBackupData") != 0);
  }

  void accessorsCoverTheWholeBar() {
    QStringList names;
    for (const auto& a : Accessors()) names << QString::fromLatin1(a.first);
    QCOMPARE(names, GetMenubarInstance()->ItemNames());
  }

  void accessorsReachIntoSubmenusAndWriteThrough() {
    // NewItem lies in File > New, the list editor entries in Tools > List Editor.
    QVERIFY(window_->FileNew()->menu());
    QVERIFY(window_->FileNew()->menu()->actions().contains(window_->NewItem()));
    QVERIFY(window_->ToolskListEditor()->menu()->actions().contains(window_->kListEditorkLocation()));
    QVERIFY(window_->UntitledSeparator()->isSeparator());
    QCOMPARE(window_->FileQuit()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));

    // The item is the bar's own: a text set through it shows in the menu.
    const QString before = window_->kReportsMenu()->text();
    window_->kReportsMenu()->setText(QStringLiteral("Berichte"));
    QCOMPARE(GetMenubarInstance()->Menu(QStringLiteral("kReportsMenu"))->title(), QStringLiteral("Berichte"));
    window_->kReportsMenu()->setText(before);
  }

  // ---- captions ----

  void noPlaceholderAfterOpen() {
    static const QRegularExpression key(QStringLiteral("^[kK][A-Z]"));
    for (const auto& [where, text] : ShownTexts(window_)) {
      QVERIFY2(!key.match(text).hasMatch(), qPrintable(where + ": " + text));
      QVERIFY2(!text.endsWith(QLatin1String(" *")), qPrintable(where + ": " + text));
    }
    // Screenshots of both modes for a look by eye, when asked for.
    if (!qEnvironmentVariableIsEmpty("STASHWISE_SHOTS")) {
      testsupport::SaveScreen(window_, "menus-inventory");
      testsupport::SaveScreen(window_->ItemEditor_TabPanel()->Page(1), "menus-insurance-appraisal");
      window_->SwitchContentMode(QStringLiteral("Contacts"));
      QCoreApplication::processEvents();  // the switch as the user sees it, focus included
      testsupport::SaveScreen(window_, "menus-contacts");
      window_->Control<toolkit::TabPanel>("tpContacts")->SetValue(1);
      testsupport::SaveScreen(window_, "menus-contacts-work");
    }
  }

  void namedTextsAfterOpen_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index"); // set member, -1 for none
    QTest::addColumn<QString>("text");
    QTest::newRow("item name") << "stItemName" << -1 << "Item Name";
    QTest::newRow("quantity") << "stQuantity" << -1 << "Quantity";
    QTest::newRow("manufacture date") << "stMfgDate" << -1 << "Manufacture Date";
    QTest::newRow("policy notes") << "lblPolicyNotes" << -1 << "Notes";
    QTest::newRow("save insurance") << "pbSaveInsurance" << -1 << "&Save";
    QTest::newRow("warranty box") << "gbWarranties" << -1 << "Warranty";
    QTest::newRow("default image") << "chkDefaultImage" << -1 << "Default image";
    QTest::newRow("first name") << "lblFirstName" << -1 << "First Name";
    QTest::newRow("company box") << "gbCompInfo" << -1 << "Company Information";
    QTest::newRow("postal code 0") << "lblPostalCode" << 0 << "Zip Code";
    QTest::newRow("postal code 1") << "lblPostalCode" << 1 << "Zip Code";
    QTest::newRow("notes 1") << "lblNotes" << 1 << "Notes";
    QTest::newRow("state 1") << "lblState" << 1 << "State / Province";
  }
  void namedTextsAfterOpen() {
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QString, text);
    QWidget* control = index < 0 ? window_->FindControl(name) : window_->FindControl(name, index);
    QVERIFY(control);
    QString shown;
    if (auto* label = qobject_cast<QLabel*>(control)) shown = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(control)) shown = button->text();
    else if (auto* box = qobject_cast<QGroupBox*>(control)) shown = box->title();
    QCOMPARE(shown, text);
  }

  void menuTextsAfterOpen() {
    QCOMPARE(window_->kReportsMenu()->text(), QStringLiteral("Reports"));
    QCOMPARE(GetMenubarInstance()->Menu("kReportsMenu")->title(), QStringLiteral("Reports"));
    QCOMPARE(window_->FileNew()->text(), QStringLiteral("&New"));
    QCOMPARE(window_->kReportsKServiceLocation()->text(), QStringLiteral("Service Location"));
    QCOMPARE(window_->kListEditorkDocumentType()->text(), QStringLiteral("Document Type"));
    QCOMPARE(window_->HelpCheckforupdates()->text(), QStringLiteral("Check for updates"));
    // The contacts tabs keep their own captions.
    auto* contacts = window_->Control<toolkit::TabPanel>("tpContacts");
    QVERIFY(contacts);
    QCOMPARE(contacts->Caption(0), QStringLiteral("Personal"));
    QCOMPARE(contacts->Caption(1), QStringLiteral("Work"));
  }

  // ---- list editor commands ----

  // The list editor opens on the list, and on the item editor's entry when
  // its box holds more than blanks: a stored entry is chosen in the tree
  // and shown as stored, any other text waits in the name field as a new
  // entry of that list.
  void listEditorCommand_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("box");    // the item editor's box read, "" for none
    QTest::addColumn<QString>("typed");  // its text
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("name");   // the editor's name field
    QTest::addColumn<QString>("chosen"); // the tree's chosen row, "" for none
    QTest::addColumn<int>("mode");
    QTest::newRow("location empty") << "kListEditorkLocation" << "cbx_ItemLocation" << "" << "Location" << "" << "Location" << 2;
    QTest::newRow("location blanks") << "kListEditorkLocation" << "cbx_ItemLocation" << "   " << "Location" << "" << "Location" << 2;
    QTest::newRow("location, blanks kept") << "kListEditorkLocation" << "cbx_ItemLocation" << " Attic " << "Location" << " Attic " << "" << 2;
    QTest::newRow("location stored") << "kListEditorkLocation" << "cbx_ItemLocation" << "attic" << "Location" << "Attic" << "Attic" << 2;
    QTest::newRow("category") << "kListEditorkCategory" << "cbx_ItemCategory" << "Tools" << "Category" << "Tools" << "" << 2;
    QTest::newRow("condition") << "klistEditorkCondition" << "cbx_ItemCondition" << "Good" << "Condition" << "Good" << "" << 2;
    QTest::newRow("status blanks") << "kListEditorkStatus" << "cbx_ItemStatus" << "\t " << "Status" << "" << "Status" << 2;
    QTest::newRow("merchant empty") << "kListEditorkMerchant" << "cbx_ItemMerchant" << "" << "Merchant" << "" << "Merchant" << 0;
    QTest::newRow("merchant blanks passed") << "kListEditorkMerchant" << "cbx_ItemMerchant" << "   " << "Merchant" << "   " << "" << 0;
    QTest::newRow("manufacturer") << "kListEditorkManufacturer" << "cbx_ItemManufacturer" << "Acme's" << "Manufacturer" << "Acme's" << "" << 0;
    QTest::newRow("insurer blanks") << "kListEditorkInsurer" << "cbx_InsuranceCompany" << "  " << "Insurer" << "" << "Insurer" << 0;
    QTest::newRow("appraiser") << "kListEditorkAppraiser" << "cbx_AppraisalCompany" << "Hall & Co" << "Appraiser" << "Hall & Co" << "" << 0;
    QTest::newRow("service location") << "kListEditorkServiceLocation" << "" << "" << "Service Location" << "" << "Service Location" << 0;
    QTest::newRow("maintenance type") << "kListEditorkMaintenanceType" << "" << "" << "Maintenance Type" << "" << "Maintenance Type" << 2;
    QTest::newRow("warranty company") << "kListEditorkWarrantyCompany" << "" << "" << "Warranty Company" << "" << "Warranty Company" << 0;
    QTest::newRow("warranty type") << "kListEditorkWarrantyType" << "" << "" << "Warranty Type" << "" << "Warranty Type" << 2;
    QTest::newRow("document type") << "kListEditorkDocumentType" << "" << "" << "Document Type" << "" << "Document Type" << 2;
  }
  void listEditorCommand() {
    QFETCH(QString, item);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, list);
    QFETCH(QString, name);
    QFETCH(QString, chosen);
    QFETCH(int, mode);

    // The fixed lists open at their folder whatever the item editor shows.
    const QStringList boxes{"cbx_ItemLocation", "cbx_ItemCategory", "cbx_ItemCondition", "cbx_ItemStatus",
                            "cbx_ItemMerchant", "cbx_ItemManufacturer", "cbx_InsuranceCompany",
                            "cbx_AppraisalCompany"};
    for (const QString& name : boxes) {
      auto* b = window_->Control<toolkit::ComboBox>(name);
      QVERIFY2(b, qPrintable(name));
      b->SetText(name == box ? typed : QStringLiteral("Other"));
    }
    const QString modeBefore = window_->MenuSelection_String;

    Choose(item);

    winEntity* editor = OpenListEditorWindow();
    QVERIFY(editor);
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->ParentNode_String, list);
    QCOMPARE(editor->PanelPage_String, QString::number(mode));
    QCOMPARE(editor->lblEntityName()->Text(), list + QStringLiteral(" Name"));
    QCOMPARE(editor->tfEntityName()->Text(), name);
    toolkit::ListBox* tree = editor->lbEntities();
    QCOMPARE(tree->ListIndex() < 0 ? QString() : tree->Cell(tree->ListIndex(), 0), chosen);
    // Only a stored entry is chosen for editing; other text makes a new one.
    QCOMPARE(editor->ListItemID_String.isEmpty(), chosen == list || chosen.isEmpty());
    QCOMPARE(editor->AddressFields().first()->isVisible(), mode == winEntity::EditMode_Entity);
    QVERIFY(fixture_->Dialogs.Shown().isEmpty());
    // The box is read, never changed; the window stays in its mode.
    if (!box.isEmpty()) QCOMPARE(window_->Control<toolkit::ComboBox>(box)->Text(), typed);
    QCOMPARE(window_->MenuSelection_String, modeBefore);
  }

  // ---- Reports ----

  void reportCommand_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("field");
    QTest::newRow("location") << "kReportskLocation" << "Location";
    QTest::newRow("category") << "kReportskCategory" << "Category";
    QTest::newRow("condition") << "kReportskCondition" << "Condition";
    QTest::newRow("status") << "kReportskStatus" << "Status";
    QTest::newRow("owner") << "kReportskOwner" << "Owner";
    QTest::newRow("merchant") << "kReportskMerchant" << "Merchant";
    QTest::newRow("manufacturer") << "kReportskManufacturer" << "Manufacturer";
    QTest::newRow("insurer") << "kReportskInsurer" << "Insurer";
    QTest::newRow("appraiser") << "kReportskAppraiser" << "Appraiser";
    QTest::newRow("service location") << "kReportsKServiceLocation" << "Service Location";
  }
  void reportCommand() {
    QFETCH(QString, item);
    QFETCH(QString, field);
    ReportKind = QStringLiteral("p"); // as a print run leaves it
    ReportField = QStringLiteral("Before");

    Choose(item);

    // The report window opens with its preview built for the new field.
    QPointer<winPrint> report = OpenReportWindow();
    QVERIFY(report);
    QVERIFY(report->isVisible());
    QCOMPARE(report->windowTitle(), "Report Preview: Items by " + field);
    QCOMPARE(ReportKind, QStringLiteral("w"));
    QCOMPARE(ReportField, field);

    // Another Reports command reuses the window and rebuilds its preview.
    Choose(field == "Location" ? "kReportskCategory" : "kReportskLocation");
    QCOMPARE(OpenReportWindow(), report.data());
    QCOMPARE(report->windowTitle(), QStringLiteral("Report Preview: Items by ") +
                                        (field == "Location" ? "Category" : "Location"));
    report->close();
    QTRY_VERIFY(!report);
  }

  // ---- the other windows ----

  void windowCommands() {
    testsupport::LoopbackHttp server;
    server.Set(QStringLiteral("/version"), {200, "<version>0.0.1</version>"});
    gUpdateServiceURL = server.Url(QStringLiteral("/version"));
    Choose("FileExportData");
    // The export window is the real one, open and waiting for its choices.
    winExportData* exportWindow = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* e = qobject_cast<winExportData*>(w); e && e->isVisible()) exportWindow = e;
    QVERIFY(exportWindow);
    QCOMPARE(GetExportWindowInstance(), exportWindow);
    exportWindow->close();
    Choose("ToolsOptions");
    // Options shows the preferences window and returns while it stays up.
    QPointer<winPreferences> prefs = GetPreferencesWindowInstance();
    QVERIFY(prefs->isVisible());
    prefs->close();
    QTRY_VERIFY(!prefs);
    Choose("HelpkAbout");
    // The check answers when the server has: each choice made after the
    // last answer runs a check of its own; an older offer is no news.
    Choose("HelpCheckforupdates");
    QTRY_COMPARE_WITH_TIMEOUT(fixture_->Dialogs.MessageTexts().size(), 1, 20000);
    Choose("HelpCheckforupdates");
    QTRY_COMPARE_WITH_TIMEOUT(fixture_->Dialogs.MessageTexts().size(), 2, 20000);
    QVERIFY(GetAboutWindowInstance()->isVisible());
    QCOMPARE(server.Requests().size(), 2);
    QCOMPARE(fixture_->Dialogs.MessageTexts(),
             QStringList({"Your software is up to date.", "Your software is up to date."}));
    // No list editor, no report, no mode change.
    QVERIFY(!OpenListEditorWindow());
    QVERIFY(ReportKind.isEmpty());
    QCOMPARE(window_->MenuSelection_String, QStringLiteral("Inventory"));
  }

  void entriesWithoutCommandsDoNothing_data() {
    QTest::addColumn<QString>("item");
    QTest::newRow("estate planning") << "ToolskEstatePlanning";
    QTest::newRow("donations") << "ToolskDonations";
  }
  void entriesWithoutCommandsDoNothing() {
    QFETCH(QString, item);
    QVERIFY(GetMenubarInstance()->Item(item)->isEnabled());
    Choose(item);
    QVERIFY(!OpenListEditorWindow());
    QVERIFY(fixture_->Dialogs.Shown().isEmpty());
    QCOMPARE(window_->MenuSelection_String, QStringLiteral("Inventory"));
  }

  void newItemAndNewContact() {
    // Each starts its new record once the window shows the right mode.
    window_->activateWindow();
    QApplication::setActiveWindow(window_);
    Choose("NewContact");
    // A new contact: the contacts page, the first name taking the typing.
    QCOMPARE(window_->MenuSelection_String, QStringLiteral("Contacts"));
    QCOMPARE(window_->MainPanel_PagePanel()->Value(), 1);
    QTRY_VERIFY(window_->tfFirstName()->hasFocus());
    // The new item is started in the inventory: the General tab, ready for
    // its name.
    window_->ItemEditor_TabPanel()->SetValue(1);
    Choose("NewItem");
    QCOMPARE(window_->MenuSelection_String, QStringLiteral("Inventory"));
    QCOMPARE(window_->MainPanel_PagePanel()->Value(), 0);
    QCOMPARE(window_->ItemEditor_TabPanel()->Value(), 0);
    QTRY_VERIFY(window_->tfItemName()->hasFocus());
  }

  // ---- the owner command ----

  void ownerCommand() {
    toolkit::ListBox* nav = window_->MainMenu_Listbox();
    QVERIFY(nav);
    // A contacts navigation of two folders, each opening onto a sub-folder:
    // the expansion must reach rows that only appear while it runs.
    const auto grow = connect(nav, &toolkit::ListBox::ExpandRow, this, [nav](int row) {
      if (nav->RowDepth(row) == 0) nav->AddFolder({nav->List(row) + " sub"});
      else nav->AddRow({"leaf"});
    });
    mod_DB::qelmar->SQLExecute(QStringLiteral("INSERT INTO Contacts (FirstName, LastName, OwnerList) VALUES "
                                              "('Ann', 'Lee', 'True'), ('Bea', 'Ray', 'False')"));
    mod_DB::qelmar->SQLExecute(
        QStringLiteral("INSERT INTO ListItems (ListName, ListItem) VALUES ('Contact Group', 'Nachbarn (Müller)')"));
    QVERIFY(mod_DB::qelmar->Commit());
    window_->tfFirstName()->SetText(QStringLiteral("Typed"));
    gShowHelpTags = true;
    window_->MainPanel_PagePanel()->SetValue(0);

    Choose("kListEditorkOwner");
    disconnect(grow);

    // The group box holds the groups, the one just added included.
    toolkit::ComboBox* groups = window_->cbx_ContactGroup();
    QStringList groupRows;
    for (int row = 0; row < groups->ListCount(); ++row) groupRows << groups->List(row);
    QCOMPARE(groupRows, (QStringList{"Friends", "Family", "Business", "Nachbarn (Müller)"}));
    // The form emptied, the owners listed.
    QCOMPARE(window_->tfFirstName()->Text(), QString());
    QCOMPARE(window_->lbContacts()->ListCount(), 1);
    QCOMPARE(window_->lbContacts()->Cell(0, 1), QStringLiteral("Ann Lee"));
    QCOMPARE(window_->MenuSelection_String, QStringLiteral("Contacts"));
    QCOMPARE(window_->ContactGroup_String, QStringLiteral("Owners"));
    QCOMPARE(window_->MainPanel_PagePanel()->Value(), 1);
    QVERIFY(window_->chkOwner()->Value());
    // Every folder open, the ones that appeared while opening included.
    QVERIFY(nav->ListCount() >= 6);
    int folders = 0;
    for (int row = 0; row < nav->ListCount(); ++row) {
      if (!nav->RowIsFolder(row)) continue;
      ++folders;
      QVERIFY2(nav->Expanded(row), qPrintable(nav->List(row)));
    }
    QCOMPARE(nav->List(0), QStringLiteral("Contact Group"));
    QVERIFY(folders >= 2); // "Contact Group sub" appeared while the loop ran
    // The toolbar as in the contacts mode, its help tags shown.
    QCOMPARE(AddButtonHelp, QStringLiteral("Add new contact"));
    QCOMPARE(DeleteButtonHelp, QStringLiteral("Delete contact"));
    QCOMPARE(RefreshButtonHelp, QStringLiteral("Refresh contact list"));
    QCOMPARE(ContactsButtonHelp, QStringLiteral("View inventory"));
    QVERIFY(window_->Contacts_ToolButton);
    QCOMPARE(window_->Contacts_ToolButton->text(), QStringLiteral("Inventory"));
    QCOMPARE(window_->Contacts_ToolButton->toolTip(), QStringLiteral("View inventory"));
    QCOMPARE(window_->AddItem_ToolButton->toolTip(), QStringLiteral("Add new contact"));
    QVERIFY(!OpenListEditorWindow()); // it does not open the list editor
  }
};

QTEST_MAIN(TestMenus)
#include "tst_menus.moc"
