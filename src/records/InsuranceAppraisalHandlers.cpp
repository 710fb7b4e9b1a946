// The insurance and appraisal boxes' handlers of their controls' events.
#include "common/FieldChecks.h"
#include "common/FocusColour.h"
#include "common/ProjectPictures.h"
#include "db/UserPrefs.h"
#include "mainwindow/qelmar_Window.h"
#include "records/CompanyRecordPane.h"

namespace {

// The help tag a control shows while help tags are on.
void HelpTag(QWidget* control, const QString& text) {
  // A null control is allowed. With gShowHelpTags off the tooltip is emptied, so turning tags off
  // shows on the next hover.
  if (control) control->setToolTip(gShowHelpTags ? text : QString());
}

// The delete buttons: dark while pressed, light at rest; the press is claimed
// so that the release comes back to the button.
bool PressImageButton(toolkit::Canvas* control) {
  control->SetBackdrop(ProjectPictures::picDeleteDark());
  return true;
}

// MouseUp and Open both use this, so each delete button starts light and turns light again on
// release.
void ReleaseImageButton(toolkit::Canvas* control) { control->SetBackdrop(ProjectPictures::picDeleteLite()); }

} // namespace

// --- the insurance box -----------------------------------------------------------------

void qelmar_Window::cbx_InsuranceCompany_Change(toolkit::ComboBox*) {
  // Every change of the combo box comes through here, but CreateRowChosen acts only when the
  // create row was picked.
  companypane::CreateRowChosen(companypane::InsurancePane(*this));
}

void qelmar_Window::bbInsuranceCompanyInfo_Action(toolkit::BevelButton*) {
  companypane::ShowCompanyInfo(companypane::InsurancePane(*this));
}

bool qelmar_Window::cvDeleteInsuranceInfo_MouseDown(toolkit::Canvas* control, int, int) {
  return PressImageButton(control);
}

void qelmar_Window::cvDeleteInsuranceInfo_MouseUp(toolkit::Canvas* control, int, int) {
  // The button turns light before Delete runs, so it isn't left dark behind Delete's message or
  // confirm box.
  ReleaseImageButton(control);
  // Removes every insurance row of the item, using the same item-ID key that GetItemInsuranceInfo
  // loads by.
  companypane::Delete(*this, companypane::InsurancePane(*this),
                      QStringLiteral("Delete From Item_InsuranceDetails Where ItemID = ?"));
}

// On opening, the canvas shows the light picture.
void qelmar_Window::cvDeleteInsuranceInfo_Open(toolkit::Canvas* control) { ReleaseImageButton(control); }

void qelmar_Window::cvDeleteInsuranceInfo_MouseEnter(toolkit::Canvas* control) {
  HelpTag(control, QStringLiteral("Delete insurance information."));
}

void qelmar_Window::pbSaveInsurance_MouseEnter(toolkit::PushButton* control) {
  HelpTag(control, QStringLiteral("Save insurance information."));
}

void qelmar_Window::bbInsuranceCompanyInfo_MouseEnter(toolkit::BevelButton* control) {
  HelpTag(control, QStringLiteral("View insurance company information'"));
}

// The text fields and the notes area change colour on entering and leaving through PaintFocused
// and PaintUnfocused.
void qelmar_Window::tfInsPolicyNumber_GotFocus(toolkit::TextField* control) { PaintFocused(control); }
void qelmar_Window::tfInsPolicyNumber_LostFocus(toolkit::TextField* control) { PaintUnfocused(control); }
void qelmar_Window::tfInsEffectiveDate_GotFocus(toolkit::TextField* control) { PaintFocused(control); }
void qelmar_Window::tfInsEffectiveDate_LostFocus(toolkit::TextField* control) { PaintUnfocused(control); }
void qelmar_Window::tfInsExpirationDate_GotFocus(toolkit::TextField* control) { PaintFocused(control); }
void qelmar_Window::tfInsExpirationDate_LostFocus(toolkit::TextField* control) { PaintUnfocused(control); }
void qelmar_Window::taInsPolicyNotes_GotFocus(toolkit::TextArea* control) { PaintFocused(control); }
void qelmar_Window::taInsPolicyNotes_LostFocus(toolkit::TextArea* control) { PaintUnfocused(control); }
void qelmar_Window::tfInsCoverage_GotFocus(toolkit::TextField* control) { PaintFocused(control); }
// Leaving the coverage field runs MoneyFieldCheck in place of PaintUnfocused.
void qelmar_Window::tfInsCoverage_LostFocus(toolkit::TextField* control) { MoneyFieldCheck(control); }

