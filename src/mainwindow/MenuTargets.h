// The windows of other parts of the program that the main window's menu
// commands open.
//
// The commands are thin: each gathers its arguments and hands them to a
// window. Each target here is a replaceable function whose default gets that
// window through its Get...Instance function and calls it; a test replaces a
// target to record the call. A default whose window is not built yet does
// nothing (marked "not wired yet" in MenuTargets.cpp). The main window's own
// panes are reached through FrameCalls.h, the update checker too.
#pragma once

#include <QString>
#include <functional>

namespace menutargets {

// The list editor: get winEntity (the open one or a new, visible one) and call
// its EditEntity(listName, entry, mode, source). Mode 0 edits a list of
// companies or places with an address, 2 a plain list.
extern std::function<void(const QString& listName, const QString& entry, int mode, const QString& source)>
    OpenListEditor;


// Puts every target back to the program's own.
void ResetTargets();

} // namespace menutargets
