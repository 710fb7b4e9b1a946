// The checks the editing panes share on their fields: the money-field check
// when a field loses the focus and cleaning an amount before it is saved. (A
// date field's calendar key: OpensPopupCalendar, common/PreferenceValues.h.)
#pragma once

#include <QString>

namespace toolkit {
class TextField;
}

// Leaving a money field: a leading currency symbol is dropped, and a text
// that is then no number, or one with more digits than a stored number keeps,
// is refused ("This field must be numeric.", emptied, the focus sent back).
// Blanks alone are left as they are. The field turns white in any case.
// Saving applies the same test.
void MoneyFieldCheck(toolkit::TextField* field);

// Cleans a number field for saving: the test of leaving the field (a money
// field first loses a leading currency symbol), then its thousands
// separators go. False, after showing `message`, emptying the field and
// giving it the focus, when the text is refused. A blank field is left
// untested and passes.
bool CleanNumberField(toolkit::TextField* field, const QString& currencySymbol, const QString& message);
// The same for a money field, with the user's currency symbol.
bool CleanMoneyField(toolkit::TextField* field, const QString& message);
