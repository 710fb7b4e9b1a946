// The inventory list: the item query, its loaders, the headings and widths,
// the striped rows and the widths written back when the pointer leaves.
#include <QColor>
#include <QVarLengthArray>

#include "common/Numbers.h"
#include "common/mod_TranslateStrings.h"
#include "db/UserPrefs.h"
#include "db/mod_DB.h"
#include "items/InventoryQuery.h"
#include "mainwindow/qelmar_Window.h"
#include "toolkit/DateValue.h"
#include "toolkit/EventLoop.h"
#include "toolkit/Graphics.h"
#include "toolkit/ListBox.h"

namespace InventoryQuery {

namespace {

// The list columns of Items that the navigation list can filter by. The
// statement only ever names one of these.
struct ListColumn {
  const char* column;
  QString (*listName)(const QString&);
};
const ListColumn kListColumns[] = {
    {"Category", &mod_TranslateStrings::kCategory},         {"Location", &mod_TranslateStrings::kLocation},
    {"Status", &mod_TranslateStrings::kStatus},             {"Manufacturer", &mod_TranslateStrings::kManufacturer},
    {"Merchant", &mod_TranslateStrings::kMerchant},         {"Condition", &mod_TranslateStrings::kCondition},
};

// Column n of the list is field n + 1 of this select.
const char* const kSelect =
    "SELECT ID, ItemName, Category, Location, Status, Manufacturer, Model, SerialNo, Merchant, PurchaseDate, "
    "Price, Condition, Owner, Quantity, DefaultImageID, ManufacturedDate, ItemComments, ReplacementValue ";

constexpr int kPriceColumn = 10;

// The columns ordered by what they hold rather than by their texts: the ID,
// the dates and the amounts and quantity. A price orders by its number
// whatever the text it shows.
struct ValueColumn {
  int column;
  toolkit::ListBox::ValueReader read;
};
const ValueColumn kValueColumns[] = {{0, &Numbers::ListValue},         {9, &toolkit::DateOrderValue},
                                     {kPriceColumn, &Numbers::ListValue}, {13, &Numbers::ListValue},
                                     {15, &toolkit::DateOrderValue},      {17, &Numbers::ListValue}};

// The list remembers which select filled it (a property of the list), so a
// saved item's row is only ever set beside rows of the same select.
const char* const kShownSelect = "InventoryQuery.ShownSelect";
QString ShownSelect(const QString& sql, const QVariantList& values) {
  QStringList key{sql};
  for (const QVariant& v : values) key << v.toString();
  return key.join(QChar(0));
}

} // namespace

QString FilterColumn(const QString& folderCaption) {
  const QString name = folderCaption.trimmed();
  if (name.isEmpty()) return QString();
  for (const ListColumn& c : kListColumns) {
    const QString column = QLatin1String(c.column);
    if (name.compare(column, Qt::CaseInsensitive) == 0 || name.compare(c.listName(QString()), Qt::CaseInsensitive) == 0)
      return column;
  }
  return QString();
}

QString Statement(bool filtered, const QString& folderCaption, const QString& entry, QVariantList* values) {
  if (values) values->clear();
  QString sql = QString::fromLatin1(kSelect);
  if (!filtered) return sql + QStringLiteral("FROM Items");
  const QString column = FilterColumn(folderCaption);
  if (column.isEmpty()) return QString();
  // The entry is compared as the quoted literal compared it: trimmed.
  if (values) values->append(entry.trimmed());
  return sql + QStringLiteral("FROM Items WHERE ") + column + QStringLiteral(" = ?");
}

QString PriceText(const QString& stored) { return Numbers::Format(Numbers::Val(stored), QStringLiteral("###,##0.00")); }

namespace {

// How the inventory list shows and orders its columns: the prices as
// PriceText, each column by what it holds. Formats and readers act when a
// row is drawn or sorted, so setting them costs nothing per row.
void ShowColumns(toolkit::ListBox* list) {
  list->SetColumnTextFormat(kPriceColumn, &PriceText);
  for (const ValueColumn& c : kValueColumns) list->SetColumnSortValue(c.column, c.read);
}

// The inventory list's column widths, price alignment and headings.
void Header_InventoryList_Listbox(qelmar_Window& w) {
  toolkit::ListBox* list = w.InventoryList_Listbox();
  if (!list) return;
  list->SetColumnWidths(gInventoryListColumnWidths);
  list->SetColumnAlignment(kPriceColumn, toolkit::ListBox::AlignRight);
  using namespace mod_TranslateStrings;
  const QStringList headings{QStringLiteral("ID"), kItemName(),     kCategory(),     kLocation(), kStatus(),
                             kManufacturer(),       kModel(),        kSerialNumber(), kMerchant(), kPurchaseDate(),
                             kPrice(),              kCondition(),    kOwner()};
  for (int column = 0; column < headings.size(); ++column) list->SetHeading(column, headings[column]);
}

} // namespace

// The select's rows straight into the list.
bool Load(qelmar_Window* window, bool filtered, bool reportErrors) {
  toolkit::ListBox* list = window->InventoryList_Listbox();
  if (!list || !mod_DB::qelmar) return false;
  QVariantList values;
  const QString sql = Statement(filtered, window->ParentListItem_String, window->ChildListItem_String, &values);
  if (sql.isEmpty()) return false;  // a folder that is no list column: nothing to run

  toolkit::RowReader rows = mod_DB::qelmar->SQLRead(sql, values);
  bool ok = rows.IsValid();
  if (ok) {
    // One fill: headings, widths and rows show once, together.
    toolkit::ListBox::Fill fill(list);
    list->SetColumnCount(rows.ColumnCount());
    Header_InventoryList_Listbox(*window);
    ShowColumns(list);
    // A select that failed part way left only some of its rows.
    if (mod_DB::FillListbox(list, rows) >= 0)
      list->setProperty(kShownSelect, rows.Failed() ? QString() : ShownSelect(sql, values));
    ok = !rows.Failed();
  }
  if (!ok && reportErrors) mod_DB::ShowDatabaseError(false, QString());
  return ok;
}

int RowOfItem(const toolkit::ListBox* list, const QString& id) {
  const int chosen = list->ListIndex();
  if (chosen >= 0 && list->Cell(chosen, 0) == id) return chosen;
  return list->FindRow(0, id);
}

bool ShowSavedItem(qelmar_Window* window, const QString& id, bool filtered) {
  toolkit::ListBox* list = window->InventoryList_Listbox();
  if (!list || !mod_DB::qelmar) return false;
  QVariantList values;
  QString sql = Statement(filtered, window->ParentListItem_String, window->ChildListItem_String, &values);
  // Only rows of the very select that would reload the list are kept.
  if (sql.isEmpty() || list->property(kShownSelect).toString() != ShownSelect(sql, values)) return false;
  // The item's row as that select gives it, when it is one of its rows.
  sql += filtered ? QStringLiteral(" AND ID = ?") : QStringLiteral(" WHERE ID = ?");
  values << id;
  toolkit::RowReader rows = mod_DB::qelmar->SQLRead(sql, values);
  const bool member = rows.Next();
  if (rows.Failed()) return false;
  int row = RowOfItem(list, id);
  const bool sorted = list->SortedColumn() >= 0;
  if (member && row < 0) {
    // A new item: the select lists it after every older one (a sorted list
    // puts it in its place below).
    const int last = list->ListCount() - 1;
    if (!sorted && last >= 0 && list->Cell(last, 0).toLongLong() >= id.toLongLong()) return false;
    QVarLengthArray<QByteArrayView, 32> cells(rows.ColumnCount());
    for (int c = 0; c < rows.ColumnCount(); ++c) cells[c] = rows.Utf8(c);
    row = list->AddRowUtf8(cells.constData(), int(cells.size()));
  } else if (member) {
    for (int c = 0; c < rows.ColumnCount(); ++c) list->SetCell(row, c, rows.Text(c));
  } else if (row >= 0) {
    return false;  // it left the list: the reload shows that
  }
  // The other rows are in order, and the saved one goes to its place among them.
  if (sorted && member) list->SortRow(row);
  return true;
}

} // namespace InventoryQuery

