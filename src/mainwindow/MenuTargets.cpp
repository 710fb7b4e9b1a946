#include "mainwindow/MenuTargets.h"

namespace menutargets {

namespace {

// not wired yet: winEntity
void DefaultOpenListEditor(const QString&, const QString&, int, const QString&) {}
// not wired yet: winExportData
void DefaultShowExportWindow() {}

} // namespace

std::function<void(const QString&, const QString&, int, const QString&)> OpenListEditor = DefaultOpenListEditor;
std::function<void()> ShowExportWindow = DefaultShowExportWindow;

void ResetTargets() {
  OpenListEditor = DefaultOpenListEditor;
  ShowExportWindow = DefaultShowExportWindow;
}

} // namespace menutargets
