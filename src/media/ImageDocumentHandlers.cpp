// The Images and Documents tabs' handlers of their controls' events.
#include "mainwindow/qelmar_Window.h"

void qelmar_Window::pbSaveImage_Action(toolkit::PushButton*) {}
void qelmar_Window::pbSaveImage_MouseEnter(toolkit::PushButton*) {}
void qelmar_Window::chkDefaultImage_MouseEnter(toolkit::CheckBox*) {}
bool qelmar_Window::cvDeleteImage_MouseDown(toolkit::Canvas*, int, int) { return false; }
void qelmar_Window::cvDeleteImage_MouseUp(toolkit::Canvas*, int, int) {}
void qelmar_Window::cvDeleteImage_MouseEnter(toolkit::Canvas*) {}
bool qelmar_Window::cvAddImage_MouseDown(toolkit::Canvas*, int, int) { return false; }
void qelmar_Window::cvAddImage_MouseUp(toolkit::Canvas*, int, int) {}
void qelmar_Window::cvAddImage_MouseEnter(toolkit::Canvas*) {}
void qelmar_Window::taImageNotes_GotFocus(toolkit::TextArea*) {}
void qelmar_Window::taImageNotes_LostFocus(toolkit::TextArea*) {}
void qelmar_Window::tfImageName_GotFocus(toolkit::TextField*) {}
void qelmar_Window::tfImageName_LostFocus(toolkit::TextField*) {}
void qelmar_Window::cvImagePreview_DoubleClick(toolkit::Canvas*, int, int) {}
void qelmar_Window::cvImagePreview_MouseEnter(toolkit::Canvas*) {}
void qelmar_Window::lbThumbs_Open(toolkit::ListBox*) {}
void qelmar_Window::lbThumbs_DropObject(toolkit::ListBox*, const QMimeData*, int) {}
bool qelmar_Window::lbThumbs_CellBackgroundPaint(toolkit::ListBox*, toolkit::Graphics*, int, int) { return false; }
bool qelmar_Window::lbThumbs_CellClick(toolkit::ListBox*, int, int, int, int) { return false; }
void qelmar_Window::lbDocuments_MenuAction(toolkit::ListBox*, int, int, const QVariant&) {}
bool qelmar_Window::lbDocuments_CellBackgroundPaint(toolkit::ListBox*, toolkit::Graphics*, int, int) { return false; }
void qelmar_Window::lbDocuments_Change(toolkit::ListBox*) {}
void qelmar_Window::lbDocuments_DoubleClick(toolkit::ListBox*) {}
void qelmar_Window::lbDocuments_Open(toolkit::ListBox*) {}
void qelmar_Window::lbDocuments_MouseExit(toolkit::ListBox*) {}
bool qelmar_Window::cvAddDocuments_MouseDown(toolkit::Canvas*, int, int) { return false; }
void qelmar_Window::cvAddDocuments_MouseUp(toolkit::Canvas*, int, int) {}
void qelmar_Window::cvAddDocuments_MouseEnter(toolkit::Canvas*) {}
void qelmar_Window::cvDeleteDocument_MouseUp(toolkit::Canvas*, int, int) {}
bool qelmar_Window::cvDeleteDocument_MouseDown(toolkit::Canvas*, int, int) { return false; }
void qelmar_Window::cvDeleteDocument_MouseEnter(toolkit::Canvas*) {}
