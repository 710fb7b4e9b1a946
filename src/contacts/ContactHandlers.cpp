// The contacts pane's handlers of its controls' events.
#include <QColor>
#include <QMimeData>
#include <QUrl>

#include "common/FocusColour.h"
#include "common/ProjectPictures.h"
#include "common/ccSaveClose.h"
#include "contacts/ContactForm.h"
#include "db/UserPrefs.h"
#include "db/mod_DB.h"
#include "mainwindow/qelmar_Window.h"
#include "media/ChosenFiles.h"
#include "media/PictureRoutines.h"
#include "toolkit/Dialogs.h"
#include "toolkit/FileType.h"
#include "toolkit/Graphics.h"
#include "toolkit/ListBox.h"

namespace {

// With help tags turned off this clears any tooltip set earlier, so the preference takes effect on
// the next mouse entry.
void SetHelpTag(QWidget* control, const QString& tag) { control->setToolTip(gShowHelpTags ? tag : QString()); }

} // namespace

bool qelmar_Window::lbContacts_CellBackgroundPaint(toolkit::ListBox*, toolkit::Graphics* g, int row, int) {
  // Every row the list paints, contact or not, by its number. The text keeps
  // the colour the list draws it in.
  const QColor text = g->ForeColor();
  // Even rows take gListboxRowColor and odd rows white: rows 0, 2 and 4 are tinted, while rows 1
  // and 3 are white.
  g->SetForeColor(row % 2 == 0 ? gListboxRowColor : QColor(255, 255, 255));
  // The fill covers the whole cell from its top left corner, using the colour just set.
  g->FillRect(0, 0, g->Width(), g->Height());
  g->SetForeColor(text);
  return false;
}

void qelmar_Window::lbContacts_Change(toolkit::ListBox* control) {
  // A negative index, meaning no row is chosen, loads nothing, so the form keeps the contact it
  // shows.
  const int row = control->ListIndex();
  if (row >= 0) ContactForm::LoadContact(*this, row);
}

void qelmar_Window::lbContacts_MouseExit(toolkit::ListBox* control) {
  // The widths are written when the mouse leaves the list, which catches columns the user resized
  // by dragging.
  WriteColumnWidths(control->ColumnWidths(), gContactListColumnWidths);
}

void qelmar_Window::tpContacts_Change(toolkit::TabPanel* control) {
  cvContactImage()->Refresh();
  // The Work page belongs to a saved contact; going back to the Personal page
  // raises this event again, which then only redraws.
  if (control->Value() != 1 || !ContactID_String.isEmpty()) return;
  // A first name with no contact ID means a new contact typed but not saved yet.
  if (!tfFirstName()->Text().trimmed().isEmpty()) {
    toolkit::MsgBox(QStringLiteral("Please click the save button before proceeding."), this);
    // Setting page 0 raises this event again; the value check above then returns after the redraw.
    control->SetValue(0);
  } else {
    toolkit::MsgBox(QStringLiteral("Please select a contact from the list or add a new contact."), this);
    control->SetValue(0);
    tfFirstName()->setFocus();
  }
}

// Each field's focus handlers paint it with the focus colour on entry and restore it on exit.
void qelmar_Window::tfLastName_GotFocus(toolkit::TextField* c) { PaintFocused(c); }
void qelmar_Window::tfLastName_LostFocus(toolkit::TextField* c) { PaintUnfocused(c); }
void qelmar_Window::tfFirstName_GotFocus(toolkit::TextField* c) { PaintFocused(c); }
void qelmar_Window::tfFirstName_LostFocus(toolkit::TextField* c) { PaintUnfocused(c); }
void qelmar_Window::tfFirstName_TextChange(toolkit::TextField* control) {
  // Save is enabled only when the first name has visible text; "  " disables it, matching the
  // mandatory check SaveContact makes.
  ContactForm::SetContactSaveEnabled(*this, !control->Text().trimmed().isEmpty());
}

