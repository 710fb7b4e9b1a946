// The record window: one maintenance record (page 0 of ppMaintenanceWarranty)
// or one warranty record (page 1) of an item, edited and saved apart from the
// main window. There is at most one; GetMaintenanceWindowInstance hands out
// the open one or builds a new one.
//
// The main window's warranty and maintenance lists open it: they choose the
// page, fill the fields of a stored record (or empty them for a new one), then
// call LoadTranslations, Load_PopUpMenus and SetChosenItem. After a save the
// window reloads the main window's list of the record's kind.
//
// Each page keeps its own record: the ID of the row it edits (empty until the
// record is stored) and the item the record belongs to, so that saving one
// kind never touches a row of the other, and a record stays with the item it
// was opened for while the main window moves to another item.
#pragma once

#include <QString>

#include "common/ccSaveClose.h"
#include "toolkit/Controls.h"
#include "toolkit/Window.h"

class winMaintenance : public toolkit::Window {
  Q_OBJECT
public:
  // The pages of ppMaintenanceWarranty.
  static constexpr int kMaintenancePage = 0;
  static constexpr int kWarrantyPage = 1;

  winMaintenance();
  ~winMaintenance() override;

  // --- construction -------------------------------------------------------
  void Layout() override;
  void CreateControls() override;
  void _CreateControls0();
  void _CreateControls1();

  // --- control accessors, in the order of creation -------------------------
  toolkit::PagePanel* ppMaintenanceWarranty() const;
  toolkit::TextField* tfMaintenanceDate() const;
  toolkit::Label* lblItemName() const;
  toolkit::TextField* tfMaintenanceCost() const;
  toolkit::Label* lblDate() const;
  toolkit::Label* lblCost() const;
  toolkit::Label* lblNotes() const;
  toolkit::TextArea* taMaintenanceNotes() const;
  toolkit::ComboBox* cbxMaintenanceType() const;
  toolkit::Label* lblMaintenanceType() const;
  toolkit::ComboBox* cbxServiceLocation() const;
  toolkit::Label* lblServiceLocation() const;
  toolkit::Label* stMessage() const;
  toolkit::Canvas* cvViewLocation() const;
  ccSaveClose* ccSaveCloseMaintenance() const;
  toolkit::Canvas* cvDeleteMaintenanceRecord() const;
  toolkit::TextField* tfWarrantyExpDate() const;
  toolkit::TextField* tfWarrantyPolicyNumber() const;
  toolkit::Label* lblExpDate() const;
  toolkit::Label* lblPolicyNumber() const;
  toolkit::Label* lblNotes1() const;
  toolkit::TextArea* taWarrantyNotes() const;
  toolkit::ComboBox* cbxWarrantyType() const;
  toolkit::Label* lblWarrantyType() const;
  toolkit::ComboBox* cbxWarrantyCompany() const;
  toolkit::Label* lblCompany() const;
  toolkit::Label* stMessage1() const;
  toolkit::Canvas* cvViewWarrantyCompany() const;
  toolkit::Canvas* cvDeleteWarrantyRecord() const;
  toolkit::Label* lblItemName1() const;
  ccSaveClose* ccSaveCloseWarranty() const;
  toolkit::Label* lblTerm() const;
  toolkit::TextField* tfWarrantyTerm() const;

  // --- properties -----------------------------------------------------------
  // The record each page edits: the row's ID (empty for a record not stored
  // yet) and the ID of the item it belongs to.
  QString MaintenanceRecordID_String;
  QString MaintenanceItemID_String;
  QString WarrantyRecordID_String;
  QString WarrantyItemID_String;
  // The type and company of the record being opened, chosen in their pop-ups
  // once these are filled.
  QString Type_String;
  QString Company_String;
  // True from the window's opening to its closing.
  bool MaintenanceWindow_Boolean = false;

  // --- window events ----------------------------------------------------------
  void Event_Open() override;
  void Event_Close();

