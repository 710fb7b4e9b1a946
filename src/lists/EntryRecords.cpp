/*
 * Counts the records that name a list entry, phrases that count for the user, and carries a rename
 * into the records column. The table and column always come from the caller or from the
 * EditorLists row.
 */
#include "lists/EntryRecords.h"

#include "db/mod_DB.h"
#include "lists/EditorLists.h"
#include "toolkit/Dialogs.h"

namespace EntryRecords {

std::optional<qint64> CountNaming(const QString& table, const QString& column, const QString& name) {
  const auto& db = mod_DB::qelmar;
  // Returning nothing here, rather than zero, lets the caller tell a count that could not be made
  // from an entry that no record names.
  if (!db || table.isEmpty() || column.isEmpty()) return std::nullopt;
  toolkit::RecordSet rs = db->SQLSelect(
      QStringLiteral("Select Count(*) as cnt from %1 Where %2 = ?").arg(table, column), {name});
  if (db->Error()) return std::nullopt;
  // A result with no row counts as zero.
  const qint64 count = rs.AtEOF() ? 0 : rs.Field(QStringLiteral("cnt")).IntegerValue();
  rs.Close();
  return count;
}

QString InUseMessage(qint64 count, const QString& name, const QString& listName) {
  const bool one = count == 1;
  // With a count of 0, `one` is false, so the sentence reads "There are 0 records".
  return QStringLiteral("There ") + (one ? QStringLiteral("is") : QStringLiteral("are")) + QLatin1Char(' ') +
         QString::number(count) + QLatin1Char(' ') + (one ? QStringLiteral("record") : QStringLiteral("records")) +
         QStringLiteral(" with ") + name + QStringLiteral(" in the ") + listName + QStringLiteral(" field.");
}

bool CarryRename(const QString& listName, const QString& oldName, const QString& newName) {
  const std::optional<EditorLists::ListInfo> info = EditorLists::Find(listName);
  // A list with no row, or one whose entries no record names, has nothing to carry and counts as
  // success.
  if (!info || info->RecordsTable.isEmpty()) return true;
  // %2 appears twice, so the same column is both set and matched; the new name is bound first and
  // the old name second, in the order of the ? marks.
  return mod_DB::qelmar->SQLExecute(
      QStringLiteral("Update %1 Set %2 = ? Where %2 = ?").arg(info->RecordsTable, info->RecordsColumn),
      {newName, oldName});
}

}  // namespace EntryRecords
