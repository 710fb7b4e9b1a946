// The Documents tab: the document types offered by each row's pop-up cell,
// the item's document list, importing chosen files as documents, and emptying
// the list.
#include "common/ListBoxPopup.h"
#include "db/UserPrefs.h"
#include "db/mod_DB.h"
#include "mainwindow/qelmar_Window.h"
#include "media/Documents.h"
#include "media/StoredFiles.h"
#include "toolkit/DateValue.h"
#include "toolkit/Dialogs.h"
#include "toolkit/EventLoop.h"

// Clears the list first, so a failed select leaves no types, and the rows already listed keep the
// choices they had because the loop that updates them is never reached.
void qelmar_Window::LoadDocumentType_Array() {
  arrDocTypeInput.clear();
  toolkit::RecordSet rs =
      mod_DB::qelmar->SQLSelect(QStringLiteral("SELECT ListItem FROM ListItems WHERE ListName = 'Document Type'"));
  if (mod_DB::qelmar->Error()) return mod_DB::ShowDatabaseError(false, QString());
  for (; !rs.AtEOF(); rs.MoveNext()) {
    arrDocTypeInput << rs.Field(QStringLiteral("ListItem")).StringValue();
    // Yielding once per row keeps the window responsive while a long list of types is read.
    toolkit::YieldToEventLoop();
  }
  rs.Close();
  // Rows already listed offer the new choices at once.
  if (ListBoxPopup* list = lbDocuments())
    for (int row = 0; row < list->ListCount(); ++row) list->SetCellTag(row, 1, arrDocTypeInput);
}

// Only the ID is forgotten; the file and folder names from the last chosen row stay until
// lbDocuments_Change sets them again.
void documents::ClearDocumentsList(qelmar_Window& w) {
  w.lbDocuments()->DeleteAllRows();
  w.cvDeleteDocument()->setVisible(false);
  w.DocumentID_String.clear();
}

// Columns are filled as 0 ItemID, 1 type, 2 file name, 3 folder name, 4 upload date, and the
// Documents row's own ID goes into the row tag, which type changes and deletes use.
void qelmar_Window::GetDocuments() {
  toolkit::RecordSet rs = mod_DB::qelmar->SQLSelect(
      QStringLiteral("Select ID, ItemID, DocumentType, DocumentFileName, DocumentFolderName, UploadDate FROM "
                     "Documents WHERE ItemID = ?"),
      {ItemRecordID_String});
  // The error is checked before the rows are deleted, so a failed select leaves the list as it was
  // shown.
  if (mod_DB::qelmar->Error()) return mod_DB::ShowDatabaseError(false, QString());
  ListBoxPopup* list = lbDocuments();
  list->DeleteAllRows();
  for (; !rs.AtEOF(); rs.MoveNext()) {
    const int row = list->AddRow({rs.Field(QStringLiteral("ItemID")).StringValue(),
                                  rs.Field(QStringLiteral("DocumentType")).StringValue(),
                                  rs.Field(QStringLiteral("DocumentFileName")).StringValue(),
                                  rs.Field(QStringLiteral("DocumentFolderName")).StringValue(),
                                  rs.Field(QStringLiteral("UploadDate")).StringValue()});
    // Column 1 becomes a pop-up offering arrDocTypeInput; the type picked there reaches
    // lbDocuments_MenuAction.
    list->SetCellType(row, 1, ListBoxPopup::kPopupCellType);
    list->SetCellTag(row, 1, arrDocTypeInput);
    list->SetRowTag(row, rs.Field(QStringLiteral("ID")).StringValue());
    toolkit::YieldToEventLoop();
  }
  rs.Close();
}