  // --- methods ----------------------------------------------------------------
  // Starts an empty new record on `page` for the item `itemID`: the page's
  // fields, pop-up texts and message emptied and its record ID cleared.
  void NewRecord(int page, const QString& itemID);
  // Opens a pop-up calendar at the field and writes a chosen day into it.
  void popupCalendar(toolkit::TextField* field);
  // The title, captions and help tags of the page shown.
  void LoadTranslations();
  // Writes the maintenance page's record and reloads the main window's list.
  void SaveMaintenanceRecord();
  // Selects the first row equal to `value` without regard to letter case; a
  // value that no row holds is shown as the box's text, with no row selected.
  void SetChosenItem(toolkit::ComboBox* box, const QString& value);
  // Writes the warranty page's record and reloads the main window's list.
  void SaveWarrantyRecord();
  // Refills a pop-up with the entries of a list and its create row. The list
  // editor calls it after a change to "Service Location", "Maintenance Type"
  // or "Warranty Type" while MaintenanceWindow_Boolean is true.
  void Load_PopUpMenus(toolkit::ComboBox* box, const QString& listName);
  // Adds the text typed into a pop-up to its list when the list lacks it:
  // kinds "MaintenanceType", "WarrantyCompany" (with an empty address row),
  // "ServiceLocation" (with one) and "WarrantyType".
  void Check_For_New_ComboboxItem(const QString& kind);

public Q_SLOTS:
  void tfMaintenanceDate_GotFocus(toolkit::TextField* control);
  void tfMaintenanceDate_LostFocus(toolkit::TextField* control);
  bool tfMaintenanceDate_KeyDown(toolkit::TextField* control, const QString& key);
  void tfMaintenanceCost_GotFocus(toolkit::TextField* control);
  void tfMaintenanceCost_LostFocus(toolkit::TextField* control);
  void taMaintenanceNotes_GotFocus(toolkit::TextArea* control);
  void taMaintenanceNotes_LostFocus(toolkit::TextArea* control);
  void cbxMaintenanceType_Change(toolkit::ComboBox* control);
  void cbxServiceLocation_Change(toolkit::ComboBox* control);
  bool cvViewLocation_MouseDown(toolkit::Canvas* control, int x, int y);
  void cvViewLocation_MouseUp(toolkit::Canvas* control, int x, int y);
  void cvViewLocation_MouseEnter(toolkit::Canvas* control);
  void ccSaveCloseMaintenance_CloseIt(ccSaveClose* control);
  void ccSaveCloseMaintenance_SaveIt(ccSaveClose* control);
  bool cvDeleteMaintenanceRecord_MouseDown(toolkit::Canvas* control, int x, int y);
  void cvDeleteMaintenanceRecord_MouseUp(toolkit::Canvas* control, int x, int y);
  void cvDeleteMaintenanceRecord_MouseEnter(toolkit::Canvas* control);
  void tfWarrantyExpDate_GotFocus(toolkit::TextField* control);
  void tfWarrantyExpDate_LostFocus(toolkit::TextField* control);
  bool tfWarrantyExpDate_KeyDown(toolkit::TextField* control, const QString& key);
  void tfWarrantyPolicyNumber_GotFocus(toolkit::TextField* control);
  void tfWarrantyPolicyNumber_LostFocus(toolkit::TextField* control);
  void taWarrantyNotes_GotFocus(toolkit::TextArea* control);
  void taWarrantyNotes_LostFocus(toolkit::TextArea* control);
  void cbxWarrantyType_Change(toolkit::ComboBox* control);
  void cbxWarrantyCompany_Change(toolkit::ComboBox* control);
  bool cvViewWarrantyCompany_MouseDown(toolkit::Canvas* control, int x, int y);
  void cvViewWarrantyCompany_MouseUp(toolkit::Canvas* control, int x, int y);
  void cvViewWarrantyCompany_MouseEnter(toolkit::Canvas* control);
  bool cvDeleteWarrantyRecord_MouseDown(toolkit::Canvas* control, int x, int y);
  void cvDeleteWarrantyRecord_MouseUp(toolkit::Canvas* control, int x, int y);
  void cvDeleteWarrantyRecord_MouseEnter(toolkit::Canvas* control);
  void ccSaveCloseWarranty_CloseIt(ccSaveClose* control);
  void ccSaveCloseWarranty_SaveIt(ccSaveClose* control);
  void tfWarrantyTerm_GotFocus(toolkit::TextField* control);
  void tfWarrantyTerm_LostFocus(toolkit::TextField* control);

protected:
  void closeEvent(QCloseEvent* event) override;
};

// The open record window, or a new one, built and shown.
winMaintenance* GetMaintenanceWindowInstance();
// The open record window; nullptr when none is open. Creates nothing.
winMaintenance* ExistingMaintenanceWindow();
