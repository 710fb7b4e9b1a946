#include "lists/ListEditorCalls.h"

namespace ListEditorCalls {

std::function<void()> ShowEntityContactsWindow;
std::function<void(qelmar_Window&)> RefreshContactCompany;

// The wiring: the windows not written yet stay empty; each comment names the
// call that replaces it.
void Reset() {
  // GetEntityContactInfoInstance()->show()   (winEntityContactInfo)
  ShowEntityContactsWindow = [] {};
  // w.GetEntityLocationInfo(); w.GetListItem();   (the contacts page)
  RefreshContactCompany = [](qelmar_Window&) {};
}

namespace {
const bool wired = (Reset(), true);
}  // namespace

}  // namespace ListEditorCalls