// --- the list's loaders ----------------------------------------------------------

void qelmar_Window::LoadInventoryList() { InventoryQuery::Load(this, false, false); }

void qelmar_Window::RefreshInventoryList(bool filtered) { InventoryQuery::Load(this, filtered, false); }

// --- the list's own events -------------------------------------------------------

void qelmar_Window::InventoryList_Listbox_Open(toolkit::ListBox* control) {
  control->SetDefaultRowHeight(18);
  const int left = (MainMenu_Listbox() ? MainMenu_Listbox()->width() : 0) +
                   (VerticalSplitter_Canvas() ? VerticalSplitter_Canvas()->width() : 0);
  ApplyTo(control, {{QStringLiteral("Top"), 0},
                    {QStringLiteral("Left"), left},
                    {QStringLiteral("Width"), Content()->width() - left}});
  control->DeleteAllRows();
  InventoryQuery::ShowColumns(control);
  control->setProperty(InventoryQuery::kShownSelect, QString());
  control->AddRow(QStringList{QStringLiteral("Select an item from the list on the left.")});
}

bool qelmar_Window::InventoryList_Listbox_CellBackgroundPaint(toolkit::ListBox*, toolkit::Graphics* g, int row, int) {
  g->SetForeColor(row % 2 == 0 ? gListboxRowColor : QColor(255, 255, 255));
  g->FillRect(0, 0, g->Width(), g->Height());
  return false;
}

void qelmar_Window::InventoryList_Listbox_MouseExit(toolkit::ListBox* control) {
  WriteColumnWidths(control->ColumnWidths(), gInventoryListColumnWidths);
}

void qelmar_Window::InventoryList_Listbox_LostFocus(toolkit::ListBox*) {}
