// The checks that the editing panes share with the General tab (defined in
// items/GeneralTab.cpp and items/SaveItem.cpp): leaving a money field,
// cleaning one for saving, and the key that opens the pop-up calendar in a
// date field.
#pragma once

#include <QString>

namespace toolkit {
class TextField;
}

namespace FieldChecks {

// Leaving a money field: a leading currency symbol is dropped, and a text
// that is then no number is refused (emptied, the focus sent back). Blanks
// alone are left as they are. The field is painted white.
void MoneyFieldCheck(toolkit::TextField* field);

// Cleans a money field for saving (Numbers::CleanAmount); false, after
// showing `message`, emptying the field and focusing it, when what is left is
// no number. Blanks alone are left untested.
bool CleanMoneyField(toolkit::TextField* field, const QString& message);

// A letter, a digit or a colon opens the calendar in a date field whose
// date-input setting is "PopUp Calendar"; every other key is typed.
bool OpensCalendar(const QString& setting, const QString& key);

} // namespace FieldChecks
