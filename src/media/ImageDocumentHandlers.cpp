// The Images and Documents tabs' handlers of their controls' events.
#include "common/FocusColour.h"
#include "common/ListBoxPopup.h"
#include "common/ProjectPictures.h"
#include "common/mod_TranslateStrings.h"
#include "db/UserPrefs.h"
#include "db/mod_DB.h"
#include "items/ItemEditorState.h"
#include "mainwindow/qelmar_Window.h"
#include "media/Gallery.h"
#include "media/PicturesState.h"
#include "media/PictureRoutines.h"
#include "toolkit/DateValue.h"

namespace {

using namespace gallery;

// With help tags turned off, the tooltip is cleared rather than left alone, so a tag set earlier
// does not linger.
void SetHelpTag(QWidget* control, const QString& tag) { control->setToolTip(gShowHelpTags ? tag : QString()); }

// The picture buttons: the dark picture from the press, claiming the
// release; the light one again on release, before the button acts.
bool Pressed(toolkit::Canvas* button, const QImage& dark) {
  button->SetBackdrop(dark);
  return true;
}
void Released(toolkit::Canvas* button, const QImage& light) { button->SetBackdrop(light); }

} // namespace

// ---- the Images tab ---------------------------------------------------------------

void qelmar_Window::pbSaveImage_Action(toolkit::PushButton*) { SaveImage(); }

void qelmar_Window::pbSaveImage_MouseEnter(toolkit::PushButton* control) {
  SetHelpTag(control, QStringLiteral("Save image."));
}

void qelmar_Window::chkDefaultImage_MouseEnter(toolkit::CheckBox* control) {
  SetHelpTag(control, QStringLiteral("Display this image on the general info tab."));
}

bool qelmar_Window::cvAddImage_MouseDown(toolkit::Canvas* control, int, int) {
  return Pressed(control, ProjectPictures::picAddDark());
}

void qelmar_Window::cvAddImage_MouseUp(toolkit::Canvas* control, int, int) {
  Released(control, ProjectPictures::picAddLite());
  // AddImage may return at once when no stored item is open; either way the button has already
  // been given back its light picture.
  AddImage();
}

void qelmar_Window::cvAddImage_MouseEnter(toolkit::Canvas* control) { SetHelpTag(control, QStringLiteral("Add image")); }

bool qelmar_Window::cvDeleteImage_MouseDown(toolkit::Canvas* control, int, int) {
  return Pressed(control, ProjectPictures::picDeleteDark());
}

void qelmar_Window::cvDeleteImage_MouseUp(toolkit::Canvas* control, int, int) {
  Released(control, ProjectPictures::picDeleteLite());
  gallery::DeleteImage(*this);
}

void qelmar_Window::cvDeleteImage_MouseEnter(toolkit::Canvas* control) {
  const QString file = lblImageFileName()->Text();
  // The tooltip names the file from the picture form's label; a blank or all-space label falls
  // back to the plain text.
  SetHelpTag(control, file.trimmed().isEmpty() ? QStringLiteral("Delete image") : QStringLiteral("Delete image: ") + file);
}

void qelmar_Window::taImageNotes_GotFocus(toolkit::TextArea* control) { PaintFocused(control); }
void qelmar_Window::taImageNotes_LostFocus(toolkit::TextArea* control) { PaintUnfocused(control); }
void qelmar_Window::tfImageName_GotFocus(toolkit::TextField* control) { PaintFocused(control); }
void qelmar_Window::tfImageName_LostFocus(toolkit::TextField* control) { PaintUnfocused(control); }

void qelmar_Window::cvImagePreview_DoubleClick(toolkit::Canvas*, int, int) {
  // Opens the file by the shown stored picture's ID, which AddImage clears while a newly chosen
  // file has not yet been saved.
  OpenFileInDefaultApp(QStringLiteral("Image"), Pictures().CurrentImageID);
}

void qelmar_Window::cvImagePreview_MouseEnter(toolkit::Canvas* control) {
  SetHelpTag(control, QStringLiteral("Double-click image to view enlarged"));
}

// The thumbnail strip.

void qelmar_Window::lbThumbs_Open(toolkit::ListBox* control) {
  // The strip is sized to one thumbnail high, and its rows are 100 pixels tall.
  FitStripToTabs(*this, control);
  control->resize(control->width(), kThumbSize);
  control->SetDefaultRowHeight(kThumbSize);
}

// Nothing dropped on the strip is taken.
void qelmar_Window::lbThumbs_DropObject(toolkit::ListBox*, const QMimeData*, int) {}

bool qelmar_Window::lbThumbs_CellBackgroundPaint(toolkit::ListBox* control, toolkit::Graphics* g, int, int column) {
  // Column i paints ThumbnailData[i], because LoadItemThumbnails adds one column per picture in
  // the same order; the bound check covers painting while the two differ.
  if (column >= 0 && column < Pictures().ThumbnailData.size()) {
    // Decoded at every paint: only the stored bytes are kept. Bytes that do
    // not decode leave the cell blank. The strip's scroll bar covers the foot
    // of its row, so a thumbnail is fitted to the height left in sight.
    const int inSight = qBound(1, control->viewport()->height(), kThumbSize);
    const QImage thumb = ScalePictureToFit(PictureFromData(Pictures().ThumbnailData.at(column)), kThumbSize, inSight);
    if (!thumb.isNull()) g->DrawPicture(thumb, 0, 0);
  }
  return true;
}