bool qelmar_Window::tfInsEffectiveDate_KeyDown(toolkit::TextField* control, const QString& key) {
  // The field's own setting, gDateInputInsEffectiveDate, together with the key decides whether the
  // calendar opens. True is returned only when it does.
  if (!OpensPopupCalendar(gDateInputInsEffectiveDate, key)) return false;
  popupCalendar(control);
  return true;
}

bool qelmar_Window::tfInsExpirationDate_KeyDown(toolkit::TextField* control, const QString& key) {
  // Works like the effective date, but with the expiry date's own setting.
  if (!OpensPopupCalendar(gDateInputInsExpirationDate, key)) return false;
  popupCalendar(control);
  return true;
}

// --- the appraisal box -----------------------------------------------------------------

void qelmar_Window::cbx_AppraisalCompany_Change(toolkit::ComboBox*) {
  // As for the insurer, CreateRowChosen ignores any change but the create row.
  companypane::CreateRowChosen(companypane::AppraisalPane(*this));
}

void qelmar_Window::bbAppraisalCompanyInfo_Action(toolkit::BevelButton*) {
  companypane::ShowCompanyInfo(companypane::AppraisalPane(*this));
}

bool qelmar_Window::cvDeleteAppraisalInfo_MouseDown(toolkit::Canvas* control, int, int) {
  return PressImageButton(control);
}

void qelmar_Window::cvDeleteAppraisalInfo_MouseUp(toolkit::Canvas* control, int, int) {
  // The button turns light before Delete's dialogs, as for the insurance button.
  ReleaseImageButton(control);
  // Every appraisal row of the item goes, matching GetItemAppraisalInfo's item-ID select.
  companypane::Delete(*this, companypane::AppraisalPane(*this),
                      QStringLiteral("Delete From Item_AppraisalDetails Where ItemID = ?"));
}

void qelmar_Window::cvDeleteAppraisalInfo_Open(toolkit::Canvas* control) { ReleaseImageButton(control); }

void qelmar_Window::cvDeleteAppraisalInfo_MouseEnter(toolkit::Canvas* control) {
  HelpTag(control, QStringLiteral("Delete appraisal informaiton."));
}

void qelmar_Window::pbSaveAppraisal_MouseEnter(toolkit::PushButton* control) {
  HelpTag(control, QStringLiteral("Save appraisal information."));
}

void qelmar_Window::bbAppraisalCompanyInfo_MouseEnter(toolkit::BevelButton* control) {
  HelpTag(control, QStringLiteral("View appraisal company information."));
}

void qelmar_Window::tfAppraisalDate_GotFocus(toolkit::TextField* control) { PaintFocused(control); }
void qelmar_Window::tfAppraisalDate_LostFocus(toolkit::TextField* control) { PaintUnfocused(control); }
void qelmar_Window::taAppraisalNotes_GotFocus(toolkit::TextArea* control) { PaintFocused(control); }
void qelmar_Window::taAppraisalNotes_LostFocus(toolkit::TextArea* control) { PaintUnfocused(control); }
void qelmar_Window::tfAppraisedValue_GotFocus(toolkit::TextField* control) { PaintFocused(control); }
// Leaving the appraised value runs MoneyFieldCheck, not PaintUnfocused.
void qelmar_Window::tfAppraisedValue_LostFocus(toolkit::TextField* control) { MoneyFieldCheck(control); }

bool qelmar_Window::tfAppraisalDate_KeyDown(toolkit::TextField* control, const QString& key) {
  // The appraisal date's own setting and the key decide whether the calendar opens.
  if (!OpensPopupCalendar(gDateInputAppraisalDate, key)) return false;
  popupCalendar(control);
  return true;
}
