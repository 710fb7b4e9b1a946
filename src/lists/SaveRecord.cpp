// The list editor's save: a new entry with its address row or category
// folders, or the chosen entry under its new name (carried into the records
// that name it) with its address; then the single report and rollback of a
// failed statement, or the commit and the reloading of the windows that show
// the list; and finally the editor back on the list, ready for a new entry.
#include <QSignalBlocker>

#include "common/CaseFold.h"
#include "common/mod_TranslateStrings.h"
#include "db/mod_DB.h"
#include "records/winMaintenance.h"
#include "lists/EditorLists.h"
#include "lists/EntryRecords.h"
#include "lists/winEntity.h"
#include "mainwindow/qelmar_Window.h"
#include "media/StoredFiles.h"
#include "toolkit/Dialogs.h"

namespace {

// Refills the record window's pick list of that name from its list, while a
// record window is open; a reload never opens one.
void ReloadRecordWindowPopup(const QString& comboName, const QString& listName) {
  winMaintenance* w = ExistingMaintenanceWindow();
  if (!w || !w->MaintenanceWindow_Boolean) return;
  if (auto* box = w->Control<toolkit::ComboBox>(comboName)) w->Load_PopUpMenus(box, listName);
}

const QString kItems = QStringLiteral("Items");

bool IsCategoryList(const QString& list) { return EqualsIgnoringCase(list, mod_TranslateStrings::kCategory()); }

bool SameText(const QString& a, const QString& b) { return EqualsIgnoringCase(a, b); }

// The address fields' texts as stored: trimmed, in column order.
QVariantList AddressValues(const winEntity& w) {
  QVariantList values;
  for (const toolkit::TextField* field : w.AddressFields()) values << field->Text().trimmed();
  return values;
}

// A new address row for the entry of that ID, holding the form's address.
bool InsertAddress(const winEntity& w, const QString& listItemID) {
  return mod_DB::qelmar->SQLExecute(
      QStringLiteral("Insert Into EntityLocation (ListItemID, Address1, Address2, City, State, PostalCode, Phone_1, "
                     "Extension, Phone_2, Fax, Website, Email) Values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
      QVariantList{listItemID} + AddressValues(w));
}

// The form's address into the entry's address row, or into a new one linked
// to the entry when it has none yet (an entry first typed in another
// window), so that what was typed is kept and its contacts can be kept.
bool StoreAddress(const winEntity& w, const QString& listItemID) {
  auto& db = *mod_DB::qelmar;
  toolkit::RecordSet rs = db.SQLSelect(QStringLiteral("Select ID From EntityLocation Where ListItemID = ?"), {listItemID});
  if (db.Error()) return false;
  const bool hasRow = !rs.AtEOF();
  rs.Close();
  if (!hasRow) return InsertAddress(w, listItemID);
  return db.SQLExecute(QStringLiteral("Update EntityLocation Set Address1 = ?, Address2 = ?, City = ?, State = ?, "
                                      "PostalCode = ?, Phone_1 = ?, Extension = ?, Phone_2 = ?, Fax = ?, "
                                      "Website = ?, Email = ? Where ListItemID = ?"),
                       AddressValues(w) + QVariantList{listItemID});
}

// The folders of a new category, where its pictures and documents will be copied.
void CreateCategoryFolders(const QString& category) {
  const QString folderName = storedfiles::FolderNameFor(category);
  storedfiles::CategoryFolder(storedfiles::kPictures, folderName, true);
  storedfiles::CategoryFolder(storedfiles::kDocuments, folderName, true);
}

// After a rename: the inventory list again with its filter, so that it shows
// the new name, and its item chosen again without reloading the item's
// panes (their unsaved edits stay).
void RefreshInventory(qelmar_Window& main, const std::optional<EditorLists::ListInfo>& info, const QString& from,
                      const QString& to) {
  toolkit::ListBox* list = main.InventoryList_Listbox();
  if (!list || list->ListCount() == 0) return;
  // A filter on the renamed entry follows it to its new name.
  if (info && info->RecordsTable == kItems && !main.ChildListItem_String.isEmpty() &&
      main.ChildListItem_String.trimmed() == from.trimmed() &&
      SameText(main.ParentListItem_String.trimmed(), info->Name))
    main.ChildListItem_String = to;
  const int selected = list->ListIndex();
  const QString itemID = selected >= 0 ? list->Cell(selected, 0) : QString();
  main.RefreshInventoryList(!main.ParentListItem_String.isEmpty() && !main.ChildListItem_String.isEmpty());
  if (itemID.isEmpty()) return;
  for (int row = 0; row < list->ListCount(); ++row) {
    if (list->Cell(row, 0) != itemID) continue;
    {
      const QSignalBlocker quiet(list);
      list->SetListIndex(row);
    }
    main.InventoryList_SelectedRow_Integer = row;
    main.RefreshPopupMenus(list, row);
    return;
  }
}

}  // namespace

void winEntity::SaveRecord() {
  if (!mod_DB::qelmar) return;
  if (!mod_DB::CheckMandatoryFields({tfEntityName()}, {ParentNode_String + QStringLiteral(" Name")})) return;
  // Stored trimmed; a comma is part of a name ("Pots, Pans").
  const QString name = tfEntityName()->Text().trimmed();
  tfEntityName()->SetText(name);

  auto& db = *mod_DB::qelmar;
  qelmar_Window* main = GetMainWindowInstance();
  const std::optional<EditorLists::ListInfo> info = EditorLists::Find(ParentNode_String);

  if (ListItemID_String.isEmpty()) {
    // A new entry of the list shown.
    bool stored = db.SQLExecute(QStringLiteral("Insert Into ListItems (ListName, ListItem) Values (?, ?)"),
                                {ParentNode_String, name});
    if (stored && PanelPage_String == QStringLiteral("0")) {
      stored = InsertAddress(*this, QString::number(db.LastRowID()));
    } else if (stored && PanelPage_String == QStringLiteral("2") && IsCategoryList(ParentNode_String) &&
               !name.isEmpty()) {
      CreateCategoryFolders(name);
    }
    // Nothing is shown as stored before the commit succeeded.
    if (!stored || !db.Commit()) {
      mod_DB::ReportRecordFailure(QStringLiteral("Could not create record."));
    } else {
      EntityName_String = name;
      if (SameText(main->MenuSelection_String, QStringLiteral("Inventory"))) main->RefreshMainMenu();
      if (info && info->MainPopup) (main->*info->MainPopup)();
      if (info && !info->RecordWindowCombo.isEmpty())
        ReloadRecordWindowPopup(info->RecordWindowCombo, info->Name);
      if (info && info->DocumentTypes) main->LoadDocumentType_Array();
    }
  } else if (SaveChosenEntry(name)) {
    EntityName_String = name;
  }

  ShowListAgain(ParentNode_String, EntityName_String, QStringLiteral("cvAddListItem"));
  // The contacts page shows its contact's company as it now stands.
  if (main->MainPanel_PagePanel() && main->MainPanel_PagePanel()->Value() == 1) {
    main->GetEntityLocationInfo();
    main->GetListItem();
  }
}

// The chosen entry under its new name and with its address. False when the
// user declined the in-use warning, or the count or a statement or the
// commit failed (reported and rolled back).
bool winEntity::SaveChosenEntry(const QString& name) {
  auto& db = *mod_DB::qelmar;
  const QString oldName = EntityName_String;
  const bool renamed = !SameText(name, oldName);
  // The entry's own list decides where its name is carried.
  const std::optional<EditorLists::ListInfo> info = EditorLists::Find(EntityType_String);
  const bool carried = renamed && info && !info->RecordsTable.isEmpty();

  if (carried) {
    // Without a count the user could not be told what changes: no rename.
    const std::optional<qint64> count = EntryRecords::CountNaming(info->RecordsTable, info->RecordsColumn, oldName);
    if (!count) {
      mod_DB::ReportRecordFailure(QStringLiteral("Could not update record."));
      return false;
    }
    if (*count > 0) {
      toolkit::MessageDialog warning;
      warning.IconKind = toolkit::MessageDialog::Icon::Caution;
      warning.Message = EntryRecords::InUseMessage(*count, oldName, EntityType_String);
      warning.Explanation = QStringLiteral("Saving will update ") +
                            (*count == 1 ? QStringLiteral("this record") : QStringLiteral("these records")) +
                            QStringLiteral(" with the change.");
      warning.ActionCaption = QStringLiteral("Save");
      warning.CancelVisible = true;
      if (warning.ShowModal(this) != toolkit::MessageDialog::Button::Action) return false;
    }
  }

  bool stored = true;
  // A renamed category's stored copies follow it: their rows are planned
  // first, while the items still name the old category, and the files move
  // once the rows are committed (see storedfiles::CategoryMove).
  std::optional<storedfiles::CategoryMove> moved;
  if (renamed && PanelPage_String == QStringLiteral("2") && IsCategoryList(ParentNode_String)) {
    moved.emplace(oldName, name);
    if (!moved->Refusal().isEmpty()) {
      toolkit::MsgBox(moved->Refusal());
      db.Rollback();
      return false;
    }
    stored = moved->RowsUpdated();
  }
  if (stored && renamed) {
    stored = db.SQLExecute(QStringLiteral("Update ListItems Set ListItem = ? Where ID = ?"), {name, ListItemID_String});
    if (stored) stored = EntryRecords::CarryRename(EntityType_String, oldName, name);
  }
  if (stored && PanelPage_String == QStringLiteral("0")) stored = StoreAddress(*this, ListItemID_String);
  // The list of the moves is on the disk before the commit makes the rows
  // name the new places.
  if (stored && moved && !moved->Record()) {
    toolkit::MsgBox(moved->Refusal());
    db.Rollback();
    return false;
  }
  if (!stored || !db.Commit()) {
    mod_DB::ReportRecordFailure(QStringLiteral("Could not update record."));
    // The rows are as they were: every copy stays (or goes back) where they point.
    if (moved) moved->Finish(false);
    return false;
  }
  if (moved) {
    moved->Finish(true);
    if (const QString left = moved->LeftBehind(); !left.isEmpty()) toolkit::MsgBox(left);
  }
  if (!renamed) return true;

  // The windows that show the list, or records naming its entries, take the new name.
  qelmar_Window* main = GetMainWindowInstance();
  const std::optional<EditorLists::ListInfo> shown = EditorLists::Find(ParentNode_String);
  if (shown && shown->MainPopup) (main->*shown->MainPopup)();
  toolkit::ListBox* inventory = main->InventoryList_Listbox();
  if (shown && shown->ItemPane && inventory && inventory->SelCount() > 0)
    (main->*shown->ItemPane)(inventory, main->InventoryList_SelectedRow_Integer);
  if (shown && shown->ComboOnRename) ReloadRecordWindowPopup(shown->RecordWindowCombo, shown->Name);
  if (shown && shown->DocumentTypes) main->LoadDocumentType_Array();
  if (shown && shown->RecordsShown) (main->*shown->RecordsShown)();
  // The contacts page shows the group under its new name.
  if (info && info->RecordsTable == QLatin1String("Contacts")) main->ShowContactGroupRenamed(oldName, name);
  if (SameText(main->MenuSelection_String, QStringLiteral("Inventory"))) main->RefreshMainMenu();
  RefreshInventory(*main, info, oldName, name);
  return true;
}
