// The warranty and maintenance boxes' handlers of their controls' events:
// the lists' row height, stripes, widths and selection, opening a record by
// double-click, and the add and delete buttons, dark while pressed and acting
// on release wherever it happens.
#include "common/Numbers.h"
#include "common/ProjectPictures.h"
#include "db/UserPrefs.h"
#include "db/mod_DB.h"
#include "mainwindow/qelmar_Window.h"
#include "records/WarrantyMaintenanceRecords.h"
#include "toolkit/DateValue.h"
#include "toolkit/Graphics.h"
#include "toolkit/ListBox.h"

using WarrantyMaintenance::Kind;
using WarrantyMaintenance::Maintenance;
using WarrantyMaintenance::Warranty;

namespace {

// Rows 0, 2, 4 and so on take gListboxRowColor, and rows 1, 3 and so on are white. The whole cell
// is filled, whatever the column.
void StripedRow(toolkit::Graphics* g, int row) {
  g->SetForeColor(row % 2 == 0 ? gListboxRowColor : QColor(255, 255, 255));
  g->FillRect(0, 0, g->Width(), g->Height());
}

// The button is visible only while a row is chosen; a ListIndex of -1 hides it.
void ShowDeleteButton(qelmar_Window& w, const Kind& kind) {
  (w.*kind.DeleteButton)()->setVisible((w.*kind.List)()->ListIndex() >= 0);
}

} // namespace

void qelmar_Window::lbWarranties_Open(toolkit::ListBox* control) {
  control->SetDefaultRowHeight(18);
  // The ID and the expiry date ordered by what they hold.
  control->SetColumnSortValue(0, &Numbers::ListValue);
  control->SetColumnSortValue(5, &toolkit::DateOrderValue);
}

void qelmar_Window::lbMaintenance_Open(toolkit::ListBox* control) {
  // A width of "0" keeps column 0, the ID, out of sight, while OpenSelected and DeleteSelected
  // still read the ID from that cell.
  control->SetColumnWidthExpression(0, QStringLiteral("0"));
  // The cost column, 4, is right-aligned.
  control->SetColumnAlignment(4, toolkit::ListBox::AlignRight);
  control->SetDefaultRowHeight(18);
  // The ID, the date and the cost ordered by what they hold.
  control->SetColumnSortValue(0, &Numbers::ListValue);
  control->SetColumnSortValue(1, &toolkit::DateOrderValue);
  control->SetColumnSortValue(4, &Numbers::ListValue);
}

bool qelmar_Window::lbWarranties_CellBackgroundPaint(toolkit::ListBox*, toolkit::Graphics* g, int row, int) {
  StripedRow(g, row);
  return false;
}

bool qelmar_Window::lbMaintenance_CellBackgroundPaint(toolkit::ListBox*, toolkit::Graphics* g, int row, int) {
  StripedRow(g, row);
  return false;
}

void qelmar_Window::lbWarranties_Change(toolkit::ListBox*) {
  // Each change of selection shows or hides the warranty delete button.
  ShowDeleteButton(*this, Warranty());
}

void qelmar_Window::lbMaintenance_Change(toolkit::ListBox*) {
  ShowDeleteButton(*this, Maintenance());
}

void qelmar_Window::lbWarranties_DoubleClick(toolkit::ListBox*) {
  // Opens the chosen warranty. With no row chosen an empty ID is looked up, so nothing is copied
  // from the database into the record window.
  WarrantyMaintenance::OpenSelected(*this, Warranty());
}

void qelmar_Window::lbMaintenance_DoubleClick(toolkit::ListBox*) {
  WarrantyMaintenance::OpenSelected(*this, Maintenance());
}

void qelmar_Window::lbWarranties_MouseExit(toolkit::ListBox* control) {
  // The widths are written to gWarrantyListColumnWidths each time the pointer leaves the list.
  WriteColumnWidths(control->ColumnWidths(), gWarrantyListColumnWidths);
}

void qelmar_Window::lbMaintenance_MouseExit(toolkit::ListBox* control) {
  WriteColumnWidths(control->ColumnWidths(), gMaintenanceListColumnWidths);
}

void qelmar_Window::stMaintenanceMessage_Open(toolkit::Label* control) { control->SetTextColor(gToolbarFontColor); }

bool qelmar_Window::cvAddWarrantyItem_MouseDown(toolkit::Canvas* control, int, int) {
  return WarrantyMaintenance::PressButton(control, ProjectPictures::picAddDark());
}

void qelmar_Window::cvAddWarrantyItem_MouseUp(toolkit::Canvas* control, int, int) {
  // The button turns light again first, then AddRecord runs; it refuses with a message when no
  // saved item is chosen.
  control->SetBackdrop(ProjectPictures::picAddLite());
  WarrantyMaintenance::AddRecord(*this, Warranty());
}

void qelmar_Window::cvAddWarrantyItem_MouseEnter(toolkit::Canvas* control) {
  WarrantyMaintenance::HelpTag(control, QStringLiteral("Add warranty information"));
}

bool qelmar_Window::cvDeleteWarrantyItem_MouseDown(toolkit::Canvas* control, int, int) {
  return WarrantyMaintenance::PressButton(control, ProjectPictures::picDeleteDark());
}

void qelmar_Window::cvDeleteWarrantyItem_MouseUp(toolkit::Canvas* control, int, int) {
  control->SetBackdrop(ProjectPictures::picDeleteLite());
  // DeleteSelected warns when no row is chosen. Otherwise it deletes by the ID in column 0 after a
  // confirm and refreshes the list.
  WarrantyMaintenance::DeleteSelected(*this, Warranty());
}

void qelmar_Window::cvDeleteWarrantyItem_MouseEnter(toolkit::Canvas* control) {
  WarrantyMaintenance::HelpTag(control, QStringLiteral("Delete warranty record."));
}

bool qelmar_Window::cvAddMaintenanceItem_MouseDown(toolkit::Canvas* control, int, int) {
  return WarrantyMaintenance::PressButton(control, ProjectPictures::picAddDark());
}

void qelmar_Window::cvAddMaintenanceItem_MouseUp(toolkit::Canvas* control, int, int) {
  control->SetBackdrop(ProjectPictures::picAddLite());
  // Opens the record window on the maintenance page for a new record of the current item.
  WarrantyMaintenance::AddRecord(*this, Maintenance());
}

void qelmar_Window::cvAddMaintenanceItem_MouseEnter(toolkit::Canvas* control) {
  WarrantyMaintenance::HelpTag(control, QStringLiteral("Add maintenance record"));
}

bool qelmar_Window::cvDeleteMaintenanceItem_MouseDown(toolkit::Canvas* control, int, int) {
  return WarrantyMaintenance::PressButton(control, ProjectPictures::picDeleteDark());
}

void qelmar_Window::cvDeleteMaintenanceItem_MouseUp(toolkit::Canvas* control, int, int) {
  control->SetBackdrop(ProjectPictures::picDeleteLite());
  // Deletes the chosen maintenance record, after which RefreshMaintenanceList recomputes the cost
  // total.
  WarrantyMaintenance::DeleteSelected(*this, Maintenance());
}

void qelmar_Window::cvDeleteMaintenanceItem_MouseEnter(toolkit::Canvas* control) {
  WarrantyMaintenance::HelpTag(control, QStringLiteral("Delete maintenance record."));
}
