// The item pop-up lists: the owner list, following an inventory row or a
// named value to its row without regard to letter case, and the create rows
// that open the list editor (or start a new owner contact).
#include "common/CaseFold.h"
#include "common/mod_TranslateStrings.h"
#include "items/GeneralTab.h"
#include "items/ItemEditorState.h"
#include "items/LoadedItem.h"
#include "lists/winEntity.h"
#include "mainwindow/PopupFill.h"
#include "mainwindow/qelmar_Window.h"
#include "toolkit/EventLoop.h"

namespace {

// Selects the first row whose text equals `value` ignoring letter case (no
// trimming), or none.
void SelectEqualRow(toolkit::ComboBox* box, const QString& value) {
  if (!box) return;
  box->SetListIndex(-1);
  for (int i = 0; i < box->ListCount(); ++i) {
    if (EqualsIgnoringCase(box->List(i), value)) {
      box->SetListIndex(i);
      return;
    }
    toolkit::YieldToEventLoop();
  }
}

void OpenListEditor(const QString& listName, int mode) {
  GetListEditorInstance()->EditEntity(listName, QStringLiteral("Parent"), mode, QStringLiteral("menu"));
}

} // namespace

// --- the owner list ------------------------------------------------------------------

void qelmar_Window::LoadOwner_PM() {
  PopupFill::Source source;
  source.Sql = QStringLiteral(
      "Select FirstName || ' ' || Lastname as Name From Contacts WHERE OwnerList = ?");
  source.Values = {QStringLiteral("True")};
  source.TextColumn = QStringLiteral("Name");
  source.TrimText = true;
  source.LastRow = PopupFill::CreateRow(mod_TranslateStrings::kOwner());
  PopupFill::Fill(cbx_ItemOwner(), source);
}

// --- following an inventory row -----------------------------------------------------

void GeneralTab::Set_PM_Choices_InventorySelection(qelmar_Window& w, toolkit::ListBox* list) {
  if (list) w.RefreshPopupMenus(list, list->ListIndex());
}

void qelmar_Window::RefreshPopupMenus(toolkit::ListBox* list, int row) {
  // A row the list does not have leaves the boxes as they are.
  if (!list || row < 0 || row >= list->ListCount()) return;
  struct Box {
    toolkit::ComboBox* Control;
    int ListColumn;
    int SavedColumn;
  };
  const Box boxes[] = {{cbx_ItemCategory(), 2, LoadedItem::Category},
                       {cbx_ItemLocation(), 3, LoadedItem::Location},
                       {cbx_ItemStatus(), 4, LoadedItem::Status},
                       {cbx_ItemManufacturer(), 5, LoadedItem::Manufacturer},
                       {cbx_ItemMerchant(), 8, LoadedItem::Merchant},
                       {cbx_ItemCondition(), 11, LoadedItem::Condition},
                       {cbx_ItemOwner(), 12, LoadedItem::Owner}};
  // The row of the item in the editor: what each box shows now is what it
  // was given for that item.
  const bool loadedItem = list->Cell(row, 0) == ItemEditor().Loaded.ID();
  for (const Box& b : boxes) {
    if (!b.Control) continue;
    const QString value = list->Cell(row, b.ListColumn);
    SelectEqualRow(b.Control, value);
    // A value that no row holds (typed, or gone from its list) is shown as
    // it is stored, so that saving the item keeps it.
    if (b.Control->ListIndex() < 0) b.Control->SetText(value);
    if (loadedItem) ItemEditor().Loaded.NoteShown(b.SavedColumn, b.Control->Text(), value);
  }
}

void qelmar_Window::Set_PM_Choices_AddItem(const QString& listName, const QString& value) {
  namespace T = mod_TranslateStrings;
  const QList<QPair<QString, toolkit::ComboBox*>> lists{
      {T::kLocation(), cbx_ItemLocation()},         {T::kCategory(), cbx_ItemCategory()},
      {T::kCondition(), cbx_ItemCondition()},       {T::kStatus(), cbx_ItemStatus()},
      {T::kManufacturer(), cbx_ItemManufacturer()}, {T::kMerchant(), cbx_ItemMerchant()},
      {T::kOwner(), cbx_ItemOwner()},               {T::kInsurer(), cbx_InsuranceCompany()},
      {T::kAppraiser(), cbx_AppraisalCompany()}};
  const QString name = listName.trimmed();
  for (const auto& [list, box] : lists) {
    if (EqualsIgnoringCase(name, list)) {
      SelectEqualRow(box, value);
      return;
    }
  }
}

// --- the create rows ----------------------------------------------------------------

void qelmar_Window::cbx_ItemManufacturer_Change(toolkit::ComboBox* control) {
  const QString list = mod_TranslateStrings::kManufacturer();
  if (PopupFill::ChoseCreateRow(control, list)) OpenListEditor(list, winEntity::EditMode_Entity);
}

void qelmar_Window::cbx_ItemMerchant_Change(toolkit::ComboBox* control) {
  const QString list = mod_TranslateStrings::kMerchant();
  if (PopupFill::ChoseCreateRow(control, list)) OpenListEditor(list, winEntity::EditMode_Entity);
}

void qelmar_Window::cbx_ItemCategory_Change(toolkit::ComboBox* control) {
  const QString list = mod_TranslateStrings::kCategory();
  if (PopupFill::ChoseCreateRow(control, list)) OpenListEditor(list, winEntity::EditMode_PlainList);
}

void qelmar_Window::cbx_ItemLocation_Change(toolkit::ComboBox* control) {
  const QString list = mod_TranslateStrings::kLocation();
  if (PopupFill::ChoseCreateRow(control, list)) OpenListEditor(list, winEntity::EditMode_PlainList);
}

void qelmar_Window::cbx_ItemCondition_Change(toolkit::ComboBox* control) {
  const QString list = mod_TranslateStrings::kCondition();
  if (PopupFill::ChoseCreateRow(control, list)) OpenListEditor(list, winEntity::EditMode_PlainList);
}

void qelmar_Window::cbx_ItemStatus_Change(toolkit::ComboBox* control) {
  const QString list = mod_TranslateStrings::kStatus();
  if (PopupFill::ChoseCreateRow(control, list)) OpenListEditor(list, winEntity::EditMode_PlainList);
}

void qelmar_Window::cbx_ItemOwner_Change(toolkit::ComboBox* control) {
  if (!PopupFill::ChoseCreateRow(control, mod_TranslateStrings::kOwner())) return;
  // A new contact marked as an owner; nothing is stored until it is saved.
  SwitchContentMode(QStringLiteral("Contacts"));
  if (chkOwner()) chkOwner()->SetValue(true);
  AddNewContact();
}