// Each chosen file is copied into the category's documents folder and gets its own Documents row,
// committed one at a time; failures are gathered by file name into one closing message.
void qelmar_Window::ImportDocuments() {
  static const QString noStoredItem =
      QStringLiteral("This document belongs to no saved item, so it cannot be imported.\nChoose a saved item in "
                     "the inventory list and import the document from its Documents tab.");
  // A document belongs to a stored item; without one nothing is chosen.
  if (!mod_DB::RecordHasStoredItem(ItemRecordID_String.trimmed(), noStoredItem)) return;
  // Worked out once, so every file of one import gets the same upload date.
  const QString today = toolkit::ShortDateText(toolkit::Today());
  const QString folderName = storedfiles::FolderNameFor(cbx_ItemCategory()->Text());
  // Made before the dialog opens, so a cancelled import still leaves it.
  storedfiles::CategoryFolder(storedfiles::kDocuments, folderName, true);
  const toolkit::FolderItem start = toolkit::SpecialFolder::Documents();
  const QStringList chosen = toolkit::GetOpenFiles(QStringLiteral("Select files to Import.."), QString(),
                                                   QStringLiteral("Select"),
                                                   start.Directory() ? start.NativePath() : QString(), this);
  // An empty list means the dialog was cancelled: nothing is said, and the folder made above
  // stays.
  if (chosen.isEmpty()) return;
  auto& db = *mod_DB::qelmar;
  int stored = 0;
  QStringList failed;
  for (const QString& path : chosen) {
    const toolkit::FolderItem source(path);
    const QString name = QFileInfo(path).fileName();
    // A missing or invalid file gets its own message now and is also named in the closing summary.
    if (!source.IsValid()) {
      toolkit::MsgBox(QStringLiteral("SourceDocument_FolderItem is nil"));
      failed << name;
    } else if (!source.Exists()) {
      toolkit::MsgBox(QStringLiteral("SourceDocument_FolderItem does not exist"));
      failed << name;
    } else if (const toolkit::FolderItem copy = storedfiles::CopyInto(source, storedfiles::kDocuments, folderName);
               !copy.IsValid()) {
      failed << name;
    } else {
      const bool inserted = db.SQLExecute(
          QStringLiteral("Insert Into Documents (ItemID, DocumentFilename, DocumentFolderName, UploadDate) "
                         "Values (?, ?, ?, ?)"),
          {ItemRecordID_String, copy.Name(), folderName, today});
      if (!inserted) mod_DB::ShowDatabaseError(true, QString());
      // When either the insert or the commit fails, the copy is deleted, so no copied file is left
      // without a row naming it.
      if (!inserted || !mod_DB::CommitOrReport()) {
        copy.Delete();
        failed << name;
      } else {
        ++stored;
      }
    }
    toolkit::YieldToEventLoop();
  }
  // For example, 3 stored files give "3 documents imported successfully.", 1 gives the singular
  // text and 0 gives "No document was imported.", followed by the names of any that failed.
  QString message = stored > 1    ? QString::number(stored) + QStringLiteral(" documents imported successfully.")
                    : stored == 1 ? QStringLiteral("Document imported successfully.")
                                  : QStringLiteral("No document was imported.");
  if (!failed.isEmpty())
    message += QStringLiteral("\n\nThese files were not imported:\n") + failed.join(QLatin1Char('\n'));
  toolkit::MsgBox(message);
}

namespace {

// Deletes the document of one listed row: its row first, committed; then,
// when the preference says so, its copied file, unless another row still names
// that file.
void DeleteDocumentOfRow(ListBoxPopup* list, int row) {
  // The row tag is the Documents ID, and columns 2 and 3 hold the file and folder names that
  // GetDocuments put there.
  const QString id = list->RowTag(row).toString();
  const QString folderName = list->Cell(row, 3), fileName = list->Cell(row, 2);
  auto& db = *mod_DB::qelmar;
  db.SQLExecute(QStringLiteral("Delete From Documents where ID = ? "), {id});
  // When the delete or its commit fails, the function stops here and the copied file is not
  // touched.
  if (db.Error() || !db.Commit()) return mod_DB::ShowDatabaseError(true, QString());
  if (!gDeleteDocumentFile) return;
  toolkit::RecordSet others = db.SQLSelect(
      QStringLiteral("Select ID From Documents Where DocumentFolderName = ? And DocumentFileName = ?"),
      {folderName, fileName});
  // The file is kept when another row still names the same folder and file, and also when that
  // select fails.
  if (db.Error() || !others.AtEOF()) return;
  const toolkit::FolderItem folder = storedfiles::CategoryFolder(storedfiles::kDocuments, folderName, false);
  const toolkit::FolderItem file = storedfiles::SafeChild(folder, fileName);
  // Only an existing entry that is not a folder is deleted.
  if (file.Exists() && !file.Directory()) file.Delete();
}

} // namespace

// Confirmation is asked before the selection is checked, and the list is reloaded afterwards in
// every case, even when nothing was selected.
void qelmar_Window::DeleteDocuments() {
  if (!mod_DB::ConfirmDelete(QStringLiteral("document(s)"))) return;
  ListBoxPopup* list = lbDocuments();
  if (list->SelCount() == 0) {
    toolkit::MsgBox(QStringLiteral("Nothing was selected to delete."));
  } else {
    // Rows are deleted only in the database, never from the list, so row indices stay valid
    // through the loop until GetDocuments rebuilds the list.
    for (int row = 0; row < list->ListCount(); ++row) {
      if (!list->Selected(row)) continue;
      DeleteDocumentOfRow(list, row);
      toolkit::YieldToEventLoop();
    }
  }
  GetDocuments();
}
