// The checks the editing panes share on their fields: the money-field check
// when a field loses the focus, cleaning an amount before it is saved, and
// the date fields' calendar key.
#pragma once

#include <QString>

namespace toolkit {
class TextField;
}

// Leaving a money field: a leading currency symbol is dropped, and a text
// that is then no number is refused ("This field must be numeric.", emptied,
// the focus sent back). Blanks alone are left as they are. The field turns
// white in any case.
void MoneyFieldCheck(toolkit::TextField* field);

// Cleans a money field for saving (trimmed, "," removed, the first currency
// symbol taken out); false, after showing `message`, emptying the field and
// giving it the focus, when what is left is no number. A blank field is left
// untested and passes.
bool CleanMoneyField(toolkit::TextField* field, const QString& message);

// True when a key press in a date field with this date-input setting opens the
// pop-up calendar: a letter, a digit or a colon while the setting asks for the
// calendar. Every other key is typed.
bool OpensCalendar(const QString& dateInputSetting, const QString& key);
