// The list editor as a user meets it: the window and its one instance, the
// tree of lists with its painting, choosing a list or an entry, opening the
// editor from elsewhere, the add and delete buttons under the tree, the entry
// form, and saving new and renamed entries with what a save reloads.
#include <QtTest>

#include "ItemWindow.h"
#include "TestSupport.h"
#include "common/CaseFold.h"
#include "common/ListBoxPopup.h"
#include "common/ProjectPictures.h"
#include "common/mod_TranslateStrings.h"
#include "contacts/winEntityContactInfo.h"
#include "db/UserPrefs.h"
#include "lists/winEntity.h"
#include "records/winMaintenance.h"

using namespace itemtests;
using testsupport::AppFixture;
using testsupport::Column;
using Button = toolkit::MessageDialog::Button;

namespace {

// A list entry, with an address row when a city is given; returns its ID.
QString AddEntry(const QString& list, const QString& name, const QString& city = QString()) {
  // Adds the entry to the named list with the name kept exactly as given, blanks included.
  Exec(QStringLiteral("INSERT INTO ListItems(ListName, ListItem) VALUES (?, ?)"), {list, name});
  const QString id = QString::number(mod_DB::qelmar->LastRowID());
  // A null city skips the address row; an empty but non-null city would still add one.
  if (!city.isNull()) {
    // LastRowID is read before the commit Exec makes.
    Exec(QStringLiteral("INSERT INTO EntityLocation(ListItemID, City, Address1) VALUES (?, ?, ?)"),
         {id, city, QStringLiteral("1 ") + city + QStringLiteral(" Road")});
  }
  // Returns the ListItems ID as a string, the form the editor's own ID fields use.
  return id;
}

QString AddressIdOf(const QString& listItemID) {
  // Returns the entry's address row ID; with the one row AddEntry makes per entry, that row is the
  // only match.
  return Scalar(QStringLiteral("SELECT ID FROM EntityLocation WHERE ListItemID = ?"), {listItemID});
}

// A contact of an address row, with a picture; returns the contact's ID.
QString AddContact(const QString& entityLocationID, const QString& lastName) {
  Exec(QStringLiteral("INSERT INTO Contacts(EntityLocationID, LastName) VALUES (?, ?)"), {entityLocationID, lastName});
  // The contact's ID is taken as the largest one in the table, which is the row just inserted.
  const QString id = Scalar(QStringLiteral("SELECT MAX(ID) FROM Contacts"));
  // Every contact gets one ContactImages row, so the tests can check that deleting a company
  // removes its contacts' pictures too.
  Exec(QStringLiteral("INSERT INTO ContactImages(ContactID, ImageFile) VALUES (?, ?)"), {id, QByteArray("jpeg")});
  return id;
}

// Runs a single-value query and reads the result as a whole number, as the COUNT queries need.
int Count(const QString& sql, const QVariantList& values = {}) { return Scalar(sql, values).toInt(); }

// Collects the text of the depth-0 rows only, so entries shown under open folders are skipped.
QStringList TopRows(toolkit::ListBox* tree) {
  QStringList rows;
  for (int r = 0; r < tree->ListCount(); ++r)
    if (tree->RowDepth(r) == 0) rows << tree->Cell(r, 0);
  return rows;
}

// Collects the rows right after the folder for as long as they are deeper than depth 0; it stops
// at the next top row, so a closed folder yields an empty list.
QStringList ChildRows(toolkit::ListBox* tree, int folder) {
  QStringList rows;
  for (int r = folder + 1; r < tree->ListCount() && tree->RowDepth(r) > 0; ++r) rows << tree->Cell(r, 0);
  return rows;
}

// The text of the chosen row, or an empty string while no row is chosen.
QString ChosenRow(toolkit::ListBox* tree) { return tree->ListIndex() < 0 ? QString() : tree->Cell(tree->ListIndex(), 0); }

// Opens a folder and clicks one of its entries, as a user does.
void ChooseEntry(winEntity* e, const QString& list, const QString& entry) {
  // A negative row means the folder holds no such entry; the QVERIFY2 failure names the list and
  // entry, and QVERIFY2 returns only from this helper.
  const int row = EntryRowInFolder(e->lbEntities(), list, entry);
  QVERIFY2(row >= 0, qPrintable(list + " / " + entry));
  ClickRow(e->lbEntities(), row, 0);
}

void ChooseFolder(winEntity* e, const QString& list) {
  const int folder = RowWithText(e->lbEntities(), list);
  QVERIFY2(folder >= 0, qPrintable(list));
  // The tree is scrolled to the folder's row first, so that its cell lies within the viewport
  // where the click lands.
  e->lbEntities()->SetScrollPosition(folder);
  // A click on the text, not on the disclosure triangle.
  QTest::mouseClick(e->lbEntities()->viewport(), Qt::LeftButton, {},
                    e->lbEntities()->CellBounds(folder, 0).center() + QPoint(40, 0));
}

void Press(QWidget* imageButton) {
  // An explicit press then release at the same point inside the image button.
  QTest::mousePress(imageButton, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(imageButton, Qt::LeftButton, {}, QPoint(5, 5));
}

QStringList ComboRows(toolkit::ComboBox* box) {
  QStringList out;
  // Every row of the pop-up list in order, so tests can check what a combo box currently offers.
  for (int i = 0; i < box->ListCount(); ++i) out << box->List(i);
  return out;
}

// A file at that path (its folder made), holding its own path.
void PutFile(const QString& path) {
  // The folder is made first, so a file can be put anywhere below the application folder.
  QVERIFY(QDir().mkpath(QFileInfo(path).path()));
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  // Each file holds its own path, so after a move its content tells from which folder it came.
  f.write(path.toUtf8());
}

// A second connection in the middle of a read while it lives: the program's
// connection may still write, but its commit finds the file locked.
class ReadingConnection {
public:
  ReadingConnection() {
    // Opens the same database file the program uses, as a second connection.
    db_.SetDatabaseFile(mod_DB::qelmar->DatabaseFile());
    // Counts as reading only when the connection opens, BEGIN succeeds and the select returns at
    // least one row, so the read holds the file while this object lives.
    if (db_.Connect() && db_.SQLExecute(QStringLiteral("BEGIN")))
      reading_ = !db_.SQLSelect(QStringLiteral("SELECT ID FROM ListItems")).AtEOF();
  }
  // The rollback ends the read when the object is destroyed, so a test keeps the reader in its own
  // block around the one action that must find the file locked.
  ~ReadingConnection() { db_.Rollback(); }
  bool Reading() const { return reading_; }

private:
  toolkit::SQLiteDatabase db_;
  // Stays false when any step of the constructor failed; the tests check it before relying on the
  // lock.
  bool reading_ = false;
};

// The fourteen lists in the order the tree shows them as its top rows.
const QStringList kEditorLists{"Location",         "Category",         "Condition",        "Status",
                               "Manufacturer",     "Merchant",         "Insurer",          "Appraiser",
                               "Service Location", "Maintenance Type", "Warranty Company", "Warranty Type",
                               "Contact Group",    "Document Type"};

}  // namespace

class TestListEditor : public QObject {
  Q_OBJECT
  std::unique_ptr<AppFixture> fixture_;

  // Gives an entry a new name in the list editor, as a user does.
  winEntity* Rename(const QString& list, const QString& from, const QString& to) {
    winEntity* e = Editor();
    ChooseEntry(e, list, from);
    e->tfEntityName()->SetText(to);
    e->SaveRecord();
    return e;
  }

  winEntity* Editor() {
    // Gets the editor, building it when none is open, and makes it the active window so focus goes
    // to its fields and the hasFocus checks can pass.
    winEntity* e = GetListEditorInstance();
    e->activateWindow();
    QApplication::setActiveWindow(e);
    return e;
  }

private Q_SLOTS:
  void init() {
    // Each test starts its own core; a failed start stops the test at once.
    fixture_ = std::make_unique<AppFixture>();
    QVERIFY(fixture_->StartCore());
    OpenWindow();
  }
  void cleanup() { fixture_.reset(); }

  // ---- the window ---------------------------------------------------------------------

  void oneWindowAtItsSize() {
    // The first request builds the editor; the second must hand back the same window.
    winEntity* e = GetListEditorInstance();
    QVERIFY(e->isVisible());
    QCOMPARE(GetListEditorInstance(), e);
    QCOMPARE(e->windowTitle(), QStringLiteral("List Editor"));
    // The editor opens at its minimum size, 612 × 400, and may grow to 800 × 600.
    QCOMPARE(e->size(), QSize(612, 400));
    QCOMPARE(e->minimumSize(), QSize(612, 400));
    QCOMPARE(e->maximumSize(), QSize(800, 600));
    QVERIFY(e->cvAddListItem()->isVisible());
    // While no entry is chosen the delete button, the Contacts button and the line stay hidden,
    // and Save stays disabled.
    QVERIFY(!e->cvDeleteListItem()->isVisible());
    QVERIFY(!e->bbContacts()->isVisible());
    QVERIFY(!e->Line1()->isVisible());
    QVERIFY(!e->ccSaveClose1()->pbSave()->isEnabled());
    QCOMPARE(e->lblWebsite()->Text(), QStringLiteral("Website"));
    QCOMPARE(e->lblPostalCode()->Text(), QStringLiteral("Zip Code"));
    QCOMPARE(e->lblState()->Text(), QStringLiteral("State / Province"));
    QCOMPARE(e->bbContacts()->Caption(), QStringLiteral("Contacts"));
    QCOMPARE(e->ccSaveClose1()->pbSave()->Caption(), QStringLiteral("&Save"));
    QCOMPARE(e->ccSaveClose1()->pbClose()->Caption(), QStringLiteral("Close"));
    QCOMPARE(e->lblEntityName()->Text(), QStringLiteral("kEntityName"));

    // Closed, it is gone: the next request builds a new one, knowing nothing.
    e->EntityLocationID_String = QStringLiteral("7");
    QTest::mouseClick(e->ccSaveClose1()->pbClose(), Qt::LeftButton);
    // OpenListEditorWindow reports an open editor without building one, so after Close it finds
    // none.
    QVERIFY(!OpenListEditorWindow());
    winEntity* again = GetListEditorInstance();
    QVERIFY(again->EntityLocationID_String.isEmpty());
  }

  void resizingKeepsTheLayout() {
    winEntity* e = GetListEditorInstance();
    const QRect field = e->tfEntityName()->geometry();
    e->resize(800, 600);
    // FinishLiveResize lays the controls out for the new size, as the end of a user's live resize
    // would.
    e->FinishLiveResize();
    // The tree stays 180 wide and fills the height down to the bottom bar: 572 rows, ending on the
    // bar's first pixel row at 571.
    QCOMPARE(e->lbEntities()->geometry(), QRect(0, 0, 180, 572));
    QCOMPARE(e->Canvas1()->geometry(), QRect(181, 0, 7, 572));
    // The bottom bar spans the full width and sits 28 high at y 571.
    QCOMPARE(e->cvBottomBar()->geometry(), QRect(0, 571, 800, 28));
    // The add button sits 6 in from the left and 4 below the bar's top edge, 571 + 4 = 575.
    QCOMPARE(e->cvAddListItem()->mapTo(e->Content(), QPoint(0, 0)), QPoint(6, 575));
    // Save and Close keep to the bottom right and Contacts to the left of the form, both at y 537
    // above the bar.
    QCOMPARE(e->ccSaveClose1()->geometry().topLeft(), QPoint(573, 537));
    QCOMPARE(e->bbContacts()->geometry().topLeft(), QPoint(197, 537));
    QCOMPARE(e->tfEntityName()->geometry(), field);
    // The line runs down the tree's right edge, x 180, to the top of the bottom bar.
    QCOMPARE(e->Line1()->X2(), 180);
    QCOMPARE(e->Line1()->Y2(), 571);
    // Never smaller than at the start, never larger than 800 x 600.
    e->resize(300, 200);
    // A request below the minimum is held at 612 × 400.
    QCOMPARE(e->size(), QSize(612, 400));
    e->resize(2000, 2000);
    QCOMPARE(e->size(), QSize(800, 600));
  }

  void tabVisitsTheFieldsInOrder() {
    winEntity* e = Editor();
    // In the entity mode the address block is shown, so all twelve fields take part in the tab
    // order.
    e->EditEntity(QStringLiteral("Merchant"), QStringLiteral("Parent"), winEntity::EditMode_Entity,
                  QStringLiteral("menu"));
    QWidget* w = e->tfEntityName();
    QStringList order;
    for (int i = 0; i < 12; ++i) {
      order << w->objectName();
      // Steps along the focus chain, skipping every widget that is not a text field, so only the
      // fields' own order is compared.
      w = w->nextInFocusChain();
      while (!qobject_cast<toolkit::TextField*>(w)) w = w->nextInFocusChain();
    }
    QCOMPARE(order, (QStringList{"tfEntityName", "tfAddress1", "tfAddress2", "tfCity", "tfStateProvince",
                                 "tfPostalCode", "tfPhone_1", "tfExtension", "tfPhone_2", "tfFax", "tfWebsite",
                                 "tfEmail"}));
  }

