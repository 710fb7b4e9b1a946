// The bar under the list editor's tree: its add button opens the edited list
// for a new entry; its delete button removes the chosen entry, after a
// confirmation and only when no record names it, together with its address
// row and that address's contacts and their pictures, in one transaction.
#include "common/ProjectPictures.h"
#include "db/UserPrefs.h"
#include "db/mod_DB.h"
#include "lists/EditorLists.h"
#include "lists/EntryRecords.h"
#include "lists/winEntity.h"
#include "mainwindow/qelmar_Window.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Graphics.h"

namespace {

void SetHelpTag(QWidget* control, const QString& tag) { control->setToolTip(gShowHelpTags ? tag : QString()); }

// Deletes the entry of that ID with its address row, and the contacts of
// that address with their pictures; false at the first statement that fails.
bool DeleteEntryRows(winEntity& w, const QString& listItemID) {
  auto& db = *mod_DB::qelmar;
  toolkit::RecordSet address =
      db.SQLSelect(QStringLiteral("Select ID From EntityLocation Where ListItemID = ?"), {listItemID});
  if (db.Error()) return false;
  if (!address.AtEOF()) {
    w.EntityLocationID_String = address.Field(QStringLiteral("ID")).StringValue();
    toolkit::RecordSet contacts = db.SQLSelect(QStringLiteral("Select ID From Contacts Where EntityLocationID = ?"),
                                               {w.EntityLocationID_String});
    if (db.Error()) return false;
    for (; !contacts.AtEOF(); contacts.MoveNext()) {
      w.ContactID_String = contacts.Field(QStringLiteral("ID")).StringValue();
      if (!db.SQLExecute(QStringLiteral("Delete From ContactImages Where ContactID = ?"), {w.ContactID_String}))
        return false;
    }
    if (!db.SQLExecute(QStringLiteral("Delete From Contacts Where EntityLocationID = ?"), {w.EntityLocationID_String}))
      return false;
  }
  return db.SQLExecute(QStringLiteral("Delete From EntityLocation Where ListItemID = ?"), {listItemID}) &&
         db.SQLExecute(QStringLiteral("Delete From ListItems Where ID = ?"), {listItemID});
}

}  // namespace

// --- the bar ------------------------------------------------------------------------------

void winEntity::cvBottomBar_Paint(toolkit::Canvas*, toolkit::Graphics* g, const QList<QRect>&) {
  g->SetForeColor(gToolbarTopCapColor);
  g->DrawLine(0, 1, g->Width(), 1);
}

void winEntity::cvAddListItem_Open(toolkit::Canvas* control) { control->SetBackdrop(ProjectPictures::picAddLite()); }

void winEntity::cvAddListItem_MouseEnter(toolkit::Canvas* control) {
  SetHelpTag(control, QStringLiteral("Add new item to list."));
}

bool winEntity::cvAddListItem_MouseDown(toolkit::Canvas* control, int, int) {
  control->SetBackdrop(ProjectPictures::picAddDark());
  return true;
}

void winEntity::cvDeleteListItem_Open(toolkit::Canvas* control) {
  control->SetBackdrop(ProjectPictures::picDeleteLite());
}

void winEntity::cvDeleteListItem_MouseEnter(toolkit::Canvas* control) {
  SetHelpTag(control, QStringLiteral("Delete item from list."));
}

bool winEntity::cvDeleteListItem_MouseDown(toolkit::Canvas* control, int, int) {
  control->SetBackdrop(ProjectPictures::picDeleteDark());
  return true;
}

// --- adding -----------------------------------------------------------------------------------

void winEntity::cvAddListItem_MouseUp(toolkit::Canvas* control, int, int) {
  control->SetBackdrop(ProjectPictures::picAddLite());
  const auto info = EditorLists::Find(ParentNode_String);
  if (info && info->AddMode != EditorLists::kNoMode)
    EditEntity(info->Name, QStringLiteral("Parent"), info->AddMode, QStringLiteral("cvAddListItem"));
}

// --- deleting ---------------------------------------------------------------------------------

void winEntity::cvDeleteListItem_MouseUp(toolkit::Canvas* control, int, int) {
  control->SetBackdrop(ProjectPictures::picDeleteLite());
  if (ListItemID_String.isEmpty() || !mod_DB::qelmar) return;  // no entry chosen
  if (!mod_DB::ConfirmDelete(ParentNode_String)) return;

  // An entry that records still name stays; so does one whose count fails.
  const auto info = EditorLists::Find(ParentNode_String);
  if (info && info->DeleteGuarded && !info->RecordsTable.isEmpty()) {
    const std::optional<qint64> count =
        EntryRecords::CountNaming(info->RecordsTable, info->RecordsColumn, EntityName_String);
    if (!count) {
      mod_DB::ReportRecordFailure(QStringLiteral("Could not delete record."));
      return;
    }
    if (*count != 0) {
      toolkit::MessageDialog denied;
      denied.IconKind = toolkit::MessageDialog::Icon::Caution;
      denied.Message = EntryRecords::InUseMessage(*count, EntityName_String, EntityType_String) + QLatin1Char('\n');
      denied.Explanation = QStringLiteral("Delete denied.");
      denied.ShowModal(this);
      return;
    }
  }

  qelmar_Window* main = GetMainWindowInstance();
  if (!DeleteEntryRows(*this, ListItemID_String) || !mod_DB::qelmar->Commit()) {
    mod_DB::ReportRecordFailure(QStringLiteral("Could not delete record."));
  } else {
    main->RefreshMainMenu();
    if (info && info->MainPopup) (main->*info->MainPopup)();
    if (info && info->DocumentTypes) main->LoadDocumentType_Array();
  }

  // Committed or rolled back, the editor shows the list again.
  main->RefreshMainMenu();
  ShowListAgain(ParentNode_String.trimmed(), QStringLiteral("Parent"), QStringLiteral("menu"));
}
