// The list editor's save: a new entry with its address row or category
// folders, or the chosen entry under its new name (carried into the records
// that name it) with its address; then the single report and rollback of a
// failed statement, or the commit and the reloading of the windows that show
// the list; and finally the editor back on the list, ready for a new entry.
#include <QDir>
#include <QSignalBlocker>

#include "common/CaseFold.h"
#include "common/mod_TranslateStrings.h"
#include "db/mod_DB.h"
#include "records/winMaintenance.h"
#include "lists/EditorLists.h"
#include "lists/EntryRecords.h"
#include "lists/winEntity.h"
#include "mainwindow/qelmar_Window.h"
#include "toolkit/Dialogs.h"
#include "toolkit/EventLoop.h"
#include "toolkit/FolderItem.h"

namespace {

// Refills the record window's pick list of that name from its list, while a
// record window is open; a reload never opens one.
void ReloadRecordWindowPopup(const QString& comboName, const QString& listName) {
  winMaintenance* w = ExistingMaintenanceWindow();
  if (!w || !w->MaintenanceWindow_Boolean) return;
  if (auto* box = w->Control<toolkit::ComboBox>(comboName)) w->Load_PopUpMenus(box, listName);
}

const QString kItems = QStringLiteral("Items");
const QString kPictures = QStringLiteral("Pictures");
const QString kDocuments = QStringLiteral("Documents");

bool IsCategoryList(const QString& list) { return EqualsIgnoringCase(list, mod_TranslateStrings::kCategory()); }

bool SameText(const QString& a, const QString& b) { return EqualsIgnoringCase(a, b); }

// The address fields' texts as stored: trimmed, in column order.
QVariantList AddressValues(const winEntity& w) {
  QVariantList values;
  for (const toolkit::TextField* field : w.AddressFields()) values << field->Text().trimmed();
  return values;
}

// A category's folder of one kind; invalid when the name cannot stand as a
// folder name.
toolkit::FolderItem CategoryFolder(const QString& kind, const QString& category) {
  return mod_DB::AppFolder().Child(kind).Child(category);
}

void CreateCategoryFolder(const QString& kind, const QString& category) {
  const toolkit::FolderItem folder = CategoryFolder(kind, category);
  if (folder.IsValid() && !folder.Exists()) folder.CreateAsFolder();
}

// Moves what the old folder of a renamed category holds into the new one,
// once over its items: an item whose name the new folder has already stays
// where it is, and the old folder goes only when it is empty.
void MoveCategoryFolder(const QString& kind, const QString& from, const QString& to, const QString& originMissing,
                        const QString& destinationMissing) {
  const toolkit::FolderItem origin = CategoryFolder(kind, from);
  if (!origin.IsValid()) {
    toolkit::MsgBox(originMissing);
    return;
  }
  if (!origin.Exists()) return;
  const toolkit::FolderItem destination = CategoryFolder(kind, to);
  if (!destination.IsValid()) {
    toolkit::MsgBox(destinationMissing);
    origin.Delete();  // only when empty
    return;
  }
  if (!destination.Exists()) return;
  const QStringList names =
      QDir(origin.NativePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
  for (const QString& name : names) {
    const toolkit::FolderItem target = destination.Child(name);
    if (target.IsValid() && !target.Exists()) origin.Child(name).MoveFileTo(target);
    toolkit::YieldToEventLoop();
  }
  origin.Delete();  // only when empty
}

void RenameCategoryFolders(const QString& from, const QString& to) {
  // A name of blanks makes no folder and moves none.
  if (from.trimmed().isEmpty() || to.trimmed().isEmpty()) return;
  CreateCategoryFolder(kPictures, to);
  CreateCategoryFolder(kDocuments, to);
  MoveCategoryFolder(kPictures, from, to, QStringLiteral("Picture FolderItem origin is nil - winEntity.SaveRecord  line:83"),
                     QStringLiteral("Picture FolderItem destination is nil - winEntity.SaveRecord  line:86"));
  MoveCategoryFolder(kDocuments, from, to,
                     QStringLiteral("Document FolderItem origin is nil - winEntity.SaveRecord  line:103"),
                     QStringLiteral("Document FolderItem destination is nil - winEntity.SaveRecord  line:105"));
}

// After a rename: the inventory list again with its filter, so that it shows
// the new name, and its item chosen again without reloading the item's
// panes (their unsaved edits stay).
void RefreshInventory(qelmar_Window& main, const std::optional<EditorLists::ListInfo>& info, const QString& from,
                      const QString& to) {
  toolkit::ListBox* list = main.InventoryList_Listbox();
  if (!list || list->ListCount() == 0) return;
  // A filter on the renamed entry follows it to its new name.
  if (info && info->CarryTable == kItems && !main.ChildListItem_String.isEmpty() &&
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
  QString typed = tfEntityName()->Text().trimmed();
  typed.replace(QLatin1Char(','), QLatin1Char(' '));
  tfEntityName()->SetText(typed);
  // What is stored: the field's text trimmed.
  const QString name = typed.trimmed();

  auto& db = *mod_DB::qelmar;
  qelmar_Window* main = GetMainWindowInstance();
  const std::optional<EditorLists::ListInfo> info = EditorLists::Find(ParentNode_String);

  if (ListItemID_String.isEmpty()) {
    // A new entry of the list shown.
    bool stored = db.SQLExecute(QStringLiteral("Insert Into ListItems (ListName, ListItem) Values (?, ?)"),
                                {ParentNode_String, name});
    if (stored && PanelPage_String == QStringLiteral("0")) {
      QVariantList values{QString::number(db.LastRowID())};
      values << AddressValues(*this);
      stored = db.SQLExecute(QStringLiteral("Insert Into EntityLocation (ListItemID, Address1, Address2, City, State, "
                                            "PostalCode, Phone_1, Extension, Phone_2, Fax, Website, Email) Values "
                                            "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                             values);
    } else if (stored && PanelPage_String == QStringLiteral("2") && IsCategoryList(ParentNode_String) &&
               !name.isEmpty()) {
      CreateCategoryFolder(kPictures, name);
      CreateCategoryFolder(kDocuments, name);
    }
    if (!stored || !db.Commit()) {
      EntryRecords::ReportAndRollBack(QStringLiteral("Could not create record."));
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
// user declined the in-use warning or a statement failed (reported and
// rolled back).
bool winEntity::SaveChosenEntry(const QString& name) {
  auto& db = *mod_DB::qelmar;
  const QString oldName = EntityName_String;
  const bool renamed = !SameText(name, oldName);
  // The entry's own list decides where its name is carried.
  const std::optional<EditorLists::ListInfo> info = EditorLists::Find(EntityType_String);

  if (renamed && info && info->CarryTable == kItems) {
    const qint64 count = EntryRecords::CountNaming(kItems, info->CarryColumn, oldName).value_or(0);
    if (count > 0) {
      toolkit::MessageDialog warning;
      warning.IconKind = toolkit::MessageDialog::Icon::Caution;
      warning.Message = EntryRecords::InUseMessage(count, oldName, EntityType_String);
      warning.Explanation = QStringLiteral("Saving will update ") +
                            (count == 1 ? QStringLiteral("this record") : QStringLiteral("these records")) +
                            QStringLiteral(" with the change.");
      warning.ActionCaption = QStringLiteral("Save");
      warning.CancelVisible = true;
      if (warning.ShowModal(this) != toolkit::MessageDialog::Button::Action) return false;
    }
  }

  bool stored = true;
  if (renamed) {
    stored = db.SQLExecute(QStringLiteral("Update ListItems Set ListItem = ? Where ID = ?"), {name, ListItemID_String});
    if (stored && info && !info->CarryTable.isEmpty())
      stored = db.SQLExecute(QStringLiteral("Update %1 Set %2 = ? Where %2 = ?").arg(info->CarryTable, info->CarryColumn),
                             {name, oldName});
  }
  if (stored && PanelPage_String == QStringLiteral("0")) {
    QVariantList values = AddressValues(*this);
    values << ListItemID_String;
    stored = db.SQLExecute(QStringLiteral("Update EntityLocation Set Address1 = ?, Address2 = ?, City = ?, State = ?, "
                                          "PostalCode = ?, Phone_1 = ?, Extension = ?, Phone_2 = ?, Fax = ?, "
                                          "Website = ?, Email = ? Where ListItemID = ?"),
                           values);
  }
  if (!stored) {
    EntryRecords::ReportAndRollBack(QStringLiteral("Could not update record."));
    return false;
  }
  if (renamed && PanelPage_String == QStringLiteral("2") && IsCategoryList(ParentNode_String))
    RenameCategoryFolders(oldName, name);
  if (!db.Commit()) {
    EntryRecords::ReportAndRollBack(QStringLiteral("Could not update record."));
    return false;
  }
  if (!renamed) return true;

  // The windows that show the list take the new name.
  qelmar_Window* main = GetMainWindowInstance();
  const std::optional<EditorLists::ListInfo> shown = EditorLists::Find(ParentNode_String);
  if (shown && shown->MainPopup) (main->*shown->MainPopup)();
  toolkit::ListBox* inventory = main->InventoryList_Listbox();
  if (shown && shown->ItemPane && inventory && inventory->SelCount() > 0)
    (main->*shown->ItemPane)(inventory, main->InventoryList_SelectedRow_Integer);
  if (shown && shown->ComboOnRename) ReloadRecordWindowPopup(shown->RecordWindowCombo, shown->Name);
  if (SameText(main->MenuSelection_String, QStringLiteral("Inventory"))) main->RefreshMainMenu();
  RefreshInventory(*main, info, oldName, name);
  return true;
}
