// Saving the General tab: the checks, new list values, one insert or update,
// commit or report, then the navigation list and the inventory list brought
// back to where the user was, with the saved item shown.
#include "common/Numbers.h"
#include "common/ccSaveClose.h"
#include "db/UserPrefs.h"
#include "db/mod_DB.h"
#include "mainwindow/qelmar_Window.h"
#include "toolkit/Dialogs.h"
#include "toolkit/EventLoop.h"

namespace {

// Cleans a money field for saving; false, after saying so and emptying the
// field, when what is left is no number. Blanks alone are left untested.
bool CleanMoneyField(toolkit::TextField* field, const QString& message) {
  if (field->Text().trimmed().isEmpty()) return true;
  field->SetText(Numbers::CleanAmount(field->Text(), gCurrencySymbol));
  if (Numbers::IsNumeric(field->Text())) return true;
  toolkit::MsgBox(message);
  field->SetText(QString());
  field->setFocus();
  return false;
}

bool CleanQuantityField(toolkit::TextField* field) {
  if (field->Text().trimmed().isEmpty()) return true;
  field->SetText(field->Text().trimmed().remove(QLatin1Char(',')));
  if (Numbers::IsNumeric(field->Text())) return true;
  toolkit::MsgBox(QStringLiteral("Quantity field must be numeric."));
  field->SetText(QString());
  field->setFocus();
  return false;
}

// Typed text is stored as the quoted, escaped literal stored it: trimmed, its
// quotes as typed.
QVariant Typed(const QString& text) { return text.trimmed(); }

} // namespace

void qelmar_Window::ccSaveClose1_SaveIt(ccSaveClose*) { SaveItem(); }

void qelmar_Window::ccSaveClose1_CloseIt(ccSaveClose*) { close(); }

void qelmar_Window::SaveItem() {
  // 1. Mandatory fields.
  if (!mod_DB::CheckMandatoryFields({tfItemName(), tfQuantity(), cbx_ItemCategory(), cbx_ItemLocation()},
                                    {QStringLiteral("Item Name"), QStringLiteral("Quantity"),
                                     QStringLiteral("Category"), QStringLiteral("Location")}))
    return;
  // 2. Dates: warned about, saved in any case.
  mod_DB::ValidateDateField(tfPurchaseDate());
  mod_DB::ValidateDateField(tfManufacturedDate());
  // 3. - 5. Numbers.
  if (!CleanMoneyField(tfPrice(), QStringLiteral("Price field must be numeric."))) return;
  if (!CleanMoneyField(tfValue(), QStringLiteral("Value field must be numeric."))) return;
  if (!CleanQuantityField(tfQuantity())) return;
  // 6. New list values join their lists (each committed on its own).
  for (toolkit::ComboBox* box : {cbx_ItemManufacturer(), cbx_ItemMerchant(), cbx_ItemCategory(), cbx_ItemLocation(),
                                 cbx_ItemCondition(), cbx_ItemStatus()})
    mod_DB::AddComboValueToList(box, box->Text());

  // 7. The statement, each value read now.
  const QVariantList values{Typed(tfItemName()->Text()),
                            Typed(cbx_ItemManufacturer()->Text()),
                            Typed(tfModel()->Text()),
                            Typed(tfSerialNo()->Text()),
                            Typed(cbx_ItemMerchant()->Text()),
                            Typed(tfPurchaseDate()->Text()),
                            tfPrice()->Text(),
                            tfValue()->Text(),
                            Typed(tfManufacturedDate()->Text()),
                            tfQuantity()->Text(),
                            Typed(cbx_ItemOwner()->Text()),
                            Typed(cbx_ItemCategory()->Text()),
                            Typed(cbx_ItemLocation()->Text()),
                            Typed(cbx_ItemCondition()->Text()),
                            Typed(cbx_ItemStatus()->Text()),
                            Typed(taItemComments()->Text())};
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
  if (mod_DB::qelmar->Error() || !mod_DB::qelmar->Commit()) {
    mod_DB::ShowDatabaseError(true, QString());
    if (!isNew) toolkit::MsgBox(QStringLiteral("Could not update item information."));
    return;
  }
  QString confirmation;
  if (isNew) {
    ItemRecordID_String = QString::number(mod_DB::qelmar->LastRowID());
    confirmation = QStringLiteral("New item saved");
  } else {
    confirmation = QStringLiteral("Item updated");
  }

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
