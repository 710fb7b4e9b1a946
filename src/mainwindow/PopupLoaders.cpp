// The main window's pop-up loaders over their one shared body: the item
// editor's list pop-ups (manufacturer, merchant, category, location, condition
// and status), the insurer and appraiser of the insurance and appraisal boxes,
// and the contact form's group.
#include "mainwindow/PopupFill.h"

#include "common/CaseFold.h"
#include "common/ComboRefill.h"
#include "common/mod_TranslateStrings.h"
#include "db/mod_DB.h"
#include "mainwindow/qelmar_Window.h"

namespace PopupFill {

QString CreateRow(const QString& listName) { return QStringLiteral("<Create ") + listName + QLatin1Char('>'); }

bool ChoseCreateRow(toolkit::ComboBox* box, const QString& listName) {
  if (!box || !EqualsIgnoringCase(box->Text(), CreateRow(listName))) return false;
  box->SetListIndex(-1);
  return true;
}

void Fill(toolkit::ComboBox* box, const Source& source) {
  if (!box) return;
  EmptyComboBox(box);
  if (!mod_DB::qelmar) return;
  toolkit::RecordSet rs = mod_DB::qelmar->SQLSelect(source.Sql, source.Values);
  if (mod_DB::qelmar->Error()) {
    if (source.ReportFailure) mod_DB::ShowDatabaseError(false, QString());
    return;
  }
  QList<ComboRow> rows;
  rows.reserve(rs.RecordCount() + 1);
  for (; !rs.AtEOF(); rs.MoveNext()) {
    ComboRow row;
    row.Text = rs.Field(source.TextColumn).StringValue();
    if (source.TrimText) row.Text = row.Text.trimmed();
    if (!source.TagColumn.isEmpty()) row.Tag = rs.Field(source.TagColumn).StringValue();
    rows << row;
  }
  rs.Close();
  if (!source.LastRow.isEmpty()) rows << ComboRow{source.LastRow, QVariant()};
  RefillComboBox(box, rows);
}

void FillList(toolkit::ComboBox* box, const QString& listName, bool idTags) {
  Source s;
  s.Sql = idTags ? QStringLiteral("SELECT ID, ListItem FROM ListItems WHERE ListName = ?")
                 : QStringLiteral("SELECT ListItem FROM ListItems WHERE ListName = ?");
  s.Values = {listName};
  s.TextColumn = QStringLiteral("ListItem");
  if (idTags) s.TagColumn = QStringLiteral("ID");
  s.LastRow = CreateRow(listName);
  Fill(box, s);
}

} // namespace PopupFill

// The item editor's list pop-ups: each entry untagged, then the create row.

void qelmar_Window::LoadLocation_PM() { PopupFill::FillList(cbx_ItemLocation(), mod_TranslateStrings::kLocation()); }

void qelmar_Window::LoadItemCategory_PM() {
  PopupFill::FillList(cbx_ItemCategory(), mod_TranslateStrings::kCategory());
}

void qelmar_Window::LoadCondition_PM() { PopupFill::FillList(cbx_ItemCondition(), mod_TranslateStrings::kCondition()); }

void qelmar_Window::LoadManufacturer_PM() {
  PopupFill::FillList(cbx_ItemManufacturer(), mod_TranslateStrings::kManufacturer());
}

void qelmar_Window::LoadMerchant_PM() { PopupFill::FillList(cbx_ItemMerchant(), mod_TranslateStrings::kMerchant()); }

void qelmar_Window::LoadStatus_PM() { PopupFill::FillList(cbx_ItemStatus(), mod_TranslateStrings::kStatus()); }

// The insurer and appraiser pop-ups of the insurance and appraisal boxes: each
// entry tagged with its ID, then the create row (untagged).

void qelmar_Window::LoadInsurer_PM() {
  PopupFill::FillList(cbx_InsuranceCompany(), mod_TranslateStrings::kInsurer(), true);
}

void qelmar_Window::LoadAppraiser_PM() {
  PopupFill::FillList(cbx_AppraisalCompany(), mod_TranslateStrings::kAppraiser(), true);
}

// The contact form's group box: the entries of the list "Contact Group",
// without a create row.
void qelmar_Window::LoadContactGroup_cbx() {
  PopupFill::Source s;
  s.Sql = QStringLiteral("SELECT ID, ListItem FROM ListItems WHERE ListName = 'Contact Group'");
  s.TextColumn = QStringLiteral("ListItem");
  PopupFill::Fill(cbx_ContactGroup(), s);
}
