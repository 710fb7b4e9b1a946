// Reading and showing numbers the way every pane does it.
//
// Stored numbers are read with "." as the decimal point whatever the user's
// language (the database prints them so). Amounts and quantities are shown
// with "," between thousands and "." before the decimals, and the strict test
// accepts exactly those forms, so that whatever passes the test reads back as
// the same number.
#pragma once

#include <QString>

namespace Numbers {

// The number at the start of `text`: leading blanks skipped, an optional sign,
// digits with an optional "." and fraction, an optional exponent. Reading
// stops at the first character that does not fit ("1,234.50" reads as 1);
// 0 when there is no number.
double Val(const QString& text);

// The number a list cell shows, for ordering a list column by it
// (toolkit::ListBox::SetColumnSortValue): the text read as Val reads it once
// its thousands separators are out, so that a stored "1234.5" and a shown
// "1,234.50" are the same number, and a blank or other text is 0, as a cell
// showing the amount formatted shows it ("0.00"). Always true.
bool ListValue(const QString& text, double* value);

// True when the whole text, blanks around it aside, is a plain decimal number:
// an optional sign, digits with "," only between groups of three
// ("1,234,567"), and an optional "." with decimals. "", ".", "1e5", "12$",
// "1,23" are not numbers.
bool IsNumeric(const QString& text);

// The number written by a mask of the kind "###,##0.00": "0" is a digit that
// is always written, "#" one that is written only when needed, a "," in the
// integer part asks for thousands separators, "." starts the decimals (as many
// as the mask has places, at least as many as it has "0"s), a backslash makes
// the next character literal, and every other character is written as it
// stands. A negative number gets its "-" in front of everything.
QString Format(double value, const QString& mask);

// Format, but a number with more decimals than the mask has places keeps
// them all: what it shows reads back as the same number. With "###,##0.00",
// 1234.5 shows as "1,234.50" and 0.005 as "0.005"; with "###,##0", 1.5 as
// "1.5".
QString FormatKept(double value, const QString& mask);

// An amount: the currency symbol, whole, then the number as "###,##0.00",
// keeping any further decimals (FormatKept). With "$", 1234.5 shows as
// "$1,234.50" and 0.005 as "$0.005".
QString FormatAmount(double value, const QString& currencySymbol);

// A formatted number with the currency symbol, whole, in front (after a
// leading "-"): "-1.50" and "$" give "-$1.50".
QString WithCurrencySymbol(const QString& number, const QString& currencySymbol);

// A money field's text without its currency symbol: trimmed, and the symbol
// (letter case ignored, blanks around it aside) taken off where it stands at
// the start, also after a sign ("-$3.00" gives "-3.00"), or else at the end
// ("3.00 kr." gives "3.00"), with the blanks between it and the number. A
// symbol anywhere else stays ("1$2" is no number), and a text that is a
// number as it stands is kept as typed, so the number typed is never changed
// by taking a symbol out of it.
QString WithoutCurrencySymbol(const QString& text, const QString& currencySymbol);

// Why `symbol` cannot be the currency symbol, as the message that says so;
// an empty text when it can. Amounts are shown with the symbol in front and
// typed with it, so it must not be readable as part of a number: a symbol
// holding a digit or a plus or minus sign is refused, and so is one made only
// of punctuation ("." or ",") or only of blanks (" "). Letters and currency
// signs make a symbol: "$", "£", "kr." and "R$" are all fine. (The empty
// symbol is left to the callers, which say what is missing.)
QString CurrencySymbolRefusal(const QString& symbol);

// An amount shown with `oldSymbol` ("-$1,234.50") shown with `newSymbol`
// instead ("-£1,234.50"). Any other text (blank, no amount, no old symbol in
// front) comes back as it is.
QString WithOtherCurrencySymbol(const QString& text, const QString& oldSymbol, const QString& newSymbol);

// True when the text is a number by IsNumeric that a stored number keeps
// exactly: at most 15 significant digits (leading zeros and trailing zeros of
// the decimals do not count).
bool IsExactNumber(const QString& text);

// A money field's text as it goes to the database: the symbol taken off as
// WithoutCurrencySymbol does, then every "," removed.
QString CleanAmount(const QString& text, const QString& currencySymbol);

// A number typed by the user, read in the user's language (falling back to
// the "." form); 0 when it is none.
double LocaleNumber(const QString& text, bool* ok = nullptr);

} // namespace Numbers
