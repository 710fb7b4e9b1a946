// The item editor's list pop-ups: manufacturer, merchant, category, location,
// condition and status, each filled from its list and ended by its create row.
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

} // namespace PopupFill

namespace {

void loadList(toolkit::ComboBox* box, const QString& listName) {
  PopupFill::Source s;
  s.Sql = QStringLiteral("SELECT ListItem FROM ListItems WHERE ListName = ?");
  s.Values = {listName};
  s.TextColumn = QStringLiteral("ListItem");
  s.LastRow = PopupFill::CreateRow(listName);
  PopupFill::Fill(box, s);
}

} // namespace

void qelmar_Window::LoadLocation_PM() { loadList(cbx_ItemLocation(), mod_TranslateStrings::kLocation()); }

void qelmar_Window::LoadItemCategory_PM() { loadList(cbx_ItemCategory(), mod_TranslateStrings::kCategory()); }

void qelmar_Window::LoadCondition_PM() { loadList(cbx_ItemCondition(), mod_TranslateStrings::kCondition()); }

void qelmar_Window::LoadManufacturer_PM() { loadList(cbx_ItemManufacturer(), mod_TranslateStrings::kManufacturer()); }

void qelmar_Window::LoadMerchant_PM() { loadList(cbx_ItemMerchant(), mod_TranslateStrings::kMerchant()); }

void qelmar_Window::LoadStatus_PM() { loadList(cbx_ItemStatus(), mod_TranslateStrings::kStatus()); }

