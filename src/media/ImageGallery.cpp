// The Images tab's gallery: the thumbnail strip of the item's pictures, the
// picture form filled from a thumbnail or from the item's default picture, and
// emptying the tab.
#include "db/mod_DB.h"
#include "items/ItemEditorState.h"
#include "mainwindow/qelmar_Window.h"
#include "media/Gallery.h"
#include "media/PicturesState.h"
#include "media/PictureRoutines.h"
#include "toolkit/EventLoop.h"
#include "toolkit/ListBox.h"

void gallery::FitStripToTabs(qelmar_Window& w, toolkit::ListBox* thumbs) {
  // Without a tab panel the strip's width is left unchanged.
  if (w.ItemEditor_TabPanel()) thumbs->resize(w.ItemEditor_TabPanel()->width() - 16, thumbs->height());
}

// One parameter is bound: the picture's ID.
const QString gallery::kPictureColumns = QStringLiteral("Select ID, ImageName, ImageComments, ImageFile, ImageFileName From Images Where ID = ?");

void gallery::ShowInForm(qelmar_Window& w, const toolkit::RecordSet& rs) {
  w.Pictures().CurrentImageID = rs.Field(QStringLiteral("ID")).StringValue();
  w.tfImageName()->SetText(rs.Field(QStringLiteral("ImageName")).StringValue());
  w.taImageNotes()->SetText(rs.Field(QStringLiteral("ImageComments")).StringValue());
  w.lblImageFileName()->SetText(rs.Field(QStringLiteral("ImageFileName")).StringValue());
  // The picture is decoded from the stored bytes; bytes that do not decode leave CurrentPicture
  // null.
  w.Pictures().CurrentPicture = PictureFromData(rs.Field(QStringLiteral("ImageFile")).BlobValue());
}

using namespace gallery;

// The strip is one row with one 100-pixel column per picture; each cell's tag holds its picture's
// ID, and ThumbnailData holds its bytes in the same order.
void gallery::LoadItemThumbnails(qelmar_Window& w, toolkit::ListBox* thumbs, const QString& itemID) {
  if (!thumbs) return;
  thumbs->DeleteAllRows();
  // The single empty row holds every thumbnail cell.
  thumbs->AddRow({QString()});
  FitStripToTabs(w, thumbs);
  w.Pictures().ThumbnailData.clear();
  toolkit::RecordSet rs =
      mod_DB::qelmar->SQLSelect(QStringLiteral("SELECT ID, ImageFile FROM Images WHERE ItemID = ?"), {itemID});
  // On an error the column count is left unset, but ThumbnailData is already empty, so the paint
  // handler draws nothing.
  if (mod_DB::qelmar->Error()) return;
  thumbs->SetColumnCount(rs.RecordCount());
  QStringList widths;
  for (int i = 0; !rs.AtEOF(); ++i, rs.MoveNext()) {
    widths << QString::number(kThumbSize);
    thumbs->SetCellTag(0, i, rs.Field(QStringLiteral("ID")).StringValue());
    w.Pictures().ThumbnailData << rs.Field(QStringLiteral("ImageFile")).BlobValue();
    toolkit::YieldToEventLoop();
  }
  // Every column "100", set at once rather than reparsed per column.
  thumbs->SetColumnWidths(widths.join(QLatin1Char(',')));
  rs.Close();
}

void gallery::GetDefaultImage(qelmar_Window& w) {
  // The checkbox is set again only when the default picture's row is found; when it is not found,
  // the form and both previews are left as they were.
  w.chkDefaultImage()->SetValue(false);
  toolkit::RecordSet rs = mod_DB::qelmar->SQLSelect(kPictureColumns, {w.ItemEditor().DefaultImageID});
  if (mod_DB::qelmar->Error()) {
    mod_DB::ShowDatabaseError(false, QString());
    return;
  }
  if (!rs.AtEOF()) {
    ShowInForm(w, rs);
    w.cvImagePreview()->SetBackdrop(
        ScalePictureToFit(w.Pictures().CurrentPicture, w.cvImagePreview()->width(), w.cvImagePreview()->height()));
    w.cvDefaultImage()->SetBackdrop(
        ScalePictureToFit(w.Pictures().CurrentPicture, w.cvDefaultImage()->width(), w.cvDefaultImage()->height()));
    w.chkDefaultImage()->SetValue(true);
  }
  rs.Close();
}

void gallery::ClearImagePage(qelmar_Window& w) {
  w.tfImageName()->SetText(QString());
  w.taImageNotes()->SetText(QString());
  w.chkDefaultImage()->SetValue(false);
  w.ItemEditor().DefaultImageID.clear();
  w.lblImageFileName()->SetText(QString());
  w.lbThumbs()->DeleteAllRows();
  // A width of 0 hides the strip.
  w.lbThumbs()->resize(0, w.lbThumbs()->height());
  w.cvImagePreview()->SetBackdrop(QImage());
  w.cvImagePreview()->Refresh();
  w.Pictures().CurrentImageID.clear();
  // Both the stored ID and the chosen path are cleared, so SaveImage has nothing to save.
  w.Pictures().ChosenImagePath.clear();
}
