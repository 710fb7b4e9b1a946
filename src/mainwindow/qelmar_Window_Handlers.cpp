// The window's handlers of its controls' events. Each pane defines its own
// handlers with its code; a handler left here keeps the control's default
// behaviour.
#include "mainwindow/qelmar_Window.h"

void qelmar_Window::cbx_InsuranceCompany_Change(toolkit::ComboBox*) {}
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
bool qelmar_Window::cvDeleteInsuranceInfo_MouseDown(toolkit::Canvas*, int, int) { return false; }
void qelmar_Window::cvDeleteInsuranceInfo_MouseUp(toolkit::Canvas*, int, int) {}
void qelmar_Window::cvDeleteInsuranceInfo_MouseEnter(toolkit::Canvas*) {}
void qelmar_Window::cvDeleteInsuranceInfo_Open(toolkit::Canvas*) {}
void qelmar_Window::pbSaveInsurance_Action(toolkit::PushButton*) {}
void qelmar_Window::pbSaveInsurance_MouseEnter(toolkit::PushButton*) {}
void qelmar_Window::bbInsuranceCompanyInfo_Action(toolkit::BevelButton*) {}
void qelmar_Window::bbInsuranceCompanyInfo_MouseEnter(toolkit::BevelButton*) {}
void qelmar_Window::tfInsCoverage_GotFocus(toolkit::TextField*) {}
void qelmar_Window::tfInsCoverage_LostFocus(toolkit::TextField*) {}
void qelmar_Window::lbWarranties_Open(toolkit::ListBox*) {}
bool qelmar_Window::lbWarranties_CellBackgroundPaint(toolkit::ListBox*, toolkit::Graphics*, int, int) { return false; }
void qelmar_Window::lbWarranties_Change(toolkit::ListBox*) {}
void qelmar_Window::lbWarranties_DoubleClick(toolkit::ListBox*) {}
void qelmar_Window::lbWarranties_MouseExit(toolkit::ListBox*) {}
bool qelmar_Window::cvAddWarrantyItem_MouseDown(toolkit::Canvas*, int, int) { return false; }
void qelmar_Window::cvAddWarrantyItem_MouseUp(toolkit::Canvas*, int, int) {}
void qelmar_Window::cvAddWarrantyItem_MouseEnter(toolkit::Canvas*) {}
bool qelmar_Window::cvDeleteWarrantyItem_MouseDown(toolkit::Canvas*, int, int) { return false; }
void qelmar_Window::cvDeleteWarrantyItem_MouseUp(toolkit::Canvas*, int, int) {}
void qelmar_Window::cvDeleteWarrantyItem_MouseEnter(toolkit::Canvas*) {}
void qelmar_Window::lbMaintenance_Open(toolkit::ListBox*) {}
bool qelmar_Window::lbMaintenance_CellBackgroundPaint(toolkit::ListBox*, toolkit::Graphics*, int, int) { return false; }
void qelmar_Window::lbMaintenance_DoubleClick(toolkit::ListBox*) {}
void qelmar_Window::lbMaintenance_Change(toolkit::ListBox*) {}
void qelmar_Window::lbMaintenance_MouseExit(toolkit::ListBox*) {}
void qelmar_Window::stMaintenanceMessage_Open(toolkit::Label*) {}
bool qelmar_Window::cvAddMaintenanceItem_MouseDown(toolkit::Canvas*, int, int) { return false; }
void qelmar_Window::cvAddMaintenanceItem_MouseUp(toolkit::Canvas*, int, int) {}
void qelmar_Window::cvAddMaintenanceItem_MouseEnter(toolkit::Canvas*) {}
bool qelmar_Window::cvDeleteMaintenanceItem_MouseDown(toolkit::Canvas*, int, int) { return false; }
void qelmar_Window::cvDeleteMaintenanceItem_MouseUp(toolkit::Canvas*, int, int) {}
void qelmar_Window::cvDeleteMaintenanceItem_MouseEnter(toolkit::Canvas*) {}
void qelmar_Window::pbSaveImage_Action(toolkit::PushButton*) {}
void qelmar_Window::pbSaveImage_MouseEnter(toolkit::PushButton*) {}
void qelmar_Window::chkDefaultImage_MouseEnter(toolkit::CheckBox*) {}
bool qelmar_Window::cvDeleteImage_MouseDown(toolkit::Canvas*, int, int) { return false; }
void qelmar_Window::cvDeleteImage_MouseUp(toolkit::Canvas*, int, int) {}
void qelmar_Window::cvDeleteImage_MouseEnter(toolkit::Canvas*) {}
bool qelmar_Window::cvAddImage_MouseDown(toolkit::Canvas*, int, int) { return false; }
void qelmar_Window::cvAddImage_MouseUp(toolkit::Canvas*, int, int) {}
void qelmar_Window::cvAddImage_MouseEnter(toolkit::Canvas*) {}
void qelmar_Window::taImageNotes_GotFocus(toolkit::TextArea*) {}
void qelmar_Window::taImageNotes_LostFocus(toolkit::TextArea*) {}
void qelmar_Window::tfImageName_GotFocus(toolkit::TextField*) {}
void qelmar_Window::tfImageName_LostFocus(toolkit::TextField*) {}
void qelmar_Window::cvImagePreview_DoubleClick(toolkit::Canvas*, int, int) {}
void qelmar_Window::cvImagePreview_MouseEnter(toolkit::Canvas*) {}
void qelmar_Window::lbThumbs_Open(toolkit::ListBox*) {}
void qelmar_Window::lbThumbs_DropObject(toolkit::ListBox*, const QMimeData*, int) {}
bool qelmar_Window::lbThumbs_CellBackgroundPaint(toolkit::ListBox*, toolkit::Graphics*, int, int) { return false; }
bool qelmar_Window::lbThumbs_CellClick(toolkit::ListBox*, int, int, int, int) { return false; }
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
void qelmar_Window::Line1_Open(toolkit::Line*) {}
