// The checks the editing panes share on their fields: the money-field check
// when a field loses the focus and cleaning an amount before it is saved. (A
// date field's calendar key: OpensPopupCalendar, common/PreferenceValues.h.)
#pragma once

#include <QString>
#include <QVariant>

namespace toolkit {
class TextField;
}

// Leaving a money field: the currency symbol at its start or end is dropped
// (Numbers::WithoutCurrencySymbol), and a text that is then no number, or one
// with more digits than a stored number keeps, is refused ("This field must
// be numeric.", emptied, the focus sent back). Blanks alone are left as they
// are. The field turns white in any case. Saving applies the same test.
void MoneyFieldCheck(toolkit::TextField* field);

// Cleans a number field for saving: the test of leaving the field (a money
// field first loses its currency symbol), then its thousands separators go.
// False, after showing `message`, emptying the field and giving it the focus,
// when the text is refused. A blank field is left untested and passes.
bool CleanNumberField(toolkit::TextField* field, const QString& currencySymbol, const QString& message);
// The same for a money field, with the user's currency symbol.
bool CleanMoneyField(toolkit::TextField* field, const QString& message);

// --- Amount fields that show a stored value ---
// A field given a stored amount remembers the value with the text it shows.
// While it still shows that text, a save writes the stored value back as it
// was, without checking the text again (a currency symbol changed since would
// fail the check); a field the user changed is checked and cleaned as typed.

// Shows `text` for the stored `value` and remembers both.
void ShowStoredValue(toolkit::TextField* field, const QString& text, const QVariant& value);
// True while the field shows the text ShowStoredValue gave it.
bool ShowsStoredValue(const toolkit::TextField* field);
// The remembered stored value (an invalid QVariant when there is none).
QVariant StoredValue(const toolkit::TextField* field);
// What a save writes for the field: the stored value while the field still
// shows it, otherwise the text, trimmed.
QVariant ValueToSave(const toolkit::TextField* field);
// Empties the field and forgets its stored value.
void ClearStoredValue(toolkit::TextField* field);
// The currency symbol was `oldSymbol` and is gCurrencySymbol now: an amount
// the field shows with the old symbol is shown with the new one. A stored
// amount stays the stored one, so saving it unchanged still writes it back.
void ShowAmountAgain(toolkit::TextField* field, const QString& oldSymbol);

