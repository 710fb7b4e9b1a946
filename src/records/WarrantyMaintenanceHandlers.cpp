// The warranty and maintenance boxes' handlers of their controls' events.
#include "mainwindow/qelmar_Window.h"

void qelmar_Window::lbWarranties_Open(toolkit::ListBox*) {}
bool qelmar_Window::lbWarranties_CellBackgroundPaint(toolkit::ListBox*, toolkit::Graphics*, int, int) { return false; }
void qelmar_Window::lbWarranties_Change(toolkit::ListBox*) {}
void qelmar_Window::lbWarranties_DoubleClick(toolkit::ListBox*) {}
void qelmar_Window::lbWarranties_MouseExit(toolkit::ListBox*) {}
bool qelmar_Window::cvAddWarrantyItem_MouseDown(toolkit::Canvas*, int, int) { return false; }
void qelmar_Window::cvAddWarrantyItem_MouseUp(toolkit::Canvas*, int, int) {}
void qelmar_Window::cvAddWarrantyItem_MouseEnter(toolkit::Canvas*) {}
bool qelmar_Window::cvDeleteWarrantyItem_MouseDown(toolkit::Canvas*, int, int) { return false; }
void qelmar_Window::cvDeleteWarrantyItem_MouseUp(toolkit::Canvas*, int, int) {}
void qelmar_Window::cvDeleteWarrantyItem_MouseEnter(toolkit::Canvas*) {}
void qelmar_Window::lbMaintenance_Open(toolkit::ListBox*) {}
bool qelmar_Window::lbMaintenance_CellBackgroundPaint(toolkit::ListBox*, toolkit::Graphics*, int, int) { return false; }
void qelmar_Window::lbMaintenance_DoubleClick(toolkit::ListBox*) {}
void qelmar_Window::lbMaintenance_Change(toolkit::ListBox*) {}
void qelmar_Window::lbMaintenance_MouseExit(toolkit::ListBox*) {}
void qelmar_Window::stMaintenanceMessage_Open(toolkit::Label*) {}
bool qelmar_Window::cvAddMaintenanceItem_MouseDown(toolkit::Canvas*, int, int) { return false; }
void qelmar_Window::cvAddMaintenanceItem_MouseUp(toolkit::Canvas*, int, int) {}
void qelmar_Window::cvAddMaintenanceItem_MouseEnter(toolkit::Canvas*) {}
bool qelmar_Window::cvDeleteMaintenanceItem_MouseDown(toolkit::Canvas*, int, int) { return false; }
void qelmar_Window::cvDeleteMaintenanceItem_MouseUp(toolkit::Canvas*, int, int) {}
void qelmar_Window::cvDeleteMaintenanceItem_MouseEnter(toolkit::Canvas*) {}
