// Saving the General tab: the checks, new list values, one insert or update,
// commit or report, then the navigation list and the inventory list brought
// back to where the user was, with the saved item shown.
#include "common/CaseFold.h"
#include "common/FieldChecks.h"
#include "common/Numbers.h"
#include "common/ccSaveClose.h"
#include "db/UserPrefs.h"
#include "db/mod_DB.h"
#include "mainwindow/ListEntryPopups.h"
#include "items/LoadedItem.h"
#include "mainwindow/qelmar_Window.h"
#include "toolkit/Dialogs.h"
#include "toolkit/EventLoop.h"

namespace {

// A value typed into a pick list's box is taken without the blanks around it,
// and in the list's own spelling when a row holds it in another letter case.
void TakeListSpelling(toolkit::ComboBox* box) {
  const QString text = box->Text().trimmed();
  QString spelled = text;
  for (int row = 0; row < box->ListCount(); ++row) {
    if (EqualsIgnoringCase(box->List(row).trimmed(), text)) {
      spelled = box->List(row).trimmed();
      break;
    }
  }
  if (spelled != box->Text()) box->SetText(spelled);
}

// Typed text is stored as the quoted, escaped literal stored it: trimmed, its
// quotes as typed.
QVariant Typed(const QString& text) { return text.trimmed(); }

// The rows that the connection's last insert, update or delete changed.
int UpdatedRows() {
  toolkit::RecordSet rs = mod_DB::qelmar->SQLSelect(QStringLiteral("SELECT changes()"));
  return rs.AtEOF() ? -1 : int(rs.IdxField(1).IntegerValue());
}

} // namespace

void qelmar_Window::ccSaveClose1_SaveIt(ccSaveClose*) { SaveItem(); }

void qelmar_Window::ccSaveClose1_CloseIt(ccSaveClose*) { close(); }

