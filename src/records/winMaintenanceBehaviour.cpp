// What the record window does by itself: its captions and title per page,
// filling its pop-ups and choosing an entry, the create rows and view buttons
// that lead into the list editor, the focus colour, the cost check and the
// calendar of the date fields, the Close buttons, and adding a newly typed
// value to its list.
#include <QPointer>

#include "common/CaseFold.h"
#include "common/FocusColour.h"
#include "common/ProjectPictures.h"
#include "common/mod_TranslateStrings.h"
#include "common/winPopupCal.h"
#include "db/UserPrefs.h"
#include "db/mod_DB.h"
#include "mainwindow/ListEntryPopups.h"
#include "mainwindow/PopupFill.h"
#include "common/FieldChecks.h"
#include "lists/winEntity.h"
#include "records/WarrantyMaintenanceRecords.h"
#include "records/winMaintenance.h"
#include "toolkit/EventLoop.h"

namespace {

// The window's four lists: the pop-up that shows each, the kind by which
// Check_For_New_ComboboxItem names it, and whether its entries carry an
// address row (company-like lists).
struct RecordList {
  const char* Kind;
  toolkit::ComboBox* (winMaintenance::*Box)() const;
  const char* ListName;
  bool AddressRow;
};

const RecordList kLists[] = {
    {"MaintenanceType", &winMaintenance::cbxMaintenanceType, "Maintenance Type", false},
    {"ServiceLocation", &winMaintenance::cbxServiceLocation, "Service Location", true},
    {"WarrantyType", &winMaintenance::cbxWarrantyType, "Warranty Type", false},
    {"WarrantyCompany", &winMaintenance::cbxWarrantyCompany, "Warranty Company", true},
};

QString ListOf(const winMaintenance* w, const toolkit::ComboBox* box) {
  for (const RecordList& l : kLists)
    if ((w->*l.Box)() == box) return QString::fromLatin1(l.ListName);
  return QString();
}

void OpenListEditor(const QString& listName, const QString& entry, int mode) {
  GetListEditorInstance()->EditEntity(listName, entry, mode, QStringLiteral("menu"));
}

// A create row chosen: no row stays selected and the list editor opens on
// the box's list.
void CreateRowChange(const winMaintenance* w, toolkit::ComboBox* box) {
  const QString list = ListOf(w, box);
  if (list.isEmpty() || !EqualsIgnoringCase(box->Text(), PopupFill::CreateRow(list))) return;
  box->SetListIndex(-1);
  OpenListEditor(list, QStringLiteral("parent"), winEntity::EditMode_PlainList);
}

// The view buttons: pressed, they show the plain card and take the press;
// released, the edit card, and the list editor opens on the entry named in
// their pop-up (nothing for a blank one).
bool ViewButtonDown(toolkit::Canvas* button) {
  return WarrantyMaintenance::PressButton(button, ProjectPictures::picVcard());
}

void ViewButtonUp(const winMaintenance* w, toolkit::Canvas* button, toolkit::ComboBox* box) {
  button->SetBackdrop(ProjectPictures::picVcardEdit());
  const QString entry = box->Text();
  if (entry.trimmed().isEmpty()) return;
  OpenListEditor(ListOf(w, box), entry, winEntity::EditMode_Entity);
}

bool DateKey(winMaintenance* w, toolkit::TextField* field, const QString& key) {
  // Both date fields follow the maintenance date's setting.
  if (!OpensPopupCalendar(gDateInputMaintenanceDate, key)) return false;
  w->popupCalendar(field);
  return true;
}

} // namespace

// --- captions ----------------------------------------------------------------------

