// The window's handlers of its controls' events that belong to no pane.
#include "mainwindow/qelmar_Window.h"

void qelmar_Window::Line1_Open(toolkit::Line*) {}
