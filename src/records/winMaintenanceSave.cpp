// The record window's records: starting an empty one, and saving the
// maintenance and warranty pages with their checks, the new list value, one
// insert or update, commit or report, the page's message and the main
// window's list reloaded.
#include "common/ccSaveClose.h"
#include "db/UserPrefs.h"
#include "db/mod_DB.h"
#include "common/FieldChecks.h"
#include "mainwindow/qelmar_Window.h"
#include "records/WarrantyMaintenanceRecords.h"
#include "records/winMaintenance.h"
#include "toolkit/Dialogs.h"

namespace {

// Typed text as a quoted, escaped literal stores it: trimmed, quotes single.
QVariant Typed(const QString& text) { return text.trimmed(); }

// Whether the record being updated is still stored. A record deleted since it
// was opened is reported, and the page forgets its ID so that the next Save
// adds it anew.
bool StillStored(const char* table, QString& recordID) {
  toolkit::RecordSet rs = mod_DB::qelmar->SQLSelect(
      QStringLiteral("SELECT ID FROM %1 WHERE ID = ?").arg(QLatin1String(table)), {recordID});
  if (mod_DB::qelmar->Error()) {
    mod_DB::ShowDatabaseError(true, QString());
    return false;
  }
  if (!rs.AtEOF()) return true;
  recordID.clear();
  toolkit::MsgBox(QStringLiteral("This record was deleted after it was opened, so nothing was updated.") +
                  QStringLiteral("\n") + QStringLiteral("Press Save again to store it as a new record."));
  return false;
}

// Commits the record's statement, or shows the failure and rolls back.
bool Committed() {
  if (!mod_DB::qelmar->Error()) return mod_DB::CommitOrReport();
  mod_DB::ShowDatabaseError(true, QString());
  return false;
}

} // namespace

void winMaintenance::NewRecord(int page, const QString& itemID) {
  Type_String.clear();
  Company_String.clear();
  auto empty = [](toolkit::ComboBox* box) {
    box->SetListIndex(-1);
    box->SetText(QString());
  };
  if (page == kWarrantyPage) {
    WarrantyRecordID_String.clear();
    WarrantyItemID_String = itemID;
    tfWarrantyExpDate()->SetText(QString());
    tfWarrantyExpDate()->SetTextColor(QColor(0, 0, 0));
    tfWarrantyTerm()->SetText(QString());
    tfWarrantyPolicyNumber()->SetText(QString());
    taWarrantyNotes()->SetText(QString());
    empty(cbxWarrantyType());
    empty(cbxWarrantyCompany());
    stMessage1()->SetText(QString());
  } else {
    MaintenanceRecordID_String.clear();
    MaintenanceItemID_String = itemID;
    tfMaintenanceDate()->SetText(QString());
    ClearStoredValue(tfMaintenanceCost());
    taMaintenanceNotes()->SetText(QString());
    empty(cbxMaintenanceType());
    empty(cbxServiceLocation());
    stMessage()->SetText(QString());
  }
}

void winMaintenance::ccSaveCloseMaintenance_SaveIt(ccSaveClose*) {
  mod_DB::ValidateDateField(tfMaintenanceDate());
  SaveMaintenanceRecord();
}

void winMaintenance::ccSaveCloseWarranty_SaveIt(ccSaveClose*) {
  mod_DB::ValidateDateField(tfWarrantyExpDate());
  SaveWarrantyRecord();
}

