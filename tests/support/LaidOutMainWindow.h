// A window built from the main window's layout tables alone: every control of
// every creation step, no event hooked. Layout tests check what the tables
// make here, before any open handler moves or re-captions a control.
#pragma once

#include "mainwindow/qelmar_WindowLayout.h"
#include "toolkit/Window.h"

namespace testsupport {

class LaidOutWindow : public toolkit::Window {
public:
  LaidOutWindow() { Build(); }
  void Layout() override { ApplyWindowSettings(qelmar_WindowLayout::Window()); }
  void CreateControls() override {
    for (auto table : {qelmar_WindowLayout::Controls0(), qelmar_WindowLayout::Controls1(),
                       qelmar_WindowLayout::Controls2(), qelmar_WindowLayout::Controls3(),
                       qelmar_WindowLayout::Controls4(), qelmar_WindowLayout::Controls5()}) {
      for (auto& def : table) def.Events.clear();
      CreateControlsFrom(table);
    }
  }
};

} // namespace testsupport
