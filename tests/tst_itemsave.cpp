// Adding, finding and changing items as a user does: typing into the General
// tab, pressing Save, choosing rows and navigation entries; the item pop-ups
// with their create rows.
#include <QtTest>

#include "ItemWindow.h"
#include "TestSupport.h"
#include "common/ListBoxPopup.h"
#include "common/Numbers.h"
#include "common/PreferenceValues.h"
#include "common/ccSaveClose.h"
#include "db/UserPrefs.h"
#include "lists/winEntity.h"

using namespace itemtests;
using testsupport::AppFixture;

namespace {

int ItemCount() { return Scalar(QStringLiteral("SELECT COUNT(*) FROM Items")).toInt(); }

// Every row of the inventory list as its cells joined by "|".
QStringList Shown(toolkit::ListBox* list) {
  QStringList out;
  for (int r = 0; r < list->ListCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < 18; ++c) cells << list->Cell(r, c);
    out << cells.join(QLatin1Char('|'));
  }
  return out;
}

QStringList Rows(toolkit::ComboBox* box) {
  QStringList out;
  for (int i = 0; i < box->ListCount(); ++i) out << box->List(i);
  return out;
}

} // namespace

class TestItemSave : public QObject {
  Q_OBJECT
  std::unique_ptr<AppFixture> fixture_;

  void PressSave(qelmar_Window* w) { QTest::mouseClick(w->ccSaveClose1()->pbSave(), Qt::LeftButton); }

private Q_SLOTS:
  void init() {
    fixture_ = std::make_unique<AppFixture>();
    QVERIFY(fixture_->StartCore());
  }
  void cleanup() {
    fixture_.reset();
  }

  // ---- saving ---------------------------------------------------------------------

  void newItemThenUpdate() {
    qelmar_Window* w = OpenWindow();
    TypeInto(w->tfItemName(), QStringLiteral("Lamp"));
    TypeInto(w->tfQuantity(), QStringLiteral("1,000"));
    TypeInto(w->cbx_ItemCategory(), QStringLiteral("Lighting"));
    TypeInto(w->cbx_ItemLocation(), QStringLiteral("Kitchen"));
    TypeInto(w->tfPrice(), QStringLiteral("$1,234,567.89"));
    PressSave(w);

    QCOMPARE(ItemCount(), 1);
    const QString id = Scalar(QStringLiteral("SELECT ID FROM Items"));
    QCOMPARE(Scalar(QStringLiteral("SELECT ItemName || '|' || Quantity || '|' || Category || '|' || Location || '|' "
                                   "|| Price || '|' || ReplacementValue FROM Items")),
             QStringLiteral("Lamp|1000|Lighting|Kitchen|1234567.89|"));
    QCOMPARE(Scalar(QStringLiteral("SELECT COUNT(*) FROM ListItems WHERE ListName = 'Category' AND ListItem = "
                                   "'Lighting'")),
             QStringLiteral("1"));
    QVERIFY(!mod_DB::qelmar->InTransaction());
    QCOMPARE(w->lblItemFeedback()->Text(), QStringLiteral("New item saved"));
    QVERIFY(fixture_->Dialogs.Shown().isEmpty());

    // The editor shows the new item, chosen in the list by its ID.
    QCOMPARE(w->ItemRecordID_String, id);
    toolkit::ListBox* list = w->InventoryList_Listbox();
    QCOMPARE(list->ListIndex(), RowWithText(list, id));
    QCOMPARE(w->tfItemName()->Text(), QStringLiteral("Lamp"));
    QCOMPARE(w->tfPrice()->Text(), QStringLiteral("$1,234,567.89"));
    QCOMPARE(w->cbx_ItemCategory()->Text(), QStringLiteral("Lighting"));
    QCOMPARE(w->cbx_ItemCategory()->List(w->cbx_ItemCategory()->ListIndex()), QStringLiteral("Lighting"));
    // The navigation list was rebuilt with the new category.
    toolkit::ListBox* menu = w->MainMenu_Listbox();
    menu->SetExpanded(RowWithText(menu, QStringLiteral(" Category")), true);
    QVERIFY(RowWithText(menu, QStringLiteral("Lighting")) >= 0);

    // Saving again changes only that row, also with an amount as loaded.
    AddItem(QStringLiteral("Other"));
    TypeInto(w->tfModel(), QStringLiteral("X1"));
    PressSave(w);
    QCOMPARE(ItemCount(), 2);
    QCOMPARE(Scalar(QStringLiteral("SELECT Model || '|' || Price FROM Items WHERE ID = ?"), {id}),
             QStringLiteral("X1|1234567.89"));
    QCOMPARE(Scalar(QStringLiteral("SELECT COUNT(*) FROM Items WHERE Model IS NULL")), QStringLiteral("1"));
    QCOMPARE(w->lblItemFeedback()->Text(), QStringLiteral("Item updated"));
    QCOMPARE(w->ItemRecordID_String, id);
    QVERIFY(fixture_->Dialogs.Shown().isEmpty());
  }

