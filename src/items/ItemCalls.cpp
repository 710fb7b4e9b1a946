#include "items/ItemCalls.h"

#include "mainwindow/qelmar_Window.h"

namespace ItemCalls {

Routine ClearInsuranceFields;
Routine ClearAppraisalFields;
Routine ClearMaintenanceList;
Routine ClearWarrantyList;
std::function<void(qelmar_Window&, toolkit::ListBox*, int)> GetItemInsuranceInfo;
std::function<void(qelmar_Window&, toolkit::ListBox*, int)> GetItemAppraisalInfo;
Routine RefreshWarrantyList;
Routine RefreshMaintenanceList;
Routine LoadCompany_CBX;

// The wiring: the panes not written yet stay empty; each comment names the
// call that replaces it.
void Reset() {
  ClearInsuranceFields = nullptr;    // w.ClearInsuranceFields()
  ClearAppraisalFields = nullptr;    // w.ClearAppraisalFields()
  ClearMaintenanceList = nullptr;    // w.ClearMaintenanceList()
  ClearWarrantyList = nullptr;       // w.ClearWarrantyList()
  GetItemInsuranceInfo = nullptr;    // w.GetItemInsuranceInfo(list, row)
  GetItemAppraisalInfo = nullptr;    // w.GetItemAppraisalInfo(list, row)
  RefreshWarrantyList = nullptr;     // w.RefreshWarrantyList()
  RefreshMaintenanceList = nullptr;  // w.RefreshMaintenanceList()
  LoadCompany_CBX = nullptr;         // w.LoadCompany_CBX()
}

namespace {
const bool wired = (Reset(), true);
} // namespace

} // namespace ItemCalls