  // ---- the tree ------------------------------------------------------------------------

  void treeShowsTheListsClosed() {
    // An entry with blanks on both sides, to show that the tree trims what it displays.
    AddEntry(QStringLiteral("Category"), QStringLiteral("  Garden tools "));
    winEntity* e = GetListEditorInstance();
    toolkit::ListBox* tree = e->lbEntities();
    QCOMPARE(TopRows(tree), kEditorLists);
    // All folders closed: the tree holds exactly one row per list.
    QCOMPARE(tree->ListCount(), kEditorLists.size());
    for (int r = 0; r < tree->ListCount(); ++r) {
      QVERIFY(tree->CellBold(r, 0));
      QVERIFY(tree->RowIsFolder(r));
      QVERIFY(!tree->Expanded(r));
      // Each top row's tag is "Parent", the marker that tells folders from entries.
      QCOMPARE(tree->RowTag(r).toString(), QStringLiteral("Parent"));
    }
    QCOMPARE(tree->ColumnCount(), 1);
    QCOMPARE(tree->ListIndex(), -1);

    const int location = RowWithText(tree, QStringLiteral("Location"));
    tree->SetExpanded(location, true);
    const QStringList kitchenFirst = ChildRows(tree, location);
    // The Location list starts with eight entries from the fixture's data, Kitchen first.
    QCOMPARE(kitchenFirst.size(), 8);
    QCOMPARE(kitchenFirst.first(), QStringLiteral("Kitchen"));
    // Entries are shown trimmed; a list without entries opens empty.
    const int category = RowWithText(tree, QStringLiteral("Category"));
    tree->SetExpanded(category, true);
    QVERIFY(ChildRows(tree, category).contains(QStringLiteral("Garden tools")));
    const int insurer = RowWithText(tree, QStringLiteral("Insurer"));
    tree->SetExpanded(insurer, true);
    // Insurer has no entries, so its open folder adds no rows.
    QVERIFY(ChildRows(tree, insurer).isEmpty());
    // Closing a folder takes its entries away.
    tree->SetExpanded(location, false);
    // With Location closed, the 14 top rows remain plus the four entries still shown under
    // Category; the open Insurer adds none.
    QCOMPARE(tree->ListCount(), kEditorLists.size() + 4);
  }

  // Names are kept whole: a separator inside a name never splits it.
  void entriesWithSeparatorsStayWhole() {
    // The name holds both a semicolon and a comma.
    AddEntry(QStringLiteral("Status"), QStringLiteral("On loan; to Bob, Ann"));
    winEntity* e = GetListEditorInstance();
    toolkit::ListBox* tree = e->lbEntities();
    const int status = RowWithText(tree, QStringLiteral("Status"));
    tree->SetExpanded(status, true);
    QCOMPARE(ChildRows(tree, status).last(), QStringLiteral("On loan; to Bob, Ann"));
    // Manufacturer's folder is closed, so it shows no entries at all.
    QCOMPARE(ChildRows(tree, RowWithText(tree, QStringLiteral("Manufacturer"))), QStringList());
  }

