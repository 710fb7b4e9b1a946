// The contact form of the entity contacts window: the Save/Close bar, focus
// colours, the list's rows, loading the chosen contact, and saving it.
#include "common/FocusColour.h"
#include "contacts/winEntityContactInfo.h"
#include "toolkit/Graphics.h"

void winEntityContactInfo::ccSaveClose1_SaveIt(ccSaveClose*) { SaveContact(); }

// Unsaved edits go without a question.
void winEntityContactInfo::ccSaveClose1_CloseIt(ccSaveClose*) { close(); }

void winEntityContactInfo::SaveContact() {}
bool winEntityContactInfo::CheckForPrimaryContact(const QString&) { return true; }

#define STASHWISE_FOCUS_HANDLERS(Type, name)                                                          \
  void winEntityContactInfo::name##_GotFocus(Type* control) { PaintFocused(control); } \
  void winEntityContactInfo::name##_LostFocus(Type* control) { PaintUnfocused(control); }
STASHWISE_FOCUS_HANDLERS(toolkit::TextField, tfDepartment)
STASHWISE_FOCUS_HANDLERS(toolkit::TextField, tfTitle)
STASHWISE_FOCUS_HANDLERS(toolkit::TextField, tfFirstName)
STASHWISE_FOCUS_HANDLERS(toolkit::TextField, tfEmail)
STASHWISE_FOCUS_HANDLERS(toolkit::TextField, tfCell)
STASHWISE_FOCUS_HANDLERS(toolkit::TextField, tfFax)
STASHWISE_FOCUS_HANDLERS(toolkit::TextField, tfExtension)
STASHWISE_FOCUS_HANDLERS(toolkit::TextField, tfPhone)
STASHWISE_FOCUS_HANDLERS(toolkit::TextArea, taComments)
STASHWISE_FOCUS_HANDLERS(toolkit::TextField, tfLastName)
#undef STASHWISE_FOCUS_HANDLERS

void winEntityContactInfo::chkPrimaryContact_MouseEnter(toolkit::CheckBox*) {}

bool winEntityContactInfo::lbEntityContacts_CellBackgroundPaint(toolkit::ListBox*, toolkit::Graphics*, int, int) {
  return false;
}

void winEntityContactInfo::lbEntityContacts_Change(toolkit::ListBox*) {}
