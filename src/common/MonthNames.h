// Month names in the user's language, taken from the system's long date form:
// one sample date per month is written out, the digits are dropped, and what
// all twelve texts share at their start and at their end is cut away.
#pragma once

#include <QString>
#include <QStringList>

namespace MonthNames {

// Empties `names` and fills it with 13 entries: "" at index 0, then the names
// of January to December at indexes 1 to 12. Built afresh on every call.
void GetMonthNames(QStringList& names);

// The longest text, ignoring letter case, that begins every string of `texts`,
// taken from the first string. It is shorter than the longest string, so equal
// strings give the string less its last character. Empty for an empty list.
QString CommonPrefix(const QStringList& texts);

// The longest text, ignoring letter case, that ends every string of `texts`,
// taken from the first string; equal strings give the whole string. Empty for
// an empty list.
QString CommonSuffix(const QStringList& texts);

} // namespace MonthNames
