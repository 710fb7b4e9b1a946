// Starting a new item from the toolbar and the menu, abandoning the item
// shown, and deleting an item with everything that belongs to it.
#include <QtTest>

#include "ItemWindow.h"
#include "TestSupport.h"
#include "common/ListBoxPopup.h"
#include "common/ccSaveClose.h"
#include "mainwindow/qelmar_Menubar.h"

using namespace itemtests;
using testsupport::AppFixture;
using Button = toolkit::MessageDialog::Button;

namespace {

// Every table that holds an item's rows by its ItemID.
const QStringList kItemTables{"Images",
                              "Documents",
                              "Donations",
                              "Estate",
                              "Item_AppraisalDetails",
                              "Item_InsuranceDetails",
                              "Item_MaintenanceDetails",
                              "Item_WarrantyDetails"};

// Every stored column of an item, as one text.
QString ItemRow(const QString& id) {
  return Scalar(QStringLiteral("SELECT quote(ItemName) || quote(Manufacturer) || quote(Model) || quote(SerialNo) || "
                               "quote(Merchant) || quote(PurchaseDate) || quote(Price) || quote(ReplacementValue) || "
                               "quote(ManufacturedDate) || quote(Quantity) || quote(Owner) || quote(Category) || "
                               "quote(Location) || quote(Condition) || quote(Status) || quote(ItemComments) || "
                               "quote(DefaultImageID) FROM Items WHERE ID = ?"),
                {id});
}

// The number of rows that belong to the item, in Items and every item table.
int RowsOf(const QString& id) {
  int n = Scalar(QStringLiteral("SELECT COUNT(*) FROM Items WHERE ID = ?"), {id}).toInt();
  for (const QString& table : kItemTables)
    n += Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ItemID = ?").arg(table), {id}).toInt();
  return n;
}

// An item in Items with one row in each item table.
QString AddItemWithRecords(const QString& name, const QVariantMap& columns) {
  AddItem(name, columns);
  const QString id = Scalar(QStringLiteral("SELECT MAX(ID) FROM Items"));
  for (const QString& table : kItemTables) Exec(QStringLiteral("INSERT INTO %1(ItemID) VALUES (?)").arg(table), {id});
  return id;
}

QStringList ListedIDs(toolkit::ListBox* list) {
  QStringList ids;
  for (int r = 0; r < list->ListCount(); ++r) ids << list->Cell(r, 0);
  return ids;
}

} // namespace

class TestItemNewDelete : public QObject {
  Q_OBJECT
  std::unique_ptr<AppFixture> fixture_;

  // Opens the window and chooses the navigation entry, or none when empty.
  qelmar_Window* OpenOn(const QString& folder, const QString& entry) {
    qelmar_Window* w = OpenWindow();
    if (entry.isEmpty()) {
      w->RefreshInventoryList(false);
      return w;
    }
    toolkit::ListBox* menu = w->MainMenu_Listbox();
    menu->SetExpanded(RowWithText(menu, folder), true);
    ClickRow(menu, RowWithText(menu, entry), 0);
    return w;
  }

private Q_SLOTS:
  void init() {
    fixture_ = std::make_unique<AppFixture>();
    QVERIFY(fixture_->StartCore());
  }
  void cleanup() {
    fixture_.reset();
  }

  // ---- a new item ---------------------------------------------------------------------