void winMaintenance::LoadTranslations() {
  const QString notes = mod_TranslateStrings::kNotes();
  switch (ppMaintenanceWarranty()->Value()) {
  case kMaintenancePage:
    setWindowTitle(QStringLiteral("Korvanta LLC Maintenance History"));
    lblDate()->SetText(QStringLiteral("Date"));
    lblMaintenanceType()->SetText(QStringLiteral("Maintenance Type"));
    lblCost()->SetText(QStringLiteral("Cost"));
    lblServiceLocation()->SetText(QStringLiteral("Service Location"));
    lblNotes()->SetText(notes);
    cvViewLocation()->setToolTip(QStringLiteral("Location Detail"));
    break;
  case kWarrantyPage:
    setWindowTitle(QStringLiteral("Korvanta LLC ") + mod_TranslateStrings::kWarranty());
    lblExpDate()->SetText(QStringLiteral("Expiration date"));
    lblWarrantyType()->SetText(QStringLiteral("Warranty Type"));
    lblCompany()->SetText(QStringLiteral("Warranty Company"));
    lblTerm()->SetText(QStringLiteral("Term"));
    lblPolicyNumber()->SetText(QStringLiteral("Policy number"));
    lblNotes1()->SetText(notes);
    cvViewWarrantyCompany()->setToolTip(QStringLiteral("View company information"));
    break;
  default:
    break;
  }
}

// --- the pop-ups ----------------------------------------------------------------------

void winMaintenance::Load_PopUpMenus(toolkit::ComboBox* box, const QString& listName) {
  PopupFill::FillList(box, listName);
}

void winMaintenance::SetChosenItem(toolkit::ComboBox* box, const QString& value) {
  if (!box) return;
  box->SetListIndex(-1);
  for (int row = 0; row < box->ListCount(); ++row) {
    if (EqualsIgnoringCase(box->List(row), value)) {
      box->SetListIndex(row);
      return;
    }
    toolkit::YieldToEventLoop();
  }
  // A stored value that the list no longer holds still shows, so that saving
  // the record unchanged writes it back.
  box->SetText(value);
}

void winMaintenance::cbxMaintenanceType_Change(toolkit::ComboBox* control) { CreateRowChange(this, control); }
void winMaintenance::cbxServiceLocation_Change(toolkit::ComboBox* control) { CreateRowChange(this, control); }
void winMaintenance::cbxWarrantyType_Change(toolkit::ComboBox* control) { CreateRowChange(this, control); }
void winMaintenance::cbxWarrantyCompany_Change(toolkit::ComboBox* control) { CreateRowChange(this, control); }

void winMaintenance::Check_For_New_ComboboxItem(const QString& kind) {
  for (const RecordList& l : kLists) {
    if (!EqualsIgnoringCase(kind, QLatin1String(l.Kind))) continue;
    const QString list = QString::fromLatin1(l.ListName);
    const QString entry = (this->*l.Box)()->Text().trimmed();
    if (mod_DB::ListItemExists(list, entry)) return;
    if (mod_DB::AddNewEntity(list, entry) && l.AddressRow) mod_DB::AddEntityLocation();
    return;
  }
}

// --- the view buttons -------------------------------------------------------------------

bool winMaintenance::cvViewLocation_MouseDown(toolkit::Canvas* control, int, int) { return ViewButtonDown(control); }

void winMaintenance::cvViewLocation_MouseUp(toolkit::Canvas* control, int, int) {
  ViewButtonUp(this, control, cbxServiceLocation());
}

void winMaintenance::cvViewLocation_MouseEnter(toolkit::Canvas* control) {
  WarrantyMaintenance::HelpTag(control, QStringLiteral("View contact information."));
}

bool winMaintenance::cvViewWarrantyCompany_MouseDown(toolkit::Canvas* control, int, int) {
  return ViewButtonDown(control);
}

void winMaintenance::cvViewWarrantyCompany_MouseUp(toolkit::Canvas* control, int, int) {
  ViewButtonUp(this, control, cbxWarrantyCompany());
}

void winMaintenance::cvViewWarrantyCompany_MouseEnter(toolkit::Canvas* control) {
  WarrantyMaintenance::HelpTag(control, QStringLiteral("View contact information."));
}

// --- the delete buttons (shown for a stored record, never enabled) -------------------------

bool winMaintenance::cvDeleteMaintenanceRecord_MouseDown(toolkit::Canvas* control, int, int) {
  return WarrantyMaintenance::PressButton(control, ProjectPictures::picDeleteDark());
}

void winMaintenance::cvDeleteMaintenanceRecord_MouseUp(toolkit::Canvas* control, int, int) {
  control->SetBackdrop(ProjectPictures::picDeleteLite());
  WarrantyMaintenance::DeleteRecord(WarrantyMaintenance::Maintenance(), MaintenanceRecordID_String);
}

