// The contacts page's Work tab: its fields show the focus colour. The company
// box's fields keep white.
#include "common/FocusColour.h"
#include "mainwindow/qelmar_Window.h"

// Gives each field on the Work tab the focus colour while it has focus. Each field's GotFocus
// handler calls PaintFocused and its LostFocus handler calls PaintUnfocused. Because every field
// has both handlers, a field painted on gaining focus is always painted back when it loses focus.
// Adding a field to this tab needs both handlers, or it would keep the focus colour after focus
// leaves.
void qelmar_Window::tfWorkTitle_GotFocus(toolkit::TextField* c) { PaintFocused(c); }
void qelmar_Window::tfWorkTitle_LostFocus(toolkit::TextField* c) { PaintUnfocused(c); }
void qelmar_Window::tfWorkDepartment_GotFocus(toolkit::TextField* c) { PaintFocused(c); }
void qelmar_Window::tfWorkDepartment_LostFocus(toolkit::TextField* c) { PaintUnfocused(c); }
void qelmar_Window::tfWorkPhone_GotFocus(toolkit::TextField* c) { PaintFocused(c); }
void qelmar_Window::tfWorkPhone_LostFocus(toolkit::TextField* c) { PaintUnfocused(c); }
void qelmar_Window::tfWorkExtension_GotFocus(toolkit::TextField* c) { PaintFocused(c); }
void qelmar_Window::tfWorkExtension_LostFocus(toolkit::TextField* c) { PaintUnfocused(c); }
void qelmar_Window::tfWorkFax_GotFocus(toolkit::TextField* c) { PaintFocused(c); }
void qelmar_Window::tfWorkFax_LostFocus(toolkit::TextField* c) { PaintUnfocused(c); }
void qelmar_Window::tfWorkCell_GotFocus(toolkit::TextField* c) { PaintFocused(c); }
void qelmar_Window::tfWorkCell_LostFocus(toolkit::TextField* c) { PaintUnfocused(c); }
void qelmar_Window::tfWorkEmail_GotFocus(toolkit::TextField* c) { PaintFocused(c); }
void qelmar_Window::tfWorkEmail_LostFocus(toolkit::TextField* c) { PaintUnfocused(c); }
// The notes control is a TextArea, not a TextField, so PaintFocused and PaintUnfocused must accept
// both kinds of control.
void qelmar_Window::taWorkNotes_GotFocus(toolkit::TextArea* c) { PaintFocused(c); }
void qelmar_Window::taWorkNotes_LostFocus(toolkit::TextArea* c) { PaintUnfocused(c); }