  // Add empties every pane and preselects the chosen navigation entry; the
  // item shown before stays chosen in the list, and saving inserts a new
  // row without touching it.
  void addThenSave_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("location");  // preselected in its box
    QTest::addColumn<QString>("category");
    QTest::newRow("place chosen") << " Location" << "Kitchen" << "Kitchen" << "";
    QTest::newRow("category chosen") << " Category" << "Furniture" << "" << "Furniture";
    QTest::newRow("nothing chosen") << "" << "" << "" << "";
  }
  void addThenSave() {
    QFETCH(QString, folder);
    QFETCH(QString, entry);
    QFETCH(QString, location);
    QFETCH(QString, category);
    AddItem(QStringLiteral("Grandmother's clock «1890»"),
            {{"Location", "Kitchen"}, {"Category", "Furniture"}, {"Price", "1234.5"}, {"Quantity", "1"},
             {"Owner", "Grandma"}, {"Model", " X1 "}});
    const QString oldID = Scalar(QStringLiteral("SELECT ID FROM Items"));
    const QString before = ItemRow(oldID);
    // The item's records in every pane, so that Add has something to empty.
    Exec(QStringLiteral("INSERT INTO Item_InsuranceDetails(ItemID, InsuranceCompany, InsPolicyNumber) VALUES (?, 'Acme', 'P-1')"), {oldID});
    Exec(QStringLiteral("INSERT INTO Item_AppraisalDetails(ItemID, AppraisalCompany, AppraisedValue) VALUES (?, 'Valuers', '99')"), {oldID});
    Exec(QStringLiteral("INSERT INTO Item_MaintenanceDetails(ItemID, MaintType, MaintCost) VALUES (?, 'Oiling', '10')"), {oldID});
    Exec(QStringLiteral("INSERT INTO Item_WarrantyDetails(ItemID, WarrantyCompany) VALUES (?, 'Acme')"), {oldID});
    Exec(QStringLiteral("INSERT INTO Documents(ItemID, DocumentType, DocumentFileName) VALUES (?, 'Receipt', 'r.pdf')"), {oldID});
    qelmar_Window* w = OpenOn(folder, entry);
    toolkit::ListBox* list = w->InventoryList_Listbox();
    ClickRow(list, 0);
    QCOMPARE(w->ItemRecordID_String, oldID);
    w->ItemEditor_TabPanel()->SetValue(2);

    QCOMPARE(w->tfInsPolicyNumber()->Text(), QStringLiteral("P-1"));
    QCOMPARE(w->lbMaintenance()->ListCount(), 1);
    QCOMPARE(w->lbDocuments()->ListCount(), 1);
    w->AddItem_ToolButton->trigger();
    // Every pane of the item is empty.
    QVERIFY(w->cbx_InsuranceCompany()->Text().isEmpty());
    QVERIFY(w->tfInsPolicyNumber()->Text().isEmpty());
    QVERIFY(w->cbx_AppraisalCompany()->Text().isEmpty());
    QCOMPARE(w->lbMaintenance()->ListCount(), 0);
    QCOMPARE(w->lbWarranties()->ListCount(), 0);
    QCOMPARE(w->lbDocuments()->ListCount(), 0);
    QVERIFY(w->tfImageName()->Text().isEmpty());
    QVERIFY(w->ItemRecordID_String.isEmpty());
    QVERIFY(w->ItemEditor_TabPanel()->isEnabled());
    QCOMPARE(w->ItemEditor_TabPanel()->Value(), 0);
    QVERIFY(w->tfItemName()->hasFocus());
    QCOMPARE(w->cbx_ItemLocation()->Text(), location);
    QCOMPARE(w->cbx_ItemCategory()->Text(), category);
    for (toolkit::ComboBox* box : {w->cbx_ItemManufacturer(), w->cbx_ItemMerchant(), w->cbx_ItemCondition(),
                                   w->cbx_ItemStatus(), w->cbx_ItemOwner()})
      QVERIFY(box->Text().isEmpty());
    for (toolkit::TextField* f : {w->tfItemName(), w->tfModel(), w->tfPrice(), w->tfQuantity()})
      QVERIFY(f->Text().isEmpty());
    // The list keeps the row of the item shown before.
    QCOMPARE(list->ListIndex(), 0);
    if (entry == QLatin1String("Kitchen")) testsupport::SaveScreen(w, QStringLiteral("items-new-item"));

    TypeInto(w->tfItemName(), QStringLiteral("Toaster"));
    TypeInto(w->tfQuantity(), QStringLiteral("2"));
    if (category.isEmpty()) TypeInto(w->cbx_ItemCategory(), QStringLiteral("Appliances"));
    if (location.isEmpty()) TypeInto(w->cbx_ItemLocation(), QStringLiteral("Kitchen"));
    QTest::mouseClick(w->ccSaveClose1()->pbSave(), Qt::LeftButton);
    QCOMPARE(w->lblItemFeedback()->Text(), QStringLiteral("New item saved"));
    QCOMPARE(Scalar(QStringLiteral("SELECT COUNT(*) FROM Items")), QStringLiteral("2"));
    QCOMPARE(Scalar(QStringLiteral("SELECT Location || '|' || Category FROM Items WHERE ItemName = 'Toaster'")),
             QStringLiteral("Kitchen|") + (category.isEmpty() ? QStringLiteral("Appliances") : category));
    QCOMPARE(ItemRow(oldID), before);
  }

  // File > New > Item does the same from the contacts mode.
  void newItemFromTheMenu() {
    qelmar_Window* w = OpenOn(QStringLiteral(" Location"), QStringLiteral("Kitchen"));
    w->SwitchContentMode(QStringLiteral("Contacts"));
    GetMenubarInstance()->Item(QStringLiteral("NewItem"))->trigger();
    QCOMPARE(w->MainPanel_PagePanel()->Value(), 0);
    QCOMPARE(w->ItemEditor_TabPanel()->Value(), 0);
    QVERIFY(w->tfItemName()->hasFocus());
  }

  // Cancelling gives up the item shown: its row is no longer chosen and the
  // editor holds a new item.
  void cancelDeselects() {
    AddItem(QStringLiteral("Chair"));
    AddItem(QStringLiteral("Sofa"));
    qelmar_Window* w = OpenOn(QString(), QString());
    ClickRow(w->InventoryList_Listbox(), 1);
    w->ItemEditor_TabPanel()->SetValue(1);
    w->CancelItem();
    QCOMPARE(w->InventoryList_Listbox()->ListIndex(), -1);
    QVERIFY(w->ItemRecordID_String.isEmpty());
    QVERIFY(w->tfItemName()->Text().isEmpty());
    QCOMPARE(w->ItemEditor_TabPanel()->Value(), 0);
    // A remembered row past the list's end is left alone.
    w->InventoryList_SelectedRow_Integer = 7;
    w->CancelItem();
    QVERIFY(fixture_->Dialogs.Shown().isEmpty());
  }

  // ---- deleting -----------------------------------------------------------------------

  // A confirmed delete removes the item and every row that belongs to it,
  // and no other item's; a declined one or a failing statement leaves every
  // row in place.
  void deleteItem_data() {
    QTest::addColumn<Button>("answer");
    QTest::addColumn<QString>("failing");  // the table whose delete fails
    QTest::addColumn<QString>("entry");    // the navigation entry chosen
    QTest::addColumn<bool>("deleted");
    QTest::newRow("confirmed, place chosen") << Button::Action << "" << "Kitchen" << true;
    QTest::newRow("confirmed, nothing chosen") << Button::Action << "" << "" << true;
    QTest::newRow("declined") << Button::Cancel << "" << "Kitchen" << false;
    // The first statement, one in the middle and the last: no failure may be
    // hidden by a later success, and the rollback covers those before it.
    for (const char* table : {"Images", "Estate", "Items"})
      QTest::newRow(qPrintable(QStringLiteral("fails at %1").arg(table))) << Button::Action << table << "Kitchen" << false;
  }
  void deleteItem() {
    QFETCH(Button, answer);
    QFETCH(QString, failing);
    QFETCH(QString, entry);
    QFETCH(bool, deleted);
    const QString other = AddItemWithRecords(QStringLiteral("Kettle"), {{"Location", "Kitchen"}});
    AddItemWithRecords(QStringLiteral("Car"), {{"Location", "Garage"}});
    const QString id = AddItemWithRecords(QStringLiteral("Toaster"), {{"Location", "Kitchen"}});
    const QString garage = Scalar(QStringLiteral("SELECT ID FROM Items WHERE ItemName = 'Car'"));
    if (!failing.isEmpty())
      Exec(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON %1 BEGIN SELECT RAISE(ABORT, 'kept'); END")
               .arg(failing));
    qelmar_Window* w = OpenOn(QStringLiteral(" Location"), entry);
    toolkit::ListBox* list = w->InventoryList_Listbox();
    const QStringList listedBefore = ListedIDs(list);
    ClickRow(list, RowWithText(list, id));  // the last row
    fixture_->Dialogs.AnswerButton(answer);
    w->DeleteItem_ToolButton->trigger();

    const QList<toolkit::DialogRecord> shown = fixture_->Dialogs.Shown();
    QVERIFY(!shown.isEmpty());
    QCOMPARE(shown.first().Title, QStringLiteral("Confirm Delete"));
    QCOMPARE(shown.first().Text, QStringLiteral("Are you sure you want to delete the selected item?"));
    QCOMPARE(shown.first().Explanation, QStringLiteral("This action cannot be undone."));
    QCOMPARE(shown.first().Buttons, (QStringList{"&Delete", "&Cancel"}));
    QVERIFY(!mod_DB::qelmar->InTransaction());
    QCOMPARE(RowsOf(id), deleted ? 0 : 9);
    QCOMPARE(RowsOf(other), 9);
    QCOMPARE(RowsOf(garage), 9);

    if (deleted) {
      QCOMPARE(shown.size(), 1);
      QStringList expected = listedBefore;
      expected.removeAll(id);
      QCOMPARE(ListedIDs(list), expected);
      QCOMPARE(list->ListIndex(), -1);
      QVERIFY(w->ItemRecordID_String.isEmpty());
      QVERIFY(w->tfItemName()->Text().isEmpty());
      QCOMPARE(w->ItemEditor_TabPanel()->Value(), 0);
      QVERIFY(w->tfItemName()->hasFocus());
      // Nothing is left to delete.
      fixture_->Dialogs.Clear();
      w->DeleteItem_ToolButton->trigger();
      QCOMPARE(fixture_->Dialogs.MessageTexts(), QStringList{"Nothing has been selected to delete"});
    } else {
      QCOMPARE(w->ItemRecordID_String, id);
      QCOMPARE(w->tfItemName()->Text(), QStringLiteral("Toaster"));
      QCOMPARE(ListedIDs(list), listedBefore);
      if (failing.isEmpty()) {
        QCOMPARE(shown.size(), 1);
      } else {
        // After the question: the database's error, then what was not done.
        QCOMPARE(shown.size(), 3);
        const QString error = shown[1].Text;
        QVERIFY2(error.startsWith(QStringLiteral("Database Error: ")) && error.contains(QStringLiteral("kept")),
                 qPrintable(error));
        QCOMPARE(shown[2].Text, QStringLiteral("Could not delete item."));
      }
    }
  }
};

QTEST_MAIN(TestItemNewDelete)
#include "tst_itemnewdelete.moc"
