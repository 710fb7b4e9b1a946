// Saving the General tab: the checks, new list values, one insert or update,
// commit or report, then the navigation list and the inventory list brought
// back to where the user was, with the saved item shown.
#include "common/CaseFold.h"
#include "common/FieldChecks.h"
#include "common/Numbers.h"
#include "common/ccSaveClose.h"
#include "db/UserPrefs.h"
#include "db/mod_DB.h"
#include "items/InventoryQuery.h"
#include "mainwindow/ListEntryPopups.h"
#include "items/ItemEditorState.h"
#include "items/LoadedItem.h"
#include "mainwindow/Navigation.h"
#include "mainwindow/qelmar_Window.h"
#include "toolkit/Dialogs.h"
#include "toolkit/EventLoop.h"
#include "toolkit/ListBox.h"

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

// Every non-empty value of a pick-list box joins its list once, whether it
// was typed or came with the item, so that the item can be found under it in
// the navigation list; each new entry is committed on its own. A typed value
// is taken trimmed and in its list's spelling; a value left as loaded keeps
// what the box shows, as it is written back as stored. The owner box is
// filled from the contacts and joins no list. False when a value could not be
// stored: that failure has been said (and rolled back), and the lists after
// it are not tried, so that one failure is said once.
bool JoinPickLists(qelmar_Window& w, const QList<bool>& kept) {
  const QList<QPair<toolkit::ComboBox*, int>> boxes{
      {w.cbx_ItemManufacturer(), LoadedItem::Manufacturer}, {w.cbx_ItemMerchant(), LoadedItem::Merchant},
      {w.cbx_ItemCategory(), LoadedItem::Category},         {w.cbx_ItemLocation(), LoadedItem::Location},
      {w.cbx_ItemCondition(), LoadedItem::Condition},       {w.cbx_ItemStatus(), LoadedItem::Status},
      {w.cbx_ItemOwner(), LoadedItem::Owner}};
  for (const auto& [box, column] : boxes) {
    const QString shown = box->Text();
    if (!kept[column]) TakeListSpelling(box);
    if (column == LoadedItem::Owner) continue;
    const bool stored = mod_DB::AddComboValueToList(box, box->Text().trimmed());
    if (kept[column] && box->Text() != shown) box->SetText(shown);
    if (!stored) return false;
  }
  return true;
}

// Typed text is stored as the quoted, escaped literal stored it: trimmed, its
// quotes as typed.
QVariant Typed(const QString& text) { return text.trimmed(); }

} // namespace

void qelmar_Window::ccSaveClose1_SaveIt(ccSaveClose*) { SaveItem(); }

void qelmar_Window::ccSaveClose1_CloseIt(ccSaveClose*) { close(); }

void qelmar_Window::SaveItem() {
  // The fields that still show what was loaded for this item: each writes
  // back its stored value, untouched by the cleaning below.
  const QList<QWidget*> controls = LoadedItem::Controls(*this);
  QList<bool> kept;
  for (int i = 0; i < LoadedItem::kColumnCount; ++i)
    kept << ItemEditor().Loaded.Unchanged(ItemRecordID_String, i, LoadedItem::TextOf(controls[i]));

  // 1. Mandatory fields.
  if (!mod_DB::CheckMandatoryFields({tfItemName(), tfQuantity(), cbx_ItemCategory(), cbx_ItemLocation()},
                                    {QStringLiteral("Item Name"), QStringLiteral("Quantity"),
                                     QStringLiteral("Category"), QStringLiteral("Location")}))
    return;
  // 2. Dates: warned about, saved in any case.
  mod_DB::ValidateDateField(tfPurchaseDate());
  mod_DB::ValidateDateField(tfManufacturedDate());
  // 3. - 5. Numbers, refused on the same terms as when leaving the field.
  // A number that still shows what was loaded is not checked again: its
  // stored value is written, whatever the currency symbol is today.
  if (!kept[LoadedItem::Price] &&
      !CleanNumberField(tfPrice(), gCurrencySymbol, QStringLiteral("Price field must be numeric.")))
    return;
  if (!kept[LoadedItem::ReplacementValue] &&
      !CleanNumberField(tfValue(), gCurrencySymbol, QStringLiteral("Value field must be numeric.")))
    return;
  if (!kept[LoadedItem::Quantity] &&
      !CleanNumberField(tfQuantity(), QString(), QStringLiteral("Quantity field must be numeric.")))
    return;
  // 6. The pick-list values join their lists. A value that cannot be stored
  // ends the save: its failure is the one said, and an update is then said
  // not to have been made, as when its own statement fails.
  const bool isNew = ItemRecordID_String.isEmpty();
  if (!JoinPickLists(*this, kept)) {
    if (!isNew) toolkit::MsgBox(QStringLiteral("Could not update item information."));
    return;
  }

  // 7. The statement, each value read now.
  QVariantList values;
  for (int i = 0; i < LoadedItem::kColumnCount; ++i) {
    const QString text = LoadedItem::TextOf(controls[i]);
    const bool number = i == LoadedItem::Price || i == LoadedItem::ReplacementValue || i == LoadedItem::Quantity;
    values << (kept[i] ? ItemEditor().Loaded.Stored(i) : number ? QVariant(text) : Typed(text));
  }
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
  if (!isNew && mod_DB::ChangedRows() == 0) return mod_DB::ReportRowGone(QStringLiteral("item"));
  const qint64 newID = isNew ? mod_DB::qelmar->LastRowID() : 0;
  if (!mod_DB::CommitOrReport()) {
    if (!isNew) toolkit::MsgBox(QStringLiteral("Could not update item information."));
    return;
  }
  if (isNew) ItemRecordID_String = QString::number(newID);
  // The fields now show what is stored.
  ItemEditor().Loaded.Remember(ItemRecordID_String, values);
  for (int i = 0; i < LoadedItem::kColumnCount; ++i) ItemEditor().Loaded.NoteShown(i, LoadedItem::TextOf(controls[i]));

  const QString confirmation = isNew ? QStringLiteral("New item saved") : QStringLiteral("Item updated");

  // 9. The navigation folders open now.
  toolkit::ListBox* menu = MainMenu_Listbox();
  ExpandedListCount_Integer = menu->ListCount();
  ExpandedArray_String.clear();
  for (int i = 0; i < menu->ListCount(); ++i) {
    if (menu->Expanded(i)) ExpandedArray_String << menu->Cell(i, 0);
    toolkit::YieldToEventLoop();
  }

  // 10. Both lists again, the inventory with the same filter: the navigation
  // is rebuilt when a list it shows changed, and the inventory list shows the
  // saved row in place unless only a reload shows the list right.
  if (!NavigationIsCurrent(menu)) RefreshMainMenu();
  const bool filtered = !ParentListItem_String.isEmpty() && !ChildListItem_String.isEmpty();
  if (!InventoryQuery::ShowSavedItem(this, ItemRecordID_String, filtered)) RefreshInventoryList(filtered);

  // 11. The saved item's row, found by its ID; selecting it loads it into
  // every pane (also when it was the chosen row already), and it is scrolled
  // into view. When it is not listed (it left the filter) nothing is chosen.
  toolkit::ListBox* list = InventoryList_Listbox();
  const int row = InventoryQuery::RowOfItem(list, ItemRecordID_String);
  if (row >= 0) {
    list->SetListIndex(-1);
    list->SetListIndex(row);
    list->ScrollToRow(row);
  }

  // 12.
  lblItemFeedback()->SetText(confirmation);
}
