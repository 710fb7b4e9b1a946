#include "media/PictureRoutines.h"

#include <QBuffer>
#include <QPainter>
#include <cmath>

#include "db/mod_DB.h"
#include "toolkit/Controls.h"
#include "toolkit/Dialogs.h"

QImage PictureFromData(const QByteArray& data) {
  if (data.isEmpty()) return {};
  return QImage::fromData(data);
}

QImage ScalePictureToFit(const QImage& picture, int width, int height) {
  if (picture.isNull() || width <= 0 || height <= 0) return {};
  const double r = std::min(double(width) / picture.width(), double(height) / picture.height());
  // Rounded, so that the side meeting the box meets it exactly.
  const QSize size(std::max(1, int(std::lround(r * picture.width()))), std::max(1, int(std::lround(r * picture.height()))));
  // Scaled in full colour: a palette picture (a two-colour PNG is read as a
  // one-bit image) would otherwise be scaled into a black-and-white pattern.
  const QImage::Format colour = picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
  return picture.convertToFormat(colour).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QByteArray PictureToJPEG(const QImage& picture) {
  if (picture.isNull()) return {};
  QImage opaque(picture.size(), QImage::Format_RGB32);
  opaque.fill(Qt::white);
  {
    QPainter p(&opaque);
    p.drawImage(0, 0, picture);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!opaque.save(&buffer, "JPG", 80)) return {};
  return bytes;
}

void LoadContactImage(const QString& contactID, toolkit::Canvas* canvas) {
  auto& db = *mod_DB::qelmar;
  toolkit::RecordSet rs =
      db.SQLSelect(QStringLiteral("Select ID, ImageFile From ContactImages Where ContactID = ?"), {contactID});
  if (db.Error()) {
    mod_DB::ShowDatabaseError(false, QString());
    return;
  }
  if (!rs.AtEOF()) {
    gCurrentPicture = PictureFromData(rs.Field(QStringLiteral("ImageFile")).BlobValue());
    // Data that does not decode leaves the canvas as it was.
    if (!gCurrentPicture.isNull() && canvas)
      canvas->SetBackdrop(ScalePictureToFit(gCurrentPicture, canvas->width(), canvas->height()));
  }
  rs.Close();
}

namespace {

// Deletes the contact's rows without committing; false, after the three-line
// report and a rollback, when the delete failed.
bool DeleteContactRows(const QString& contactID) {
  auto& db = *mod_DB::qelmar;
  if (db.SQLExecute(QStringLiteral("Delete From ContactImages Where ContactID = ?"), {contactID})) return true;
  mod_DB::ReportRecordFailure(QStringLiteral("Could not delete picture."));
  return false;
}

} // namespace

bool DeleteContactImage(const QString& contactID) {
  if (!DeleteContactRows(contactID)) return false;
  return mod_DB::CommitOrReport();
}

bool SaveContactImage(const QString& contactID, toolkit::Canvas* canvas) {
  if (contactID.isEmpty() || !canvas) return false;
  const QByteArray jpeg = PictureToJPEG(canvas->Backdrop());
  if (jpeg.isEmpty()) return false;
  // The old rows go and the new one comes in one transaction, so a failed
  // insert keeps the old picture.
  if (!DeleteContactRows(contactID)) return false;
  toolkit::DatabaseRecord record;
  record.Column(QStringLiteral("ContactID"), contactID);
  record.BlobColumn(QStringLiteral("ImageFile"), jpeg);
  if (!mod_DB::qelmar->InsertRecord(QStringLiteral("ContactImages"), record)) {
    mod_DB::ShowDatabaseError(true, QString());
    return false;
  }
  return mod_DB::CommitOrReport();
}
