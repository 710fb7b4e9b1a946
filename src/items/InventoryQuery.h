// The item query behind the inventory list, shared by the list's loaders and
// the navigation choice.
#pragma once

#include <QString>
#include <QVariantList>

class qelmar_Window;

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
// list (column count, headings and widths, rows). Returns false and leaves the
// list as it was when the select fails; with `reportErrors` the failure is
// shown as a database error.
bool Load(qelmar_Window* window, bool filtered, bool reportErrors);

// Column 10 of every row rewritten as "###,##0.00".
void PricePass(qelmar_Window* window);

// Load, and the price pass when the load succeeded, as one fill of the list.
bool LoadWithPrices(qelmar_Window* window, bool filtered, bool reportErrors);

} // namespace InventoryQuery
