// The appraisal box: the item's one appraisal, loaded when an item is chosen,
// emptied, and saved on its Save button.
#include "common/FieldChecks.h"
#include "common/mod_TranslateStrings.h"
#include "db/mod_DB.h"
#include "mainwindow/qelmar_Window.h"
#include "records/CompanyRecordPane.h"
#include "toolkit/ListBox.h"

namespace companypane {

// A fresh Pane is built on every call. Company and RecordID point into `w`, so a Pane is good only
// while that window lives, and Store writes a new record's ID straight into the window's
// Item_AppraisalDetails_RecordID_String.
Pane AppraisalPane(qelmar_Window& w) {
  Pane p;
  p.ListName = mod_TranslateStrings::kAppraiser();
  p.Company = w.cbx_AppraisalCompany();
  p.LoadCompanies = &qelmar_Window::LoadAppraiser_PM;
  p.LoadRecord = &qelmar_Window::GetItemAppraisalInfo;
  p.Clear = &qelmar_Window::ClearAppraisalFields;
  p.RecordID = &w.Item_AppraisalDetails_RecordID_String;
  p.Kind = QStringLiteral("appraisal information");
  p.SaveFailed = QStringLiteral("Could not save appraisal information.");
  p.DeleteFailed = QStringLiteral("Could not delete appraisal information.");
  return p;
}

} // namespace companypane

// The item ID comes from column 0 of `row`. A missing list, an out-of-range row, no connection, a
// failed select or an item with no appraisal all return before anything is set, so a box not
// emptied first keeps the earlier item's values.
void qelmar_Window::GetItemAppraisalInfo(toolkit::ListBox* list, int row) {
  if (!list || row < 0 || row >= list->ListCount() || !mod_DB::qelmar) return;
  toolkit::RecordSet rs = mod_DB::qelmar->SQLSelect(
      QStringLiteral("Select ID, AppraisalCompany, AppraisalDate, AppraisedValue, AppraisalNotes From "
                     "Item_AppraisalDetails Where ItemID = ?"),
      {list->Cell(row, 0)});
  if (mod_DB::qelmar->Error() || rs.AtEOF()) return;
  // Once this ID is set, the next Store updates this row instead of inserting one.
  Item_AppraisalDetails_RecordID_String = rs.Field(QStringLiteral("ID")).StringValue();
  tfAppraisalDate()->SetText(rs.Field(QStringLiteral("AppraisalDate")).StringValue());
  const toolkit::DatabaseField value = rs.Field(QStringLiteral("AppraisedValue"));
  // With the mask "###,##0.00", a stored 1234.5 shows as 1,234.50 and 0.5 as 0.50, each with the
  // currency symbol. The raw value, or an empty QVariant for NULL, goes along with the text.
  ShowStoredValue(tfAppraisedValue(), companypane::ShowStoredAmount(value.StringValue(), QStringLiteral("###,##0.00")),
                  value.IsNull() ? QVariant() : value.Value());
  taAppraisalNotes()->SetText(rs.Field(QStringLiteral("AppraisalNotes")).StringValue());
  companypane::ShowCompany(*this, companypane::AppraisalPane(*this), rs.Field(QStringLiteral("AppraisalCompany")).StringValue());
  rs.Close();
}

void qelmar_Window::ClearAppraisalFields() {
  Item_AppraisalDetails_RecordID_String.clear();
  // With the index at -1, a later ShowCompany types the stored name in, since it does so only when
  // no row is chosen.
  cbx_AppraisalCompany()->SetListIndex(-1);
  cbx_AppraisalCompany()->SetText(QString());
  tfAppraisalDate()->SetText(QString());
  ClearStoredValue(tfAppraisedValue());
  taAppraisalNotes()->SetText(QString());
}

namespace {

// Stores the box, after its Save button's checks.
void SaveAppraisal(qelmar_Window& w) {
  // Typed text is stored trimmed, its quotes as typed.
  companypane::Statements s;
  s.Update = QStringLiteral(
      "Update Item_AppraisalDetails Set AppraisalCompany = ?, AppraisalDate = ?, AppraisedValue = ?, "
      "AppraisalNotes = ? Where ID = ?");
  s.Insert = QStringLiteral(
      "INSERT INTO Item_AppraisalDetails(ItemID, AppraisalCompany,  AppraisalDate, AppraisedValue, AppraisalNotes) "
      "VALUES (?, ?,?, ?, ?)");
  s.Values = [&w] {
    // The four values follow the column order of both statements, so adding a column means
    // changing Update, Insert and this list together.
    return QVariantList{w.cbx_AppraisalCompany()->Text().trimmed(), w.tfAppraisalDate()->Text().trimmed(),
                        ValueToSave(w.tfAppraisedValue()), w.taAppraisalNotes()->Text().trimmed()};
  };
  companypane::Store(w, companypane::AppraisalPane(w), s);
}

} // namespace

void qelmar_Window::pbSaveAppraisal_Action(toolkit::PushButton*) {
  // A missing item or company stops here, before the date or the value is looked at.
  if (!companypane::ReadyToSave(*this, companypane::AppraisalPane(*this))) return;
  // An unreadable date is warned about and saved as typed.
  mod_DB::ValidateDateField(tfAppraisalDate());
  // A field still showing its stored amount skips the money check. Any other text must pass
  // CleanMoneyField, or nothing is saved.
  if (!ShowsStoredValue(tfAppraisedValue()) &&
      !CleanMoneyField(tfAppraisedValue(), QStringLiteral("Appraised value field must be numeric.")))
    return;
  SaveAppraisal(*this);
}