bool qelmar_Window::lbThumbs_CellClick(toolkit::ListBox* control, int, int column, int, int) {
  // The checkbox is cleared first and set again below only when the clicked picture is the item's
  // default.
  chkDefaultImage()->SetValue(false);
  // LoadItemThumbnails stores each picture's ID as the tag of its column's cell in row 0.
  const QString id = control->CellTag(0, column).toString();
  toolkit::RecordSet rs = mod_DB::qelmar->SQLSelect(kPictureColumns, {id});
  // When the select fails or finds no row, the form keeps the previous picture, and the checks
  // below then judge that previous picture's ID.
  if (!mod_DB::qelmar->Error() && !rs.AtEOF()) {
    ShowInForm(*this, rs);
    // Stored pictures were fitted to the preview when they were saved.
    cvImagePreview()->SetBackdrop(Pictures().CurrentPicture);
  }
  rs.Close();
  // The IDs are compared as text, ignoring case.
  if (Pictures().CurrentImageID.compare(ItemEditor().DefaultImageID, Qt::CaseInsensitive) == 0) chkDefaultImage()->SetValue(true);
  // Save is enabled only while a stored picture is shown.
  pbSaveImage()->setEnabled(!Pictures().CurrentImageID.isEmpty());
  return true;
}

// ---- the Documents tab ------------------------------------------------------------

void qelmar_Window::lbDocuments_Open(toolkit::ListBox* control) {
  control->SetDefaultRowHeight(18);
  control->SetHasHeading(true);
  control->SetHeading(0, QStringLiteral("id"));
  control->SetHeading(1, QStringLiteral("Document Type"));
  control->SetHeading(2, QStringLiteral("File Name"));
  control->SetHeading(3, mod_TranslateStrings::kCategory());
  control->SetHeading(4, QStringLiteral("Upload Date"));
  // Column 4 sorts by the value that DateOrderValue gives rather than by its text.
  control->SetColumnSortValue(4, &toolkit::DateOrderValue);
}

bool qelmar_Window::lbDocuments_CellBackgroundPaint(toolkit::ListBox*, toolkit::Graphics* g, int row, int) {
  const QColor before = g->ForeColor();
  // Even rows take gListboxRowColor and odd rows take white; the former colour is restored so that
  // later drawing is unaffected.
  g->SetForeColor(row % 2 == 0 ? gListboxRowColor : QColor(255, 255, 255));
  g->FillRect(0, 0, g->Width(), g->Height());
  g->SetForeColor(before);
  // The pop-up cells' arrows are drawn after this.
  return false;
}

void qelmar_Window::lbDocuments_MenuAction(toolkit::ListBox* control, int row, int column, const QVariant& item) {
  // An invalid item changes nothing.
  if (!item.isValid()) return;
  const QString type = item.toString();
  // The cell is changed before the database is updated, so after a failed update it shows the new
  // type until the list is reloaded.
  control->SetCell(row, column, type);
  auto& db = *mod_DB::qelmar;
  db.SQLExecute(QStringLiteral("Update Documents Set DocumentType = ? Where id = ?"), {type, control->RowTag(row).toString()});
  if (db.Error() || !db.Commit()) mod_DB::ShowDatabaseError(true, QString());
  control->InvalidateCell(row, column);
}

void qelmar_Window::lbDocuments_Change(toolkit::ListBox* control) {
  const int row = control->ListIndex();
  // With no selection the ID is cleared, but the delete button stays as it was and the file and
  // folder names are kept.
  if (row < 0) {
    DocumentID_String.clear();
    return;
  }
  // The file and folder names are read from columns 2 and 3, as GetDocuments filled them.
  cvDeleteDocument()->setVisible(true);
  DocumentID_String = control->RowTag(row).toString();
  DocumentFileName_String = control->Cell(row, 2);
  DocumentFolderName_String = control->Cell(row, 3);
}

void qelmar_Window::lbDocuments_DoubleClick(toolkit::ListBox*) {
  OpenFileInDefaultApp(QStringLiteral("Document"), DocumentID_String);
}

void qelmar_Window::lbDocuments_MouseExit(toolkit::ListBox* control) {
  // The column widths are saved each time the mouse leaves the list.
  WriteColumnWidths(control->ColumnWidths(), gDocumentsListColumnWidths);
}

bool qelmar_Window::cvAddDocuments_MouseDown(toolkit::Canvas* control, int, int) {
  return Pressed(control, ProjectPictures::picAddDark());
}

void qelmar_Window::cvAddDocuments_MouseUp(toolkit::Canvas* control, int, int) {
  Released(control, ProjectPictures::picAddLite());
  ImportDocuments();
  // The list is reloaded after every import attempt, whether or not anything was imported.
  GetDocuments();
}

void qelmar_Window::cvAddDocuments_MouseEnter(toolkit::Canvas* control) {
  SetHelpTag(control, QStringLiteral("Add document"));
}

bool qelmar_Window::cvDeleteDocument_MouseDown(toolkit::Canvas* control, int, int) {
  return Pressed(control, ProjectPictures::picDeleteDark());
}

void qelmar_Window::cvDeleteDocument_MouseUp(toolkit::Canvas* control, int, int) {
  Released(control, ProjectPictures::picDeleteLite());
  // DeleteDocuments reloads the list itself.
  DeleteDocuments();
}

void qelmar_Window::cvDeleteDocument_MouseEnter(toolkit::Canvas* control) {
  const int row = lbDocuments()->ListIndex();
  // The file name is shown only when both a document ID and a selected row exist, so the tooltip
  // falls back after ClearDocumentsList.
  const bool chosen = !DocumentID_String.isEmpty() && row >= 0;
  SetHelpTag(control, chosen ? QStringLiteral("Delete document: ") + lbDocuments()->Cell(row, 2)
                             : QStringLiteral("Delete document"));
}
