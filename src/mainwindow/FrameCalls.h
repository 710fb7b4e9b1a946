// The routines of other panes that the main window's frame (start-up,
// navigation list, toolbar, content modes) calls by name: captions, the
// inventory list and item editor, the contacts pane and the pop-up loaders.
//
// Each is a replaceable function so the frame can be built, run and tested
// while a pane is still missing: a routine whose pane is not there yet is
// empty. FrameCalls.cpp wires each default to its pane's routine; a test may
// replace one to watch the frame call it, and Reset() puts the defaults back.
#pragma once

#include <QString>
#include <functional>

class QWidget;
class qelmar_Window;

namespace FrameCalls {

using Routine = std::function<void(qelmar_Window&)>;

// Captions of the window and its menus (LabelTranslations).
extern Routine LabelTranslations;
// Items: every item into the inventory list; the items of the chosen
// navigation entry; the item editor's pop-ups.
extern Routine LoadInventoryList;
extern Routine GetInventoryMenuSelection;
extern Routine LOAD_ALL_PMs;
// Contacts: the group box.
extern Routine LoadContactGroup_cbx;

// Puts every routine back to its wired default.
void Reset();

// Runs a routine when there is one.
inline void Run(const Routine& routine, qelmar_Window& window) {
  if (routine) routine(window);
}

} // namespace FrameCalls
