// The insurance box: the item's one insurance record, loaded when an item is
// chosen, emptied, and saved on its Save button; and the insurers' summary.
#include "common/FieldChecks.h"
#include "common/Numbers.h"
#include "common/mod_TranslateStrings.h"
#include "db/mod_DB.h"
#include "mainwindow/qelmar_Window.h"
#include "records/CompanyRecordPane.h"
#include "toolkit/Dialogs.h"
#include "toolkit/ListBox.h"

namespace companypane {

// Built anew on each call, like AppraisalPane. Company and RecordID point into `w`, and Store
// writes a new record's ID into Item_InsuranceDetails_RecordID_String through RecordID.
Pane InsurancePane(qelmar_Window& w) {
  Pane p;
  p.ListName = mod_TranslateStrings::kInsurer();
  p.Company = w.cbx_InsuranceCompany();
  p.LoadCompanies = &qelmar_Window::LoadInsurer_PM;
  p.LoadRecord = &qelmar_Window::GetItemInsuranceInfo;
  p.Clear = &qelmar_Window::ClearInsuranceFields;
  p.RecordID = &w.Item_InsuranceDetails_RecordID_String;
  p.Kind = QStringLiteral("insurance information");
  p.SaveFailed = QStringLiteral("Could not save insurance information.");
  p.DeleteFailed = QStringLiteral("Could not delete Insurance information.");
  return p;
}

} // namespace companypane

void qelmar_Window::GetItemInsuranceInfo(toolkit::ListBox* list, int row) {
  // Column 0 of `row` is the item ID. Any bad input, failed select or missing record returns
  // before anything changes, so an earlier item's fields stay unless the box was emptied.
  if (!list || row < 0 || row >= list->ListCount() || !mod_DB::qelmar) return;
  toolkit::RecordSet rs = mod_DB::qelmar->SQLSelect(
      QStringLiteral("Select ID, InsuranceCompany, InsPolicyNumber, InsCoverage, InsPolicyEffectiveDate, "
                     "InsPolicyExpirationDate, InsCoverage, InsPolicyNotes From Item_InsuranceDetails Where ItemID = ?"),
      {list->Cell(row, 0)});
  if (mod_DB::qelmar->Error() || rs.AtEOF()) return;
  // While this ID is set, the next save updates this row.
  Item_InsuranceDetails_RecordID_String = rs.Field(QStringLiteral("ID")).StringValue();
  tfInsPolicyNumber()->SetText(rs.Field(QStringLiteral("InsPolicyNumber")).StringValue());
  // The coverage alone forces no digit before the decimal point ("$.50").
  const toolkit::DatabaseField coverage = rs.Field(QStringLiteral("InsCoverage"));
  // A stored 1234.5 shows as 1,234.50 with the currency symbol; a NULL passes an empty QVariant as
  // the value.
  ShowStoredValue(tfInsCoverage(), companypane::ShowStoredAmount(coverage.StringValue(), QStringLiteral("###,###.00")),
                  coverage.IsNull() ? QVariant() : coverage.Value());
  tfInsEffectiveDate()->SetText(rs.Field(QStringLiteral("InsPolicyEffectiveDate")).StringValue());
  tfInsExpirationDate()->SetText(rs.Field(QStringLiteral("InsPolicyExpirationDate")).StringValue());
  // The colour is worked out from the text just set, so it follows the stored expiry date.
  tfInsExpirationDate()->SetTextColor(mod_DB::ExpirationDateColor(tfInsExpirationDate()->Text()));
  taInsPolicyNotes()->SetText(rs.Field(QStringLiteral("InsPolicyNotes")).StringValue());
  // The company comes last, and ShowCompany types the name in only when no row is chosen.
  companypane::ShowCompany(*this, companypane::InsurancePane(*this), rs.Field(QStringLiteral("InsuranceCompany")).StringValue());
  rs.Close();
}

void qelmar_Window::ClearInsuranceFields() {
  // An empty ID makes the next save an insert.
  Item_InsuranceDetails_RecordID_String.clear();
  // The index goes to -1 first, so a later ShowCompany will type the stored name in.
  cbx_InsuranceCompany()->SetListIndex(-1);
  cbx_InsuranceCompany()->SetText(QString());
  tfInsPolicyNumber()->SetText(QString());
  ClearStoredValue(tfInsCoverage());
  tfInsEffectiveDate()->SetText(QString());
  tfInsExpirationDate()->SetText(QString());
  // A date typed after an expired one is not shown in red.
  tfInsExpirationDate()->SetTextColor(mod_DB::ExpirationDateColor(QString()));
  taInsPolicyNotes()->SetText(QString());
}

