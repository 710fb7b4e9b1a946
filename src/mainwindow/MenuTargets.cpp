#include "mainwindow/MenuTargets.h"

namespace menutargets {

namespace {

// not wired yet: winPrint
void DefaultShowReportWindow() {}
// not wired yet: winExportData
void DefaultShowExportWindow() {}
// not wired yet: winPreferences
void DefaultShowPreferencesWindow() {}
// not wired yet: winAbout
void DefaultShowAboutWindow() {}

} // namespace

std::function<void()> ShowReportWindow = DefaultShowReportWindow;
std::function<void()> ShowExportWindow = DefaultShowExportWindow;
std::function<void()> ShowPreferencesWindow = DefaultShowPreferencesWindow;
std::function<void()> ShowAboutWindow = DefaultShowAboutWindow;

void ResetTargets() {
  ShowReportWindow = DefaultShowReportWindow;
  ShowExportWindow = DefaultShowExportWindow;
  ShowPreferencesWindow = DefaultShowPreferencesWindow;
  ShowAboutWindow = DefaultShowAboutWindow;
}

} // namespace menutargets
