#include "items/ItemCalls.h"

#include "mainwindow/qelmar_Window.h"

namespace ItemCalls {


// The wiring: the panes not written yet stay empty; each comment names the
// call that replaces it.
void Reset() {
}

namespace {
const bool wired = (Reset(), true);
} // namespace

} // namespace ItemCalls