namespace {

// Stores the box, after its Save button's checks.
void SaveInsurance(qelmar_Window& w) {
  // Typed text is stored trimmed, its quotes as typed.
  companypane::Statements s;
  // Coverage sits after the two dates here and in Insert. The Values list below must keep that
  // same order, and Store appends the ID last.
  s.Update = QStringLiteral(
      "Update Item_InsuranceDetails Set InsuranceCompany = ?, InsPolicyNumber = ?, InsPolicyEffectiveDate = ?, "
      "InsPolicyExpirationDate = ?, InsCoverage = ?, InsPolicyNotes = ? Where ID = ?");
  s.Insert = QStringLiteral(
      "INSERT INTO Item_InsuranceDetails(ItemID, InsuranceCompany, InsPolicyNumber, InsPolicyEffectiveDate, "
      "InsPolicyExpirationDate, InsCoverage, InsPolicyNotes) VALUES (?, ?,?, ?, ?, ?, ?)");
  s.Values = [&w] {
    // Six values in the statements' column order: company, policy number, effective date, expiry
    // date, coverage and notes.
    return QVariantList{w.cbx_InsuranceCompany()->Text().trimmed(), w.tfInsPolicyNumber()->Text().trimmed(),
                        w.tfInsEffectiveDate()->Text().trimmed(),   w.tfInsExpirationDate()->Text().trimmed(),
                        ValueToSave(w.tfInsCoverage()),             w.taInsPolicyNotes()->Text().trimmed()};
  };
  companypane::Store(w, companypane::InsurancePane(w), s);
}

} // namespace

void qelmar_Window::pbSaveInsurance_Action(toolkit::PushButton*) {
  // The Pane is built once for the checks; SaveInsurance builds its own.
  const companypane::Pane pane = companypane::InsurancePane(*this);
  if (!companypane::ReadyToSave(*this, pane)) return;
  // Unreadable dates are warned about and saved as typed.
  mod_DB::ValidateDateField(tfInsEffectiveDate());
  // Neither date check stops the save.
  mod_DB::ValidateDateField(tfInsExpirationDate());
  // A coverage still showing its stored amount skips the money check. Other text must pass
  // CleanMoneyField, or the save stops.
  if (!ShowsStoredValue(tfInsCoverage()) &&
      !CleanMoneyField(tfInsCoverage(), QStringLiteral("Coverage field must be numeric.")))
    return;
  SaveInsurance(*this);
}

void qelmar_Window::Get_Insurer() {
  if (!mod_DB::qelmar) return;
  // The grouping yields one row per company, each with one ItemID, so one item is looked up for
  // each company.
  toolkit::RecordSet groups = mod_DB::qelmar->SQLSelect(QStringLiteral(
      "SELECT ItemID, InsuranceCompany FROM Item_InsuranceDetails GROUP BY InsuranceCompany ORDER BY InsuranceCompany"));
  // A failed select ends quietly, with no message.
  if (mod_DB::qelmar->Error()) return;
  // Each company starts the text anew: the last company's block is shown.
  QString text;
  for (; !groups.AtEOF(); groups.MoveNext()) {
    text = groups.Field(QStringLiteral("InsuranceCompany")).StringValue();
    // SubTotal is worked out in SQL as Quantity times Price, e.g. a quantity of 3 at a price of
    // 12.5 gives 37.5.
    toolkit::RecordSet items = mod_DB::qelmar->SQLSelect(
        QStringLiteral("SELECT ItemName, Price, Quantity, (Quantity*Price) as SubTotal FROM Items WHERE ID = ?"),
        {groups.Field(QStringLiteral("ItemID")).StringValue()});
    // Each item adds a line made of the name, three blanks, "subTotal:", two blanks and the
    // subtotal, e.g. "Lamp   subTotal:  37.5".
    for (; !items.AtEOF(); items.MoveNext())
      text += QStringLiteral("\n") + items.Field(QStringLiteral("ItemName")).StringValue() +
              QStringLiteral("   subTotal:  ") + items.Field(QStringLiteral("SubTotal")).StringValue();
  }
  // With no insurance rows, the text stays empty and an empty message box is shown.
  toolkit::MsgBox(text);
}
