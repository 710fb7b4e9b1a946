// Starting a new item, abandoning the item shown, and deleting the item shown
// with every row that belongs to it.
#include "db/mod_DB.h"
#include "items/ItemPanes.h"
#include "mainwindow/qelmar_Window.h"
#include "toolkit/Dialogs.h"
#include "toolkit/ListBox.h"

namespace {

// The tables whose rows belong to an item through their ItemID column, in the
// order their rows are deleted; the Items row itself goes last.
const char* const kItemTables[] = {"Images",
                                   "Documents",
                                   "Donations",
                                   "Estate",
                                   "Item_AppraisalDetails",
                                   "Item_InsuranceDetails",
                                   "Item_MaintenanceDetails",
                                   "Item_WarrantyDetails"};

// Deletes the item and its rows in one transaction of the connection; false at
// the first statement that fails, with the rest not run. The ID is bound as
// text, as the ItemID columns hold it.
bool DeleteItemRows(toolkit::SQLiteDatabase& db, const QString& id) {
  for (const char* table : kItemTables) {
    if (!db.SQLExecute(QStringLiteral("Delete From %1 Where ItemID = ?").arg(QLatin1String(table)), {id}))
      return false;
  }
  return db.SQLExecute(QStringLiteral("Delete From Items Where ID = ?"), {id});
}

} // namespace

void qelmar_Window::AddNewItem() {
  ItemEditor_TabPanel()->setEnabled(true);
  ItemPanes::Clear(*this);
  // An item started while a navigation entry is chosen belongs there.
  if (!ChildListItem_String.isEmpty()) Set_PM_Choices_AddItem(ParentListItem_String, ChildListItem_String);
  ItemEditor_TabPanel()->SetValue(0);
  tfItemName()->setFocus();
}

void qelmar_Window::CancelItem() {
  toolkit::ListBox* list = InventoryList_Listbox();
  const int row = InventoryList_SelectedRow_Integer;
  // The remembered row may be past the end of a list that got shorter.
  if (row >= 0 && row < list->ListCount()) list->SetSelected(row, false);
  ItemEditor_TabPanel()->SetValue(0);
  AddNewItem();
}

void qelmar_Window::DeleteItem() {
  if (!mod_DB::ConfirmDelete(QStringLiteral("item"))) return;
  if (!mod_DB::qelmar) return;
  toolkit::SQLiteDatabase& db = *mod_DB::qelmar;
  // Every statement is checked: the first failure is reported and the whole
  // delete rolled back, so that no half-deleted item is left.
  if (!DeleteItemRows(db, ItemRecordID_String) || !db.Commit()) {
    mod_DB::ShowDatabaseError(true, QString());
    toolkit::MsgBox(QStringLiteral("Could not delete item."));
    return;
  }
  ItemRecordID_String.clear();
  RefreshInventoryList(!ParentListItem_String.isEmpty() && !ChildListItem_String.isEmpty());
  CancelItem();
}
