/*
 * Carries out the save, delete, company-list and display steps shared by the insurance and
 * appraisal boxes, each described by a Pane of window member pointers and texts. The box handlers
 * build a Pane and call in here, and these functions call back into the window through
 * LoadCompanies, LoadRecord and Clear and write the record's ID through RecordID. Store and Delete
 * use the one connection mod_DB::qelmar and send each failure to ReportFailure with the pane's
 * message. Store checks neither the item nor the company itself, so each Save handler runs
 * ReadyToSave first.
 */
#include "records/CompanyRecordPane.h"

#include <QLineEdit>

#include "common/Numbers.h"
#include "db/UserPrefs.h"
#include "db/mod_DB.h"
#include "lists/winEntity.h"
#include "mainwindow/PopupFill.h"
#include "mainwindow/qelmar_Window.h"
#include "toolkit/Dialogs.h"

namespace companypane {

namespace {

// Reports the connection's last failure, rolls everything back and says what
// was not done.
void ReportFailure(const QString& message) {
  mod_DB::ShowDatabaseError(true, QString());
  toolkit::MsgBox(message);
}

} // namespace

bool ReadyToSave(qelmar_Window& w, const Pane& pane) {
  // An ID made only of blanks counts as no item.
  if (w.ItemRecordID_String.trimmed().isEmpty()) {
    toolkit::MsgBox(QStringLiteral("There is no saved item to keep this ") + pane.Kind +
                    QStringLiteral(" with. Choose an item in the inventory list, or save the new item first."));
    return false;
  }
  return mod_DB::CheckMandatoryFields({pane.Company}, {pane.ListName});
}

void Store(qelmar_Window& w, const Pane& pane, const Statements& statements) {
  // The connection must be open before Store is called; it is used here without a null test.
  auto& db = *mod_DB::qelmar;
  // 1. A new company joins its list within this save.
  if (!mod_DB::ListItemExists(pane.ListName, pane.Company->Text())) {
    db.SQLExecute(QStringLiteral("Insert Into ListItems (ListName, ListItem) VALUES (?, ?)"),
                  {pane.ListName, pane.Company->Text().trimmed()});
    if (db.Error()) return ReportFailure(pane.SaveFailed);
    (w.*pane.LoadCompanies)();
    // The entry as it was stored, trimmed; the typed name stays in any case.
    ShowCompany(w, pane, pane.Company->Text().trimmed());
  }
  // 2. The record, each value read now.
  const bool isNew = pane.RecordID->isEmpty();
  const QVariantList values = statements.Values();
  // For an insert the item ID leads, e.g. {item, company, date, value, notes}; for an update the
  // record ID trails, e.g. {company, date, value, notes, ID}.
  if (isNew)
    db.SQLExecute(statements.Insert, QVariantList{w.ItemRecordID_String} + values);
  else
    db.SQLExecute(statements.Update, values + QVariantList{*pane.RecordID});
  if (db.Error()) return ReportFailure(pane.SaveFailed);
  // The new ID is taken before Commit, right after the insert it belongs to.
  const QString newID = isNew ? QString::number(db.LastRowID()) : QString();
  if (!db.Commit()) return ReportFailure(pane.SaveFailed);
  // RecordID changes only after a successful commit, so a failed save leaves the box set to
  // insert.
  if (isNew) *pane.RecordID = newID;

  // 3. With a filtered inventory list, the item's row again and the box
  // reloaded from the database.
  if (!w.ParentListItem_String.isEmpty() && !w.ChildListItem_String.isEmpty()) {
    toolkit::ListBox* list = w.InventoryList_Listbox();
    // The row is chosen again before LoadRecord, which reads the item ID from column 0 of that
    // row.
    list->SetListIndex(w.InventoryList_SelectedRow_Integer);
    (w.*pane.LoadCompanies)();
    (w.*pane.LoadRecord)(list, w.InventoryList_SelectedRow_Integer);
  }
}

void Delete(qelmar_Window& w, const Pane& pane, const QString& deleteSql) {
  // The text is tested untrimmed, so a name of blanks alone goes on to the confirm.
  if (pane.Company->Text().isEmpty()) {
    toolkit::MsgBox(QStringLiteral("There's nothing to delete."));
    return;
  }
  if (!mod_DB::ConfirmDelete(pane.Kind)) return;
  auto& db = *mod_DB::qelmar;
  // The delete is keyed by the item ID, not by RecordID.
  db.SQLExecute(deleteSql, {w.ItemRecordID_String});
  if (db.Error() || !db.Commit()) return ReportFailure(pane.DeleteFailed);
  (w.*pane.Clear)();
  (w.*pane.LoadCompanies)();
  pane.Company->setFocus();
}

void CreateRowChosen(const Pane& pane) {
  if (!PopupFill::ChoseCreateRow(pane.Company, pane.ListName)) return;
  GetListEditorInstance()->EditEntity(pane.ListName, QStringLiteral("Parent"), winEntity::EditMode_Entity,
                                      QStringLiteral("menu"));
}

void ShowCompanyInfo(const Pane& pane) {
  if (pane.Company->Text().trimmed().isEmpty()) return;
  GetListEditorInstance()->EditEntity(pane.ListName, pane.Company->Text(), winEntity::EditMode_Entity,
                                      QStringLiteral("menu"));
}

void ShowCompany(qelmar_Window& w, const Pane& pane, const QString& company) {
  w.Set_PM_Choices_AddItem(pane.ListName, company);
  if (pane.Company->ListIndex() < 0) pane.Company->SetText(company);
  // A long name shows its beginning.
  if (pane.Company->lineEdit()) pane.Company->lineEdit()->setCursorPosition(0);
}

QString ShowStoredAmount(const QString& stored, const QString& numberMask) {
  // Example: stored "1234.5" is read as 1234.5, masked to 1,234.50 and then given gCurrencySymbol.
  return Numbers::WithCurrencySymbol(Numbers::FormatKept(Numbers::Val(stored), numberMask), gCurrencySymbol);
}

} // namespace companypane
