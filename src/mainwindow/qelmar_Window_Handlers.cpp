// The window's handlers of its controls' events. Each pane defines its own
// handlers with its code; a handler left here keeps the control's default
// behaviour.
#include "mainwindow/qelmar_Window.h"

void qelmar_Window::MainMenu_Listbox_DoubleClick(QWidget*) {}
void qelmar_Window::MainMenu_Listbox_ExpandRow(QWidget*, int) {}
bool qelmar_Window::MainMenu_Listbox_CellBackgroundPaint(QWidget*, QPainter*, int, int) { return false; }
bool qelmar_Window::MainMenu_Listbox_CellTextPaint(QWidget*, QPainter*, int, int, int, int) { return false; }
void qelmar_Window::MainMenu_Listbox_Open(QWidget*) {}
void qelmar_Window::MainMenu_Listbox_Change(QWidget*) {}
void qelmar_Window::MainMenu_Listbox_CollapseRow(QWidget*, int) {}
void qelmar_Window::VerticalSplitter_Canvas_MouseDrag(QWidget*, int, int) {}
void qelmar_Window::VerticalSplitter_Canvas_MouseEnter(QWidget*) {}
void qelmar_Window::VerticalSplitter_Canvas_MouseExit(QWidget*) {}
void qelmar_Window::VerticalSplitter_Canvas_Open(QWidget*) {}
void qelmar_Window::VerticalSplitter_Canvas_Paint(QWidget*, QPainter*, const QList<QRect>&) {}
bool qelmar_Window::VerticalSplitter_Canvas_MouseDown(QWidget*, int, int) { return false; }
void qelmar_Window::MainPanel_PagePanel_Open(QWidget*) {}
void qelmar_Window::ItemEditor_TabPanel_Open(QWidget*) {}
void qelmar_Window::ItemEditor_TabPanel_Change(QWidget*) {}
void qelmar_Window::tfItemName_GotFocus(QWidget*) {}
void qelmar_Window::tfItemName_LostFocus(QWidget*) {}
void qelmar_Window::tfItemName_TextChange(QWidget*) {}
void qelmar_Window::cbx_ItemManufacturer_Change(QWidget*) {}
void qelmar_Window::tfModel_GotFocus(QWidget*) {}
void qelmar_Window::tfModel_LostFocus(QWidget*) {}
void qelmar_Window::tfSerialNo_GotFocus(QWidget*) {}
void qelmar_Window::tfSerialNo_LostFocus(QWidget*) {}
void qelmar_Window::cbx_ItemMerchant_Change(QWidget*) {}
void qelmar_Window::tfManufacturedDate_GotFocus(QWidget*) {}
void qelmar_Window::tfManufacturedDate_LostFocus(QWidget*) {}
bool qelmar_Window::tfManufacturedDate_KeyDown(QWidget*, const QString&) { return false; }
void qelmar_Window::cbx_ItemCategory_Change(QWidget*) {}
void qelmar_Window::cbx_ItemLocation_Change(QWidget*) {}
void qelmar_Window::cbx_ItemCondition_Change(QWidget*) {}
void qelmar_Window::cbx_ItemStatus_Change(QWidget*) {}
void qelmar_Window::cbx_ItemOwner_Change(QWidget*) {}
void qelmar_Window::tfPrice_GotFocus(QWidget*) {}
void qelmar_Window::tfPrice_LostFocus(QWidget*) {}
void qelmar_Window::taItemComments_GotFocus(QWidget*) {}
void qelmar_Window::taItemComments_LostFocus(QWidget*) {}
void qelmar_Window::tfQuantity_GotFocus(QWidget*) {}
void qelmar_Window::tfQuantity_LostFocus(QWidget*) {}
void qelmar_Window::tfPurchaseDate_GotFocus(QWidget*) {}
void qelmar_Window::tfPurchaseDate_LostFocus(QWidget*) {}
bool qelmar_Window::tfPurchaseDate_KeyDown(QWidget*, const QString&) { return false; }
void qelmar_Window::cvDefaultImage_DoubleClick(QWidget*, int, int) {}
void qelmar_Window::cvDefaultImage_Paint(QWidget*, QPainter*, const QList<QRect>&) {}
void qelmar_Window::cvDefaultImage_MouseEnter(QWidget*) {}
void qelmar_Window::ccSaveClose1_CloseIt(QWidget*) {}
void qelmar_Window::ccSaveClose1_SaveIt(QWidget*) {}
void qelmar_Window::cbx_InsuranceCompany_Change(QWidget*) {}
void qelmar_Window::tfInsPolicyNumber_GotFocus(QWidget*) {}
void qelmar_Window::tfInsPolicyNumber_LostFocus(QWidget*) {}
bool qelmar_Window::tfInsExpirationDate_KeyDown(QWidget*, const QString&) { return false; }
void qelmar_Window::tfInsExpirationDate_GotFocus(QWidget*) {}
void qelmar_Window::tfInsExpirationDate_LostFocus(QWidget*) {}
bool qelmar_Window::tfInsEffectiveDate_KeyDown(QWidget*, const QString&) { return false; }
void qelmar_Window::tfInsEffectiveDate_GotFocus(QWidget*) {}
void qelmar_Window::tfInsEffectiveDate_LostFocus(QWidget*) {}
void qelmar_Window::taInsPolicyNotes_GotFocus(QWidget*) {}
void qelmar_Window::taInsPolicyNotes_LostFocus(QWidget*) {}
bool qelmar_Window::cvDeleteInsuranceInfo_MouseDown(QWidget*, int, int) { return false; }
void qelmar_Window::cvDeleteInsuranceInfo_MouseUp(QWidget*, int, int) {}
void qelmar_Window::cvDeleteInsuranceInfo_MouseEnter(QWidget*) {}
void qelmar_Window::cvDeleteInsuranceInfo_Open(QWidget*) {}
void qelmar_Window::pbSaveInsurance_Action(QWidget*) {}
void qelmar_Window::pbSaveInsurance_MouseEnter(QWidget*) {}
void qelmar_Window::bbInsuranceCompanyInfo_Action(QWidget*) {}
void qelmar_Window::bbInsuranceCompanyInfo_MouseEnter(QWidget*) {}
void qelmar_Window::tfInsCoverage_GotFocus(QWidget*) {}
void qelmar_Window::tfInsCoverage_LostFocus(QWidget*) {}
void qelmar_Window::lbWarranties_Open(QWidget*) {}
bool qelmar_Window::lbWarranties_CellBackgroundPaint(QWidget*, QPainter*, int, int) { return false; }
void qelmar_Window::lbWarranties_Change(QWidget*) {}
void qelmar_Window::lbWarranties_DoubleClick(QWidget*) {}
void qelmar_Window::lbWarranties_MouseExit(QWidget*) {}
bool qelmar_Window::cvAddWarrantyItem_MouseDown(QWidget*, int, int) { return false; }
void qelmar_Window::cvAddWarrantyItem_MouseUp(QWidget*, int, int) {}
void qelmar_Window::cvAddWarrantyItem_MouseEnter(QWidget*) {}
bool qelmar_Window::cvDeleteWarrantyItem_MouseDown(QWidget*, int, int) { return false; }
void qelmar_Window::cvDeleteWarrantyItem_MouseUp(QWidget*, int, int) {}
void qelmar_Window::cvDeleteWarrantyItem_MouseEnter(QWidget*) {}
void qelmar_Window::lbMaintenance_Open(QWidget*) {}
bool qelmar_Window::lbMaintenance_CellBackgroundPaint(QWidget*, QPainter*, int, int) { return false; }
void qelmar_Window::lbMaintenance_DoubleClick(QWidget*) {}
void qelmar_Window::lbMaintenance_Change(QWidget*) {}
void qelmar_Window::lbMaintenance_MouseExit(QWidget*) {}
void qelmar_Window::stMaintenanceMessage_Open(QWidget*) {}
bool qelmar_Window::cvAddMaintenanceItem_MouseDown(QWidget*, int, int) { return false; }
void qelmar_Window::cvAddMaintenanceItem_MouseUp(QWidget*, int, int) {}
void qelmar_Window::cvAddMaintenanceItem_MouseEnter(QWidget*) {}
bool qelmar_Window::cvDeleteMaintenanceItem_MouseDown(QWidget*, int, int) { return false; }
void qelmar_Window::cvDeleteMaintenanceItem_MouseUp(QWidget*, int, int) {}
void qelmar_Window::cvDeleteMaintenanceItem_MouseEnter(QWidget*) {}
void qelmar_Window::pbSaveImage_Action(QWidget*) {}
void qelmar_Window::pbSaveImage_MouseEnter(QWidget*) {}
void qelmar_Window::chkDefaultImage_MouseEnter(QWidget*) {}
bool qelmar_Window::cvDeleteImage_MouseDown(QWidget*, int, int) { return false; }
void qelmar_Window::cvDeleteImage_MouseUp(QWidget*, int, int) {}
void qelmar_Window::cvDeleteImage_MouseEnter(QWidget*) {}
bool qelmar_Window::cvAddImage_MouseDown(QWidget*, int, int) { return false; }
void qelmar_Window::cvAddImage_MouseUp(QWidget*, int, int) {}
void qelmar_Window::cvAddImage_MouseEnter(QWidget*) {}
void qelmar_Window::taImageNotes_GotFocus(QWidget*) {}
void qelmar_Window::taImageNotes_LostFocus(QWidget*) {}
void qelmar_Window::tfImageName_GotFocus(QWidget*) {}
void qelmar_Window::tfImageName_LostFocus(QWidget*) {}
void qelmar_Window::cvImagePreview_DoubleClick(QWidget*, int, int) {}
void qelmar_Window::cvImagePreview_MouseEnter(QWidget*) {}
void qelmar_Window::lbThumbs_Open(QWidget*) {}
void qelmar_Window::lbThumbs_DropObject(QWidget*, const QMimeData*, int) {}
bool qelmar_Window::lbThumbs_CellBackgroundPaint(QWidget*, QPainter*, int, int) { return false; }
bool qelmar_Window::lbThumbs_CellClick(QWidget*, int, int, int, int) { return false; }
void qelmar_Window::lbDocuments_MenuAction(QWidget*, int, int, const QString&) {}
bool qelmar_Window::lbDocuments_CellBackgroundPaint(QWidget*, QPainter*, int, int) { return false; }
void qelmar_Window::lbDocuments_Change(QWidget*) {}
void qelmar_Window::lbDocuments_DoubleClick(QWidget*) {}
void qelmar_Window::lbDocuments_Open(QWidget*) {}
void qelmar_Window::lbDocuments_MouseExit(QWidget*) {}
bool qelmar_Window::cvAddDocuments_MouseDown(QWidget*, int, int) { return false; }
void qelmar_Window::cvAddDocuments_MouseUp(QWidget*, int, int) {}
void qelmar_Window::cvAddDocuments_MouseEnter(QWidget*) {}
void qelmar_Window::cvDeleteDocument_MouseUp(QWidget*, int, int) {}
bool qelmar_Window::cvDeleteDocument_MouseDown(QWidget*, int, int) { return false; }
void qelmar_Window::cvDeleteDocument_MouseEnter(QWidget*) {}
void qelmar_Window::tfValue_GotFocus(QWidget*) {}
void qelmar_Window::tfValue_LostFocus(QWidget*) {}
void qelmar_Window::cbx_AppraisalCompany_Change(QWidget*) {}
void qelmar_Window::bbAppraisalCompanyInfo_Action(QWidget*) {}
void qelmar_Window::bbAppraisalCompanyInfo_MouseEnter(QWidget*) {}
bool qelmar_Window::tfAppraisalDate_KeyDown(QWidget*, const QString&) { return false; }
void qelmar_Window::tfAppraisalDate_GotFocus(QWidget*) {}
void qelmar_Window::tfAppraisalDate_LostFocus(QWidget*) {}
void qelmar_Window::taAppraisalNotes_GotFocus(QWidget*) {}
void qelmar_Window::taAppraisalNotes_LostFocus(QWidget*) {}
void qelmar_Window::tfAppraisedValue_GotFocus(QWidget*) {}
void qelmar_Window::tfAppraisedValue_LostFocus(QWidget*) {}
bool qelmar_Window::cvDeleteAppraisalInfo_MouseDown(QWidget*, int, int) { return false; }
void qelmar_Window::cvDeleteAppraisalInfo_MouseUp(QWidget*, int, int) {}
void qelmar_Window::cvDeleteAppraisalInfo_MouseEnter(QWidget*) {}
void qelmar_Window::cvDeleteAppraisalInfo_Open(QWidget*) {}
void qelmar_Window::pbSaveAppraisal_Action(QWidget*) {}
void qelmar_Window::pbSaveAppraisal_MouseEnter(QWidget*) {}
bool qelmar_Window::InventoryList_Listbox_CellBackgroundPaint(QWidget*, QPainter*, int, int) { return false; }
void qelmar_Window::InventoryList_Listbox_Open(QWidget*) {}
void qelmar_Window::InventoryList_Listbox_Change(QWidget*) {}
void qelmar_Window::InventoryList_Listbox_LostFocus(QWidget*) {}
void qelmar_Window::InventoryList_Listbox_MouseExit(QWidget*) {}
bool qelmar_Window::lbContacts_CellBackgroundPaint(QWidget*, QPainter*, int, int) { return false; }
void qelmar_Window::lbContacts_Change(QWidget*) {}
void qelmar_Window::lbContacts_MouseExit(QWidget*) {}
void qelmar_Window::tpContacts_Change(QWidget*) {}
bool qelmar_Window::cvDeleteContactImage_MouseDown(QWidget*, int, int) { return false; }
void qelmar_Window::cvDeleteContactImage_MouseUp(QWidget*, int, int) {}
void qelmar_Window::cvDeleteContactImage_Open(QWidget*) {}
void qelmar_Window::cvDeleteContactImage_MouseEnter(QWidget*) {}
bool qelmar_Window::cvAddContactImage_MouseDown(QWidget*, int, int) { return false; }
void qelmar_Window::cvAddContactImage_MouseUp(QWidget*, int, int) {}
void qelmar_Window::cvAddContactImage_Open(QWidget*) {}
void qelmar_Window::cvAddContactImage_DropObject(QWidget*, const QMimeData*, int) {}
void qelmar_Window::cvAddContactImage_MouseEnter(QWidget*) {}
void qelmar_Window::tfLastName_GotFocus(QWidget*) {}
void qelmar_Window::tfLastName_LostFocus(QWidget*) {}
void qelmar_Window::tfFirstName_GotFocus(QWidget*) {}
void qelmar_Window::tfFirstName_LostFocus(QWidget*) {}
void qelmar_Window::tfFirstName_TextChange(QWidget*) {}
void qelmar_Window::tfWorkEmail_GotFocus(QWidget*) {}
void qelmar_Window::tfWorkEmail_LostFocus(QWidget*) {}
void qelmar_Window::tfWorkCell_GotFocus(QWidget*) {}
void qelmar_Window::tfWorkCell_LostFocus(QWidget*) {}
void qelmar_Window::tfWorkFax_GotFocus(QWidget*) {}
void qelmar_Window::tfWorkFax_LostFocus(QWidget*) {}
void qelmar_Window::tfWorkPhone_GotFocus(QWidget*) {}
void qelmar_Window::tfWorkPhone_LostFocus(QWidget*) {}
void qelmar_Window::tfWorkExtension_GotFocus(QWidget*) {}
void qelmar_Window::tfWorkExtension_LostFocus(QWidget*) {}
void qelmar_Window::tfWorkTitle_GotFocus(QWidget*) {}
void qelmar_Window::tfWorkTitle_LostFocus(QWidget*) {}
void qelmar_Window::tfWorkDepartment_GotFocus(QWidget*) {}
void qelmar_Window::tfWorkDepartment_LostFocus(QWidget*) {}
void qelmar_Window::tfPersonalFax_GotFocus(QWidget*) {}
void qelmar_Window::tfPersonalFax_LostFocus(QWidget*) {}
void qelmar_Window::tfPersonalEmail_GotFocus(QWidget*) {}
void qelmar_Window::tfPersonalEmail_LostFocus(QWidget*) {}
void qelmar_Window::tfPersonalCell_GotFocus(QWidget*) {}
void qelmar_Window::tfPersonalCell_LostFocus(QWidget*) {}
void qelmar_Window::tfPersonalPhone_GotFocus(QWidget*) {}
void qelmar_Window::tfPersonalPhone_LostFocus(QWidget*) {}
void qelmar_Window::tfPersonalAddress1_GotFocus(QWidget*) {}
void qelmar_Window::tfPersonalAddress1_LostFocus(QWidget*) {}
void qelmar_Window::tfPersonalAddress2_GotFocus(QWidget*) {}
void qelmar_Window::tfPersonalAddress2_LostFocus(QWidget*) {}
void qelmar_Window::tfPersonalCity_GotFocus(QWidget*) {}
void qelmar_Window::tfPersonalCity_LostFocus(QWidget*) {}
void qelmar_Window::tfPersonalStateProvince_GotFocus(QWidget*) {}
void qelmar_Window::tfPersonalStateProvince_LostFocus(QWidget*) {}
void qelmar_Window::tfPersonalPostalCode_GotFocus(QWidget*) {}
void qelmar_Window::tfPersonalPostalCode_LostFocus(QWidget*) {}
void qelmar_Window::tfBirthDate_GotFocus(QWidget*) {}
void qelmar_Window::tfBirthDate_LostFocus(QWidget*) {}
bool qelmar_Window::tfBirthDate_KeyDown(QWidget*, const QString&) { return false; }
void qelmar_Window::taPersonalNotes_GotFocus(QWidget*) {}
void qelmar_Window::taPersonalNotes_LostFocus(QWidget*) {}
void qelmar_Window::taWorkNotes_GotFocus(QWidget*) {}
void qelmar_Window::taWorkNotes_LostFocus(QWidget*) {}
void qelmar_Window::cbx_ContactCompany_Change(QWidget*) {}
void qelmar_Window::chkPrimaryContact_MouseEnter(QWidget*) {}
void qelmar_Window::cvContactImage_Open(QWidget*) {}
void qelmar_Window::cvContactImage_DropObject(QWidget*, const QMimeData*, int) {}
void qelmar_Window::ccSaveCloseContacts_CloseIt(QWidget*) {}
void qelmar_Window::ccSaveCloseContacts_SaveIt(QWidget*) {}
void qelmar_Window::Line1_Open(QWidget*) {}
void qelmar_Window::qelmar_Toolbar1_Open(QWidget*) {}
void qelmar_Window::qelmar_Toolbar1_Action(QWidget*, QAction*) {}
