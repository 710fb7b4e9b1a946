// The insurance and appraisal boxes' handlers of their controls' events.
#include "mainwindow/qelmar_Window.h"

void qelmar_Window::cbx_InsuranceCompany_Change(toolkit::ComboBox*) {}
bool qelmar_Window::cvDeleteInsuranceInfo_MouseDown(toolkit::Canvas*, int, int) { return false; }
void qelmar_Window::cvDeleteInsuranceInfo_MouseUp(toolkit::Canvas*, int, int) {}
void qelmar_Window::cvDeleteInsuranceInfo_MouseEnter(toolkit::Canvas*) {}
void qelmar_Window::cvDeleteInsuranceInfo_Open(toolkit::Canvas*) {}
void qelmar_Window::pbSaveInsurance_Action(toolkit::PushButton*) {}
void qelmar_Window::pbSaveInsurance_MouseEnter(toolkit::PushButton*) {}
void qelmar_Window::bbInsuranceCompanyInfo_Action(toolkit::BevelButton*) {}
void qelmar_Window::bbInsuranceCompanyInfo_MouseEnter(toolkit::BevelButton*) {}
void qelmar_Window::cbx_AppraisalCompany_Change(toolkit::ComboBox*) {}
void qelmar_Window::bbAppraisalCompanyInfo_Action(toolkit::BevelButton*) {}
void qelmar_Window::bbAppraisalCompanyInfo_MouseEnter(toolkit::BevelButton*) {}
bool qelmar_Window::tfAppraisalDate_KeyDown(toolkit::TextField*, const QString&) { return false; }
void qelmar_Window::tfAppraisalDate_GotFocus(toolkit::TextField*) {}
void qelmar_Window::tfAppraisalDate_LostFocus(toolkit::TextField*) {}
void qelmar_Window::taAppraisalNotes_GotFocus(toolkit::TextArea*) {}
void qelmar_Window::taAppraisalNotes_LostFocus(toolkit::TextArea*) {}
void qelmar_Window::tfAppraisedValue_GotFocus(toolkit::TextField*) {}
void qelmar_Window::tfAppraisedValue_LostFocus(toolkit::TextField*) {}
bool qelmar_Window::cvDeleteAppraisalInfo_MouseDown(toolkit::Canvas*, int, int) { return false; }
void qelmar_Window::cvDeleteAppraisalInfo_MouseUp(toolkit::Canvas*, int, int) {}
void qelmar_Window::cvDeleteAppraisalInfo_MouseEnter(toolkit::Canvas*) {}
void qelmar_Window::cvDeleteAppraisalInfo_Open(toolkit::Canvas*) {}
void qelmar_Window::pbSaveAppraisal_Action(toolkit::PushButton*) {}
void qelmar_Window::pbSaveAppraisal_MouseEnter(toolkit::PushButton*) {}
void qelmar_Window::tfInsPolicyNumber_GotFocus(toolkit::TextField*) {}
void qelmar_Window::tfInsPolicyNumber_LostFocus(toolkit::TextField*) {}
bool qelmar_Window::tfInsExpirationDate_KeyDown(toolkit::TextField*, const QString&) { return false; }
void qelmar_Window::tfInsExpirationDate_GotFocus(toolkit::TextField*) {}
void qelmar_Window::tfInsExpirationDate_LostFocus(toolkit::TextField*) {}
bool qelmar_Window::tfInsEffectiveDate_KeyDown(toolkit::TextField*, const QString&) { return false; }
void qelmar_Window::tfInsEffectiveDate_GotFocus(toolkit::TextField*) {}
void qelmar_Window::tfInsEffectiveDate_LostFocus(toolkit::TextField*) {}
void qelmar_Window::taInsPolicyNotes_GotFocus(toolkit::TextArea*) {}
void qelmar_Window::taInsPolicyNotes_LostFocus(toolkit::TextArea*) {}
void qelmar_Window::tfInsCoverage_GotFocus(toolkit::TextField*) {}
void qelmar_Window::tfInsCoverage_LostFocus(toolkit::TextField*) {}