void qelmar_Window::tfPersonalFax_GotFocus(toolkit::TextField* c) { PaintFocused(c); }
void qelmar_Window::tfPersonalFax_LostFocus(toolkit::TextField* c) { PaintUnfocused(c); }
void qelmar_Window::tfPersonalEmail_GotFocus(toolkit::TextField* c) { PaintFocused(c); }
void qelmar_Window::tfPersonalEmail_LostFocus(toolkit::TextField* c) { PaintUnfocused(c); }
void qelmar_Window::tfPersonalCell_GotFocus(toolkit::TextField* c) { PaintFocused(c); }
void qelmar_Window::tfPersonalCell_LostFocus(toolkit::TextField* c) { PaintUnfocused(c); }
void qelmar_Window::tfPersonalPhone_GotFocus(toolkit::TextField* c) { PaintFocused(c); }
void qelmar_Window::tfPersonalPhone_LostFocus(toolkit::TextField* c) { PaintUnfocused(c); }
void qelmar_Window::tfPersonalAddress1_GotFocus(toolkit::TextField* c) { PaintFocused(c); }
void qelmar_Window::tfPersonalAddress1_LostFocus(toolkit::TextField* c) { PaintUnfocused(c); }
void qelmar_Window::tfPersonalAddress2_GotFocus(toolkit::TextField* c) { PaintFocused(c); }
void qelmar_Window::tfPersonalAddress2_LostFocus(toolkit::TextField* c) { PaintUnfocused(c); }
void qelmar_Window::tfPersonalCity_GotFocus(toolkit::TextField* c) { PaintFocused(c); }
void qelmar_Window::tfPersonalCity_LostFocus(toolkit::TextField* c) { PaintUnfocused(c); }
void qelmar_Window::tfPersonalStateProvince_GotFocus(toolkit::TextField* c) { PaintFocused(c); }
void qelmar_Window::tfPersonalStateProvince_LostFocus(toolkit::TextField* c) { PaintUnfocused(c); }
void qelmar_Window::tfPersonalPostalCode_GotFocus(toolkit::TextField* c) { PaintFocused(c); }
void qelmar_Window::tfPersonalPostalCode_LostFocus(toolkit::TextField* c) { PaintUnfocused(c); }
void qelmar_Window::tfBirthDate_GotFocus(toolkit::TextField* c) { PaintFocused(c); }
void qelmar_Window::tfBirthDate_LostFocus(toolkit::TextField* c) { PaintUnfocused(c); }
bool qelmar_Window::tfBirthDate_KeyDown(toolkit::TextField* control, const QString& key) {
  // Only a key that gDateInputBirthdate makes open the calendar is taken here; any other key gives
  // false and reaches the field.
  if (!OpensPopupCalendar(gDateInputBirthdate, key)) return false;
  popupCalendar(control);
  return true;
}

void qelmar_Window::taPersonalNotes_GotFocus(toolkit::TextArea* c) { PaintFocused(c); }
void qelmar_Window::taPersonalNotes_LostFocus(toolkit::TextArea* c) { PaintUnfocused(c); }

// The Work tab's fields show the focus colour too; the company box's fields
// keep white.
void qelmar_Window::tfWorkTitle_GotFocus(toolkit::TextField* c) { PaintFocused(c); }
void qelmar_Window::tfWorkTitle_LostFocus(toolkit::TextField* c) { PaintUnfocused(c); }
void qelmar_Window::tfWorkDepartment_GotFocus(toolkit::TextField* c) { PaintFocused(c); }
void qelmar_Window::tfWorkDepartment_LostFocus(toolkit::TextField* c) { PaintUnfocused(c); }
void qelmar_Window::tfWorkPhone_GotFocus(toolkit::TextField* c) { PaintFocused(c); }
void qelmar_Window::tfWorkPhone_LostFocus(toolkit::TextField* c) { PaintUnfocused(c); }
void qelmar_Window::tfWorkExtension_GotFocus(toolkit::TextField* c) { PaintFocused(c); }
void qelmar_Window::tfWorkExtension_LostFocus(toolkit::TextField* c) { PaintUnfocused(c); }
void qelmar_Window::tfWorkFax_GotFocus(toolkit::TextField* c) { PaintFocused(c); }
void qelmar_Window::tfWorkFax_LostFocus(toolkit::TextField* c) { PaintUnfocused(c); }
void qelmar_Window::tfWorkCell_GotFocus(toolkit::TextField* c) { PaintFocused(c); }
void qelmar_Window::tfWorkCell_LostFocus(toolkit::TextField* c) { PaintUnfocused(c); }
void qelmar_Window::tfWorkEmail_GotFocus(toolkit::TextField* c) { PaintFocused(c); }
void qelmar_Window::tfWorkEmail_LostFocus(toolkit::TextField* c) { PaintUnfocused(c); }
void qelmar_Window::taWorkNotes_GotFocus(toolkit::TextArea* c) { PaintFocused(c); }
void qelmar_Window::taWorkNotes_LostFocus(toolkit::TextArea* c) { PaintUnfocused(c); }
void qelmar_Window::chkPrimaryContact_MouseEnter(toolkit::CheckBox* control) {
  // The tooltip is set on each entry, so it follows gShowHelpTags as it changes.
  control->setToolTip(gShowHelpTags ? QStringLiteral("Make this the primary contact.") : QString());
}

// Close closes the window, as the item editor's Close does.
void qelmar_Window::ccSaveCloseContacts_CloseIt(ccSaveClose*) { close(); }
void qelmar_Window::ccSaveCloseContacts_SaveIt(ccSaveClose*) {
  // An unreadable date is said, and stored as typed.
  mod_DB::ValidateDateField(tfBirthDate());
  // The date is checked first, so any message about it appears before the contact's values are
  // read.
  SaveContact();
}

