// The contacts pane's handlers of its controls' events.
#include <QColor>

#include "common/FocusColour.h"
#include "db/UserPrefs.h"
#include "db/mod_DB.h"
#include "mainwindow/qelmar_Window.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Graphics.h"

bool qelmar_Window::lbContacts_CellBackgroundPaint(toolkit::ListBox*, toolkit::Graphics* g, int row, int) {
  // Every row the list paints, contact or not, by its number. The text keeps
  // the colour the list draws it in.
  const QColor text = g->ForeColor();
  g->SetForeColor(row % 2 == 0 ? gListboxRowColor : QColor(255, 255, 255));
  g->FillRect(0, 0, g->Width(), g->Height());
  g->SetForeColor(text);
  return false;
}
void qelmar_Window::lbContacts_Change(toolkit::ListBox* control) {
  const int row = control->ListIndex();
  if (row >= 0) LoadContact(row);
}
void qelmar_Window::lbContacts_MouseExit(toolkit::ListBox* control) {
  WriteColumnWidths(control->ColumnWidths(), gContactListColumnWidths);
}
void qelmar_Window::tpContacts_Change(toolkit::TabPanel* control) {
  cvContactImage()->Refresh();
  // The Work page belongs to a saved contact; going back to the Personal page
  // raises this event again, which then only redraws.
  if (control->Value() != 1 || !ContactID_String.isEmpty()) return;
  if (!tfFirstName()->Text().trimmed().isEmpty()) {
    toolkit::MsgBox(QStringLiteral("Please click the save button before proceeding."), this);
    control->SetValue(0);
  } else {
    toolkit::MsgBox(QStringLiteral("Please select a contact from the list or add a new contact."), this);
    control->SetValue(0);
    tfFirstName()->setFocus();
  }
}
bool qelmar_Window::cvDeleteContactImage_MouseDown(toolkit::Canvas*, int, int) { return false; }
void qelmar_Window::cvDeleteContactImage_MouseUp(toolkit::Canvas*, int, int) {}
void qelmar_Window::cvDeleteContactImage_Open(toolkit::Canvas*) {}
void qelmar_Window::cvDeleteContactImage_MouseEnter(toolkit::Canvas*) {}
bool qelmar_Window::cvAddContactImage_MouseDown(toolkit::Canvas*, int, int) { return false; }
void qelmar_Window::cvAddContactImage_MouseUp(toolkit::Canvas*, int, int) {}
void qelmar_Window::cvAddContactImage_Open(toolkit::Canvas*) {}
void qelmar_Window::cvAddContactImage_DropObject(toolkit::Canvas*, const QMimeData*, int) {}
void qelmar_Window::cvAddContactImage_MouseEnter(toolkit::Canvas*) {}
void qelmar_Window::tfLastName_GotFocus(toolkit::TextField* c) { PaintFocused(c); }
void qelmar_Window::tfLastName_LostFocus(toolkit::TextField* c) { PaintUnfocused(c); }
void qelmar_Window::tfFirstName_GotFocus(toolkit::TextField* c) { PaintFocused(c); }
void qelmar_Window::tfFirstName_LostFocus(toolkit::TextField* c) { PaintUnfocused(c); }
void qelmar_Window::tfFirstName_TextChange(toolkit::TextField* control) {
  SetContactSaveEnabled(!control->Text().trimmed().isEmpty());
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
  if (!OpensPopupCalendar(gDateInputBirthdate, key)) return false;
  popupCalendar(control);
  return true;
}
void qelmar_Window::taPersonalNotes_GotFocus(toolkit::TextArea* c) { PaintFocused(c); }
void qelmar_Window::taPersonalNotes_LostFocus(toolkit::TextArea* c) { PaintUnfocused(c); }
// Choosing a company changes only the box; a save stores the choice.
void qelmar_Window::cbx_ContactCompany_Change(toolkit::ComboBox*) {}
void qelmar_Window::chkPrimaryContact_MouseEnter(toolkit::CheckBox* control) {
  control->setToolTip(gShowHelpTags ? QStringLiteral("Make this the primary contact.") : QString());
}
void qelmar_Window::cvContactImage_Open(toolkit::Canvas*) {}
void qelmar_Window::cvContactImage_DropObject(toolkit::Canvas*, const QMimeData*, int) {}
// Close closes the window, as the item editor's Close does.
void qelmar_Window::ccSaveCloseContacts_CloseIt(ccSaveClose*) { close(); }
void qelmar_Window::ccSaveCloseContacts_SaveIt(ccSaveClose*) {
  // An unreadable date is said, and stored as typed.
  mod_DB::ValidateDateField(tfBirthDate());
  SaveContact();
}
