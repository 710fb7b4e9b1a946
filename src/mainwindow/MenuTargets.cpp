#include "mainwindow/MenuTargets.h"

namespace menutargets {

namespace {

// not wired yet: winEntity
void DefaultOpenListEditor(const QString&, const QString&, int, const QString&) {}
// not wired yet: winExportData
void DefaultShowExportWindow() {}
// not wired yet: winPreferences
void DefaultShowPreferencesWindow() {}

} // namespace

std::function<void(const QString&, const QString&, int, const QString&)> OpenListEditor = DefaultOpenListEditor;
std::function<void()> ShowExportWindow = DefaultShowExportWindow;
std::function<void()> ShowPreferencesWindow = DefaultShowPreferencesWindow;

void ResetTargets() {
  OpenListEditor = DefaultOpenListEditor;
  ShowExportWindow = DefaultShowExportWindow;
  ShowPreferencesWindow = DefaultShowPreferencesWindow;
}

} // namespace menutargets
