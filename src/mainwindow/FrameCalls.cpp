#include "mainwindow/FrameCalls.h"

#include "mainwindow/qelmar_Window.h"

namespace FrameCalls {

Routine LabelTranslations;
Routine LoadInventoryList;
Routine GetInventoryMenuSelection;
Routine LOAD_ALL_PMs;
Routine LoadContactGroup_cbx;

// The wiring: each routine whose pane exists calls it; the rest stay empty
// until their pane is written (the comment names what each will call).
void Reset() {
  LabelTranslations = [](qelmar_Window& w) { w.LabelTranslations(); };
  LoadInventoryList = [](qelmar_Window& w) { w.LoadInventoryList(); };
  GetInventoryMenuSelection = [](qelmar_Window& w) { w.GetInventoryMenuSelection(); };
  LOAD_ALL_PMs = [](qelmar_Window& w) { w.LOAD_ALL_PMs(); };
  LoadContactGroup_cbx = [](qelmar_Window& w) { w.LoadContactGroup_cbx(); };
}

namespace {
const bool wired = (Reset(), true);
} // namespace

} // namespace FrameCalls
