// The Images tab's actions: choosing a picture file, saving the picture form
// as a new picture (with a copy of the file) or over the stored one, making it
// the item's default, and deleting the shown picture.
#include "common/mod_TranslateStrings.h"
#include "db/mod_DB.h"
#include "items/ItemEditorState.h"
#include "mainwindow/qelmar_Window.h"
#include "media/ChosenFiles.h"
#include "media/Gallery.h"
#include "media/PicturesState.h"
#include "media/PictureRoutines.h"
#include "media/StoredFiles.h"
#include "toolkit/Dialogs.h"
#include "toolkit/ListBox.h"

namespace {

// Said when a picture is added or saved while no stored item is open: it
// names the tab as the item editor captions it.
QString NoStoredItemForPicture() {
  return QStringLiteral("This picture belongs to no saved item, so it cannot be saved.\nChoose a saved item in the "
                        "inventory list and add the picture from its ") +
         mod_TranslateStrings::KImages() + QStringLiteral(" tab.");
}

constexpr int kDefaultImageColumn = 14;

// The inventory row of the item in the editor takes the default picture's ID.
void SetListedDefault(qelmar_Window& w, const QString& id) {
  toolkit::ListBox* list = w.InventoryList_Listbox();
  const int row = w.InventoryList_SelectedRow_Integer;
  if (list && row >= 0 && row < list->ListCount()) list->SetCell(row, kDefaultImageColumn, id);
}

} // namespace

void qelmar_Window::AddImage() {
  // A picture belongs to a stored item; without one no file is chosen.
  if (!mod_DB::RecordHasStoredItem(ItemRecordID_String.trimmed(), NoStoredItemForPicture())) return;
  const QString path =
      toolkit::GetOpenFile(QString(), toolkit::DialogFilter(PictureFileTypeFilter()), this);
  if (path.isEmpty()) return;
  const toolkit::FolderItem file(path);
  // Decoded before anything changes: a file that is no picture, or no regular
  // file at all, leaves the form as it was and says so.
  const QImage picture = chosenfiles::ChosenPicture(path);
  if (picture.isNull()) return;
  Pictures().CurrentImageID.clear();
  Pictures().ChosenImagePath = file.NativePath();
  lblImageFileName()->SetText(file.Name());
  cvImagePreview()->SetBackdrop(ScalePictureToFit(picture, cvImagePreview()->width(), cvImagePreview()->height()));
  pbSaveImage()->setEnabled(true);
}

void qelmar_Window::SaveImage() {
  // The picture rows and the default name a stored item, whatever called this.
  if (!mod_DB::RecordHasStoredItem(ItemRecordID_String.trimmed(), NoStoredItemForPicture())) return;
  auto& db = *mod_DB::qelmar;
  if (!Pictures().CurrentImageID.isEmpty()) {
    // The stored picture: its texts only.
    db.SQLExecute(QStringLiteral("Update Images Set ImageName = ?, ImageComments=?, ImageFileName=? WHERE ID = ?"),
                  {tfImageName()->Text().trimmed(), taImageNotes()->Text().trimmed(),
                   lblImageFileName()->Text().trimmed(), Pictures().CurrentImageID});
    if (db.Error()) return mod_DB::ShowDatabaseError(true, QString());
    if (!mod_DB::CommitOrReport()) return;
  } else {
    if (Pictures().ChosenImagePath.isEmpty()) return toolkit::MsgBox(QStringLiteral("Nothing was selected to save."));
    const toolkit::FolderItem source(Pictures().ChosenImagePath);
    if (!source.IsValid()) return toolkit::MsgBox(QStringLiteral("Could not locate file.  Image was not imported. nil"));
    if (!source.Exists())
      return toolkit::MsgBox(QStringLiteral("Could not locate file.  Image was not imported. not exist"));
    const QString folderName = storedfiles::FolderNameFor(cbx_ItemCategory()->Text());
    const toolkit::FolderItem copy = storedfiles::CopyInto(source, storedfiles::kPictures, folderName);
    if (!copy.IsValid())
      return toolkit::MsgBox(QStringLiteral("Could not copy \"") + source.Name() +
                             QStringLiteral("\" into the Pictures folder.  Image was not imported."));
    lblImageFileName()->SetText(copy.Name());
    toolkit::DatabaseRecord record;
    record.Column(QStringLiteral("ItemID"), ItemRecordID_String);
    record.Column(QStringLiteral("ImageName"), tfImageName()->Text().trimmed());
    record.Column(QStringLiteral("ImageComments"), taImageNotes()->Text().trimmed());
    record.Column(QStringLiteral("ImageFolderName"), folderName);
    record.Column(QStringLiteral("ImageFileName"), copy.Name());
    record.BlobColumn(QStringLiteral("ImageFile"), PictureToJPEG(cvImagePreview()->Backdrop()));
    if (!db.InsertRecord(QStringLiteral("Images"), record)) {
      mod_DB::ShowDatabaseError(true, QString());
      copy.Delete();  // the copy made for a picture that was not stored
      return;
    }
    if (!mod_DB::CommitOrReport()) {
      copy.Delete();
      return;
    }
    Pictures().CurrentImageID = QString::number(db.LastRowID());
  }
  // The default: the database first, the list and the General tab after the commit.
  if (chkDefaultImage()->Value()) {
    db.SQLExecute(QStringLiteral("Update Items Set DefaultImageID = ? Where ID = ?"), {Pictures().CurrentImageID, ItemRecordID_String});
    if (db.Error()) mod_DB::ShowDatabaseError(true, QString());
    else if (mod_DB::CommitOrReport()) {
      SetListedDefault(*this, Pictures().CurrentImageID);
      ItemEditor().DefaultImageID = Pictures().CurrentImageID;
      gallery::GetDefaultImage(*this);
    }
  }
  gallery::LoadItemThumbnails(*this, lbThumbs(), ItemRecordID_String);
}

void gallery::DeleteImage(qelmar_Window& w) {
  if (w.Pictures().CurrentImageID.isEmpty()) return toolkit::MsgBox(QStringLiteral("Nothing was chosen to delete."));
  if (!mod_DB::ConfirmDelete(QStringLiteral("image"))) return;
  auto& db = *mod_DB::qelmar;
  db.SQLExecute(QStringLiteral("Delete From Images Where ID = ?"), {w.Pictures().CurrentImageID});
  if (db.Error()) return mod_DB::ShowDatabaseError(true, QString());
  if (!mod_DB::CommitOrReport()) return;
  if (w.Pictures().CurrentImageID.compare(w.ItemEditor().DefaultImageID, Qt::CaseInsensitive) == 0) {
    db.SQLExecute(QStringLiteral("UPDATE Items Set DefaultImageID = '' WHERE ID = ?"), {w.ItemRecordID_String});
    if (db.Error()) return mod_DB::ShowDatabaseError(true, QString());
    if (!mod_DB::CommitOrReport()) return;
    w.ItemEditor().DefaultImageID.clear();
    SetListedDefault(w, QString());
    w.cvDefaultImage()->SetBackdrop(QImage());
  }
  w.Pictures().CurrentImageID.clear();
  w.tfImageName()->SetText(QString());
  w.taImageNotes()->SetText(QString());
  w.chkDefaultImage()->SetValue(false);
  w.lblImageFileName()->SetText(QString());
  gallery::LoadItemThumbnails(w, w.lbThumbs(), w.ItemRecordID_String);
  w.cvImagePreview()->SetBackdrop(QImage());
  gallery::GetDefaultImage(w);
  w.pbSaveImage()->setEnabled(false);
}
