// The routines of other panes that the item editor calls: the insurance,
// appraisal, warranty and maintenance panes, the images and documents tabs,
// the contact form and the list editor.
//
// Each is a replaceable function, so the item editor runs while a pane is
// still being written: a routine whose pane is not there yet is empty.
// ItemCalls.cpp wires each default to its pane's routine (a comment names the
// call for those still missing); a test may replace one to watch the editor
// call it, and Reset() puts the defaults back.
#pragma once

#include <QString>
#include <functional>

class qelmar_Window;
namespace toolkit {
class ListBox;
}

namespace ItemCalls {

using Routine = std::function<void(qelmar_Window&)>;

// Emptying the panes, in the order a selection empties them after the
// General tab.
extern Routine ClearInsuranceFields;
extern Routine ClearAppraisalFields;
extern Routine ClearMaintenanceList;
extern Routine ClearWarrantyList;

// Loading an item's panes after its General tab.
extern std::function<void(qelmar_Window&, toolkit::ListBox* list, int row)> GetItemInsuranceInfo;
extern std::function<void(qelmar_Window&, toolkit::ListBox* list, int row)> GetItemAppraisalInfo;
extern Routine RefreshWarrantyList;
extern Routine RefreshMaintenanceList;

// The pick lists of other panes that LOAD_ALL_PMs fills after the item's own.
extern Routine LoadCompany_CBX;

// The owner create row uses FrameCalls::AddNewContact and the other create
// rows the list editor (GetListEditorInstance()->EditEntity), as the toolbar
// and the menus do.

// The list editor's modes.
inline constexpr int EditMode_Entity = 0;
inline constexpr int EditMode_PlainList = 2;

// Puts every routine back to its wired default.
void Reset();

// Runs a routine when there is one.
inline void Run(const Routine& routine, qelmar_Window& window) {
  if (routine) routine(window);
}

} // namespace ItemCalls
