#include "mainwindow/MenuTargets.h"

namespace menutargets {

namespace {

// not wired yet: winEntity
void DefaultOpenListEditor(const QString&, const QString&, int, const QString&) {}
// not wired yet: winPrint
void DefaultShowReportWindow() {}
// not wired yet: winPreferences
void DefaultShowPreferencesWindow() {}
// not wired yet: winAbout
void DefaultShowAboutWindow() {}

} // namespace

std::function<void(const QString&, const QString&, int, const QString&)> OpenListEditor = DefaultOpenListEditor;
std::function<void()> ShowReportWindow = DefaultShowReportWindow;
std::function<void()> ShowPreferencesWindow = DefaultShowPreferencesWindow;
std::function<void()> ShowAboutWindow = DefaultShowAboutWindow;

void ResetTargets() {
  OpenListEditor = DefaultOpenListEditor;
  ShowReportWindow = DefaultShowReportWindow;
  ShowPreferencesWindow = DefaultShowPreferencesWindow;
  ShowAboutWindow = DefaultShowAboutWindow;
}

} // namespace menutargets