void qelmar_Window::SaveItem() {
  // The fields that still show what was loaded for this item: each writes
  // back its stored value, untouched by the cleaning below.
  const QList<QWidget*> controls = LoadedItem::Controls(*this);
  QList<bool> kept;
  for (int i = 0; i < LoadedItem::kColumnCount; ++i)
    kept << LoadedItem::Unchanged(ItemRecordID_String, i, LoadedItem::TextOf(controls[i]));

  // 1. Mandatory fields.
  if (!mod_DB::CheckMandatoryFields({tfItemName(), tfQuantity(), cbx_ItemCategory(), cbx_ItemLocation()},
                                    {QStringLiteral("Item Name"), QStringLiteral("Quantity"),
                                     QStringLiteral("Category"), QStringLiteral("Location")}))
    return;
  // 2. Dates: warned about, saved in any case.
  mod_DB::ValidateDateField(tfPurchaseDate());
  mod_DB::ValidateDateField(tfManufacturedDate());
  // 3. - 5. Numbers, refused on the same terms as when leaving the field.
  if (!CleanNumberField(tfPrice(), gCurrencySymbol, QStringLiteral("Price field must be numeric."))) return;
  if (!CleanNumberField(tfValue(), gCurrencySymbol, QStringLiteral("Value field must be numeric."))) return;
  if (!CleanNumberField(tfQuantity(), QString(), QStringLiteral("Quantity field must be numeric."))) return;
  // 6. Typed pick-list values, trimmed and in their list's spelling; new ones
  // join their lists (each committed on its own). A value left as loaded is
  // not typed: it stays as stored and is not added.
  const QList<QPair<toolkit::ComboBox*, int>> boxes{
      {cbx_ItemManufacturer(), LoadedItem::Manufacturer}, {cbx_ItemMerchant(), LoadedItem::Merchant},
      {cbx_ItemCategory(), LoadedItem::Category},         {cbx_ItemLocation(), LoadedItem::Location},
      {cbx_ItemCondition(), LoadedItem::Condition},       {cbx_ItemStatus(), LoadedItem::Status},
      {cbx_ItemOwner(), LoadedItem::Owner}};
  for (const auto& [box, column] : boxes) {
    if (kept[column]) continue;
    TakeListSpelling(box);
    if (column != LoadedItem::Owner) mod_DB::AddComboValueToList(box, box->Text());
  }

  // 7. The statement, each value read now.
  QVariantList values;
  for (int i = 0; i < LoadedItem::kColumnCount; ++i) {
    const QString text = LoadedItem::TextOf(controls[i]);
    const bool number = i == LoadedItem::Price || i == LoadedItem::ReplacementValue || i == LoadedItem::Quantity;
    values << (kept[i] ? LoadedItem::Stored(i) : number ? QVariant(text) : Typed(text));
  }
  const bool isNew = ItemRecordID_String.isEmpty();
  if (isNew) {
    mod_DB::qelmar->SQLExecute(
        QStringLiteral("Insert Into Items(ItemName, Manufacturer, Model, SerialNo, Merchant, PurchaseDate, Price, "
                       "ReplacementValue, ManufacturedDate, Quantity, Owner, Category, Location, Condition, Status, "
                       "ItemComments) Values (?, ?, ?, ?, ?, ?,  ?, ?, ?, ?, ?, ?, ?,  ?, ?, ?)"),
        values);
  } else {
    mod_DB::qelmar->SQLExecute(
        QStringLiteral("Update Items Set ItemName = ?, Manufacturer = ?, Model = ? , SerialNo = ?, Merchant = ?, "
                       "PurchaseDate = ?, Price = ?,  ReplacementValue = ?,ManufacturedDate = ?, Quantity = ?, "
                       "Owner = ?, Category = ?, Location = ?, Condition = ?, Status = ?, ItemComments = ?  "
                       "Where ID = ?"),
        values + QVariantList{ItemRecordID_String});
  }

  // 8. Commit, or report and roll back. A commit that fails is a failed save.
  if (mod_DB::qelmar->Error()) {
    mod_DB::ShowDatabaseError(true, QString());
    if (!isNew) toolkit::MsgBox(QStringLiteral("Could not update item information."));
    return;
  }
  // An item removed since it was chosen has no row left to update.
  if (!isNew && UpdatedRows() == 0) {
    mod_DB::qelmar->Rollback();
    toolkit::MsgBox(QStringLiteral("Could not update item information.\nThe item no longer exists, so nothing was "
                                   "updated."));
    return;
  }
  const qint64 newID = isNew ? mod_DB::qelmar->LastRowID() : 0;
  if (!mod_DB::qelmar->Commit()) {
    mod_DB::ShowDatabaseError(true, QString());
    if (!isNew) toolkit::MsgBox(QStringLiteral("Could not update item information."));
    return;
  }
  if (isNew) ItemRecordID_String = QString::number(newID);
  // The fields now show what is stored.
  LoadedItem::Remember(ItemRecordID_String, values);
  for (int i = 0; i < LoadedItem::kColumnCount; ++i) LoadedItem::NoteShown(i, LoadedItem::TextOf(controls[i]));

  const QString confirmation = isNew ? QStringLiteral("New item saved") : QStringLiteral("Item updated");

  // 9. The navigation folders open now.
  toolkit::ListBox* menu = MainMenu_Listbox();
  ExpandedListCount_Integer = menu->ListCount();
  ExpandedArray_String.clear();
  for (int i = 0; i < menu->ListCount(); ++i) {
    if (menu->Expanded(i)) ExpandedArray_String << menu->Cell(i, 0);
    toolkit::YieldToEventLoop();
  }

  // 10. Both lists again, the inventory with the same filter.
  RefreshMainMenu();
  RefreshInventoryList(!ParentListItem_String.isEmpty() && !ChildListItem_String.isEmpty());

  // 11. The saved item's row, found by its ID; selecting it loads it into
  // every pane. When it is not listed (it left the filter) nothing is chosen.
  const QString savedID = ItemRecordID_String;
  toolkit::ListBox* list = InventoryList_Listbox();
  for (int row = 0; row < list->ListCount(); ++row) {
    if (list->Cell(row, 0) == savedID) {
      list->SetListIndex(row);
      break;
    }
  }

  // 12.
  lblItemFeedback()->SetText(confirmation);
}