void winMaintenance::SaveMaintenanceRecord() {
  if (!mod_DB::RecordHasStoredItem(MaintenanceItemID_String)) return;
  if (!mod_DB::CheckMandatoryFields({tfMaintenanceDate(), cbxMaintenanceType()},
                                    {QStringLiteral("Date"), QStringLiteral("Type")}))
    return;
  if (!ShowsStoredValue(tfMaintenanceCost()) &&
      !CleanMoneyField(tfMaintenanceCost(), QStringLiteral("Cost field must be numeric.")))
    return;
  // A new maintenance type joins its list, committed on its own.
  Check_For_New_ComboboxItem(QStringLiteral("MaintenanceType"));

  const QVariantList values{MaintenanceItemID_String,          Typed(tfMaintenanceDate()->Text()),
                            Typed(cbxMaintenanceType()->Text()), ValueToSave(tfMaintenanceCost()),
                            Typed(cbxServiceLocation()->Text()), Typed(taMaintenanceNotes()->Text())};
  const bool isNew = MaintenanceRecordID_String.isEmpty();
  if (isNew) {
    mod_DB::qelmar->SQLExecute(QStringLiteral("Insert Into Item_MaintenanceDetails(ItemID, MaintDate, MaintType, "
                                              "MaintCost, MaintCompany, MaintDescription) VALUES (?, ?, ?, ?, ?, ?)"),
                               values);
  } else {
    if (!StillStored(WarrantyMaintenance::Maintenance().Table, MaintenanceRecordID_String)) return;
    // The update names its columns in another order than the insert.
    mod_DB::qelmar->SQLExecute(
        QStringLiteral("Update Item_MaintenanceDetails Set ItemID = ?, MaintDate = ?, MaintCost = ?, MaintType = ?, "
                       "MaintCompany = ?, MaintDescription = ? WHERE ID = ?"),
        {values[0], values[1], values[3], values[2], values[4], values[5], MaintenanceRecordID_String});
  }
  if (!Committed()) return;
  if (isNew) MaintenanceRecordID_String = QString::number(mod_DB::qelmar->LastRowID());
  stMessage()->SetText(isNew ? QStringLiteral("Record added successfully")
                             : QStringLiteral("Record updated successfully"));
  GetMainWindowInstance()->RefreshMaintenanceList();
}

void winMaintenance::SaveWarrantyRecord() {
  if (!mod_DB::RecordHasStoredItem(WarrantyItemID_String)) return;
  if (!mod_DB::CheckMandatoryFields({cbxWarrantyCompany()}, {QStringLiteral("Warranty Company")})) return;
  // A new warranty company joins its list with an empty address row.
  Check_For_New_ComboboxItem(QStringLiteral("WarrantyCompany"));

  // Bound to their columns: the company and type as typed, the rest trimmed.
  const QString company = cbxWarrantyCompany()->Text();
  const QString type = cbxWarrantyType()->Text();
  const QString expires = tfWarrantyExpDate()->Text().trimmed();
  const QString term = tfWarrantyTerm()->Text().trimmed();
  const QString policy = tfWarrantyPolicyNumber()->Text().trimmed();
  const QString notes = taWarrantyNotes()->Text().trimmed();
  const bool isNew = WarrantyRecordID_String.isEmpty();
  if (isNew) {
    toolkit::DatabaseRecord row;
    row.Column(QStringLiteral("ItemID"), WarrantyItemID_String);
    row.Column(QStringLiteral("WarrantyCompany"), company);
    row.Column(QStringLiteral("WarrantyType"), type);
    row.Column(QStringLiteral("WarrantyExpDate"), expires);
    row.Column(QStringLiteral("WarrantyTerm"), term);
    row.Column(QStringLiteral("WarrantyPolicyNumber"), policy);
    row.Column(QStringLiteral("WarrantyNotes"), notes);
    mod_DB::qelmar->InsertRecord(QStringLiteral("Item_WarrantyDetails"), row);
  } else {
    if (!StillStored(WarrantyMaintenance::Warranty().Table, WarrantyRecordID_String)) return;
    mod_DB::qelmar->SQLExecute(
        QStringLiteral("UPDATE Item_WarrantyDetails SET ID = ?, ItemID = ?, WarrantyExpDate = ?, WarrantyType = ?, "
                       "WarrantyTerm = ?, WarrantyPolicyNumber = ?, WarrantyCompany = ?, WarrantyNotes = ? "
                       "WHERE ID = ?"),
        {WarrantyRecordID_String, WarrantyItemID_String, expires, type, term, policy, company, notes,
         WarrantyRecordID_String});
  }
  if (!Committed()) return;
  if (isNew) WarrantyRecordID_String = QString::number(mod_DB::qelmar->LastRowID());
  stMessage1()->SetText(isNew ? QStringLiteral("Record added successfully")
                              : QStringLiteral("Record updated successfully"));
  GetMainWindowInstance()->RefreshWarrantyList();
}
