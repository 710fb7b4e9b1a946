// The Images and Documents tabs' handlers of their controls' events.
#include "common/FocusColour.h"
#include "db/UserPrefs.h"
#include "db/mod_DB.h"
#include "items/ItemGlobals.h"
#include "mainwindow/qelmar_Window.h"
#include "media/Gallery.h"
#include "media/MediaGlobals.h"
#include "media/PictureRoutines.h"

namespace {

using namespace gallery;

void SetHelpTag(QWidget* control, const QString& tag) { control->setToolTip(gShowHelpTags ? tag : QString()); }

} // namespace

// ---- the Images tab ---------------------------------------------------------------

void qelmar_Window::pbSaveImage_Action(toolkit::PushButton*) {}
void qelmar_Window::pbSaveImage_MouseEnter(toolkit::PushButton*) {}
void qelmar_Window::chkDefaultImage_MouseEnter(toolkit::CheckBox*) {}
bool qelmar_Window::cvDeleteImage_MouseDown(toolkit::Canvas*, int, int) { return false; }
void qelmar_Window::cvDeleteImage_MouseUp(toolkit::Canvas*, int, int) {}
void qelmar_Window::cvDeleteImage_MouseEnter(toolkit::Canvas*) {}
bool qelmar_Window::cvAddImage_MouseDown(toolkit::Canvas*, int, int) { return false; }
void qelmar_Window::cvAddImage_MouseUp(toolkit::Canvas*, int, int) {}
void qelmar_Window::cvAddImage_MouseEnter(toolkit::Canvas*) {}

void qelmar_Window::taImageNotes_GotFocus(toolkit::TextArea* control) { PaintFocused(control); }
void qelmar_Window::taImageNotes_LostFocus(toolkit::TextArea* control) { PaintUnfocused(control); }
void qelmar_Window::tfImageName_GotFocus(toolkit::TextField* control) { PaintFocused(control); }
void qelmar_Window::tfImageName_LostFocus(toolkit::TextField* control) { PaintUnfocused(control); }

void qelmar_Window::cvImagePreview_DoubleClick(toolkit::Canvas*, int, int) {
  OpenFileInDefaultApp(QStringLiteral("Image"), gCurrentImageID);
}

void qelmar_Window::cvImagePreview_MouseEnter(toolkit::Canvas* control) {
  SetHelpTag(control, QStringLiteral("Double-click image to view enlarged"));
}

// The thumbnail strip.

void qelmar_Window::lbThumbs_Open(toolkit::ListBox* control) {
  FitStripToTabs(*this, control);
  control->resize(control->width(), kThumbSize);
  control->SetDefaultRowHeight(kThumbSize);
}

void qelmar_Window::lbThumbs_DropObject(toolkit::ListBox*, const QMimeData*, int) {}

bool qelmar_Window::lbThumbs_CellBackgroundPaint(toolkit::ListBox*, toolkit::Graphics* g, int, int column) {
  if (column >= 0 && column < gThumbnailData.size()) {
    // Decoded at every paint: only the stored bytes are kept. Bytes that do
    // not decode leave the cell blank.
    const QImage thumb = ScalePictureToFit(PictureFromData(gThumbnailData.at(column)), kThumbSize, kThumbSize);
    if (!thumb.isNull()) g->DrawPicture(thumb, 0, 0);
  }
  return true;
}

bool qelmar_Window::lbThumbs_CellClick(toolkit::ListBox* control, int, int column, int, int) {
  chkDefaultImage()->SetValue(false);
  const QString id = control->CellTag(0, column).toString();
  toolkit::RecordSet rs = mod_DB::qelmar->SQLSelect(kPictureColumns, {id});
  if (!mod_DB::qelmar->Error() && !rs.AtEOF()) {
    ShowInForm(*this, rs);
    // Stored pictures were fitted to the preview when they were saved.
    cvImagePreview()->SetBackdrop(gCurrentPicture);
  }
  rs.Close();
  if (gCurrentImageID.compare(gDefaultImageID, Qt::CaseInsensitive) == 0) chkDefaultImage()->SetValue(true);
  pbSaveImage()->setEnabled(!gCurrentImageID.isEmpty());
  return true;
}

// ---- the Documents tab ------------------------------------------------------------

void qelmar_Window::lbDocuments_MenuAction(toolkit::ListBox*, int, int, const QVariant&) {}
bool qelmar_Window::lbDocuments_CellBackgroundPaint(toolkit::ListBox*, toolkit::Graphics*, int, int) { return false; }
void qelmar_Window::lbDocuments_Change(toolkit::ListBox*) {}
void qelmar_Window::lbDocuments_DoubleClick(toolkit::ListBox*) {}
void qelmar_Window::lbDocuments_Open(toolkit::ListBox*) {}
void qelmar_Window::lbDocuments_MouseExit(toolkit::ListBox*) {}
bool qelmar_Window::cvAddDocuments_MouseDown(toolkit::Canvas*, int, int) { return false; }
void qelmar_Window::cvAddDocuments_MouseUp(toolkit::Canvas*, int, int) {}
void qelmar_Window::cvAddDocuments_MouseEnter(toolkit::Canvas*) {}
void qelmar_Window::cvDeleteDocument_MouseUp(toolkit::Canvas*, int, int) {}
bool qelmar_Window::cvDeleteDocument_MouseDown(toolkit::Canvas*, int, int) { return false; }
void qelmar_Window::cvDeleteDocument_MouseEnter(toolkit::Canvas*) {}