// ---- the contact picture ----------------------------------------------------------------
// The buttons show their dark picture from the press and act on the release
// that follows it, wherever it happens.

void qelmar_Window::cvAddContactImage_Open(toolkit::Canvas* control) {
  // Starts the button with its light picture.
  control->SetBackdrop(ProjectPictures::picAddLite());
}

bool qelmar_Window::cvAddContactImage_MouseDown(toolkit::Canvas* control, int, int) {
  // Returning true takes the press, so the matching release comes to MouseUp.
  control->SetBackdrop(ProjectPictures::picAddDark());
  return true;
}

void qelmar_Window::cvAddContactImage_MouseUp(toolkit::Canvas* control, int, int) {
  // The light picture returns before the file dialog opens, so the button does not stay dark while
  // the dialog is up.
  control->SetBackdrop(ProjectPictures::picAddLite());
  const QString path = toolkit::GetOpenFile(QString(), toolkit::DialogFilter(PictureFileTypeFilter()), this);
  const QImage picture = chosenfiles::ChosenPicture(path, this);
  // A null picture ends the handler with the contact's canvas unchanged.
  if (picture.isNull()) return;
  toolkit::Canvas* canvas = cvContactImage();
  // The picture is scaled to the canvas's current size before it is shown and saved.
  canvas->SetBackdrop(ScalePictureToFit(picture, canvas->width(), canvas->height()));
  // The picture is saved under ContactID_String; the form shows the add button only once a contact
  // has been loaded or saved.
  if (SaveContactImage(ContactID_String, canvas)) {
    lblImageMessage()->SetText(QStringLiteral("image saved"));
    // The stored picture can be deleted at once.
    cvDeleteContactImage()->setVisible(true);
  } else {
    // A failed save clears the message, but the canvas keeps the picture just chosen.
    lblImageMessage()->SetText(QString());
  }
}

void qelmar_Window::cvAddContactImage_MouseEnter(toolkit::Canvas* control) {
  SetHelpTag(control, QStringLiteral("Add contact image."));
}

// The add button takes no drops.
void qelmar_Window::cvAddContactImage_DropObject(toolkit::Canvas*, const QMimeData*, int) {}

void qelmar_Window::cvDeleteContactImage_Open(toolkit::Canvas* control) {
  // Starts the button with its light picture.
  control->SetBackdrop(ProjectPictures::picDeleteLite());
}

bool qelmar_Window::cvDeleteContactImage_MouseDown(toolkit::Canvas* control, int, int) {
  control->SetBackdrop(ProjectPictures::picDeleteDark());
  return true;
}

void qelmar_Window::cvDeleteContactImage_MouseUp(toolkit::Canvas* control, int, int) {
  control->SetBackdrop(ProjectPictures::picDeleteLite());
  // Nothing changes unless the user confirms the delete.
  if (!mod_DB::ConfirmDelete(QStringLiteral("picture"))) return;
  // When the stored picture could not be deleted, the canvas and button stay as they were.
  if (!DeleteContactImage(ContactID_String)) return;
  cvContactImage()->SetBackdrop(QImage());
  cvContactImage()->Refresh();
  // The button hides itself, since no stored picture is left to delete.
  control->setVisible(false);
  lblImageMessage()->SetText(QStringLiteral("image deleted"));
}

void qelmar_Window::cvDeleteContactImage_MouseEnter(toolkit::Canvas* control) {
  SetHelpTag(control, QStringLiteral("Delete contact image."));
}

// The canvas accepts only files of the picture types the filter lists.
void qelmar_Window::cvContactImage_Open(toolkit::Canvas* control) { control->AcceptFileDrop(PictureFileTypeFilter()); }

// A dropped picture shows at its own size, a dropped picture file fitted to
// the canvas; neither is stored.
void qelmar_Window::cvContactImage_DropObject(toolkit::Canvas* control, const QMimeData* item, int) {
  // A drop without data is ignored.
  if (!item) return;
  QImage picture;
  // Image data is preferred over files; of several dropped files, only the first is read.
  if (item->hasImage()) {
    picture = qvariant_cast<QImage>(item->imageData());
  } else if (item->hasUrls() && !item->urls().isEmpty()) {
    picture = chosenfiles::ChosenPicture(item->urls().first().toLocalFile(), this);
    // A picture read from a file is fitted to the canvas, while image data keeps its own size.
    if (!picture.isNull()) picture = ScalePictureToFit(picture, control->width(), control->height());
  }
  // When neither source gives a picture, the canvas and buttons stay as they were.
  if (picture.isNull()) return;
  control->SetBackdrop(picture);
  cvDeleteContactImage()->setVisible(true);
}
