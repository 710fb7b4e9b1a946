// Choosing an inventory row loads that item into every pane; choosing a
// navigation entry empties the panes and lists the entry's items; LOAD_ALL_PMs
// fills every pick list of the window once.
#include "common/ccSaveClose.h"
#include "items/GeneralTab.h"
#include "items/InventoryQuery.h"
#include "items/ItemPanes.h"
#include "mainwindow/qelmar_Window.h"
#include "media/Documents.h"
#include "media/Gallery.h"
#include "toolkit/ListBox.h"

void ItemPanes::Clear(qelmar_Window& w) {
  GeneralTab::ClearItemFields(w);
  w.ClearInsuranceFields();
  w.ClearAppraisalFields();
  w.ClearMaintenanceList();
  w.ClearWarrantyList();
  gallery::ClearImagePage(w);
  documents::ClearDocumentsList(w);
}

void qelmar_Window::InventoryList_Listbox_Change(toolkit::ListBox* control) {
  const int row = control->ListIndex();
  if (row < 0) return;
  InventoryList_SelectedRow_Integer = row;
  ItemPanes::Clear(*this);
  GeneralTab::LoadItemFields(*this, control);
  GeneralTab::Set_PM_Choices_InventorySelection(*this, control);
  gallery::GetDefaultImage(*this);
  GetItemInsuranceInfo(control, row);
  GetItemAppraisalInfo(control, row);
  RefreshWarrantyList();
  RefreshMaintenanceList();
  gallery::LoadItemThumbnails(*this, lbThumbs(), ItemRecordID_String);
  GetDocuments();
  if (cvAddMaintenanceItem()) cvAddMaintenanceItem()->setEnabled(true);
  if (cvAddWarrantyItem()) cvAddWarrantyItem()->setEnabled(true);
}

void qelmar_Window::GetInventoryMenuSelection() {
  ItemPanes::Clear(*this);
  if (ccSaveClose1() && ccSaveClose1()->pbSave()) ccSaveClose1()->pbSave()->setEnabled(true);
  if (ItemEditor_TabPanel()) ItemEditor_TabPanel()->SetValue(0);
  // A failed select is reported and leaves the earlier rows.
  InventoryQuery::Load(this, true, true);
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
  LoadCompany_CBX();
  LoadDocumentType_Array();
}
