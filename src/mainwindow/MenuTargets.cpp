#include "mainwindow/MenuTargets.h"

namespace menutargets {

namespace {

// not wired yet: winEntity
void DefaultOpenListEditor(const QString&, const QString&, int, const QString&) {}

} // namespace

std::function<void(const QString&, const QString&, int, const QString&)> OpenListEditor = DefaultOpenListEditor;

void ResetTargets() {
  OpenListEditor = DefaultOpenListEditor;
}

} // namespace menutargets