void winMaintenance::cvDeleteMaintenanceRecord_MouseEnter(toolkit::Canvas* control) {
  WarrantyMaintenance::HelpTag(control, QStringLiteral("Delete maintenance record."));
}

bool winMaintenance::cvDeleteWarrantyRecord_MouseDown(toolkit::Canvas* control, int, int) {
  return WarrantyMaintenance::PressButton(control, ProjectPictures::picDeleteDark());
}

void winMaintenance::cvDeleteWarrantyRecord_MouseUp(toolkit::Canvas* control, int, int) {
  control->SetBackdrop(ProjectPictures::picDeleteLite());
  WarrantyMaintenance::DeleteRecord(WarrantyMaintenance::Warranty(), WarrantyRecordID_String);
}

void winMaintenance::cvDeleteWarrantyRecord_MouseEnter(toolkit::Canvas* control) {
  WarrantyMaintenance::HelpTag(control, QStringLiteral("Delete warranty record."));
}

// --- fields -------------------------------------------------------------------------------

void winMaintenance::tfMaintenanceDate_GotFocus(toolkit::TextField* control) { PaintFocused(control); }
void winMaintenance::tfMaintenanceDate_LostFocus(toolkit::TextField* control) { PaintUnfocused(control); }
void winMaintenance::tfMaintenanceCost_GotFocus(toolkit::TextField* control) { PaintFocused(control); }
void winMaintenance::tfMaintenanceCost_LostFocus(toolkit::TextField* control) {
  MoneyFieldCheck(control);
}
void winMaintenance::taMaintenanceNotes_GotFocus(toolkit::TextArea* control) { PaintFocused(control); }
void winMaintenance::taMaintenanceNotes_LostFocus(toolkit::TextArea* control) { PaintUnfocused(control); }
void winMaintenance::tfWarrantyExpDate_GotFocus(toolkit::TextField* control) { PaintFocused(control); }
void winMaintenance::tfWarrantyExpDate_LostFocus(toolkit::TextField* control) { PaintUnfocused(control); }
void winMaintenance::tfWarrantyPolicyNumber_GotFocus(toolkit::TextField* control) { PaintFocused(control); }
void winMaintenance::tfWarrantyPolicyNumber_LostFocus(toolkit::TextField* control) { PaintUnfocused(control); }
void winMaintenance::taWarrantyNotes_GotFocus(toolkit::TextArea* control) { PaintFocused(control); }
void winMaintenance::taWarrantyNotes_LostFocus(toolkit::TextArea* control) { PaintUnfocused(control); }
void winMaintenance::tfWarrantyTerm_GotFocus(toolkit::TextField* control) { PaintFocused(control); }
void winMaintenance::tfWarrantyTerm_LostFocus(toolkit::TextField* control) { PaintUnfocused(control); }

bool winMaintenance::tfMaintenanceDate_KeyDown(toolkit::TextField* control, const QString& key) {
  return DateKey(this, control, key);
}

bool winMaintenance::tfWarrantyExpDate_KeyDown(toolkit::TextField* control, const QString& key) {
  return DateKey(this, control, key);
}

void winMaintenance::popupCalendar(toolkit::TextField* field) {
  if (!field) return;
  QPointer<winPopupCal> calendar = new winPopupCal();
  // Its top-left corner at the middle of the field, half a field height above
  // the field's top edge.
  const QPoint inWindow = field->mapTo(Content(), QPoint(0, 0));
  const QPoint window = Content()->mapToGlobal(QPoint(0, 0));
  const int left = int(inWindow.x() + field->width() / 2.0 + window.x());
  const int top = int(inWindow.y() - field->height() / 2.0 + window.y());
  calendar->move(left, top);

  const toolkit::DateValue chosen = calendar->RunDialog();
  if (gCalendarDateChosen) field->SetText(chosen.ShortDate());
  if (calendar) calendar->deleteLater();
}

// --- closing --------------------------------------------------------------------------------

void winMaintenance::ccSaveCloseMaintenance_CloseIt(ccSaveClose*) {
  MaintenanceRecordID_String.clear();
  WarrantyRecordID_String.clear();
  close();
}

void winMaintenance::ccSaveCloseWarranty_CloseIt(ccSaveClose* control) { ccSaveCloseMaintenance_CloseIt(control); }
