// The calls the list editor makes into windows and panes that are written
// elsewhere: the entity contacts window, the record window's pick lists and
// the company shown on the main window's contacts page.
//
// Each is a replaceable function, so the editor runs while those windows are
// still being written: ListEditorCalls.cpp wires each default (a comment
// names the call for those still missing); a test may replace one to watch
// the editor call it, and Reset() puts the defaults back.
#pragma once

#include <QString>
#include <functional>

class qelmar_Window;

namespace ListEditorCalls {

// After a save: when a record window is open (and only then), refill its
// combo box of that name from the list of that name. Never opens a record
// window.
extern std::function<void(const QString& comboName, const QString& listName)> ReloadRecordWindowPopup;

// After a save while the main window shows its contacts page: re-read the
// shown contact's company address and its company entry.
extern std::function<void(qelmar_Window&)> RefreshContactCompany;

// Puts every call back to its wired default.
void Reset();

}  // namespace ListEditorCalls
