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

void gallery::FitStripToTabs(qelmar_Window& w, toolkit::ListBox* thumbs) {
  if (w.ItemEditor_TabPanel()) thumbs->resize(w.ItemEditor_TabPanel()->width() - 16, thumbs->height());
}

const QString gallery::kPictureColumns = QStringLiteral("Select ID, ImageName, ImageComments, ImageFile, ImageFileName From Images Where ID = ?");

void gallery::ShowInForm(qelmar_Window& w, const toolkit::RecordSet& rs) {
  w.Pictures().CurrentImageID = rs.Field(QStringLiteral("ID")).StringValue();
  w.tfImageName()->SetText(rs.Field(QStringLiteral("ImageName")).StringValue());
  w.taImageNotes()->SetText(rs.Field(QStringLiteral("ImageComments")).StringValue());
  w.lblImageFileName()->SetText(rs.Field(QStringLiteral("ImageFileName")).StringValue());
  w.Pictures().CurrentPicture = PictureFromData(rs.Field(QStringLiteral("ImageFile")).BlobValue());
}

using namespace gallery;

void qelmar_Window::LoadItemThumbnails(toolkit::ListBox* thumbs, const QString& itemID) {
  if (!thumbs) return;
  thumbs->DeleteAllRows();
  thumbs->AddRow({QString()});
  FitStripToTabs(*this, thumbs);
  Pictures().ThumbnailData.clear();
  toolkit::RecordSet rs =
      mod_DB::qelmar->SQLSelect(QStringLiteral("SELECT ID, ImageFile FROM Images WHERE ItemID = ?"), {itemID});
  if (mod_DB::qelmar->Error()) return;
  thumbs->SetColumnCount(rs.RecordCount());
  QStringList widths;
  for (int i = 0; !rs.AtEOF(); ++i, rs.MoveNext()) {
    widths << QString::number(kThumbSize);
    thumbs->SetCellTag(0, i, rs.Field(QStringLiteral("ID")).StringValue());
    Pictures().ThumbnailData << rs.Field(QStringLiteral("ImageFile")).BlobValue();
    toolkit::YieldToEventLoop();
  }
  // Every column "100", set at once rather than reparsed per column.
  thumbs->SetColumnWidths(widths.join(QLatin1Char(',')));
  rs.Close();
}

void qelmar_Window::GetDefaultImage() {
  chkDefaultImage()->SetValue(false);
  toolkit::RecordSet rs = mod_DB::qelmar->SQLSelect(kPictureColumns, {ItemEditor().DefaultImageID});
  if (mod_DB::qelmar->Error()) {
    mod_DB::ShowDatabaseError(false, QString());
    return;
  }
  if (!rs.AtEOF()) {
    ShowInForm(*this, rs);
    cvImagePreview()->SetBackdrop(
        ScalePictureToFit(Pictures().CurrentPicture, cvImagePreview()->width(), cvImagePreview()->height()));
    cvDefaultImage()->SetBackdrop(
        ScalePictureToFit(Pictures().CurrentPicture, cvDefaultImage()->width(), cvDefaultImage()->height()));
    chkDefaultImage()->SetValue(true);
  }
  rs.Close();
}

void qelmar_Window::ClearImagePage() {
  tfImageName()->SetText(QString());
  taImageNotes()->SetText(QString());
  chkDefaultImage()->SetValue(false);
  ItemEditor().DefaultImageID.clear();
  lblImageFileName()->SetText(QString());
  lbThumbs()->DeleteAllRows();
  lbThumbs()->resize(0, lbThumbs()->height());
  cvImagePreview()->SetBackdrop(QImage());
  cvImagePreview()->Refresh();
  Pictures().CurrentImageID.clear();
  Pictures().ChosenImagePath.clear();
}
