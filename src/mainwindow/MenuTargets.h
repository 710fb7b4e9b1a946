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

// The report window: get winPrint (a new one builds its report from
// ReportKind and ReportField when it opens), have an already open one rebuild
// its preview for the current ReportField, and show it.
extern std::function<void()> ShowReportWindow;

// The export, preferences and About windows: get the window and show it.
extern std::function<void()> ShowExportWindow;
extern std::function<void()> ShowPreferencesWindow;
extern std::function<void()> ShowAboutWindow;

// Puts every target back to the program's own.
void ResetTargets();

} // namespace menutargets
