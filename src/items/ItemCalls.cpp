#include "items/ItemCalls.h"

#include "mainwindow/qelmar_Window.h"

namespace ItemCalls {

Routine ClearInsuranceFields;
Routine ClearAppraisalFields;
Routine ClearMaintenanceList;
Routine ClearWarrantyList;
Routine ClearImagePage;
Routine ClearDocumentsList;
Routine GetDefaultImage;
std::function<void(qelmar_Window&, toolkit::ListBox*, int)> GetItemInsuranceInfo;
std::function<void(qelmar_Window&, toolkit::ListBox*, int)> GetItemAppraisalInfo;
Routine RefreshWarrantyList;
Routine RefreshMaintenanceList;
std::function<void(qelmar_Window&, toolkit::ListBox*, const QString&)> LoadItemThumbnails;
Routine GetDocuments;
Routine LoadDocumentType_Array;
std::function<void(qelmar_Window&, const QString&, const QString&)> OpenFileInDefaultApp;

// The wiring: the panes not written yet stay empty; each comment names the
// call that replaces it.
void Reset() {
  ClearInsuranceFields = nullptr;    // w.ClearInsuranceFields()
  ClearAppraisalFields = nullptr;    // w.ClearAppraisalFields()
  ClearMaintenanceList = nullptr;    // w.ClearMaintenanceList()
  ClearWarrantyList = nullptr;       // w.ClearWarrantyList()
  ClearImagePage = nullptr;          // w.ClearImagePage()
  ClearDocumentsList = nullptr;      // w.ClearDocumentsList()
  GetDefaultImage = nullptr;         // w.GetDefaultImage()
  GetItemInsuranceInfo = nullptr;    // w.GetItemInsuranceInfo(list, row)
  GetItemAppraisalInfo = nullptr;    // w.GetItemAppraisalInfo(list, row)
  RefreshWarrantyList = nullptr;     // w.RefreshWarrantyList()
  RefreshMaintenanceList = nullptr;  // w.RefreshMaintenanceList()
  LoadItemThumbnails = nullptr;      // w.LoadItemThumbnails(thumbs, itemID)
  GetDocuments = nullptr;            // w.GetDocuments()
  LoadDocumentType_Array = nullptr;  // w.LoadDocumentType_Array()
  OpenFileInDefaultApp = nullptr;    // w.OpenFileInDefaultApp(kind, id)
}

namespace {
const bool wired = (Reset(), true);
} // namespace

} // namespace ItemCalls
