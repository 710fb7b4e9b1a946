// What the list editor's delete and save share: counting the records that
// name an entry, the sentence that tells the user about them, and the report
// of a failed statement with its rollback.
#pragma once

#include <QString>
#include <optional>

class qelmar_Window;

namespace EntryRecords {

// The number of rows of `table` whose `column` holds `name` exactly; nothing
// when the count fails. Table and column are the caller's fixed names.
std::optional<qint64> CountNaming(const QString& table, const QString& column, const QString& name);

// "There is 1 record with Kitchen in the Location field." (or "are", the
// count and "records" for more than one).
QString InUseMessage(qint64 count, const QString& name, const QString& listName);

// Gives every record column that stores names of the list `listName` the
// new name where it held the old one, in the open transaction. True when the
// list has no such column; false when the statement failed.
bool CarryRename(const QString& listName, const QString& oldName, const QString& newName);

}  // namespace EntryRecords
