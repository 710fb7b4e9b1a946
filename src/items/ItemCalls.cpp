#include "items/ItemCalls.h"

#include "mainwindow/qelmar_Window.h"

namespace ItemCalls {

Routine ClearInsuranceFields;
Routine ClearAppraisalFields;
Routine ClearMaintenanceList;
Routine ClearWarrantyList;
Routine ClearDocumentsList;
std::function<void(qelmar_Window&, toolkit::ListBox*, int)> GetItemInsuranceInfo;
std::function<void(qelmar_Window&, toolkit::ListBox*, int)> GetItemAppraisalInfo;
Routine RefreshWarrantyList;
Routine RefreshMaintenanceList;
Routine GetDocuments;
Routine LoadCompany_CBX;
Routine LoadDocumentType_Array;

// The wiring: the panes not written yet stay empty; each comment names the
// call that replaces it.
void Reset() {
  ClearInsuranceFields = nullptr;    // w.ClearInsuranceFields()
  ClearAppraisalFields = nullptr;    // w.ClearAppraisalFields()
  ClearMaintenanceList = nullptr;    // w.ClearMaintenanceList()
  ClearWarrantyList = nullptr;       // w.ClearWarrantyList()
  ClearDocumentsList = nullptr;      // w.ClearDocumentsList()
  GetItemInsuranceInfo = nullptr;    // w.GetItemInsuranceInfo(list, row)
  GetItemAppraisalInfo = nullptr;    // w.GetItemAppraisalInfo(list, row)
  RefreshWarrantyList = nullptr;     // w.RefreshWarrantyList()
  RefreshMaintenanceList = nullptr;  // w.RefreshMaintenanceList()
  GetDocuments = nullptr;            // w.GetDocuments()
  LoadCompany_CBX = nullptr;         // w.LoadCompany_CBX()
  LoadDocumentType_Array = nullptr;  // w.LoadDocumentType_Array()
}

namespace {
const bool wired = (Reset(), true);
} // namespace

} // namespace ItemCalls
