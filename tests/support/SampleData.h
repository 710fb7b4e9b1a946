// Sample inventories for tests, pictures and the benchmark, written into the
// open main database (mod_DB::qelmar) of a started core.
//
// Both kinds are deterministic: the same call always writes the same rows in
// the same order, so figures and pictures can be compared between runs.
#pragma once

#include <QString>
#include <QStringList>

namespace sampledata {

// The entries the generated items use, by main list. The list entries are
// added to ListItems (next to the seeded ones) so the navigation list shows
// them; some hold commas, quotes and non-ASCII letters.
QStringList Categories();
QStringList Locations();
QStringList Manufacturers();
QStringList Merchants();

// Adds `count` generated items, with every column the inventory list shows
// filled, and the entries above, in one transaction. Returns false (and rolls
// back) when a statement fails.
bool AddGeneratedItems(int count);

// A few dozen realistic items for pictures: long names, quotes, non-ASCII
// letters, entries with commas, empty and large prices.
bool AddShowcaseItems();

} // namespace sampledata
