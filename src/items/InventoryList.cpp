// The inventory list: the item query, its loaders, the headings and widths,
// the striped rows and the widths written back when the pointer leaves.
#include <QColor>

#include "common/Numbers.h"
#include "common/mod_TranslateStrings.h"
#include "db/UserPrefs.h"
#include "db/mod_DB.h"
#include "items/InventoryQuery.h"
#include "mainwindow/qelmar_Window.h"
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

bool Load(qelmar_Window* window, bool filtered, bool reportErrors) {
  toolkit::ListBox* list = window->InventoryList_Listbox();
  if (!list || !mod_DB::qelmar) return false;
  QVariantList values;
  const QString sql = Statement(filtered, window->ParentListItem_String, window->ChildListItem_String, &values);
  if (sql.isEmpty()) return false;  // a folder that is no list column: nothing to run

  toolkit::RecordSet records = mod_DB::qelmar->SQLSelect(sql, values);
  if (mod_DB::qelmar->Error()) {
    if (reportErrors) mod_DB::ShowDatabaseError(false, QString());
    return false;
  }
  list->SetColumnCount(records.FieldCount());
  window->Header_InventoryList_Listbox();
  mod_DB::FillListbox(list, records);
  records.Close();
  return true;
}

void PricePass(qelmar_Window* window) {
  toolkit::ListBox* list = window->InventoryList_Listbox();
  if (!list) return;
  toolkit::ListBox::Fill fill(list);  // the prices show at once, when all are written
  for (int row = 0; row < list->ListCount(); ++row) {
    const double price = Numbers::Val(list->Cell(row, kPriceColumn));
    list->SetCell(row, kPriceColumn, Numbers::Format(price, QStringLiteral("###,##0.00")));
    toolkit::YieldToEventLoop();
  }
}

bool LoadWithPrices(qelmar_Window* window, bool filtered, bool reportErrors) {
  // One fill for both steps: the list is shown again once, with its prices.
  toolkit::ListBox::Fill fill(window->InventoryList_Listbox());
  // A failed select leaves the earlier rows, whose prices are formatted
  // already: reading "1,234.50" again would make it "1.00", so the pass only
  // follows a load.
  if (!Load(window, filtered, reportErrors)) return false;
  PricePass(window);
  return true;
}

} // namespace InventoryQuery

// --- the list's loaders ----------------------------------------------------------

void qelmar_Window::LoadInventoryList() { InventoryQuery::Load(this, false, false); }

void qelmar_Window::RefreshInventoryList(bool filtered) { InventoryQuery::LoadWithPrices(this, filtered, false); }

void qelmar_Window::Header_InventoryList_Listbox() {
  toolkit::ListBox* list = InventoryList_Listbox();
  if (!list) return;
  list->SetColumnWidths(gInventoryListColumnWidths);
  list->SetColumnAlignment(10, toolkit::ListBox::AlignRight);
  using namespace mod_TranslateStrings;
  const QStringList headings{QStringLiteral("ID"), kItemName(),     kCategory(),     kLocation(), kStatus(),
                             kManufacturer(),       kModel(),        kSerialNumber(), kMerchant(), kPurchaseDate(),
                             kPrice(),              kCondition(),    kOwner()};
  for (int column = 0; column < headings.size(); ++column) list->SetHeading(column, headings[column]);
}

// --- the list's own events -------------------------------------------------------

void qelmar_Window::InventoryList_Listbox_Open(toolkit::ListBox* control) {
  control->SetDefaultRowHeight(18);
  const int left = (MainMenu_Listbox() ? MainMenu_Listbox()->width() : 0) +
                   (VerticalSplitter_Canvas() ? VerticalSplitter_Canvas()->width() : 0);
  ApplyTo(control, {{QStringLiteral("Top"), 0},
                    {QStringLiteral("Left"), left},
                    {QStringLiteral("Width"), Content()->width() - left}});
  control->DeleteAllRows();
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
