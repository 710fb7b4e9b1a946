// The item query behind the inventory list, shared by the list's loaders and
// the navigation choice.
#pragma once

#include <QString>
#include <QVariantList>

class qelmar_Window;
namespace toolkit {
class ListBox;
}

namespace InventoryQuery {

// The Items column that a navigation folder's caption (a list name with a
// leading blank) filters by: one of the six list columns, found without regard
// to blanks around it or letter case, by its own name or its translated list
// name. Empty for any other caption.
QString FilterColumn(const QString& folderCaption);

// The select of every item, or of the items whose filter column equals the
// entry. `values` receives what the statement binds. Empty when `filtered`
// and the caption names no list column.
QString Statement(bool filtered, const QString& folderCaption, const QString& entry, QVariantList* values);

// Runs the select and, when it succeeds, loads its rows into the inventory
// list (column count, headings and widths, rows), column 10 (the price)
// shown as PriceText. Returns false and leaves the list as it was when the
// select fails; with `reportErrors` the failure is shown as a database error.
bool Load(qelmar_Window* window, bool filtered, bool reportErrors);

// A stored price as the list shows it: "###,##0.00".
QString PriceText(const QString& stored);

// The inventory list's row of item `id` (the chosen row first), -1 for none.
int RowOfItem(const toolkit::ListBox* list, const QString& id);

// After a save of item `id`: shows the list as Load(filtered) would,
// without reloading it, when the list holds the rows of that select and the
// item's membership of it did not change: its row is rewritten, or a new
// item's row added at the end, and in a list sorted by a column the row is
// moved to its place in the order (ListBox::SortRow), no other row read
// again. False, with the list untouched, when only a reload shows it right.
bool ShowSavedItem(qelmar_Window* window, const QString& id, bool filtered);

} // namespace InventoryQuery
