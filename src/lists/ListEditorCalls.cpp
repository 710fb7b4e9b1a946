#include "lists/ListEditorCalls.h"

namespace ListEditorCalls {

std::function<void(const QString&, const QString&)> ReloadRecordWindowPopup;
std::function<void(qelmar_Window&)> RefreshContactCompany;

// The wiring: the windows not written yet stay empty; each comment names the
// call that replaces it.
void Reset() {
  // if (winMaintenance* w = the open record window; w && w->MaintenanceWindow_Boolean)
  //   w->Load_PopUpMenus(w->Control<toolkit::ComboBox>(comboName), listName);
  ReloadRecordWindowPopup = [](const QString&, const QString&) {};
  // w.GetEntityLocationInfo(); w.GetListItem();   (the contacts page)
  RefreshContactCompany = [](qelmar_Window&) {};
}

namespace {
const bool wired = (Reset(), true);
}  // namespace

}  // namespace ListEditorCalls
