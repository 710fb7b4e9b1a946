// The list-entry routines on the database side: whether a list holds an
// entry, adding an entry (and the address row of a company or place), and
// looking a typed value up in its list. Every insert commits at once. The
// routines that also refill the main window's pop-ups (AddNewEntity,
// AddComboValueToList) live beside that window, in
// mainwindow/ListEntryPopups.cpp, and call these.
#include <QRegularExpression>

#include "common/CaseFold.h"
#include "db/mod_DB.h"

namespace mod_DB {

namespace {

// Whether the last StoreNewEntity succeeded and its entry still waits for the
// address row that AddEntityLocation() may give it.
bool gAddressRowPending = false;

bool isRecordID(const QString& id) {
  static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
  return digits.match(id).hasMatch();
}

} // namespace

bool ListItemExists(const QString& listName, const QString& entry) {
  if (!qelmar) return false;
  toolkit::RecordSet rs = qelmar->SQLSelect(
      QStringLiteral("Select ID FROM ListItems WHERE ListName = ? AND ListItem = ?"), {listName, entry.trimmed()});
  const bool found = !qelmar->Error() && rs.RecordCount() > 0;
  rs.Close();
  return found;
}

bool ListHoldsIgnoringCase(const QString& listName, const QString& entry) {
  if (!qelmar) return false;
  // Both sides are folded here by one rule (the database's lower() knows
  // ASCII letters only).
  bool found = false;
  toolkit::RecordSet rs =
      qelmar->SQLSelect(QStringLiteral("SELECT ID, ListItem FROM ListItems WHERE ListName = ?"), {listName});
  if (!qelmar->Error()) {
    const QString lookup = FoldCase(entry).trimmed();
    for (; !rs.AtEOF() && !found; rs.MoveNext()) found = FoldCase(rs.Field(QStringLiteral("ListItem")).StringValue()) == lookup;
  }
  rs.Close();
  return found;
}

bool InsertListEntry(const QString& listName, const QString& entry, const QString& place, qint64* newID) {
  if (!qelmar) return false;
  qelmar->SQLExecute(QStringLiteral("INSERT INTO ListItems(ListName, ListItem) VALUES (?, ?)"),
                     {listName, entry.trimmed()});
  if (qelmar->Error()) {
    ShowDatabaseError(true, place);
    return false;
  }
  const qint64 id = qelmar->LastRowID();
  if (!qelmar->Commit()) {
    ShowDatabaseError(true, place);
    return false;
  }
  if (newID) *newID = id;
  return true;
}

bool StoreNewEntity(const QString& listName, const QString& entry, QString* newID) {
  gAddressRowPending = false;
  if (!qelmar || entry.trimmed().isEmpty()) return false;
  qint64 id = 0;
  if (!InsertListEntry(listName, entry, QStringLiteral("mod_DB.AddNewEntity, Could not create new list item"), &id))
    return false;
  gNewListItemID = QString::number(id);
  gAddressRowPending = true;
  if (newID) *newID = gNewListItemID;
  return true;
}

bool AddEntityLocation(const QString& listItemID) {
  if (!qelmar || !isRecordID(listItemID)) return false;
  const QString place =
      QStringLiteral("mod_DB.AddEntityLocation, Problem encountered while trying to add an entity location file.");
  qelmar->SQLExecute(QStringLiteral("Insert Into EntityLocation(ListItemID) Values (?)"), {listItemID});
  if (qelmar->Error() || !qelmar->Commit()) {
    ShowDatabaseError(true, place);
    return false;
  }
  if (listItemID == gNewListItemID) gAddressRowPending = false;
  return true;
}

bool AddEntityLocation() {
  if (!gAddressRowPending) return false;
  return AddEntityLocation(gNewListItemID);
}

} // namespace mod_DB
