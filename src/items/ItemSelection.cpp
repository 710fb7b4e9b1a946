// Choosing an inventory row loads that item into every pane; choosing a
// navigation entry empties the panes and lists the entry's items; LOAD_ALL_PMs
// fills every pick list of the window once.
#include "common/ccSaveClose.h"
#include "items/InventoryQuery.h"
#include "items/ItemCalls.h"
#include "mainwindow/qelmar_Window.h"

namespace {

// Empties every pane of the item editor, the General tab first.
void ClearItemPanes(qelmar_Window& w) {
  w.ClearItemFields();
  ItemCalls::Run(ItemCalls::ClearInsuranceFields, w);
  ItemCalls::Run(ItemCalls::ClearAppraisalFields, w);
  ItemCalls::Run(ItemCalls::ClearMaintenanceList, w);
  ItemCalls::Run(ItemCalls::ClearWarrantyList, w);
  w.ClearImagePage();
  w.ClearDocumentsList();
}

} // namespace

void qelmar_Window::InventoryList_Listbox_Change(toolkit::ListBox* control) {
  const int row = control->ListIndex();
  if (row < 0) return;
  InventoryList_SelectedRow_Integer = row;
  ClearItemPanes(*this);
  LoadItemFields(control);
  Set_PM_Choices_InventorySelection(control);
  GetDefaultImage();
  if (ItemCalls::GetItemInsuranceInfo) ItemCalls::GetItemInsuranceInfo(*this, control, row);
  if (ItemCalls::GetItemAppraisalInfo) ItemCalls::GetItemAppraisalInfo(*this, control, row);
  ItemCalls::Run(ItemCalls::RefreshWarrantyList, *this);
  ItemCalls::Run(ItemCalls::RefreshMaintenanceList, *this);
  LoadItemThumbnails(lbThumbs(), ItemRecordID_String);
  GetDocuments();
  if (cvAddMaintenanceItem()) cvAddMaintenanceItem()->setEnabled(true);
  if (cvAddWarrantyItem()) cvAddWarrantyItem()->setEnabled(true);
}

void qelmar_Window::GetInventoryMenuSelection() {
  ClearItemPanes(*this);
  if (ccSaveClose1() && ccSaveClose1()->pbSave()) ccSaveClose1()->pbSave()->setEnabled(true);
  if (ItemEditor_TabPanel()) ItemEditor_TabPanel()->SetValue(0);
  // A failed select is reported and leaves the earlier rows, which are not
  // formatted a second time.
  InventoryQuery::LoadWithPrices(this, true, true);
}

void qelmar_Window::LOAD_ALL_PMs() {
  LoadManufacturer_PM();
  LoadMerchant_PM();
  LoadItemCategory_PM();
  LoadLocation_PM();
  LoadCondition_PM();
  LoadStatus_PM();
  LoadOwner_PM();
  LoadInsurer_PM();
  LoadAppraiser_PM();
  ItemCalls::Run(ItemCalls::LoadCompany_CBX, *this);
  LoadDocumentType_Array();
}
