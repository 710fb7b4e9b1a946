// The image buttons of the entity contacts window: starting a new contact,
// deleting the chosen one, and adding, dropping and deleting its picture.
#include <QMimeData>
#include <QUrl>

#include "common/ProjectPictures.h"
#include "contacts/winEntityContactInfo.h"
#include "db/UserPrefs.h"
#include "db/mod_DB.h"
#include "media/ChosenFiles.h"
#include "media/PictureRoutines.h"
#include "toolkit/Dialogs.h"
#include "toolkit/FileType.h"

namespace {

void SetHelpTag(QWidget* control, const QString& tag) { control->setToolTip(gShowHelpTags ? tag : QString()); }

// The picture in a chosen or dropped file, fitted to the canvas; a null
// picture, said, when it is no regular file or holds no picture.
QImage FittedPicture(const QString& path, toolkit::Canvas* canvas) {
  return ScalePictureToFit(chosenfiles::ChosenPicture(path, canvas->window()), canvas->width(), canvas->height());
}

} // namespace

// Each button shows its dark face while pressed and its light face again
// before its action runs.
#define STASHWISE_BUTTON(name, dark, lite, tag)                                                   \
  void winEntityContactInfo::name##_Open(toolkit::Canvas* control) { control->SetBackdrop(lite()); } \
  bool winEntityContactInfo::name##_MouseDown(toolkit::Canvas* control, int, int) {              \
    control->SetBackdrop(dark());                                                                 \
    return true;                                                                                  \
  }                                                                                               \
  void winEntityContactInfo::name##_MouseEnter(toolkit::Canvas* control) { SetHelpTag(control, QStringLiteral(tag)); }
STASHWISE_BUTTON(cvAddContact, ProjectPictures::picAddDark, ProjectPictures::picAddLite, "Add new contact.")
STASHWISE_BUTTON(cvDeleteContact, ProjectPictures::picDeleteDark, ProjectPictures::picDeleteLite,
                 "Delete contact information.")
STASHWISE_BUTTON(cvDeleteContactImage, ProjectPictures::picDeleteDark, ProjectPictures::picDeleteLite,
                 "Delete contact image.")
STASHWISE_BUTTON(cvAddContactImage, ProjectPictures::picAddDark, ProjectPictures::picAddLite, "Add contact image.")
#undef STASHWISE_BUTTON

// --- contacts ------------------------------------------------------------------------------

void winEntityContactInfo::cvAddContact_MouseUp(toolkit::Canvas* control, int, int) {
  control->SetBackdrop(ProjectPictures::picAddLite());
  cvDeleteContact()->setVisible(false);
  cvAddContactImage()->setVisible(false);
  cvDeleteContactImage()->setVisible(false);
  ClearContactFields();
  tfFirstName()->setFocus();
}

void winEntityContactInfo::cvDeleteContact_MouseUp(toolkit::Canvas* control, int, int) {
  control->SetBackdrop(ProjectPictures::picDeleteLite());
  toolkit::ListBox* list = lbEntityContacts();
  const int row = list->ListIndex();
  if (row < 0) {
    toolkit::MsgBox(QStringLiteral("Please select contact from the list."));
    return;
  }
  if (!mod_DB::ConfirmDelete(QStringLiteral("contact"))) return;
  auto& db = *mod_DB::qelmar;
  // Both deletes or neither: the first failure is reported and rolled back.
  const bool ok = db.SQLExecute(QStringLiteral("Delete From ContactImages Where ContactID = ?"), {ContactID_String}) &&
                  db.SQLExecute(QStringLiteral("Delete From Contacts Where ID = ?"), {ContactID_String}) && db.Commit();
  if (!ok) {
    mod_DB::ReportRecordFailure(QStringLiteral("Could not delete record."));
    return;
  }
  list->RemoveRow(row);
  // No row stays chosen beside the empty form.
  list->SetListIndex(-1);
  ClearContactFields();
  cvAddContactImage()->setVisible(false);
  cvDeleteContactImage()->setVisible(false);
  cvContactImage()->SetBackdrop(QImage());
}

// --- pictures ------------------------------------------------------------------------------

void winEntityContactInfo::cvAddContactImage_MouseUp(toolkit::Canvas* control, int, int) {
  control->SetBackdrop(ProjectPictures::picAddLite());
  const QString path = toolkit::GetOpenFile(QString(), toolkit::DialogFilter(PictureFileTypeFilter()), this);
  // No file, a vanished one, or one that holds no picture: nothing changes.
  const QImage picture = FittedPicture(path, cvContactImage());
  if (picture.isNull()) return;
  cvContactImage()->SetBackdrop(picture);
  lblImageMessage()->SetText(SaveContactImage(ContactID_String, cvContactImage()) ? QStringLiteral("image saved")
                                                                                  : QString());
}

void winEntityContactInfo::cvDeleteContactImage_MouseUp(toolkit::Canvas* control, int, int) {
  control->SetBackdrop(ProjectPictures::picDeleteLite());
  if (!mod_DB::ConfirmDelete(QStringLiteral("picture"))) return;
  if (!DeleteContactImage(ContactID_String)) return;
  cvContactImage()->SetBackdrop(QImage());
  cvContactImage()->Refresh();
  cvDeleteContactImage()->setVisible(false);
}

// The add-picture button takes no drops.
void winEntityContactInfo::cvAddContactImage_DropObject(toolkit::Canvas*, const QMimeData*, int) {}

void winEntityContactInfo::cvContactImage_Open(toolkit::Canvas* control) { control->AcceptFileDrop(); }

// A dropped picture, or picture file, is shown but not stored.
void winEntityContactInfo::cvContactImage_DropObject(toolkit::Canvas* control, const QMimeData* item, int) {
  if (!item) return;
  QImage picture;
  if (item->hasImage()) {
    picture = qvariant_cast<QImage>(item->imageData());
  } else if (item->hasUrls() && !item->urls().isEmpty()) {
    const QString path = item->urls().first().toLocalFile();
    if (toolkit::FilterAccepts(PictureFileTypeFilter(), path)) picture = FittedPicture(path, control);
  }
  if (picture.isNull()) return;
  control->SetBackdrop(picture);
  cvDeleteContactImage()->setVisible(true);
}