  // Typed text is stored trimmed, its quotes as typed.
  void typedTextStoredAsTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("apostrophe") << "Bob's lamp" << "Bob's lamp";
    QTest::newRow("blanks around") << "  Bob's lamp " << "Bob's lamp";
    QTest::newRow("two quotes") << "a''b" << "a''b";
  }
  void typedTextStoredAsTyped() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    qelmar_Window* w = OpenWindow();
    TypeInto(w->tfItemName(), typed);
    TypeInto(w->tfQuantity(), QStringLiteral("1"));
    TypeInto(w->cbx_ItemCategory(), QStringLiteral("Furniture"));
    TypeInto(w->cbx_ItemLocation(), QStringLiteral("O'Neil Hall"));
    w->taItemComments()->SetText(typed);
    PressSave(w);
    QCOMPARE(Scalar(QStringLiteral("SELECT ItemName FROM Items")), stored);
    QCOMPARE(Scalar(QStringLiteral("SELECT ItemComments FROM Items")), stored);
    QCOMPARE(Scalar(QStringLiteral("SELECT Location FROM Items")), QStringLiteral("O'Neil Hall"));
  }

  void mandatoryFields_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("location");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("all four") << "" << "" << "" << "" << QStringList{"Item Name", "Quantity", "Category", "Location"};
    QTest::newRow("location only") << "Lamp" << "1" << "Furniture" << "" << QStringList{"Location"};
  }
  void mandatoryFields() {
    QFETCH(QString, name);
    QFETCH(QString, quantity);
    QFETCH(QString, category);
    QFETCH(QString, location);
    QFETCH(QStringList, listed);
    qelmar_Window* w = OpenWindow();
    w->tfItemName()->SetText(name);
    w->tfQuantity()->SetText(quantity);
    w->cbx_ItemCategory()->SetText(category);
    w->cbx_ItemLocation()->SetText(location);
    w->SaveItem();
    QCOMPARE(fixture_->Dialogs.Shown().size(), 1);
    const toolkit::DialogRecord shown = fixture_->Dialogs.Shown().first();
    QCOMPARE(shown.Title, QStringLiteral("Missing Information"));
    QString lines;
    for (const QString& field : listed) lines += QStringLiteral("\n     - ") + field;
    QVERIFY2(shown.Explanation.endsWith(QStringLiteral("These fields include:\n") + lines), qPrintable(shown.Explanation));
    QCOMPARE(ItemCount(), 0);
    QVERIFY(w->lblItemFeedback()->Text().isEmpty());
  }

  // Return in a field presses Save at once: a number that is none stops the
  // save, empties that field, and writes nothing (not even new list values).
  void numberRefusedOnSave_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("price") << "tfPrice" << "12abc" << "Price field must be numeric.";
    QTest::newRow("value") << "tfValue" << "$1.2.3" << "Value field must be numeric.";
    QTest::newRow("quantity") << "tfQuantity" << "3 pcs" << "Quantity field must be numeric.";
  }
  void numberRefusedOnSave() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    qelmar_Window* w = OpenWindow();
    w->tfItemName()->SetText(QStringLiteral("Lamp"));
    w->tfQuantity()->SetText(QStringLiteral("1"));
    w->cbx_ItemCategory()->SetText(QStringLiteral("Brand New Category"));
    w->cbx_ItemLocation()->SetText(QStringLiteral("Kitchen"));
    auto* f = testsupport::Find<toolkit::TextField>(w, field);
    TypeInto(f, typed);
    QTest::keyClick(f, Qt::Key_Return);
    QCOMPARE(fixture_->Dialogs.MessageTexts(), QStringList{message});
    QCOMPARE(f->Text(), QString());
    QVERIFY(f->hasFocus());
    QCOMPARE(ItemCount(), 0);
    QCOMPARE(Scalar(QStringLiteral("SELECT COUNT(*) FROM ListItems WHERE ListItem = 'Brand New Category'")),
             QStringLiteral("0"));
  }

  // A statement that fails is reported and rolled back; the editor keeps
  // what was typed and saving again repeats the insert.
  void failedInsertIsReported() {
    qelmar_Window* w = OpenWindow();
    Exec(QStringLiteral("CREATE TRIGGER no_items BEFORE INSERT ON Items BEGIN SELECT RAISE(ABORT, 'full'); END"));
    w->tfItemName()->SetText(QStringLiteral("Lamp"));
    w->tfQuantity()->SetText(QStringLiteral("1"));
    w->cbx_ItemCategory()->SetText(QStringLiteral("Furniture"));
    w->cbx_ItemLocation()->SetText(QStringLiteral("Kitchen"));
    w->SaveItem();
    const QStringList texts = fixture_->Dialogs.MessageTexts();
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts.first().startsWith(QStringLiteral("Database Error: ")) && texts.first().contains("full"),
             qPrintable(texts.first()));
    QVERIFY(!mod_DB::qelmar->InTransaction());
    QVERIFY(w->ItemRecordID_String.isEmpty());
    QVERIFY(w->lblItemFeedback()->Text().isEmpty());
    QCOMPARE(w->tfItemName()->Text(), QStringLiteral("Lamp"));
    Exec(QStringLiteral("DROP TRIGGER no_items"));
    w->SaveItem();
    QCOMPARE(ItemCount(), 1);
    QCOMPARE(w->lblItemFeedback()->Text(), QStringLiteral("New item saved"));
  }

  // Another program holds the inventory while Save is pressed: every commit
  // fails. The first failure is said once, the save ends there and nothing
  // is stored (an update is also said not to have been made); once the file
  // is free, Save stores what the editor still holds.
  void lockedDatabaseSaidOnce_data() {
    QTest::addColumn<bool>("update");
    QTest::addColumn<bool>("newListValues");
    QTest::newRow("new item, new list values") << false << true;
    QTest::newRow("update, new list values") << true << true;
    QTest::newRow("new item, listed values") << false << false;
    QTest::newRow("update, listed values") << true << false;
  }
  void lockedDatabaseSaidOnce() {
    QFETCH(bool, update);
    QFETCH(bool, newListValues);
    qelmar_Window* w = OpenWindow();
    TypeInto(w->tfItemName(), QStringLiteral("Lamp"));
    TypeInto(w->tfQuantity(), QStringLiteral("1"));
    TypeInto(w->cbx_ItemCategory(), QStringLiteral("Lighting"));
    TypeInto(w->cbx_ItemLocation(), QStringLiteral("Den"));
    PressSave(w);
    QCOMPARE(ItemCount(), 1);
    if (!update) {
      w->AddItem_ToolButton->trigger();
      TypeInto(w->tfItemName(), QStringLiteral("Kettle"));
      TypeInto(w->tfQuantity(), QStringLiteral("1"));
      TypeInto(w->cbx_ItemCategory(), QStringLiteral("Lighting"));
      TypeInto(w->cbx_ItemLocation(), QStringLiteral("Den"));
    }
    TypeInto(w->tfModel(), QStringLiteral("T2"));
    if (newListValues) {
      // Three values that join their lists: each was said on its own before.
      TypeInto(w->cbx_ItemManufacturer(), QStringLiteral("Acme"));
      TypeInto(w->cbx_ItemMerchant(), QStringLiteral("Corner Shop"));
      w->cbx_ItemCategory()->SetText(QString());
      TypeInto(w->cbx_ItemCategory(), QStringLiteral("Garden"));
    }
    w->lblItemFeedback()->SetText(QString());
    const QStringList items = StoredRows(QStringLiteral("Items"));
    const QStringList entries = StoredRows(QStringLiteral("ListItems"));
    fixture_->Dialogs.Clear();
    {
      testsupport::ReaderHoldingTheFile reader(mod_DB::qelmar->DatabaseFile());
      QVERIFY(reader.Holding());
      PressSave(w);
    }
    QStringList said{QStringLiteral("Database Error: 5\ndatabase is locked\n\n")};
    if (update) said << QStringLiteral("Could not update item information.");
    QCOMPARE(fixture_->Dialogs.MessageTexts(), said);
    QCOMPARE(StoredRows(QStringLiteral("Items")), items);
    QCOMPARE(StoredRows(QStringLiteral("ListItems")), entries);
    QVERIFY(!mod_DB::qelmar->InTransaction());
    QVERIFY(w->lblItemFeedback()->Text().isEmpty());
    QCOMPARE(w->ItemRecordID_String.isEmpty(), !update);

    fixture_->Dialogs.Clear();
    PressSave(w);
    QVERIFY(fixture_->Dialogs.Shown().isEmpty());
    QCOMPARE(ItemCount(), update ? 1 : 2);
    QCOMPARE(Scalar(QStringLiteral("SELECT Model || '|' || ifnull(Manufacturer, '') || '|' || Category FROM Items "
                                   "WHERE ID = ?"),
                    {w->ItemRecordID_String}),
             newListValues ? QStringLiteral("T2|Acme|Garden") : QStringLiteral("T2||Lighting"));
  }

  // Open folders stay open and a chosen navigation entry keeps filtering.
  void placeKeptAcrossSave() {
    AddItem(QStringLiteral("Kettle"), {{"Location", "Kitchen"}, {"Category", "Appliances"}});
    AddItem(QStringLiteral("Car"), {{"Location", "Garage"}, {"Category", "Appliances"}});
    qelmar_Window* w = OpenWindow();
    toolkit::ListBox* menu = w->MainMenu_Listbox();
    menu->SetExpanded(RowWithText(menu, QStringLiteral(" Category")), true);
    menu->SetExpanded(RowWithText(menu, QStringLiteral(" Location")), true);
    ClickRow(menu, RowWithText(menu, QStringLiteral("Kitchen")), 0);
    QCOMPARE(w->ChildListItem_String, QStringLiteral("Kitchen"));
    toolkit::ListBox* list = w->InventoryList_Listbox();
    QCOMPARE(list->ListCount(), 1);
    // The navigation choice leaves an empty editor with Save enabled.
    QVERIFY(w->ccSaveClose1()->pbSave()->isEnabled());
    QCOMPARE(w->ItemEditor_TabPanel()->Value(), 0);

    TypeInto(w->tfItemName(), QStringLiteral("Toaster"));
    TypeInto(w->tfQuantity(), QStringLiteral("2"));
    TypeInto(w->cbx_ItemCategory(), QStringLiteral("Appliances"));
    TypeInto(w->cbx_ItemLocation(), QStringLiteral("Kitchen"));
    PressSave(w);

    QStringList remembered = w->ExpandedArray_String;
    remembered.sort();
    QCOMPARE(remembered, (QStringList{" Category", " Location"}));
    QVERIFY(menu->Expanded(RowWithText(menu, QStringLiteral(" Category"))));
    QVERIFY(menu->Expanded(RowWithText(menu, QStringLiteral(" Location"))));
    QCOMPARE(list->ListCount(), 2);
    QCOMPARE(list->Cell(list->ListIndex(), 1), QStringLiteral("Toaster"));
    QCOMPARE(list->Cell(0, 10), QStringLiteral("0.00"));

    // An item saved out of the filter is stored; nothing is chosen.
    w->cbx_ItemLocation()->SetText(QStringLiteral("Garage"));
    PressSave(w);
    QCOMPARE(list->ListCount(), 1);
    QCOMPARE(list->ListIndex(), -1);
    QCOMPARE(Scalar(QStringLiteral("SELECT Location FROM Items WHERE ItemName = 'Toaster'")), QStringLiteral("Garage"));
    QCOMPARE(w->lblItemFeedback()->Text(), QStringLiteral("Item updated"));
  }

  // After a save the lists show what reloading them would show, with the
  // saved item chosen; the inventory list is only reloaded when the item
  // joined or left the rows it shows (a row's tag set before the save tells:
  // a reload makes every row anew), and the navigation is rebuilt only when
  // one of its lists gained an entry.
  void saveShowsWhatAReloadShows_data() {
    QTest::addColumn<QString>("entry");     // the Category entry chosen first; empty: every item
    QTest::addColumn<QString>("pick");      // the item chosen; empty: a new item
    QTest::addColumn<QString>("category");  // typed into the category box
    QTest::addColumn<bool>("reloaded");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<bool>("rebuilt");
    QTest::newRow("renamed, every item listed") << "" << "Kettle" << "Appliances" << false << true << false;
    QTest::newRow("renamed, one category listed") << "Appliances" << "Kettle" << "Appliances" << false << true << false;
    QTest::newRow("moved out of the chosen category") << "Appliances" << "Kettle" << "Tools" << true << false << false;
    QTest::newRow("new item in the chosen category") << "Appliances" << "" << "Appliances" << false << true << false;
    QTest::newRow("new item of a new category") << "" << "" << "Lighting" << false << true << true;
    QTest::newRow("new item of a new category, one listed") << "Appliances" << "" << "Lighting" << false << false << true;
  }
  void saveShowsWhatAReloadShows() {
    QFETCH(QString, entry);
    QFETCH(QString, pick);
    QFETCH(QString, category);
    QFETCH(bool, reloaded);
    QFETCH(bool, listed);
    QFETCH(bool, rebuilt);
    Exec(QStringLiteral("INSERT INTO ListItems(ListName, ListItem) VALUES ('Category', 'Tools')"));
    AddItem(QStringLiteral("Kettle"), {{"Category", "Appliances"}, {"Location", "Kitchen"}, {"Price", "1234.5"}});
    AddItem(QStringLiteral("Drill"), {{"Category", "Tools"}, {"Location", "Garage"}, {"Price", "89"}});
    AddItem(QStringLiteral("Toaster"), {{"Category", "Appliances"}, {"Location", "Kitchen"}, {"Price", ""}});
    qelmar_Window* w = OpenWindow();
    toolkit::ListBox* menu = w->MainMenu_Listbox();
    toolkit::ListBox* list = w->InventoryList_Listbox();
    menu->SetExpanded(RowWithText(menu, QStringLiteral(" Category")), true);
    if (!entry.isEmpty()) ClickRow(menu, RowWithText(menu, entry), 0);
    if (pick.isEmpty()) {
      w->AddNewItem();
      TypeInto(w->tfItemName(), QStringLiteral("Lamp"));
      TypeInto(w->tfQuantity(), QStringLiteral("1"));
      TypeInto(w->cbx_ItemLocation(), QStringLiteral("Kitchen"));
    } else {
      ClickRow(list, RowWithText(list, pick, 1));
      TypeInto(w->tfItemName(), pick + QStringLiteral(" (renamed)"));
    }
    w->cbx_ItemCategory()->SetText(category);
    const int marked = list->ListCount() - 1;
    list->SetCellTag(marked, 0, QStringLiteral("marker"));
    menu->SetCellTag(0, 0, QStringLiteral("marker"));
    PressSave(w);

    const QString id = w->ItemRecordID_String;
    QVERIFY(!id.isEmpty());
    QCOMPARE(fixture_->Dialogs.MessageTexts(), QStringList());
    QCOMPARE(list->CellTag(marked, 0).isValid(), !reloaded);
    QCOMPARE(menu->CellTag(0, 0).isValid(), !rebuilt);
    const int row = RowWithText(list, id);
    QCOMPARE(row >= 0, listed);
    QCOMPARE(list->ListIndex(), row);
    if (listed) QCOMPARE(w->tfItemName()->Text(), list->Cell(row, 1));
    const QStringList afterSave = Shown(list);
    QStringList navigation;
    for (int r = 0; r < menu->ListCount(); ++r) navigation << menu->Cell(r, 0);
    QCOMPARE(navigation.contains(QStringLiteral("Lighting")), category == QStringLiteral("Lighting"));

    w->RefreshMainMenu();
    w->RefreshInventoryList(!entry.isEmpty());
    QCOMPARE(afterSave, Shown(list));
    QStringList rebuiltNavigation;
    for (int r = 0; r < menu->ListCount(); ++r) rebuiltNavigation << menu->Cell(r, 0);
    QCOMPARE(navigation, rebuiltNavigation);
  }

  // A navigation choice whose select fails says so once, after emptying the
  // editor; the rows already listed stay as they were shown.
  void navigationChoiceReportsFailedSelect() {
    AddItem(QStringLiteral("Kettle"), {{"Location", "Kitchen"}, {"Price", "1234.5"}});
    qelmar_Window* w = OpenWindow();
    w->RefreshInventoryList(false);
    ClickRow(w->InventoryList_Listbox(), 0);
    QVERIFY(!w->ItemRecordID_String.isEmpty());
    Exec(QStringLiteral("ALTER TABLE Items RENAME TO Items_away"));
    w->ParentListItem_String = QStringLiteral(" Location");
    w->ChildListItem_String = QStringLiteral("Kitchen");
    w->GetInventoryMenuSelection();
    const QStringList texts = fixture_->Dialogs.MessageTexts();
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts.first().startsWith(QStringLiteral("Database Error: ")), qPrintable(texts.first()));
    QVERIFY(w->ItemRecordID_String.isEmpty());
    QVERIFY(w->tfItemName()->Text().isEmpty());
    QCOMPARE(w->InventoryList_Listbox()->Cell(0, 10), QStringLiteral("1,234.50"));
    Exec(QStringLiteral("ALTER TABLE Items_away RENAME TO Items"));
  }

  // ---- pop-ups and choosing a row ---------------------------------------------------

  void popupsAfterOpen() {
    Exec(QStringLiteral("INSERT INTO Contacts(FirstName, LastName, OwnerList) VALUES ('Ann', 'Lee', 'True'), "
                        "('', 'Solo', 'True'), ('Not', 'Owner', 'False')"));
    qelmar_Window* w = OpenWindow();
    QCOMPARE(Rows(w->cbx_ItemCategory()),
             (QStringList{"Appliances", "Electronics", "Furniture", "<Create Category>"}));
    QCOMPARE(Rows(w->cbx_ItemOwner()), (QStringList{"Ann Lee", "Solo", "<Create Owner>"}));
    for (toolkit::ComboBox* box : {w->cbx_ItemManufacturer(), w->cbx_ItemMerchant(), w->cbx_ItemCategory(),
                                   w->cbx_ItemLocation(), w->cbx_ItemCondition(), w->cbx_ItemStatus(),
                                   w->cbx_ItemOwner()}) {
      QCOMPARE(box->ListIndex(), -1);
      QVERIFY(box->Text().isEmpty());
    }
    QVERIFY(fixture_->Dialogs.Shown().isEmpty());
  }

  // Choosing a row selects each box's row without regard to case; a value
  // no row holds is shown as it is stored, with no row selected.
  void chosenRowSelectsPopups() {
    AddItem(QStringLiteral("Sofa"), {{"Category", "furniture"}, {"Location", "KITCHEN"}, {"Status", "Gone "},
                                     {"Owner", "ann lee"}});
    Exec(QStringLiteral("INSERT INTO Contacts(FirstName, LastName, OwnerList) VALUES ('Ann', 'Lee', 'True')"));
    qelmar_Window* w = OpenWindow();
    w->cbx_ItemStatus()->SetText(QStringLiteral("left over"));
    w->RefreshInventoryList(false);
    ClickRow(w->InventoryList_Listbox(), 0);
    QCOMPARE(w->InventoryList_SelectedRow_Integer, 0);
    QCOMPARE(w->cbx_ItemCategory()->Text(), QStringLiteral("Furniture"));
    QCOMPARE(w->cbx_ItemLocation()->Text(), QStringLiteral("Kitchen"));
    QCOMPARE(w->cbx_ItemOwner()->Text(), QStringLiteral("Ann Lee"));
    QCOMPARE(w->cbx_ItemStatus()->ListIndex(), -1);
    QCOMPARE(w->cbx_ItemStatus()->Text(), QStringLiteral("Gone "));
  }

  // Selecting a row empties every pane and fills each with the chosen item's
  // records.
  void selectionRunsThePanes() {
    AddItem(QStringLiteral("Chair"));
    AddItem(QStringLiteral("Sofa"));
    const QString chair = Scalar(QStringLiteral("SELECT ID FROM Items WHERE ItemName = 'Chair'"));
    const QString sofa = Scalar(QStringLiteral("SELECT ID FROM Items WHERE ItemName = 'Sofa'"));
    Exec(QStringLiteral("INSERT INTO Item_InsuranceDetails(ItemID, InsuranceCompany) VALUES (?, 'Acme')"), {chair});
    Exec(QStringLiteral("INSERT INTO Item_AppraisalDetails(ItemID, AppraisalCompany) VALUES (?, 'Vera')"), {sofa});
    Exec(QStringLiteral("INSERT INTO Item_WarrantyDetails(ItemID, WarrantyCompany) VALUES (?, 'Acme')"), {chair});
    Exec(QStringLiteral("INSERT INTO Item_MaintenanceDetails(ItemID, MaintDescription) VALUES (?, 'Sofa cleaned')"),
         {sofa});
    Exec(QStringLiteral("INSERT INTO Documents(ItemID, DocumentType, DocumentFileName) VALUES (?, 'Receipt', 'r.pdf')"),
         {chair});
    qelmar_Window* w = OpenWindow();
    w->RefreshInventoryList(false);
    ClickRow(w->InventoryList_Listbox(), RowWithText(w->InventoryList_Listbox(), QStringLiteral("Chair"), 1));
    QCOMPARE(w->cbx_InsuranceCompany()->Text(), QStringLiteral("Acme"));
    QCOMPARE(w->lbWarranties()->ListCount(), 1);
    QCOMPARE(w->lbDocuments()->ListCount(), 1);
    w->ItemEditor_TabPanel()->SetValue(2);

    ClickRow(w->InventoryList_Listbox(), RowWithText(w->InventoryList_Listbox(), QStringLiteral("Sofa"), 1));
    // The first item's records are gone from every pane, the second's shown.
    QVERIFY(w->Item_InsuranceDetails_RecordID_String.isEmpty());
    QVERIFY(w->cbx_InsuranceCompany()->Text().isEmpty());
    QCOMPARE(w->cbx_AppraisalCompany()->Text(), QStringLiteral("Vera"));
    QCOMPARE(w->ItemEditor_TabPanel()->Value(), 2);
    QCOMPARE(w->lbMaintenance()->ListCount(), 1);
    QCOMPARE(w->lbMaintenance()->Cell(0, 2), QStringLiteral("Sofa cleaned"));
    QCOMPARE(w->lbWarranties()->ListCount(), 0);
    QCOMPARE(w->lbDocuments()->ListCount(), 0);
    // A click below the last row changes nothing.
    QTest::mouseClick(w->InventoryList_Listbox()->viewport(), Qt::LeftButton, {},
                      QPoint(50, w->InventoryList_Listbox()->viewport()->height() - 3));
    QCOMPARE(w->tfItemName()->Text(), QStringLiteral("Sofa"));
    QCOMPARE(w->cbx_AppraisalCompany()->Text(), QStringLiteral("Vera"));
  }

  // A create row opens the list editor on its list and keeps no selection;
  // the owner's starts a new owner contact.
  void createRows_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("mode");
    QTest::newRow("manufacturer") << "cbx_ItemManufacturer" << "Manufacturer" << 0;
    QTest::newRow("merchant") << "cbx_ItemMerchant" << "Merchant" << 0;
    QTest::newRow("category") << "cbx_ItemCategory" << "Category" << 2;
    QTest::newRow("location") << "cbx_ItemLocation" << "Location" << 2;
    QTest::newRow("condition") << "cbx_ItemCondition" << "Condition" << 2;
    QTest::newRow("status") << "cbx_ItemStatus" << "Status" << 2;
  }
  void createRows() {
    QFETCH(QString, box);
    QFETCH(QString, list);
    QFETCH(int, mode);
    qelmar_Window* w = OpenWindow();
    QVERIFY(!OpenListEditorWindow());  // filling the boxes opened nothing
    auto* combo = testsupport::Find<toolkit::ComboBox>(w, box);
    combo->SetListIndex(combo->ListCount() - 1);
    // The editor waits on the list's folder for a new entry.
    winEntity* editor = OpenListEditorWindow();
    QVERIFY(editor);
    QCOMPARE(editor->ParentNode_String, list);
    QCOMPARE(editor->PanelPage_String, QString::number(mode));
    QCOMPARE(editor->lbEntities()->Cell(editor->lbEntities()->ListIndex(), 0), list);
    QVERIFY(editor->ListItemID_String.isEmpty());
    QVERIFY(editor->tfEntityName()->Text().isEmpty());
    QCOMPARE(combo->ListIndex(), -1);
    // An ordinary row opens nothing more: the editor stays as it was.
    editor->close();
    QVERIFY(!OpenListEditorWindow());
    if (combo->ListCount() > 1) {
      combo->SetListIndex(0);
      QVERIFY(!OpenListEditorWindow());
    }
  }

  void ownerCreateRow() {
    qelmar_Window* w = OpenWindow();
    w->cbx_ItemOwner()->SetListIndex(w->cbx_ItemOwner()->ListCount() - 1);
    QCOMPARE(w->MenuSelection_String, QStringLiteral("Contacts"));
    QVERIFY(w->chkOwner()->Value());
    // A new contact is started: the first name takes the typing.
    QTRY_VERIFY(w->tfFirstName()->hasFocus());
    QVERIFY(w->ContactID_String.isEmpty());
    QCOMPARE(w->cbx_ItemOwner()->ListIndex(), -1);
    QCOMPARE(Scalar(QStringLiteral("SELECT COUNT(*) FROM Contacts")), QStringLiteral("0"));
  }

  void addItemPicksNamedList_data() {
    QTest::addColumn<QString>("listName");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("folder caption") << " Category" << "furniture" << "Furniture";
    QTest::newRow("not in the list") << " Location" << "Cellar" << "";
    QTest::newRow("no such list") << "Insurance" << "Furniture" << "";
  }
  void addItemPicksNamedList() {
    QFETCH(QString, listName);
    QFETCH(QString, value);
    QFETCH(QString, shown);
    qelmar_Window* w = OpenWindow();
    w->Set_PM_Choices_AddItem(listName, value);
    QCOMPARE(w->cbx_ItemCategory()->Text() + w->cbx_ItemLocation()->Text(), shown);
  }

  // ---- numbers shown as loaded ------------------------------------------------------

  // A number loaded into its field and left as shown is written back as it
  // was stored, even where the check of a typed number refuses the text the
  // field shows (more digits than a stored number keeps): Save neither
  // refuses it nor changes a byte of the row.
  void loadedNumberTheCheckWouldRefuseIsSavedUnchanged_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("type");
    QTest::newRow("price of 17 digits") << "Price" << QVariant(1234567890123456.5) << "tfPrice" << "real";
    QTest::newRow("value of 21 digits") << "ReplacementValue" << QVariant(1e20) << "tfValue" << "real";
    QTest::newRow("quantity of 19 digits") << "Quantity" << QVariant(Q_INT64_C(1234567890123456789)) << "tfQuantity"
                                           << "integer";
  }
  void loadedNumberTheCheckWouldRefuseIsSavedUnchanged() {
    QFETCH(QString, column);
    QFETCH(QVariant, value);
    QFETCH(QString, field);
    QFETCH(QString, type);
    QVariantMap columns{{"Category", "Furniture"}, {"Location", "Kitchen"}, {"Quantity", 1}, {"Price", 25}};
    columns[column] = value;
    AddItem(QStringLiteral("Clock"), columns);
    const QString id = Scalar(QStringLiteral("SELECT MAX(ID) FROM Items"));
    // The column (a name of this test's table above) holds exactly the value
    // given, with its type: compared with the value bound, not as text.
    auto exact = [&] {
      return Scalar(QStringLiteral("SELECT typeof(%1) || ':' || (%1 = ?) FROM Items WHERE ID = ?").arg(column),
                    {value, id});
    };
    QCOMPARE(exact(), type + QStringLiteral(":1"));
    const QStringList before = StoredRows(QStringLiteral("Items"));

    qelmar_Window* w = OpenWindow();
    w->RefreshInventoryList(false);
    toolkit::ListBox* list = w->InventoryList_Listbox();
    ClickRow(list, RowWithText(list, id));
    QCOMPARE(w->ItemRecordID_String, id);
    // The field shows a text that the check refuses when it is typed.
    auto* shown = testsupport::Find<toolkit::TextField>(w, field);
    const QString symbol = field == QLatin1String("tfQuantity") ? QString() : gCurrencySymbol;
    QVERIFY2(!Numbers::IsExactNumber(Numbers::WithoutCurrencySymbol(shown->Text(), symbol)), qPrintable(shown->Text()));

    PressSave(w);
    QCOMPARE(fixture_->Dialogs.MessageTexts(), QStringList());
    QCOMPARE(w->lblItemFeedback()->Text(), QStringLiteral("Item updated"));
    QCOMPARE(exact(), type + QStringLiteral(":1"));
    QCOMPARE(StoredRows(QStringLiteral("Items")), before);
  }
};

QTEST_MAIN(TestItemSave)
#include "tst_itemsave.moc"
