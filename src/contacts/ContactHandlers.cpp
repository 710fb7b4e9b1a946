// The contacts pane's handlers of its controls' events.
#include "mainwindow/qelmar_Window.h"

bool qelmar_Window::lbContacts_CellBackgroundPaint(toolkit::ListBox*, toolkit::Graphics*, int, int) { return false; }
void qelmar_Window::lbContacts_Change(toolkit::ListBox*) {}
void qelmar_Window::lbContacts_MouseExit(toolkit::ListBox*) {}
void qelmar_Window::tpContacts_Change(toolkit::TabPanel*) {}
bool qelmar_Window::cvDeleteContactImage_MouseDown(toolkit::Canvas*, int, int) { return false; }
void qelmar_Window::cvDeleteContactImage_MouseUp(toolkit::Canvas*, int, int) {}
void qelmar_Window::cvDeleteContactImage_Open(toolkit::Canvas*) {}
void qelmar_Window::cvDeleteContactImage_MouseEnter(toolkit::Canvas*) {}
bool qelmar_Window::cvAddContactImage_MouseDown(toolkit::Canvas*, int, int) { return false; }
void qelmar_Window::cvAddContactImage_MouseUp(toolkit::Canvas*, int, int) {}
void qelmar_Window::cvAddContactImage_Open(toolkit::Canvas*) {}
void qelmar_Window::cvAddContactImage_DropObject(toolkit::Canvas*, const QMimeData*, int) {}
void qelmar_Window::cvAddContactImage_MouseEnter(toolkit::Canvas*) {}
void qelmar_Window::tfLastName_GotFocus(toolkit::TextField*) {}
void qelmar_Window::tfLastName_LostFocus(toolkit::TextField*) {}
void qelmar_Window::tfFirstName_GotFocus(toolkit::TextField*) {}
void qelmar_Window::tfFirstName_LostFocus(toolkit::TextField*) {}
void qelmar_Window::tfFirstName_TextChange(toolkit::TextField*) {}
void qelmar_Window::tfPersonalFax_GotFocus(toolkit::TextField*) {}
void qelmar_Window::tfPersonalFax_LostFocus(toolkit::TextField*) {}
void qelmar_Window::tfPersonalEmail_GotFocus(toolkit::TextField*) {}
void qelmar_Window::tfPersonalEmail_LostFocus(toolkit::TextField*) {}
void qelmar_Window::tfPersonalCell_GotFocus(toolkit::TextField*) {}
void qelmar_Window::tfPersonalCell_LostFocus(toolkit::TextField*) {}
void qelmar_Window::tfPersonalPhone_GotFocus(toolkit::TextField*) {}
void qelmar_Window::tfPersonalPhone_LostFocus(toolkit::TextField*) {}
void qelmar_Window::tfPersonalAddress1_GotFocus(toolkit::TextField*) {}
void qelmar_Window::tfPersonalAddress1_LostFocus(toolkit::TextField*) {}
void qelmar_Window::tfPersonalAddress2_GotFocus(toolkit::TextField*) {}
void qelmar_Window::tfPersonalAddress2_LostFocus(toolkit::TextField*) {}
void qelmar_Window::tfPersonalCity_GotFocus(toolkit::TextField*) {}
void qelmar_Window::tfPersonalCity_LostFocus(toolkit::TextField*) {}
void qelmar_Window::tfPersonalStateProvince_GotFocus(toolkit::TextField*) {}
void qelmar_Window::tfPersonalStateProvince_LostFocus(toolkit::TextField*) {}
void qelmar_Window::tfPersonalPostalCode_GotFocus(toolkit::TextField*) {}
void qelmar_Window::tfPersonalPostalCode_LostFocus(toolkit::TextField*) {}
void qelmar_Window::tfBirthDate_GotFocus(toolkit::TextField*) {}
void qelmar_Window::tfBirthDate_LostFocus(toolkit::TextField*) {}
bool qelmar_Window::tfBirthDate_KeyDown(toolkit::TextField*, const QString&) { return false; }
void qelmar_Window::taPersonalNotes_GotFocus(toolkit::TextArea*) {}
void qelmar_Window::taPersonalNotes_LostFocus(toolkit::TextArea*) {}
void qelmar_Window::cbx_ContactCompany_Change(toolkit::ComboBox*) {}
void qelmar_Window::chkPrimaryContact_MouseEnter(toolkit::CheckBox*) {}
void qelmar_Window::cvContactImage_Open(toolkit::Canvas*) {}
void qelmar_Window::cvContactImage_DropObject(toolkit::Canvas*, const QMimeData*, int) {}
void qelmar_Window::ccSaveCloseContacts_CloseIt(ccSaveClose*) {}
void qelmar_Window::ccSaveCloseContacts_SaveIt(ccSaveClose*) {}