  void doubleClickTogglesOnce() {
    winEntity* e = GetListEditorInstance();
    toolkit::ListBox* tree = e->lbEntities();
    const int condition = RowWithText(tree, QStringLiteral("Condition"));
    const QPoint onText = tree->CellBounds(condition, 0).center() + QPoint(40, 0);
    // A single click first, then one double-click: the folder must end open, toggled once rather
    // than twice.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, onText);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, onText);
    QVERIFY(tree->Expanded(condition));
    // Condition's three entries from the fixture's data, in their stored order.
    QCOMPARE(ChildRows(tree, condition), (QStringList{"New", "Used", "Reconditioned"}));
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, onText);
    QVERIFY(!tree->Expanded(condition));
    // On an entry nothing opens or closes.
    tree->SetExpanded(condition, true);
    ClickRow(tree, condition + 1, 0);
    const int rows = tree->ListCount();
    // A double-click on an entry row must neither add nor remove rows.
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, tree->CellBounds(condition + 1, 0).center());
    QCOMPARE(tree->ListCount(), rows);
  }

  // Choosing a folder opens the list for a new entry in its list's mode.
  void choosingAFolder_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("address");
    // Page "2" goes with the plain lists, which have no address block, and page "0" with the
    // company lists, which show it.
    QTest::newRow("location") << "Location" << "2" << false;
    QTest::newRow("manufacturer") << "Manufacturer" << "0" << true;
    QTest::newRow("maintenance type") << "Maintenance Type" << "2" << false;
    QTest::newRow("warranty company") << "Warranty Company" << "0" << true;
    QTest::newRow("document type") << "Document Type" << "2" << false;
  }
  void choosingAFolder() {
    QFETCH(QString, list);
    QFETCH(QString, page);
    QFETCH(bool, address);
    winEntity* e = Editor();
    // Text left in an address field must be cleared by choosing a folder.
    e->tfAddress1()->SetText(QStringLiteral("left over"));
    ChooseFolder(e, list);
    // The chosen folder becomes the list a Save would add to.
    QCOMPARE(e->ParentNode_String, list);
    QCOMPARE(e->PanelPage_String, page);
    QVERIFY(e->ListItemID_String.isEmpty());
    QVERIFY(e->EntityName_String.isEmpty());
    QVERIFY(e->tfEntityName()->Text().isEmpty());
    // The name field receives the focus, ready for typing the new entry.
    QVERIFY(e->tfEntityName()->hasFocus());
    QVERIFY(e->tfAddress1()->Text().isEmpty());
    // The name label takes the list's name, e.g. "Location Name".
    QCOMPARE(e->lblEntityName()->Text(), list + QStringLiteral(" Name"));
    // The address fields and their labels follow the list's mode.
    for (QWidget* w : e->AddressFields()) QCOMPARE(w->isVisible(), address);
    for (QWidget* w : e->AddressLabels()) QCOMPARE(w->isVisible(), address);
    QVERIFY(!e->bbContacts()->isVisible());
    QVERIFY(!e->cvDeleteListItem()->isVisible());
    // Save is enabled once a folder is chosen.
    QVERIFY(e->ccSaveClose1()->pbSave()->isEnabled());
  }

  void choosingAnEntry() {
    winEntity* e = Editor();
    ChooseEntry(e, QStringLiteral("Location"), QStringLiteral("Kitchen"));
    // The chosen entry's ID is the one its ListItems row holds.
    QCOMPARE(e->ListItemID_String,
             Scalar(QStringLiteral("SELECT ID FROM ListItems WHERE ListName = 'Location' AND ListItem = 'Kitchen'")));
    QCOMPARE(e->ParentNode_String, QStringLiteral("Location"));
    QCOMPARE(e->EntityType_String, QStringLiteral("Location"));
    QCOMPARE(e->EntityName_String, QStringLiteral("Kitchen"));
    QCOMPARE(e->tfEntityName()->Text(), QStringLiteral("Kitchen"));
    QCOMPARE(e->lblEntityName()->Text(), QStringLiteral("Location Name"));
    // Location is a plain list, so the entry opens on page "2" without the address block.
    QCOMPARE(e->PanelPage_String, QStringLiteral("2"));
    QVERIFY(!e->tfAddress1()->isVisible());
    // Only a chosen entry can be deleted, so the delete button shows now.
    QVERIFY(e->cvDeleteListItem()->isVisible());
    QVERIFY(!e->bbContacts()->isVisible());
    // Choosing the folder again hides the delete button.
    ChooseFolder(e, QStringLiteral("Location"));
    QVERIFY(!e->cvDeleteListItem()->isVisible());
    QVERIFY(e->ListItemID_String.isEmpty());
  }

  // A company in two lists opens as the entry of the folder it was chosen
  // in, with that entry's address.
  void companyInTwoListsOpensAsChosen() {
    // The same company name with a quote in it, in two lists, each with its own city.
    AddEntry(QStringLiteral("Manufacturer"), QStringLiteral("Acme \"Tools\""), QStringLiteral("Ōsaka"));
    const QString merchant = AddEntry(QStringLiteral("Merchant"), QStringLiteral("Acme \"Tools\""), QStringLiteral("Leeds"));
    winEntity* e = Editor();
    ChooseEntry(e, QStringLiteral("Merchant"), QStringLiteral("Acme \"Tools\""));
    // The ID is the Merchant row's own, not that of the Manufacturer entry with the same name.
    QCOMPARE(e->ListItemID_String, merchant);
    QCOMPARE(e->ParentNode_String, QStringLiteral("Merchant"));
    QCOMPARE(e->tfCity()->Text(), QStringLiteral("Leeds"));
    QCOMPARE(e->tfAddress1()->Text(), QStringLiteral("1 Leeds Road"));
    QCOMPARE(e->EntityLocationID_String, AddressIdOf(merchant));
    // Contacts shows only for an entry that has an address row.
    QVERIFY(e->bbContacts()->isVisible());
    QVERIFY(e->tfCity()->isVisible());
    QCOMPARE(e->lblEntityName()->Text(), QStringLiteral("Merchant Name"));
    // Screenshots are taken only when the screenshot environment variable is set.
    if (!qEnvironmentVariableIsEmpty("STASHWISE_SHOTS")) {
      gShowHelpTags = true;
      testsupport::SaveScreen(e, "lists-editor-company");
    }

    // An entry without an address row: the fields stay empty, no Contacts.
    AddEntry(QStringLiteral("Merchant"), QStringLiteral("Bare Shop"));
    // An entry added to the database while the editor is open appears in the tree only after
    // RefreshEntityList.
    e->RefreshEntityList();
    ChooseEntry(e, QStringLiteral("Merchant"), QStringLiteral("Bare Shop"));
    QVERIFY(e->tfCity()->Text().isEmpty());
    QVERIFY(!e->bbContacts()->isVisible());
    // With no address row there is no address ID either, which is what keeps Contacts hidden.
    QVERIFY(e->EntityLocationID_String.isEmpty());
  }

  void contactsButtonOpensTheContactsWindow() {
    const QString id = AddEntry(QStringLiteral("Insurer"), QStringLiteral("Safe & Sound"), QStringLiteral("York"));
    // One contact on the insurer's address row.
    AddContact(AddressIdOf(id), QStringLiteral("Okafor"));
    winEntity* e = Editor();
    ChooseEntry(e, QStringLiteral("Insurer"), QStringLiteral("Safe & Sound"));
    // No contacts window is open before the button is clicked.
    QVERIFY(!OpenEntityContactInfoWindow());
    QTest::mouseClick(e->bbContacts(), Qt::LeftButton);
    // The contacts window is up, listing the entity's contact.
    winEntityContactInfo* contacts = OpenEntityContactInfoWindow();
    QVERIFY(contacts && contacts->isVisible());
    QCOMPARE(contacts->lbEntityContacts()->ListCount(), 1);
    // The contacts list writes the contact's name with a leading blank.
    QCOMPARE(contacts->lbEntityContacts()->Cell(0, 0), QStringLiteral(" Okafor"));
    contacts->close();
    // What the contacts window reads through the getter.
    QCOMPARE(GetListEditorInstance()->EntityLocationID_String, AddressIdOf(id));
    gShowHelpTags = true;
    QTest::mouseMove(e->bbContacts(), QPoint(3, 3));
    // The enter handler is called directly after the move, to set the tooltip for the current
    // help-tags setting.
    e->bbContacts_MouseEnter(e->bbContacts());
    QCOMPARE(e->bbContacts()->toolTip(), QStringLiteral("View contact information."));
    gShowHelpTags = false;
    e->bbContacts_MouseEnter(e->bbContacts());
    // With help tags off, entering the button leaves it with no tooltip.
    QVERIFY(e->bbContacts()->toolTip().isEmpty());
  }

  // ---- opening the editor from elsewhere -----------------------------------------------------

  void editEntityFromOtherWindows_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("name");    // the name field afterwards
    QTest::addColumn<QString>("chosen");  // the chosen row
    QTest::addColumn<bool>("stored");     // an entry is chosen for editing
    QTest::newRow("list") << "Location" << "Parent" << 2 << "" << "Location" << false;
    // The list name matches in any letter case and comes back as the tree spells it.
    QTest::newRow("any case") << "lOCATION" << "parent" << 2 << "" << "Location" << false;
    QTest::newRow("entry") << "Location" << "Garage" << 2 << "Garage" << "Garage" << true;
    // An entry matches in any letter case too; the name field then takes the tree's spelling.
    QTest::newRow("entry in another case") << "Location" << "gARAGE" << 2 << "Garage" << "Garage" << true;
    // An entry the list does not hold fills the name field but chooses no row and stores no ID, so
    // a Save would add it.
    QTest::newRow("entry not in the list") << "Location" << "Shed" << 2 << "Shed" << "" << false;
    // Furniture is a Category entry, so looked up in Location it is treated like any unknown name.
    QTest::newRow("entry of another list") << "Location" << "Furniture" << 2 << "Furniture" << "" << false;
    // A list missing from the tree chooses nothing.
    QTest::newRow("list not in the tree") << "Misc" << "Parent" << 0 << "" << "" << false;
  }
  void editEntityFromOtherWindows() {
    QFETCH(QString, list);
    QFETCH(QString, entry);
    QFETCH(int, mode);
    QFETCH(QString, name);
    QFETCH(QString, chosen);
    QFETCH(bool, stored);
    winEntity* e = Editor();
    // An entry chosen before must not stay the one a Save would rename.
    ChooseEntry(e, QStringLiteral("Category"), QStringLiteral("Appliances"));
    // Deselecting and clearing the name leave the earlier choice's ID as the only trace, so a
    // not-found entry shows whether EditEntity drops it.
    e->lbEntities()->SetListIndex(-1);
    e->tfEntityName()->SetText(QString());
    e->EditEntity(list, entry, mode, QStringLiteral("menu"));
    QCOMPARE(e->tfEntityName()->Text(), name);
    QCOMPARE(ChosenRow(e->lbEntities()), chosen);
    QCOMPARE(!e->ListItemID_String.isEmpty(), stored);
    // The list as the tree names it; the label as the caller wrote it.
    QVERIFY(EqualsIgnoringCase(e->ParentNode_String, list));
    // A label made from "lOCATION" therefore reads "lOCATION Name".
    QCOMPARE(e->lblEntityName()->Text(), list + QStringLiteral(" Name"));
    QVERIFY(e->ccSaveClose1()->pbSave()->isEnabled());
    QVERIFY(e->tfEntityName()->hasFocus());
    // When no entry is stored, the stored name is empty too.
    if (!stored) QVERIFY(e->EntityName_String.isEmpty());
  }

  // Mode 0 shows the address block, 2 hides it, 1 hides it and keeps the
  // page marker of the call before.
  void modesArrangeTheForm() {
    winEntity* e = Editor();
    e->EditEntity(QStringLiteral("Merchant"), QStringLiteral("Parent"), 0, QStringLiteral("menu"));
    QCOMPARE(e->PanelPage_String, QStringLiteral("0"));
    QVERIFY(e->tfWebsite()->isVisible());
    // A list not in the tree, in mode 1: the page stays "0" from the call before while the address
    // block is hidden.
    e->EditEntity(QStringLiteral("Heir"), QStringLiteral("Parent"), 1, QStringLiteral("menu"));
    QCOMPARE(e->PanelPage_String, QStringLiteral("0"));
    QVERIFY(!e->tfWebsite()->isVisible());
    QVERIFY(!e->lblWebsite()->isVisible());
    e->EditEntity(QStringLiteral("Service Location"), QStringLiteral("Parent"), 2, QStringLiteral("menu"));
    // Mode 2 writes page "2" again.
    QCOMPARE(e->PanelPage_String, QStringLiteral("2"));
    QVERIFY(!e->tfWebsite()->isVisible());
  }

  // ---- adding ---------------------------------------------------------------------------------

  void addButtonOpensTheListForANewEntry_data() {
    QTest::addColumn<QString>("list");
    // An empty page marks a list for which the add button changes nothing.
    QTest::addColumn<QString>("page");  // "" when the button does nothing
    QTest::newRow("location") << "Location" << "2";
    QTest::newRow("merchant") << "Merchant" << "0";
    // The add button opens Maintenance Type on page "0", though choosing its folder gives page
    // "2".
    QTest::newRow("maintenance type") << "Maintenance Type" << "0";
    QTest::newRow("warranty type") << "Warranty Type" << "";
  }
  void addButtonOpensTheListForANewEntry() {
    QFETCH(QString, list);
    QFETCH(QString, page);
    winEntity* e = Editor();
    // Location is tested from a chosen entry, every other list from its chosen folder.
    const QString entry = list == QStringLiteral("Location") ? QStringLiteral("Attic") : QString();
    if (entry.isEmpty()) {
      ChooseFolder(e, list);
    } else {
      ChooseEntry(e, list, entry);
    }
    const QString pageBefore = e->PanelPage_String;
    // Text typed beforehand shows whether the button clears the form.
    e->tfEntityName()->SetText(QStringLiteral("typed"));
    Press(e->cvAddListItem());
    if (page.isEmpty()) {
      // For Warranty Type the button leaves the typed text and the page as they were.
      QCOMPARE(e->tfEntityName()->Text(), QStringLiteral("typed"));
      QCOMPARE(e->PanelPage_String, pageBefore);
      return;
    }
    QCOMPARE(e->PanelPage_String, page);
    QCOMPARE(ChosenRow(e->lbEntities()), list);
    // The list's folder is chosen and open after the button.
    QVERIFY(e->lbEntities()->Expanded(e->lbEntities()->ListIndex()));
    QVERIFY(e->tfEntityName()->Text().isEmpty());
    QVERIFY(e->ListItemID_String.isEmpty());
    // The address field shows only on page "0".
    QCOMPARE(e->tfAddress1()->isVisible(), page == QStringLiteral("0"));
  }

  // ---- deleting -------------------------------------------------------------------------------

  void deleteRefusedWhileInUse_data() {
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("message");
    // The refusal says "There is 1 record" for one item and "There are N records" for more, always
    // ending in a line break.
    QTest::newRow("one") << 1 << "There is 1 record with Kitchen in the Location field.\n";
    QTest::newRow("three") << 3 << "There are 3 records with Kitchen in the Location field.\n";
  }
  void deleteRefusedWhileInUse() {
    QFETCH(int, items);
    QFETCH(QString, message);
    // Each item holds Kitchen in its Location field, so the entry is in use.
    for (int i = 0; i < items; ++i) AddItem(QStringLiteral("Pan"), {{"Location", "Kitchen"}});
    winEntity* e = Editor();
    ChooseEntry(e, QStringLiteral("Location"), QStringLiteral("Kitchen"));
    Press(e->cvDeleteListItem());
    const auto& shown = fixture_->Dialogs.Shown();
    // The confirmation, then the refusal; no third message follows.
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0].Title, QStringLiteral("Confirm Delete"));
    QCOMPARE(shown[0].Text, QStringLiteral("Are you sure you want to delete the selected Location?"));
    QCOMPARE(shown[1].Text, message);
    QCOMPARE(shown[1].Explanation, QStringLiteral("Delete denied."));
    QCOMPARE(shown[1].IconKind, toolkit::MessageDialog::Icon::Caution);
    QCOMPARE(shown[1].Buttons, QStringList{"OK"});
    // The refused delete keeps the entry's row.
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM ListItems WHERE ListItem = 'Kitchen'")), 1);
    // The editor stays on the entry after the refusal.
    QCOMPARE(ChosenRow(e->lbEntities()), QStringLiteral("Kitchen"));
  }

  // An entry whose name holds a quote is counted too.
  void quotedNameIsCounted() {
    AddEntry(QStringLiteral("Manufacturer"), QStringLiteral("O'Brien"));
    // An item uses the quoted name, so the in-use count must find the quote.
    AddItem(QStringLiteral("Drill"), {{"Manufacturer", "O'Brien"}});
    winEntity* e = Editor();
    ChooseEntry(e, QStringLiteral("Manufacturer"), QStringLiteral("O'Brien"));
    Press(e->cvDeleteListItem());
    QCOMPARE(fixture_->Dialogs.MessageTexts().last(),
             QStringLiteral("There is 1 record with O'Brien in the Manufacturer field.\n"));
    // The count uses a bound value, so the quote needs no escaping.
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM ListItems WHERE ListItem = ?"), {"O'Brien"}), 1);
  }

  void cancelChangesNothing() {
    winEntity* e = Editor();
    ChooseEntry(e, QStringLiteral("Status"), QStringLiteral("In storage"));
    // Scripted before the press: the answer is for the confirmation.
    fixture_->Dialogs.AnswerButton(Button::Cancel);
    Press(e->cvDeleteListItem());
    // Cancel ends it at the confirmation; no count or report follows.
    QCOMPARE(fixture_->Dialogs.Shown().size(), 1);
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM ListItems WHERE ListItem = 'In storage'")), 1);
    // The entry stays stored in the form as well as in the tree.
    QCOMPARE(e->EntityName_String, QStringLiteral("In storage"));
    QCOMPARE(ChosenRow(e->lbEntities()), QStringLiteral("In storage"));
  }

  // A company goes with its address row and that address's contacts and
  // their pictures; the main window's pick list no longer offers it.
  void deletingACompanyTakesItsContacts() {
    const QString id = AddEntry(QStringLiteral("Merchant"), QStringLiteral("Bäckerei Müller"), QStringLiteral("Köln"));
    const QString address = AddressIdOf(id);
    QStringList contacts;
    // Three contacts on the company's address row, each with a picture.
    for (const char* name : {"Ann", "Ben", "Cai"}) contacts << AddContact(address, QString::fromLatin1(name));
    // A contact without a company, whose picture must survive.
    const QString personal = AddContact(QString(), QStringLiteral("Self"));
    qelmar_Window* w = GetMainWindowInstance();
    // Fills the main window's merchant pick list, so the test can see the delete take the company
    // out of it.
    w->LoadMerchant_PM();
    QVERIFY(ComboRows(w->cbx_ItemMerchant()).contains(QStringLiteral("Bäckerei Müller")));

    winEntity* e = Editor();
    ChooseEntry(e, QStringLiteral("Merchant"), QStringLiteral("Bäckerei Müller"));
    Press(e->cvDeleteListItem());

    // No item uses the company, so nothing refuses the delete after the confirmation.
    QCOMPARE(fixture_->Dialogs.Shown().size(), 1);  // the confirmation only
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM ListItems WHERE ID = ?"), {id}), 0);
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM EntityLocation WHERE ListItemID = ?"), {id}), 0);
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM Contacts WHERE EntityLocationID = ?"), {address}), 0);
    for (const QString& c : contacts)
      QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM ContactImages WHERE ContactID = ?"), {c}), 0);
    // The company's contacts' pictures are gone, the personal contact's picture stays.
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM ContactImages WHERE ContactID = ?"), {personal}), 1);
    // Only the personal contact is left in the table.
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM Contacts")), 1);
    // The delete closes its transaction.
    QVERIFY(!mod_DB::qelmar->InTransaction());
    // The pick list is refilled by the delete without the test asking for it.
    QVERIFY(!ComboRows(w->cbx_ItemMerchant()).contains(QStringLiteral("Bäckerei Müller")));

    // The editor is back on the list, ready for a new entry.
    QCOMPARE(ChosenRow(e->lbEntities()), QStringLiteral("Merchant"));
    QVERIFY(e->tfEntityName()->Text().isEmpty());
    QVERIFY(e->ListItemID_String.isEmpty());
    QVERIFY(e->EntityName_String.isEmpty());
    QVERIFY(!e->cvDeleteListItem()->isVisible());
    // The Merchant folder holds no entries once its only one is gone.
    QVERIFY(ChildRows(e->lbEntities(), e->lbEntities()->ListIndex()).isEmpty());
  }

  // A plain entry without an address row leaves personal contacts alone.
  void deletingAPlainEntry() {
    const QString personal = AddContact(QString(), QStringLiteral("Self"));
    // Every contact is given an empty string as its EntityLocationID, so a delete of an entry
    // without an address row must still leave these contacts.
    Exec(QStringLiteral("UPDATE Contacts SET EntityLocationID = ''"));
    winEntity* e = Editor();
    ChooseEntry(e, QStringLiteral("Condition"), QStringLiteral("Used"));
    Press(e->cvDeleteListItem());
    // Only Used is removed; the other two keep their order.
    QCOMPARE(Column(QStringLiteral("SELECT ListItem FROM ListItems WHERE ListName = 'Condition'")),
             (QStringList{"New", "Reconditioned"}));
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM ContactImages WHERE ContactID = ?"), {personal}), 1);
    // The condition pick list is refilled, still ending with its create row.
    QCOMPARE(ComboRows(GetMainWindowInstance()->cbx_ItemCondition()),
             (QStringList{"New", "Reconditioned", "<Create Condition>"}));
  }

  // Any statement that fails is reported in three lines and the whole
  // delete rolled back; the editor shows the list again all the same.
  void failedDeleteIsRolledBack_data() {
    // An empty trigger means no trigger at all: a second connection's read makes the commit fail
    // instead.
    QTest::addColumn<QString>("trigger");  // "" for a commit that finds the file locked
    QTest::addColumn<QString>("error");
    // A trigger on ContactImages stops the delete at the contact pictures.
    QTest::newRow("contact pictures") << "BEFORE DELETE ON ContactImages" << "locked";
    // A trigger on ListItems stops it at the entry itself.
    QTest::newRow("the entry") << "BEFORE DELETE ON ListItems" << "locked";
    QTest::newRow("the commit") << "" << "database is locked";
  }
  void failedDeleteIsRolledBack() {
    QFETCH(QString, trigger);
    QFETCH(QString, error);
    const QString id = AddEntry(QStringLiteral("Appraiser"), QStringLiteral("Vale"), QStringLiteral("Bath"));
    AddContact(AddressIdOf(id), QStringLiteral("Dee"));
    if (!trigger.isEmpty())
      Exec(QStringLiteral("CREATE TRIGGER refuse %1 BEGIN SELECT RAISE(ABORT, 'locked'); END").arg(trigger));
    qelmar_Window* w = GetMainWindowInstance();
    // Fills the appraiser pick list, so the test can check that it still offers the entry
    // afterwards.
    w->LoadAppraiser_PM();
    winEntity* e = Editor();
    ChooseEntry(e, QStringLiteral("Appraiser"), QStringLiteral("Vale"));
    {
      // The reader lives only inside this block, so its read ends right after the press.
      std::optional<ReadingConnection> reader;
      // The reader is made only for the commit case, and the test stops unless it really holds a
      // read.
      if (trigger.isEmpty()) QVERIFY(reader.emplace().Reading());
      Press(e->cvDeleteListItem());
    }
    const QStringList texts = fixture_->Dialogs.MessageTexts();
    // The confirmation, then the one failure report.
    QCOMPARE(texts.size(), 2);
    // The report's lines are the error code, the error message, and the closing sentence.
    QVERIFY2(texts[1].startsWith(QStringLiteral("qelmar.ErrorCode = ")), qPrintable(texts[1]));
    QVERIFY2(texts[1].contains(QStringLiteral("\nqelmar.ErrorMessage = ") + error + QLatin1Char('\n')),
             qPrintable(texts[1]));
    // The pick list still offers what is still stored.
    QVERIFY(ComboRows(w->cbx_AppraisalCompany()).contains(QStringLiteral("Vale")));
    QVERIFY(texts[1].endsWith(QStringLiteral("\nCould not delete record.")));
    QVERIFY(!mod_DB::qelmar->InTransaction());
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM ListItems WHERE ID = ?"), {id}), 1);
    // The address row, the contact and its picture that the test added all remain.
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM EntityLocation")), 1);
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM Contacts")), 1);
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM ContactImages")), 1);
    // The editor goes back to the folder even though the delete failed.
    QCOMPARE(ChosenRow(e->lbEntities()), QStringLiteral("Appraiser"));
    QVERIFY(e->ListItemID_String.isEmpty());
  }

  // A count that cannot be made refuses the delete.
  void failedCountRefusesTheDelete() {
    winEntity* e = Editor();
    ChooseEntry(e, QStringLiteral("Document Type"), QStringLiteral("Receipt"));
    // With the Documents table renamed away, the in-use count has no table to count in.
    Exec(QStringLiteral("ALTER TABLE Documents RENAME TO DocumentsAway"));
    Press(e->cvDeleteListItem());
    // Restored right after the press, so the checks and the teardown find the table again.
    Exec(QStringLiteral("ALTER TABLE DocumentsAway RENAME TO Documents"));
    // The confirmation, then the error report for the count.
    QCOMPARE(fixture_->Dialogs.MessageTexts().size(), 2);
    QVERIFY(fixture_->Dialogs.MessageTexts().last().endsWith(QStringLiteral("Could not delete record.")));
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM ListItems WHERE ListItem = 'Receipt'")), 1);
  }

  // ---- the form ---------------------------------------------------------------------------------

  // Entering a field paints it in the focus colour, leaving it white again;
  // Save follows the name only when the name field is left.
  void formFocusAndSave() {
    // A focus colour distinct from white, so entering and leaving fields can be told apart.
    gFocusColor = QColor(255, 240, 180);
    winEntity* e = Editor();
    e->EditEntity(QStringLiteral("Merchant"), QStringLiteral("Parent"), 0, QStringLiteral("menu"));
    // The name field and the address fields are checked alike.
    const QList<toolkit::TextField*> fields = QList<toolkit::TextField*>{e->tfEntityName()} + e->AddressFields();
    for (toolkit::TextField* field : fields) {
      field->setFocus();
      // A field takes the focus colour when it gains focus.
      QCOMPARE(field->BackColor(), gFocusColor);
      e->lbEntities()->setFocus();
      // Moving focus to the tree turns the field white again.
      QCOMPARE(field->BackColor(), QColor(255, 255, 255));
    }
    // Blanks only: Save goes when the name field is left.
    e->ClearEntityFields();
    QVERIFY(!e->ccSaveClose1()->pbSave()->isEnabled());
    QTest::keyClicks(e->tfEntityName(), QStringLiteral("   "));
    // Typing blanks does not turn Save on, even while the field is being left.
    QVERIFY(!e->ccSaveClose1()->pbSave()->isEnabled());
    e->tfCity()->setFocus();
    QVERIFY(!e->ccSaveClose1()->pbSave()->isEnabled());
    e->tfEntityName()->setFocus();
    QTest::keyClicks(e->tfEntityName(), QStringLiteral("x"));
    // Typing a letter alone does not enable Save; only leaving the field can.
    QVERIFY(!e->ccSaveClose1()->pbSave()->isEnabled());  // typing alone changes nothing
    e->tfCity()->setFocus();
    // Leaving the name field with non-blank text enables Save.
    QVERIFY(e->ccSaveClose1()->pbSave()->isEnabled());
  }

  void closeDropsUnsavedText() {
    winEntity* e = Editor();
    e->EditEntity(QStringLiteral("Location"), QStringLiteral("Parent"), 2, QStringLiteral("menu"));
    e->tfEntityName()->SetText(QStringLiteral("Shed"));
    // Escape closes the editor; the typed name is never saved and no question is asked.
    QTest::keyClick(e, Qt::Key_Escape);
    QVERIFY(!OpenListEditorWindow());
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM ListItems WHERE ListItem = 'Shed'")), 0);
    QVERIFY(fixture_->Dialogs.Shown().isEmpty());
  }

  // ---- saving a new entry ---------------------------------------------------------------------

  void newCompanyGetsOneAddressRow() {
    winEntity* e = Editor();
    e->EditEntity(QStringLiteral("Merchant"), QStringLiteral("Parent"), 0, QStringLiteral("menu"));
    // The name keeps its inner comma and loses the blanks around it when stored.
    e->tfEntityName()->SetText(QStringLiteral("  Acme, Tools "));
    e->tfCity()->SetText(QStringLiteral(" Zürich "));
    // The website is stored in the address row along with the city.
    e->tfWebsite()->SetText(QStringLiteral("acme.example"));
    QTest::mouseClick(e->ccSaveClose1()->pbSave(), Qt::LeftButton);

    // A new entry saves without any message.
    QVERIFY(fixture_->Dialogs.Shown().isEmpty());
    QVERIFY(!mod_DB::qelmar->InTransaction());
    const QString id =
        Scalar(QStringLiteral("SELECT ID FROM ListItems WHERE ListName = 'Merchant' AND ListItem = 'Acme, Tools'"));
    QVERIFY(!id.isEmpty());
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM EntityLocation")), 1);
    // In SQLite, || with a NULL gives NULL, so this value proves every column is filled; the empty
    // Address1 is stored as an empty string, and the city is trimmed.
    QCOMPARE(Scalar(QStringLiteral("SELECT ListItemID || '|' || City || '|' || WebSite || '|' || Address1 FROM "
                                   "EntityLocation")),
             id + QStringLiteral("|Zürich|acme.example|"));
    // The main window's merchant pick list takes the new company.
    QVERIFY(ComboRows(GetMainWindowInstance()->cbx_ItemMerchant()).contains(QStringLiteral("Acme, Tools")));
    QVERIFY(!ExistingMaintenanceWindow());  // a reload opens no record window
    // Back on the list, empty, ready for the next new entry.
    QCOMPARE(ChosenRow(e->lbEntities()), QStringLiteral("Merchant"));
    QVERIFY(e->tfEntityName()->Text().isEmpty());
    QVERIFY(e->ListItemID_String.isEmpty());
    QVERIFY(e->EntityName_String.isEmpty());
    // The new entry shows under the chosen Merchant folder.
    QVERIFY(ChildRows(e->lbEntities(), e->lbEntities()->ListIndex()).contains(QStringLiteral("Acme, Tools")));
    // The next save adds another entry.
    e->tfEntityName()->SetText(QStringLiteral("Acme"));
    e->SaveRecord();
    // A second save after the first makes a second address row, so it adds an entry rather than
    // updating the first.
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM EntityLocation")), 2);
  }

  // A new category gets its two folders; other plain lists get none, and a
  // name of blanks makes none.
  void newPlainEntryFolders_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("folders");
    QTest::newRow("category") << "Category" << "Garden" << "Garden" << true;
    QTest::newRow("category with quote") << "Category" << "Kid's toys" << "Kid's toys" << true;
    // Blanks are trimmed to an empty name, which makes no folders.
    QTest::newRow("category of blanks") << "Category" << "   " << "" << false;
    // A lone comma, once trimmed, is a name like any other and gets its folders.
    QTest::newRow("category of a comma") << "Category" << " , " << "," << true;
    // Status is a plain list too, but only categories get folders.
    QTest::newRow("status") << "Status" << "Garden" << "Garden" << false;
  }
  void newPlainEntryFolders() {
    QFETCH(QString, list);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(bool, folders);
    winEntity* e = Editor();
    e->EditEntity(list, QStringLiteral("Parent"), 2, QStringLiteral("menu"));
    e->tfEntityName()->SetText(typed);
    e->SaveRecord();
    QVERIFY(fixture_->Dialogs.Shown().isEmpty());
    // The last entry of the list holds the stored, trimmed name.
    QCOMPARE(Column(QStringLiteral("SELECT ListItem FROM ListItems WHERE ListName = ?"), {list}).last(), stored);
    // A plain list adds no address row.
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM EntityLocation")), 0);
    const QString app = fixture_->Home.AppFolder();
    // A Pictures folder named Garden exists only when a category called Garden was made.
    QCOMPARE(QDir(app + QStringLiteral("/Pictures/Garden")).exists(), folders && stored == QStringLiteral("Garden"));
    // A Documents folder of the stored name exists exactly when folders are expected.
    QCOMPARE(QDir(app + QStringLiteral("/Documents/") + stored).exists() && !stored.isEmpty(), folders);
    QCOMPARE(QDir(app + QStringLiteral("/Pictures")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(),
             folders ? 2 : 1);  // "Contacts" is always there
  }

  void existingCategoryFolderIsKept() {
    // A Garden folder exists already, holding a file.
    const QString folder = fixture_->Home.AppFolder() + QStringLiteral("/Pictures/Garden");
    QVERIFY(QDir().mkpath(folder));
    QFile keep(folder + QStringLiteral("/rose.jpg"));
    QVERIFY(keep.open(QIODevice::WriteOnly));
    keep.close();
    winEntity* e = Editor();
    e->EditEntity(QStringLiteral("Category"), QStringLiteral("Parent"), 2, QStringLiteral("menu"));
    e->tfEntityName()->SetText(QStringLiteral("Garden"));
    e->SaveRecord();
    // Saving a category of the same name keeps that folder and its file.
    QVERIFY(QFile::exists(folder + QStringLiteral("/rose.jpg")));
    // The Documents folder is still made for the category.
    QVERIFY(QDir(fixture_->Home.AppFolder() + QStringLiteral("/Documents/Garden")).exists());
  }

  void emptyNameIsRefused() {
    winEntity* e = Editor();
    e->EditEntity(QStringLiteral("Location"), QStringLiteral("Parent"), 2, QStringLiteral("menu"));
    const int before = Count(QStringLiteral("SELECT COUNT(*) FROM ListItems"));
    // Saving with an empty name is refused.
    e->SaveRecord();
    QCOMPARE(fixture_->Dialogs.Shown().size(), 1);
    QCOMPARE(fixture_->Dialogs.Shown().first().Title, QStringLiteral("Missing Information"));
    // The missing-information explanation ends with the name label it wants filled.
    QVERIFY(fixture_->Dialogs.Shown().first().Explanation.endsWith(QStringLiteral("\n     - Location Name")));
    // The refused save adds no row.
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM ListItems")), before);
    // The editor stays on the list's folder.
    QCOMPARE(ChosenRow(e->lbEntities()), QStringLiteral("Location"));
  }

  // An entry the tree does not hold is saved as a new entry, never as the
  // entry chosen before.
  void entryNotInTheTreeIsAdded() {
    winEntity* e = Editor();
    ChooseEntry(e, QStringLiteral("Location"), QStringLiteral("Basement"));
    QVERIFY(e->cvDeleteListItem()->isVisible());
    // EditEntity names an entry the list does not hold, while Basement is still chosen.
    e->EditEntity(QStringLiteral("Location"), QStringLiteral("Cellar"), 2, QStringLiteral("menu"));
    // Nothing of the entry chosen before stays marked or deletable.
    QCOMPARE(e->lbEntities()->SelCount(), 0);
    QVERIFY(!e->cvDeleteListItem()->isVisible());
    QCOMPARE(e->tfEntityName()->Text(), QStringLiteral("Cellar"));
    if (!qEnvironmentVariableIsEmpty("STASHWISE_SHOTS")) testsupport::SaveScreen(e, "lists-editor-entry-not-in-list");
    e->SaveRecord();
    // Basement stays as it was and Cellar is added beside it.
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM ListItems WHERE ListItem IN ('Basement', 'Cellar')")), 2);
  }

  // After an insert the record window's pick list of the list is refilled
  // (when one is open), the document types reloaded, and the navigation list
  // rebuilt in the inventory mode only.
  void reloadsAfterAnInsert_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("combo");  // the record window's box that lists it, "" for none
    // Mode 0 for the company list, 2 for the plain lists, matching how each opens.
    QTest::newRow("service location") << "Service Location" << 0 << "cbxServiceLocation";
    QTest::newRow("maintenance type") << "Maintenance Type" << 2 << "cbxMaintenanceType";
    QTest::newRow("warranty type") << "Warranty Type" << 2 << "cbxWarrantyType";
    // The warranty company's box is not refilled by the insert.
    QTest::newRow("warranty company") << "Warranty Company" << 0 << "";
    QTest::newRow("document type") << "Document Type" << 2 << "";
  }
  void reloadsAfterAnInsert() {
    QFETCH(QString, list);
    QFETCH(int, mode);
    QFETCH(QString, combo);
    // A name with a letter beyond ASCII and an ampersand.
    const QString name = QStringLiteral("Ørsted & Sons");
    qelmar_Window* main = GetMainWindowInstance();
    // The record window is opened before the save, so its pick lists are there to be refilled.
    winMaintenance* record = GetMaintenanceWindowInstance();
    winEntity* e = Editor();
    e->EditEntity(list, QStringLiteral("Parent"), mode, QStringLiteral("menu"));
    e->tfEntityName()->SetText(name);
    e->SaveRecord();
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM ListItems WHERE ListName = ? AND ListItem = ?"), {list, name}),
             1);
    // The record window's pick lists of the list take the new entry; the
    // warranty company's waits for the window's next opening.
    for (const char* box : {"cbxServiceLocation", "cbxMaintenanceType", "cbxWarrantyType", "cbxWarrantyCompany"})
      QCOMPARE(ComboRows(record->Control<toolkit::ComboBox>(QLatin1String(box))).contains(name),
               combo == QLatin1String(box));
    // The main window's document types take the name only after a Document Type insert.
    QCOMPARE(main->arrDocTypeInput.contains(name), list == QLatin1String("Document Type"));
  }

  void navigationRebuiltInTheInventoryModeOnly() {
    qelmar_Window* w = GetMainWindowInstance();
    winEntity* e = Editor();
    toolkit::ListBox* nav = w->MainMenu_Listbox();
    e->EditEntity(QStringLiteral("Location"), QStringLiteral("Parent"), 2, QStringLiteral("menu"));
    e->tfEntityName()->SetText(QStringLiteral("Loft"));
    e->SaveRecord();
    // The navigation list names the folder with a leading blank.
    nav->SetExpanded(RowWithText(nav, QStringLiteral(" Location")), true);
    // The new location is in the navigation list after the save.
    QVERIFY(RowWithText(nav, QStringLiteral("Loft")) >= 0);

    // In the Contacts mode the navigation list must not be rebuilt by a save.
    w->SwitchContentMode(QStringLiteral("Contacts"));
    const int rows = nav->ListCount();
    e->tfEntityName()->SetText(QStringLiteral("Porch"));
    e->SaveRecord();
    // The row count stays as it was, so nothing was rebuilt.
    QCOMPARE(nav->ListCount(), rows);
  }

  // A rename while the contacts page shows a contact of that company: the
  // page shows the company under its new name.
  void contactsPageFollowsARename() {
    // A company with an address row in Leeds and one contact on it.
    const QString acme = AddEntry(QStringLiteral("Merchant"), QStringLiteral("Acme"), QStringLiteral("Leeds"));
    Exec(QStringLiteral("INSERT INTO Contacts(FirstName, LastName, EntityLocationID) VALUES ('Ann', 'Lee', ?)"),
         {AddressIdOf(acme)});
    qelmar_Window* w = GetMainWindowInstance();
    w->SwitchContentMode(QStringLiteral("Contacts"));
    // Choosing the contact shows its company's name in the contact page.
    w->lbContacts()->SetListIndex(0);
    QCOMPARE(w->cbx_ContactCompany()->Text(), QStringLiteral("Acme"));
    winEntity* e = Editor();
    ChooseEntry(e, QStringLiteral("Merchant"), QStringLiteral("Acme"));
    e->tfEntityName()->SetText(QStringLiteral("Acme Ltd"));
    e->SaveRecord();
    QVERIFY(fixture_->Dialogs.Shown().isEmpty());
    // The contact page shows the new name after the rename.
    QCOMPARE(w->cbx_ContactCompany()->Text(), QStringLiteral("Acme Ltd"));
    // The city stays shown along with the new name.
    QCOMPARE(w->tfCompCity()->Text(), QStringLiteral("Leeds"));
  }

  // ---- renaming ---------------------------------------------------------------------------------

  // A name that items hold: the user is warned, and after the save every
  // window shows the new name.
  void renameCarriedEverywhere() {
    // Two items hold Kitchen and one holds Attic, so the warning counts two.
    AddItem(QStringLiteral("Pan"), {{"Location", "Kitchen"}, {"Category", "Appliances"}});
    AddItem(QStringLiteral("Pot"), {{"Location", "Kitchen"}});
    AddItem(QStringLiteral("Bed"), {{"Location", "Attic"}});
    qelmar_Window* w = GetMainWindowInstance();
    // The inventory shows the kitchen's items, the pot chosen.
    toolkit::ListBox* nav = w->MainMenu_Listbox();
    nav->SetExpanded(RowWithText(nav, QStringLiteral(" Location")), true);
    // Choosing Kitchen in the navigation list shows the two kitchen items.
    nav->SetListIndex(RowWithText(nav, QStringLiteral("Kitchen")));
    toolkit::ListBox* inventory = w->InventoryList_Listbox();
    QCOMPARE(inventory->ListCount(), 2);
    // The pot's row is looked up by the text in column 1.
    const int pot = RowWithText(inventory, QStringLiteral("Pot"), 1);
    inventory->SetListIndex(pot);
    // The chosen item's record ID, for checking later that the same item is still chosen.
    const QString potID = w->ItemRecordID_String;
    // An unsaved edit that the rename's reloads must keep.
    w->tfModel()->SetText(QStringLiteral("typed, not saved"));

    winEntity* e = Editor();
    ChooseEntry(e, QStringLiteral("Location"), QStringLiteral("Kitchen"));
    e->tfEntityName()->SetText(QStringLiteral("Galley"));
    QTest::mouseClick(e->ccSaveClose1()->pbSave(), Qt::LeftButton);

    const auto& shown = fixture_->Dialogs.Shown();
    QCOMPARE(shown.size(), 1);
    // Unlike the delete refusal, the rename warning has no line break at its end.
    QCOMPARE(shown[0].Text, QStringLiteral("There are 2 records with Kitchen in the Location field."));
    QCOMPARE(shown[0].Explanation, QStringLiteral("Saving will update these records with the change."));
    QCOMPARE(shown[0].Buttons, (QStringList{"Save", "Cancel"}));
    QCOMPARE(shown[0].IconKind, toolkit::MessageDialog::Icon::Caution);
    // The rename closes its transaction.
    QVERIFY(!mod_DB::qelmar->InTransaction());
    // Both kitchen items now hold Galley; Attic stays as it was.
    QCOMPARE(Column(QStringLiteral("SELECT Location FROM Items ORDER BY ID")), (QStringList{"Galley", "Galley", "Attic"}));
    // The old name's list row is gone, renamed rather than copied.
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM ListItems WHERE ListItem = 'Kitchen'")), 0);

    // The pop-up, the navigation list and the inventory list say Galley;
    // the chosen item stays chosen with its unsaved edit.
    QVERIFY(ComboRows(w->cbx_ItemLocation()).contains(QStringLiteral("Galley")));
    QVERIFY(!ComboRows(w->cbx_ItemLocation()).contains(QStringLiteral("Kitchen")));
    nav->SetExpanded(RowWithText(nav, QStringLiteral(" Location")), true);
    QVERIFY(RowWithText(nav, QStringLiteral("Galley")) >= 0);
    QVERIFY(RowWithText(nav, QStringLiteral("Kitchen")) < 0);
    // The inventory still shows the two items, now under Galley.
    QCOMPARE(inventory->ListCount(), 2);
    // Column 3 of the inventory list holds the location.
    QCOMPARE(inventory->Cell(0, 3), QStringLiteral("Galley"));
    // Column 0 holds the item's ID, so the same pot is still chosen.
    QCOMPARE(inventory->Cell(inventory->ListIndex(), 0), potID);
    QCOMPARE(w->cbx_ItemLocation()->Text(), QStringLiteral("Galley"));
    // The unsaved model text survives the reloads.
    QCOMPARE(w->tfModel()->Text(), QStringLiteral("typed, not saved"));
    if (!qEnvironmentVariableIsEmpty("STASHWISE_SHOTS")) testsupport::SaveScreen(w, "lists-main-after-rename");

    // The editor is back on the list, the new name in it.
    QCOMPARE(ChosenRow(e->lbEntities()), QStringLiteral("Location"));
    QVERIFY(ChildRows(e->lbEntities(), e->lbEntities()->ListIndex()).contains(QStringLiteral("Galley")));
    QVERIFY(e->tfEntityName()->Text().isEmpty());
  }

  void renameWarningWords_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("explanation");
    // For one record the warning says "this record" rather than "these records".
    QTest::newRow("one") << "Status" << "Status" << "In use" << 1
                         << "There is 1 record with In use in the Status field."
                         << "Saving will update this record with the change.";
    // The quote in the name is kept in both the warning and the update.
    QTest::newRow("quote") << "Merchant" << "Merchant" << "Lowe's" << 2
                           << "There are 2 records with Lowe's in the Merchant field."
                           << "Saving will update these records with the change.";
  }
  void renameWarningWords() {
    QFETCH(QString, list);
    QFETCH(QString, column);
    QFETCH(QString, entry);
    QFETCH(int, items);
    QFETCH(QString, message);
    QFETCH(QString, explanation);
    // A merchant is added with an address; the Status entry comes from the fixture's data.
    if (list == QStringLiteral("Merchant")) AddEntry(list, entry, QStringLiteral("Boston"));
    // Each item holds the entry in the column named after its list.
    for (int i = 0; i < items; ++i) AddItem(QStringLiteral("Thing"), {{column, entry}});
    winEntity* e = Editor();
    ChooseEntry(e, list, entry);
    e->tfEntityName()->SetText(QStringLiteral("Renamed"));
    e->SaveRecord();
    QCOMPARE(fixture_->Dialogs.Shown().size(), 1);
    QCOMPARE(fixture_->Dialogs.Shown()[0].Text, message);
    QCOMPARE(fixture_->Dialogs.Shown()[0].Explanation, explanation);
    // All items that held the old name now hold Renamed.
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM Items WHERE %1 = 'Renamed'").arg(column)), items);
  }

  void declinedRenameChangesNothing() {
    AddItem(QStringLiteral("Pan"), {{"Condition", "Used"}});
    winEntity* e = Editor();
    ChooseEntry(e, QStringLiteral("Condition"), QStringLiteral("Used"));
    e->tfEntityName()->SetText(QStringLiteral("Worn"));
    // Cancel answers the in-use warning.
    fixture_->Dialogs.AnswerButton(Button::Cancel);
    e->SaveRecord();
    // The item keeps its old condition.
    QCOMPARE(Column(QStringLiteral("SELECT Condition FROM Items")), QStringList{"Used"});
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM ListItems WHERE ListItem = 'Used'")), 1);
    // The declined rename leaves no transaction open.
    QVERIFY(!mod_DB::qelmar->InTransaction());
    // The editor still goes back to the list's folder with an empty form.
    QCOMPARE(ChosenRow(e->lbEntities()), QStringLiteral("Condition"));
    QVERIFY(e->tfEntityName()->Text().isEmpty());
    QVERIFY(e->ListItemID_String.isEmpty());
  }

  // Only a change beyond letter case renames; the address is saved either way.
  void addressSavedWithoutRename() {
    const QString id = AddEntry(QStringLiteral("Manufacturer"), QStringLiteral("Acme"), QStringLiteral("Oslo"));
    AddItem(QStringLiteral("Saw"), {{"Manufacturer", "Acme"}});
    winEntity* e = Editor();
    ChooseEntry(e, QStringLiteral("Manufacturer"), QStringLiteral("Acme"));
    // The name differs only in letter case, so the save renames nothing and warns of nothing.
    e->tfEntityName()->SetText(QStringLiteral("ACME"));
    e->tfCity()->SetText(QStringLiteral("Bergen"));
    // A quote in the email is stored as typed.
    e->tfEmail()->SetText(QStringLiteral("o'neil@acme.example"));
    e->SaveRecord();
    QVERIFY(fixture_->Dialogs.Shown().isEmpty());
    QCOMPARE(Scalar(QStringLiteral("SELECT ListItem FROM ListItems WHERE ID = ?"), {id}), QStringLiteral("Acme"));
    // The city and email are saved while Address1 keeps the line AddEntry gave it.
    QCOMPARE(Scalar(QStringLiteral("SELECT City || '|' || Email || '|' || Address1 FROM EntityLocation")),
             QStringLiteral("Bergen|o'neil@acme.example|1 Oslo Road"));
    // The item keeps the stored spelling, as no rename happened.
    QCOMPARE(Column(QStringLiteral("SELECT Manufacturer FROM Items")), QStringList{"Acme"});
  }

  // A comma is part of a name: an address-only save keeps "Pots, Pans", and
  // so do the items that hold it.
  void commaKeptByAnAddressSave() {
    const QString id = AddEntry(QStringLiteral("Merchant"), QStringLiteral("Pots, Pans"), QStringLiteral("Leeds"));
    AddItem(QStringLiteral("Wok"), {{"Merchant", "Pots, Pans"}});
    winEntity* e = Editor();
    ChooseEntry(e, QStringLiteral("Merchant"), QStringLiteral("Pots, Pans"));
    // Only the city changes, so the save is an address save and must not split the name at its
    // comma.
    e->tfCity()->SetText(QStringLiteral("York"));
    QTest::mouseClick(e->ccSaveClose1()->pbSave(), Qt::LeftButton);
    QVERIFY(fixture_->Dialogs.Shown().isEmpty());
    QCOMPARE(Scalar(QStringLiteral("SELECT ListItem FROM ListItems WHERE ID = ?"), {id}), QStringLiteral("Pots, Pans"));
    QCOMPARE(Scalar(QStringLiteral("SELECT City FROM EntityLocation WHERE ListItemID = ?"), {id}), QStringLiteral("York"));
    // The item still holds the name whole.
    QCOMPARE(Column(QStringLiteral("SELECT Merchant FROM Items")), QStringList{"Pots, Pans"});
  }

  // An entry without an address row (a merchant first typed in the item
  // editor) keeps the address typed for it, also after a restart, and then
  // offers its contacts; a later save changes that one row.
  void addressAddedToAnEntryWithoutOne() {
    // A Merchant entry without an address row.
    const QString id = AddEntry(QStringLiteral("Merchant"), QStringLiteral("Corner Shop"));
    winEntity* e = Editor();
    ChooseEntry(e, QStringLiteral("Merchant"), QStringLiteral("Corner Shop"));
    // No address row means no Contacts button at first.
    QVERIFY(!e->bbContacts()->isVisible());
    // TypeInto fills the fields, giving the entry an address where it had none.
    TypeInto(e->tfAddress1(), QStringLiteral("3 Mill Lane"));
    TypeInto(e->tfCity(), QStringLiteral("Hull"));
    QTest::mouseClick(e->ccSaveClose1()->pbSave(), Qt::LeftButton);
    QVERIFY(fixture_->Dialogs.Shown().isEmpty());
    // The save closes its transaction.
    QVERIFY(!mod_DB::qelmar->InTransaction());

    fixture_->StopCore();
    // The core is stopped and started again, as a restart of the program, before the editor is
    // reopened.
    QVERIFY(fixture_->StartCore());
    OpenWindow();
    // The editor is fetched again, as the restart opened a new one.
    e = Editor();
    ChooseEntry(e, QStringLiteral("Merchant"), QStringLiteral("Corner Shop"));
    QCOMPARE(e->tfAddress1()->Text(), QStringLiteral("3 Mill Lane"));
    QCOMPARE(e->tfCity()->Text(), QStringLiteral("Hull"));
    // The address now has a row of its own, which also shows the Contacts button.
    QCOMPARE(e->EntityLocationID_String, AddressIdOf(id));
    QVERIFY(e->bbContacts()->isVisible());
    if (!qEnvironmentVariableIsEmpty("STASHWISE_SHOTS")) testsupport::SaveScreen(e, "lists-editor-address-added");

    e->tfCity()->SetText(QStringLiteral("Leeds"));
    e->SaveRecord();
    // A later save updates that one row instead of adding another.
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM EntityLocation WHERE ListItemID = ?"), {id}), 1);
    QCOMPARE(Scalar(QStringLiteral("SELECT Address1 || '|' || City FROM EntityLocation")),
             QStringLiteral("3 Mill Lane|Leeds"));
  }

  // Every list whose names a record column stores carries a rename into it,
  // after the same in-use warning; the main window's record lists show the
  // new name at once.
  void renameOfOtherLists_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    // The main window's list that shows the chosen item's records of that table, with the column
    // that holds the name.
    QTest::addColumn<QString>("shownIn");  // the main window's list of the chosen item's records, "" for none
    QTest::addColumn<int>("cell");
    // Insurance and appraisal rows are checked in the tables only; the insurer also through the
    // main window's pick list.
    QTest::newRow("insurer") << "Insurer" << "Item_InsuranceDetails" << "InsuranceCompany" << "" << 0;
    QTest::newRow("appraiser") << "Appraiser" << "Item_AppraisalDetails" << "AppraisalCompany" << "" << 0;
    QTest::newRow("warranty company") << "Warranty Company" << "Item_WarrantyDetails" << "WarrantyCompany"
                                      << "lbWarranties" << 1;
    QTest::newRow("service location") << "Service Location" << "Item_MaintenanceDetails" << "MaintCompany" << ""
                                      << 0;
    QTest::newRow("warranty type") << "Warranty Type" << "Item_WarrantyDetails" << "WarrantyType" << "lbWarranties"
                                   << 3;
    QTest::newRow("maintenance type") << "Maintenance Type" << "Item_MaintenanceDetails" << "MaintType"
                                      << "lbMaintenance" << 3;
    QTest::newRow("document type") << "Document Type" << "Documents" << "DocumentType" << "lbDocuments" << 1;
    // Contact groups are stored in the Contacts table, whose rows are not tied to an item.
    QTest::newRow("contact group") << "Contact Group" << "Contacts" << "GroupName" << "" << 0;
  }
  void renameOfOtherLists() {
    QFETCH(QString, list);
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, shownIn);
    QFETCH(int, cell);
    winMaintenance* record = GetMaintenanceWindowInstance();
    // The old entry has an address, so company lists keep a row in EntityLocation.
    AddEntry(list, QStringLiteral("Old & Co"), QStringLiteral("Rome"));
    Exec(QStringLiteral("INSERT INTO %1(%2) VALUES ('Old & Co')").arg(table, column));
    // "Old & Co Ltd" begins with the old name; only the exact match may be renamed.
    Exec(QStringLiteral("INSERT INTO %1(%2) VALUES ('Old & Co Ltd')").arg(table, column));  // another name
    // All rows but those of Contacts are tied to item 1.
    if (table != QStringLiteral("Contacts")) Exec(QStringLiteral("UPDATE %1 SET ItemID = '1'").arg(table));
    AddItem(QStringLiteral("Vase"));
    qelmar_Window* w = GetMainWindowInstance();
    // The inventory is refreshed and its first item chosen, so the record lists show that item's
    // rows.
    w->RefreshInventoryList(false);
    w->InventoryList_Listbox()->SetListIndex(0);

    winEntity* e = Editor();
    ChooseEntry(e, list, QStringLiteral("Old & Co"));
    e->tfEntityName()->SetText(QStringLiteral("New & Co"));
    e->SaveRecord();
    // Only one message: the in-use warning counting the one exact row.
    QCOMPARE(fixture_->Dialogs.MessageTexts(),
             QStringList{QStringLiteral("There is 1 record with Old & Co in the %1 field.").arg(list)});
    // The renamed row comes first by ID; the longer name stays untouched.
    QCOMPARE(Column(QStringLiteral("SELECT %1 FROM %2 ORDER BY ID").arg(column, table)),
             (QStringList{"New & Co", "Old & Co Ltd"}));
    // The list row itself now holds the new name.
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM ListItems WHERE ListItem = 'New & Co'")), 1);
    if (list == QStringLiteral("Insurer")) {
      // The chosen item's insurance shows its company under the new name.
      QCOMPARE(w->cbx_InsuranceCompany()->Text(), QStringLiteral("New & Co"));
      // The insurer pick list holds the new name along with the shown company.
      QVERIFY(ComboRows(w->cbx_InsuranceCompany()).contains(QStringLiteral("New & Co")));
    }
    if (!shownIn.isEmpty()) {
      auto* shown = testsupport::Find<toolkit::ListBox>(w, shownIn);
      QStringList cells;
      for (int row = 0; row < shown->ListCount(); ++row) cells << shown->Cell(row, cell);
      // The record list shows the new name and the untouched longer one.
      QCOMPARE(cells, (QStringList{"New & Co", "Old & Co Ltd"}));
    }
    // Among the record window's pick lists, only the service location box takes the new name, and
    // only when that list is renamed.
    QCOMPARE(ComboRows(record->cbxServiceLocation()).contains(QStringLiteral("New & Co")),
             list == QStringLiteral("Service Location"));
    // The warranty type box never offers it, even after a Warranty Type rename.
    QVERIFY(!ComboRows(record->cbxWarrantyType()).contains(QStringLiteral("New & Co")));
  }

  // A contact shown in a renamed group keeps it under the new name when the
  // contact is saved again.
  void shownContactFollowsAGroupRename() {
    Exec(QStringLiteral("INSERT INTO Contacts(FirstName, GroupName) VALUES ('Ann', 'Friends')"));
    qelmar_Window* w = GetMainWindowInstance();
    w->SwitchContentMode(QStringLiteral("Contacts"));
    w->lbContacts()->SetListIndex(0);
    // The contact page shows the group as stored.
    QCOMPARE(w->cbx_ContactGroup()->Text(), QStringLiteral("Friends"));
    Rename(QStringLiteral("Contact Group"), QStringLiteral("Friends"), QStringLiteral("Pals"));
    // The rename updates the group shown in the contact page.
    QCOMPARE(w->cbx_ContactGroup()->Text(), QStringLiteral("Pals"));
    // Saving the contact writes the shown group back.
    w->SaveContact();
    QCOMPARE(Column(QStringLiteral("SELECT GroupName FROM Contacts")), QStringList{"Pals"});
    // No list row keeps the old group name.
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM ListItems WHERE ListItem = 'Friends'")), 0);
  }

  // A count that cannot be made refuses the rename, as it refuses a delete.
  void failedCountRefusesTheRename() {
    winEntity* e = Editor();
    ChooseEntry(e, QStringLiteral("Document Type"), QStringLiteral("Receipt"));
    e->tfEntityName()->SetText(QStringLiteral("Bill"));
    // The table is renamed away after the name is typed and before the save, so the count fails.
    Exec(QStringLiteral("ALTER TABLE Documents RENAME TO DocumentsAway"));
    e->SaveRecord();
    Exec(QStringLiteral("ALTER TABLE DocumentsAway RENAME TO Documents"));
    const QStringList texts = fixture_->Dialogs.MessageTexts();
    QCOMPARE(texts.size(), 1);
    // The report starts with error code 1 and the no-such-table message.
    QVERIFY2(texts[0].startsWith(QStringLiteral("qelmar.ErrorCode = 1\nqelmar.ErrorMessage = no such table")),
             qPrintable(texts[0]));
    // A failed rename ends with "Could not update record."
    QVERIFY(texts[0].endsWith(QStringLiteral("\nCould not update record.")));
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM ListItems WHERE ListItem = 'Receipt'")), 1);
    // Neither the old name is lost nor the new one added.
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM ListItems WHERE ListItem = 'Bill'")), 0);
    QVERIFY(!mod_DB::qelmar->InTransaction());
    // The editor goes back to the list's folder.
    QCOMPARE(ChosenRow(e->lbEntities()), QStringLiteral("Document Type"));
  }

  // A failed statement is reported in three lines and the whole save rolled
  // back; the editor still ends on the list.
  void failedSaveIsRolledBack_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("entry");  // "" for a new entry
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("closing");
    // New entries end their reports with "Could not create record.", renames and address changes
    // with "Could not update record."
    QTest::newRow("entry insert") << "Merchant" << "" << "BEFORE INSERT ON ListItems" << "Could not create record.";
    QTest::newRow("address insert") << "Merchant" << "" << "BEFORE INSERT ON EntityLocation"
                                    << "Could not create record.";
    // Garage is held by an item, so its rename goes through the in-use warning and fails while
    // updating the items.
    QTest::newRow("carried rename") << "Location" << "Garage" << "BEFORE UPDATE ON Items"
                                    << "Could not update record.";
    // Shield has an address row, so its change fails while updating that row.
    QTest::newRow("address update") << "Insurer" << "Shield" << "BEFORE UPDATE ON EntityLocation"
                                    << "Could not update record.";
    // Guard has no address row, so the save tries to add one and fails there.
    QTest::newRow("address added to an entry") << "Insurer" << "Guard" << "BEFORE INSERT ON EntityLocation"
                                               << "Could not update record.";
    // "" as the trigger: the commit finds the file locked.
    QTest::newRow("entry commit") << "Merchant" << "" << "" << "Could not create record.";
    QTest::newRow("rename commit") << "Location" << "Garage" << "" << "Could not update record.";
  }
  void failedSaveIsRolledBack() {
    QFETCH(QString, list);
    QFETCH(QString, entry);
    QFETCH(QString, trigger);
    QFETCH(QString, closing);
    // Only the insurer Shield is given an address row.
    const bool hasAddress = entry == QStringLiteral("Shield");
    // Insurer entries are added for the two insurer cases; Guard gets none as its city is null.
    if (list == QStringLiteral("Insurer")) AddEntry(list, entry, hasAddress ? QStringLiteral("Pisa") : QString());
    // An item holds Garage, so renaming it shows the in-use warning.
    AddItem(QStringLiteral("Car"), {{"Location", "Garage"}});
    // A snapshot of every list row, compared after the failed save.
    const QStringList before = Column(QStringLiteral("SELECT ID || ListName || ListItem FROM ListItems"));
    if (!trigger.isEmpty())
      Exec(QStringLiteral("CREATE TRIGGER refuse %1 BEGIN SELECT RAISE(ABORT, 'disk full'); END").arg(trigger));
    winMaintenance* record = GetMaintenanceWindowInstance();
    winEntity* e = Editor();
    if (entry.isEmpty()) {
      e->EditEntity(list, QStringLiteral("Parent"), 0, QStringLiteral("menu"));
    } else {
      ChooseEntry(e, list, entry);
    }
    e->tfEntityName()->SetText(QStringLiteral("Depot"));
    // A city is typed in every case, so each save also writes an address.
    e->tfCity()->SetText(QStringLiteral("Lucca"));
    fixture_->Dialogs.AnswerButton(Button::Action);  // the in-use warning, when shown
    {
      std::optional<ReadingConnection> reader;
      if (trigger.isEmpty()) QVERIFY(reader.emplace().Reading());
      e->SaveRecord();
    }
    const QStringList texts = fixture_->Dialogs.MessageTexts();
    // Renaming Garage shows the warning and then the report; every other case shows only the
    // report.
    QCOMPARE(texts.size(), entry == QStringLiteral("Garage") ? 2 : 1);  // one report, after any warning
    // SQLite reports a busy file as code 5 and a RAISE(ABORT) from a trigger as code 19, with the
    // trigger's message.
    const QString error = trigger.isEmpty() ? QStringLiteral("qelmar.ErrorCode = 5\nqelmar.ErrorMessage = database is locked\n")
                                            : QStringLiteral("qelmar.ErrorCode = 19\nqelmar.ErrorMessage = disk full\n");
    QVERIFY2(texts.last().startsWith(error), qPrintable(texts.last()));
    // The report's last line is the closing sentence that fits the kind of save.
    QVERIFY(texts.last().endsWith(QLatin1Char('\n') + closing));
    QVERIFY(!mod_DB::qelmar->InTransaction());
    // Every list row is exactly as it was before.
    QCOMPARE(Column(QStringLiteral("SELECT ID || ListName || ListItem FROM ListItems")), before);
    // Only the insurer Shield had an address row, and it keeps its city.
    const int addresses = hasAddress ? 1 : 0;
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM EntityLocation")), addresses);
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM EntityLocation WHERE City = 'Pisa'")), addresses);
    QCOMPARE(Column(QStringLiteral("SELECT Location FROM Items")), QStringList{"Garage"});
    // The record window's pick lists show nothing of the failed name.
    for (toolkit::ComboBox* box : {record->cbxServiceLocation(), record->cbxMaintenanceType()})
      QVERIFY(!ComboRows(box).contains(QStringLiteral("Depot")));
    // The editor goes back to the list's folder with an empty form.
    QCOMPARE(ChosenRow(e->lbEntities()), list);
    QVERIFY(e->tfEntityName()->Text().isEmpty());
  }

  // A renamed category's files follow it with their rows; a file whose name
  // the new folder has already takes the next free name there, and its row
  // follows that name. What the new folder held is kept as it was.
  void categoryRenameMovesItsFiles() {
    const QString app = fixture_->Home.AppFolder();
    PutFile(app + QStringLiteral("/Pictures/Furniture/chair.jpg"));
    PutFile(app + QStringLiteral("/Pictures/Furniture/table.jpg"));
    // A file of the same name already waits in the new folder.
    PutFile(app + QStringLiteral("/Pictures/Möbel/table.jpg"));  // already there
    PutFile(app + QStringLiteral("/Documents/Furniture/receipt.pdf"));
    AddItem(QStringLiteral("Chair"), {{"Category", "Furniture"}});
    // Both pictures of item 1 are in the old folder.
    for (const char* file : {"chair.jpg", "table.jpg"})
      Exec(QStringLiteral("INSERT INTO Images(ItemID, ImageFileName, ImageFolderName) VALUES ('1', ?, 'Furniture')"),
           {QString::fromLatin1(file)});
    // Item 2's picture is already in the new folder.
    Exec(QStringLiteral("INSERT INTO Images(ItemID, ImageFileName, ImageFolderName) VALUES ('2', 'table.jpg', 'Möbel')"));
    Exec(QStringLiteral(
        "INSERT INTO Documents(ItemID, DocumentFileName, DocumentFolderName) VALUES ('1', 'receipt.pdf', 'Furniture')"));

    Rename(QStringLiteral("Category"), QStringLiteral("Furniture"), QStringLiteral("Möbel"));

    // Only the in-use warning is shown; nothing about the files.
    QCOMPARE(fixture_->Dialogs.MessageTexts().size(), 1);  // the in-use warning only
    QVERIFY(QFile::exists(app + QStringLiteral("/Pictures/Möbel/chair.jpg")));
    // The moved file whose name was taken becomes "table 2.jpg".
    QFile moved(app + QStringLiteral("/Pictures/Möbel/table 2.jpg"));
    QVERIFY(moved.open(QIODevice::ReadOnly));
    // Its content is the old folder's path, so it is the moved file.
    QVERIFY(moved.readAll().contains("Furniture/table.jpg"));
    QFile kept(app + QStringLiteral("/Pictures/Möbel/table.jpg"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The file that was there first keeps its own content.
    QVERIFY(kept.readAll().contains("Möbel"));
    // The emptied old folders are removed.
    QVERIFY(!QDir(app + QStringLiteral("/Pictures/Furniture")).exists());
    QVERIFY(QFile::exists(app + QStringLiteral("/Documents/Möbel/receipt.pdf")));
    QVERIFY(!QDir(app + QStringLiteral("/Documents/Furniture")).exists());
    QCOMPARE(Column(QStringLiteral("SELECT Category FROM Items")), QStringList{"Möbel"});
    // Each row leads to where its file now is.
    QCOMPARE(Column(QStringLiteral("SELECT ItemID || ImageFolderName || '/' || ImageFileName FROM Images ORDER BY ID")),
             (QStringList{"1Möbel/chair.jpg", "1Möbel/table 2.jpg", "2Möbel/table.jpg"}));
    QCOMPARE(Column(QStringLiteral("SELECT DocumentFolderName FROM Documents")), QStringList{"Möbel"});
  }

  // Whatever the new name, the folder column of the picture and document
  // rows, the files on disk and opening them agree afterwards, the documents
  // list shows the new folder, and deleting the document takes its file.
  void categoryRenameKeepsCopiesReachable_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder");  // "" for a name too long to be a folder name
    QTest::newRow("plain") << "Antiques" << "Antiques";
    QTest::newRow("separator") << "Tools/Garden" << "Tools_Garden";
    QTest::newRow("backslash") << "Tools\\Garden" << "Tools_Garden";
    QTest::newRow("parent") << ".." << "_..";
    // The phrase is 45 characters; repeated 7 times it makes 315, cut to 300.
    QTest::newRow("very long") << QStringLiteral("Antique furniture of the Biedermeier period, ").repeated(7).left(300)
                               << "";
    // The phrase is 29 characters and 33 UTF-8 bytes; 11 times and trimmed, it makes 318
    // characters and 362 bytes, beyond the 255 that may be a folder name though 318 characters
    // alone seem near it.
    QTest::newRow("very long, beyond ASCII") << QStringLiteral("Möbel aus Großmutters Haus – ").repeated(11).trimmed() << "";
  }
  void categoryRenameKeepsCopiesReachable() {
    QFETCH(QString, name);
    QFETCH(QString, folder);
    const QString app = fixture_->Home.AppFolder();
    QTemporaryDir outside;
    PutFile(app + QStringLiteral("/Pictures/Furniture/chair.jpg"));
    PutFile(app + QStringLiteral("/Documents/Furniture/receipt.pdf"));
    PutFile(outside.filePath("keep.pdf"));
    // A link from inside the documents folder to a folder outside, which nothing may touch.
    QVERIFY(QFile::link(outside.path(), app + QStringLiteral("/Documents/Elsewhere")));
    AddItem(QStringLiteral("Chair"), {{"Category", "Furniture"}});
    Exec(QStringLiteral("INSERT INTO Images(ItemID, ImageFileName, ImageFolderName) VALUES ('1', 'chair.jpg', 'Furniture')"));
    Exec(QStringLiteral(
        "INSERT INTO Documents(ItemID, DocumentFileName, DocumentFolderName) VALUES ('1', 'receipt.pdf', 'Furniture')"));
    qelmar_Window* w = GetMainWindowInstance();
    w->RefreshInventoryList(false);
    w->InventoryList_Listbox()->SetListIndex(0);
    // Before the rename the chosen item shows its one document.
    QCOMPARE(w->lbDocuments()->ListCount(), 1);

    Rename(QStringLiteral("Category"), QStringLiteral("Furniture"), name);
    QCOMPARE(fixture_->Dialogs.MessageTexts().size(), 1);  // the in-use warning only
    // The item holds the category name unchanged, whatever its folder becomes.
    QCOMPARE(Column(QStringLiteral("SELECT Category FROM Items")), QStringList{name});

    const QString imageFolder = Scalar(QStringLiteral("SELECT ImageFolderName FROM Images"));
    // The picture and document rows name the same folder.
    QCOMPARE(Scalar(QStringLiteral("SELECT DocumentFolderName FROM Documents")), imageFolder);
    if (!folder.isEmpty()) {
      // A name that can be a folder name is used with separators replaced: "/" and "\" become "_",
      // and ".." becomes "_..".
      QCOMPARE(imageFolder, folder);
    } else {
      // Cut to what a folder name may hold, still telling the name apart.
      QVERIFY(imageFolder.toUtf8().size() <= 255);
      QVERIFY(imageFolder.toUtf8().size() > 240);
      // Taking off the last nine characters, "~" and the eight hex digits, leaves a start of the
      // full name.
      QVERIFY(name.startsWith(imageFolder.left(imageFolder.size() - 9)));
      QVERIFY(imageFolder.contains(QRegularExpression(QStringLiteral("~[0-9a-f]{8}$"))));
    }
    const QString pictures = app + QStringLiteral("/Pictures/") + imageFolder;
    const QString documents = app + QStringLiteral("/Documents/") + imageFolder;
    // Each new folder holds just its moved file.
    QCOMPARE(QDir(pictures).entryList(QDir::Files), QStringList{"chair.jpg"});
    QCOMPARE(QDir(documents).entryList(QDir::Files), QStringList{"receipt.pdf"});
    QVERIFY(!QDir(app + QStringLiteral("/Pictures/Furniture")).exists());
    QVERIFY(!QDir(app + QStringLiteral("/Documents/Furniture")).exists());
    // The new pictures folder's parent is the Pictures folder itself, so the name could not lead
    // out of it.
    QCOMPARE(QFileInfo(pictures).dir().canonicalPath(), QFileInfo(app + QStringLiteral("/Pictures")).canonicalFilePath());

    // Opened where the rows lead, without a message.
    fixture_->Dialogs.Clear();
    // Opening goes by the row's ID and records the path it opens.
    w->OpenFileInDefaultApp(QStringLiteral("Image"), Scalar(QStringLiteral("SELECT ID FROM Images")));
    w->OpenFileInDefaultApp(QStringLiteral("Document"), Scalar(QStringLiteral("SELECT ID FROM Documents")));
    const auto& opened = fixture_->Dialogs.Shown();
    QCOMPARE(opened.size(), 2);
    QCOMPARE(opened[0].What, toolkit::DialogRecord::Kind::OpenDocument);
    // Each opened path is the new folder plus the file's name.
    QCOMPARE(opened[0].Text, pictures + QStringLiteral("/chair.jpg"));
    QCOMPARE(opened[1].What, toolkit::DialogRecord::Kind::OpenDocument);
    QCOMPARE(opened[1].Text, documents + QStringLiteral("/receipt.pdf"));

    // The shown document is deleted with its file.
    QCOMPARE(w->lbDocuments()->Cell(0, 3), imageFolder);
    // With this setting on, deleting a document removes its file as well as its row.
    gDeleteDocumentFile = true;
    w->lbDocuments()->SetListIndex(0);
    w->DeleteDocuments();
    QVERIFY(!QFile::exists(documents + QStringLiteral("/receipt.pdf")));

    // Nothing outside the application folder changed.
    QCOMPARE(QDir(outside.path()).entryList(QDir::Files), QStringList{"keep.pdf"});
    // The data home still holds only the application's own entry.
    QCOMPARE(QDir(fixture_->Home.DataHome()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"com.korvanta.stashwise"});
  }

  // A category folder that is a link out of the application folder is left
  // as it is, with what it holds and the rows that lead there; the user is
  // told. A new folder that is such a link receives nothing.
  void categoryRenameFollowsNoLinkOut_data() {
    QTest::addColumn<QString>("linked");  // which folder is the link: "old" or "new"
    QTest::newRow("old folder linked out") << "old";
    QTest::newRow("new folder linked out") << "new";
  }
  void categoryRenameFollowsNoLinkOut() {
    QFETCH(QString, linked);
    const QString app = fixture_->Home.AppFolder();
    QTemporaryDir outside;
    const QString outsideFile = outside.filePath(QStringLiteral("chair.jpg"));
    PutFile(outsideFile);
    const QString oldFolder = app + QStringLiteral("/Pictures/Furniture");
    const QString newFolder = app + QStringLiteral("/Pictures/Antiques");
    if (linked == QStringLiteral("old")) {
      // The old category folder is a link to the outside folder.
      QVERIFY(QFile::link(outside.path(), oldFolder));
    } else {
      // The new folder is the link here, while the old folder is real and holds a file.
      PutFile(oldFolder + QStringLiteral("/table.jpg"));
      QVERIFY(QFile::link(outside.path(), newFolder));
    }
    AddItem(QStringLiteral("Chair"), {{"Category", "Furniture"}});
    Exec(QStringLiteral("INSERT INTO Images(ItemID, ImageFileName, ImageFolderName) VALUES ('1', 'chair.jpg', 'Furniture')"));

    Rename(QStringLiteral("Category"), QStringLiteral("Furniture"), QStringLiteral("Antiques"));

    const QStringList texts = fixture_->Dialogs.MessageTexts();
    QCOMPARE(texts.size(), 2);  // the in-use warning, then what stayed where
    QVERIFY2(texts[1].startsWith(QStringLiteral("The category \"Furniture\" is now \"Antiques\", but some of its "
                                                "files could not follow it:\n\n")),
             qPrintable(texts[1]));
    // The message names the linked old folder, or the new folder that could not receive the files.
    QVERIFY2(texts[1].contains(linked == QStringLiteral("old") ? oldFolder + QStringLiteral(" is a link")
                                                               : QStringLiteral("The folder ") + newFolder),
             qPrintable(texts[1]));
    // The rename of the list entry still goes through.
    QCOMPARE(Column(QStringLiteral("SELECT ListItem FROM ListItems WHERE ListName = 'Category' AND ListItem = "
                                   "'Antiques'")),
             QStringList{"Antiques"});
    // The outside folder holds what it held; the links and the rows stay.
    QCOMPARE(QDir(outside.path()).entryList(QDir::Files), QStringList{"chair.jpg"});
    QVERIFY(QFileInfo(linked == QStringLiteral("old") ? oldFolder : newFolder).isSymLink());
    // The picture row still leads to the old folder.
    QCOMPARE(Scalar(QStringLiteral("SELECT ImageFolderName FROM Images")), QStringLiteral("Furniture"));
    // The old folder's file stays when the new folder is a link.
    if (linked == QStringLiteral("new")) QVERIFY(QFile::exists(oldFolder + QStringLiteral("/table.jpg")));
  }

  // A failed row update or commit puts the moved files back where the rows
  // that stay lead.
  void failedCategoryRenamePutsFilesBack_data() {
    QTest::addColumn<QString>("failure");
    QTest::newRow("document row") << "trigger";
    QTest::newRow("commit") << "lock";
  }
  void failedCategoryRenamePutsFilesBack() {
    QFETCH(QString, failure);
    const QString app = fixture_->Home.AppFolder();
    PutFile(app + QStringLiteral("/Pictures/Furniture/chair.jpg"));
    PutFile(app + QStringLiteral("/Documents/Furniture/receipt.pdf"));
    AddItem(QStringLiteral("Chair"), {{"Category", "Furniture"}});
    Exec(QStringLiteral("INSERT INTO Images(ItemID, ImageFileName, ImageFolderName) VALUES ('1', 'chair.jpg', 'Furniture')"));
    Exec(QStringLiteral(
        "INSERT INTO Documents(ItemID, DocumentFileName, DocumentFolderName) VALUES ('1', 'receipt.pdf', 'Furniture')"));
    if (failure == QStringLiteral("trigger"))
      Exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON Documents BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    winEntity* e = Editor();
    ChooseEntry(e, QStringLiteral("Category"), QStringLiteral("Furniture"));
    e->tfEntityName()->SetText(QStringLiteral("Antiques"));
    {
      std::optional<ReadingConnection> reader;
      // For the lock case, a reader holds the file during the save.
      if (failure == QStringLiteral("lock")) QVERIFY(reader.emplace().Reading());
      e->SaveRecord();
    }

    const QStringList texts = fixture_->Dialogs.MessageTexts();
    QCOMPARE(texts.size(), 2);  // the in-use warning, then one report; nothing said about folders
    QVERIFY2(texts[1].startsWith(QStringLiteral("qelmar.ErrorCode = ")), qPrintable(texts[1]));
    QVERIFY(texts[1].endsWith(QStringLiteral("\nCould not update record.")));
    QVERIFY(!mod_DB::qelmar->InTransaction());
    // The list entry keeps its old name.
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM ListItems WHERE ListItem = 'Furniture'")), 1);
    QCOMPARE(Scalar(QStringLiteral("SELECT ImageFolderName FROM Images")), QStringLiteral("Furniture"));
    QCOMPARE(Scalar(QStringLiteral("SELECT DocumentFolderName FROM Documents")), QStringLiteral("Furniture"));
    // The moved files are back in the old folders.
    QVERIFY(QFile::exists(app + QStringLiteral("/Pictures/Furniture/chair.jpg")));
    QVERIFY(QFile::exists(app + QStringLiteral("/Documents/Furniture/receipt.pdf")));
    // No copy is left in the new folder.
    QVERIFY(!QFile::exists(app + QStringLiteral("/Pictures/Antiques/chair.jpg")));
  }

  // ---- painting -------------------------------------------------------------------------------

  void chosenRowsArePainted() {
    winEntity* e = Editor();
    // Known colours for the tree's background and its chosen-row gradient, so the pixels can be
    // checked exactly.
    gLeftMenuSolidColor = QColor(230, 234, 240);
    gToolbarStartColor = QColor(90, 140, 220);
    gToolbarEndColor = QColor(20, 60, 140);
    gToolbarTopCapColor = QColor(10, 30, 90);
    toolkit::ListBox* tree = e->lbEntities();
    ChooseEntry(e, QStringLiteral("Location"), QStringLiteral("Living Room"));
    const int entry = tree->ListIndex();
    const int folder = RowWithText(tree, QStringLiteral("Location"));
    // SaveScreen returns the window's image as well as saving it.
    const QImage shot = testsupport::SaveScreen(e, "lists-editor-entry");
    // The tree viewport's top-left corner in window coordinates, from which cell bounds are
    // measured.
    const QPoint origin = tree->mapTo(e, QPoint(0, 0)) + tree->viewport()->mapTo(tree, QPoint(0, 0));
    auto at = [&](int row, int x, int y) {
      return shot.pixelColor(origin + tree->CellBounds(row, 0).topLeft() + QPoint(x, y));
    };
    // The chosen entry: the rule under the top line, then the gradient.
    QCOMPARE(tree->CellBounds(entry, 0).height(), 20);
    // (x = 2: left of the text, clear of the scroll bar)
    QCOMPARE(at(entry, 2, 0), gLeftMenuSolidColor);
    QCOMPARE(at(entry, 2, 1), gToolbarTopCapColor);
    // The first gradient row is one twenty-first of the way from the start colour to the end
    // colour, truncated: red 90 × 20/21 + 20/21 ≈ 86.67 gives 86, so the colour is (86, 136, 216).
    QCOMPARE(at(entry, 2, 2), QColor(int(90 * 20 / 21.0 + 20 / 21.0), int(140 * 20 / 21.0 + 60 / 21.0),
                                      int(220 * 20 / 21.0 + 140 / 21.0)));
    // Unchosen rows are flat; the folder's text is black, the entry's white.
    QCOMPARE(at(entry + 1, 2, 10), gLeftMenuSolidColor);
    bool white = false;
    for (int x = 30; x < 120 && !white; ++x)
      for (int y = 3; y < 18 && !white; ++y) white = at(entry, x, y) == QColor(255, 255, 255);
    QVERIFY(white);

    // Choosing the folder paints its row in fixed greys instead of the toolbar colours.
    ChooseFolder(e, QStringLiteral("Location"));
    const QImage folderShot = testsupport::SaveScreen(e, "lists-editor-folder");
    auto fat = [&](int x, int y) {
      return folderShot.pixelColor(origin + tree->CellBounds(folder, 0).topLeft() + QPoint(x, y));
    };
    QCOMPARE(fat(2, 1), QColor(0xBF, 0xC3, 0xCA));
    // The same 1/21 step, here between two fixed greys.
    QCOMPARE(fat(2, 2), QColor(int(0xE1 * 20 / 21.0 + 0xBF / 21.0), int(0xE6 * 20 / 21.0 + 0xC3 / 21.0),
                                 int(0xEF * 20 / 21.0 + 0xCA / 21.0)));
    bool black = false;
    for (int x = 20; x < 120 && !black; ++x)
      for (int y = 3; y < 18 && !black; ++y) black = fat(x, y) == QColor(0, 0, 0);
    QVERIFY(black);

    // The strip beside the tree shades from grey to nearly white.
    const QPoint strip = e->Canvas1()->mapTo(e, QPoint(0, 0));
    // The strip beside the tree reads 105 at x 0, 126 at x 1 and 233 at x 6.
    QCOMPARE(folderShot.pixelColor(strip + QPoint(0, 200)), QColor(105, 105, 105));
    QCOMPARE(folderShot.pixelColor(strip + QPoint(1, 5)), QColor(126, 126, 126));
    QCOMPARE(folderShot.pixelColor(strip + QPoint(6, 360)), QColor(233, 233, 233));
  }

  // The image buttons show their pressed face until released and act on
  // a release wherever it happens.
  void imageButtonsFaces() {
    winEntity* e = Editor();
    ChooseFolder(e, QStringLiteral("Status"));
    toolkit::Canvas* add = e->cvAddListItem();
    // Equal cache keys show that the button's backdrop is the very picture.
    QCOMPARE(add->Backdrop().cacheKey(), ProjectPictures::picAddLite().cacheKey());
    QTest::mousePress(add, Qt::LeftButton, {}, QPoint(4, 4));
    // While the button is held down it shows the dark picture.
    QCOMPARE(add->Backdrop().cacheKey(), ProjectPictures::picAddDark().cacheKey());
    e->tfEntityName()->SetText(QStringLiteral("x"));
    // Released far outside the button, it still acts: the name field is cleared.
    QTest::mouseRelease(add, Qt::LeftButton, {}, QPoint(200, 200));
    // Released, the button shows the light picture again.
    QCOMPARE(add->Backdrop().cacheKey(), ProjectPictures::picAddLite().cacheKey());
    QVERIFY(e->tfEntityName()->Text().isEmpty());
    gShowHelpTags = true;
    // The enter handlers are called directly to set the tooltips for the help-tags setting.
    e->cvAddListItem_MouseEnter(add);
    QCOMPARE(add->toolTip(), QStringLiteral("Add new item to list."));
    e->cvDeleteListItem_MouseEnter(e->cvDeleteListItem());
    QCOMPARE(e->cvDeleteListItem()->toolTip(), QStringLiteral("Delete item from list."));
  }
};

// QTEST_MAIN builds the application object before the tests run.
QTEST_MAIN(TestListEditor)
#include "tst_listeditor.moc"
