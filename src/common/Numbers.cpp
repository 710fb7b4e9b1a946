/*
 * Reads, tests and writes numbers for the panes. Val finds the leading ASCII number and hands it
 * to ReadAscii. IsNumeric is the strict test that the currency helpers and IsExactNumber build on.
 * Format and its variants read a mask once into MaskParts, then write the sign, digits, separators
 * and decimals in one pass.
 */
#include "common/Numbers.h"

#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace Numbers {

namespace {

// The number a run of ASCII characters writes ("-12.5", "1e5"), read without
// a string or the locale's rules on the way (a list ordered by a number
// column reads every row's); false when it is none or out of range.
bool ReadAscii(QStringView number, double* value) {
  char buffer[64];
  qsizetype from = number.startsWith(QLatin1Char('+')) ? 1 : 0;  // from_chars takes no "+"
  const qsizetype length = number.size() - from;
  if (length <= 0 || length > qsizetype(sizeof buffer)) {
    bool ok = false;
    *value = number.toDouble(&ok);
    return ok;
  }
  for (qsizetype k = 0; k < length; ++k) buffer[k] = char(number[from + k].unicode());
  const auto [end, error] = std::from_chars(buffer, buffer + length, *value);
  // Only a text read to its last character counts; an out-of-range value reports an error and
  // fails.
  return error == std::errc() && end == buffer + length;
}

} // namespace

double Val(const QString& text) {
  int i = 0;
  const int n = text.size();
  while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;
  const int start = i;
  if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) ++i;
  int digits = 0;
  while (i < n && text[i].isDigit() && text[i].unicode() < 128) ++i, ++digits;
  if (i < n && text[i] == QLatin1Char('.')) {
    ++i;
    while (i < n && text[i].unicode() < 128 && text[i].isDigit()) ++i, ++digits;
  }
  // A sign or point without a digit ("-", ".") reads as 0.
  if (digits == 0) return 0.0;
  int end = i;
  // An exponent counts only when digits follow it.
  if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
    int j = i + 1;
    if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-'))) ++j;
    const int expStart = j;
    while (j < n && text[j].unicode() < 128 && text[j].isDigit()) ++j;
    // For example, "1e5" reads as 100000, while "1e" or "1e+" stops before the "e" and reads as 1.
    if (j > expStart) end = j;
  }
  double v = 0;
  const bool ok = ReadAscii(QStringView(text).mid(start, end - start), &v);
  return ok && std::isfinite(v) ? v : 0.0;
}

bool ListValue(const QString& text, double* value) {
  *value = text.contains(QLatin1Char(',')) ? Val(QString(text).remove(QLatin1Char(','))) : Val(text);
  return true;
}

bool IsNumeric(const QString& raw) {
  const QString text = raw.trimmed();
  int i = 0;
  const int n = text.size();
  // Accepts only ASCII '0' to '9' and gives false past the end, so the group checks below need no
  // bounds checks of their own.
  auto isDigit = [&](int k) { return k < n && text[k].unicode() >= '0' && text[k].unicode() <= '9'; };
  if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) ++i;

  // Integer part: plain digits, or 1-3 digits followed by ",ddd" groups.
  const int intStart = i;
  while (isDigit(i)) ++i;
  int intDigits = i - intStart;
  if (i < n && text[i] == QLatin1Char(',')) {
    // The first group has one to three digits and each later group a comma and exactly three
    // digits: "1,234,567" passes, "1234,567" fails here, and "1,23" fails on the short group.
    if (intDigits < 1 || intDigits > 3) return false;
    while (i < n && text[i] == QLatin1Char(',')) {
      if (!(isDigit(i + 1) && isDigit(i + 2) && isDigit(i + 3))) return false;
      i += 4;
      intDigits += 3;
    }
    if (isDigit(i)) return false;  // a fourth digit after the last group
  }
  int fracDigits = 0;
  if (i < n && text[i] == QLatin1Char('.')) {
    ++i;
    while (isDigit(i)) ++i, ++fracDigits;
  }
  // At least one digit on either side of the point is needed: ".5" and "1." pass, while "." and
  // "-" fail.
  return i == n && intDigits + fracDigits > 0;
}

namespace {

// A mask read into its parts: the literal prefix and suffix around the number
// pattern, and what the pattern asks for.
struct MaskParts {
  QString mask, prefix, suffix;
  int minInt = 0, places = 0, minFrac = 0;
  bool grouping = false;
};

// How many decimals the shortest text that reads back as `value` has.
int ExactDecimals(double value) {
  if (!std::isfinite(value)) return 0;
  const QString shortest = QString::number(std::fabs(value), 'f', QLocale::FloatingPointShortest);
  const int point = int(shortest.indexOf(QLatin1Char('.')));
  return point < 0 ? 0 : int(shortest.size()) - point - 1;
}

MaskParts ReadMask(const QString& mask) {
  MaskParts m;
  m.mask = mask;
  QString pattern;
  int stage = 0;  // 0 prefix, 1 pattern, 2 suffix
  for (int i = 0; i < mask.size(); ++i) {
    const QChar c = mask[i];
    // A backslash makes the next character literal and, inside the pattern, ends the pattern.
    if (c == QLatin1Char('\\')) {
      if (i + 1 < mask.size()) {
        ++i;
        (stage == 0 ? m.prefix : m.suffix) += mask[i];
        if (stage == 1) stage = 2;
      }
      continue;
    }
    const bool patternChar = c == QLatin1Char('#') || c == QLatin1Char('0') || c == QLatin1Char(',') ||
                             c == QLatin1Char('.');
    // Pattern characters after the suffix has begun are literal: in "#,##0.00 kr." the "." of
    // "kr." goes to the suffix.
    if (patternChar && stage < 2) {
      stage = 1;
      pattern += c;
    } else {
      if (stage == 1) stage = 2;
      (stage == 0 ? m.prefix : m.suffix) += c;
    }
  }

  const int dot = pattern.indexOf(QLatin1Char('.'));
  const QString intPattern = dot < 0 ? pattern : pattern.left(dot);
  const QString fracPattern = dot < 0 ? QString() : pattern.mid(dot + 1);
  // For "$###,##0.00" this gives prefix "$", minInt 1, grouping on, places 2 and minFrac 2.
  m.minInt = int(intPattern.count(QLatin1Char('0')));
  m.grouping = intPattern.contains(QLatin1Char(','));
  m.places = int(fracPattern.count(QLatin1Char('0')) + fracPattern.count(QLatin1Char('#')));
  m.minFrac = int(fracPattern.count(QLatin1Char('0')));
  return m;
}

// The number written by the mask, with at least `minDecimals` decimals.
QString FormatWith(double value, const QString& mask, int minDecimals) {
  // A list formats every row with one mask: it is read once.
  thread_local MaskParts last;
  // The cache starts with a null mask, so the first call always reads one.
  if (last.mask.isNull() || last.mask != mask) last = ReadMask(mask);
  const MaskParts& m = last;
  const QString& prefix = m.prefix;
  const QString& suffix = m.suffix;
  const int minInt = m.minInt;
  // minDecimals raises both counts, so FormatKept keeps every exact decimal: FormatKept(0.005,
  // "###,##0.00") gets 3 places and writes "0.005".
  const int places = std::max(minDecimals, m.places), minFrac = std::max(minDecimals, m.minFrac);
  const bool grouping = m.grouping;

  if (!std::isfinite(value)) value = 0.0;
  const QString fixed = QString::number(std::fabs(value), 'f', places);
  const qsizetype point = fixed.indexOf(QLatin1Char('.'));
  QStringView intPart = point < 0 ? QStringView(fixed) : QStringView(fixed).left(point);
  QStringView fracPart = point < 0 ? QStringView() : QStringView(fixed).mid(point + 1);
  // A negative number that rounds to all zeros, such as -0.001 with 2 places ("0.00"), is written
  // without a "-".
  bool isZero = true;
  for (const QChar c : fixed)
    if (c != QLatin1Char('0') && c != QLatin1Char('.')) isZero = false;

  while (fracPart.size() > minFrac && fracPart.endsWith(QLatin1Char('0'))) fracPart.chop(1);
  // With no "0" before the point, a zero integer part is left out: "#.00" writes 0.5 as ".50".
  if (intPart == QLatin1String("0") && minInt == 0) intPart = QStringView();
  const qsizetype zeros = qMax<qsizetype>(0, minInt - intPart.size());
  const qsizetype digits = zeros + intPart.size();

  // The text is written once: sign, prefix, digits with their separators,
  // decimals, suffix.
  QString out;
  out.reserve(1 + prefix.size() + digits + digits / 3 + 1 + fracPart.size() + suffix.size());
  if (value < 0 && !isZero) out += QLatin1Char('-');
  out += prefix;
  for (qsizetype i = 0; i < digits; ++i) {
    // A separator goes wherever a multiple of three digits remains: 1234.5 with "###,##0.00" gives
    // "1,234.50".
    if (grouping && i > 0 && (digits - i) % 3 == 0) out += QLatin1Char(',');
    out += i < zeros ? QChar(QLatin1Char('0')) : intPart[i - zeros];
  }
  if (!fracPart.isEmpty()) {
    out += QLatin1Char('.');
    out += fracPart;
  }
  out += suffix;
  return out;
}

} // namespace

QString Format(double value, const QString& mask) { return FormatWith(value, mask, 0); }

QString FormatKept(double value, const QString& mask) { return FormatWith(value, mask, ExactDecimals(value)); }

QString FormatAmount(double value, const QString& currencySymbol) {
  return WithCurrencySymbol(FormatKept(value, QStringLiteral("###,##0.00")), currencySymbol);
}

QString WithCurrencySymbol(const QString& number, const QString& currencySymbol) {
  if (number.startsWith(QLatin1Char('-'))) return QStringLiteral("-") + currencySymbol + number.mid(1);
  return currencySymbol + number;
}

QString CleanAmount(const QString& text, const QString& currencySymbol) {
  return WithoutCurrencySymbol(text, currencySymbol).remove(QLatin1Char(','));
}

QString WithoutCurrencySymbol(const QString& text, const QString& currencySymbol) {
  const QString out = text.trimmed();
  // A symbol typed or shown with a blank after it ("kr 5") is the same symbol.
  const QString symbol = currencySymbol.trimmed();
  // A blank symbol is never taken off, and a text that already passes IsNumeric comes back
  // unchanged.
  if (symbol.isEmpty() || IsNumeric(out)) return out;
  const QStringView view(out);
  const qsizetype sign = out.startsWith(QLatin1Char('-')) || out.startsWith(QLatin1Char('+')) ? 1 : 0;
  // "-$3.00" keeps its sign and loses the symbol, giving "-3.00"; blanks after the symbol go too.
  if (view.mid(sign).startsWith(symbol, Qt::CaseInsensitive))
    return view.left(sign).toString() + view.mid(sign + symbol.size()).trimmed().toString();
  // "3.00 kr." loses the symbol at its end and the blank before it, giving "3.00".
  if (view.size() > symbol.size() && view.endsWith(symbol, Qt::CaseInsensitive))
    return view.chopped(symbol.size()).trimmed().toString();
  return out;
}

QString CurrencySymbolRefusal(const QString& symbol) {
  bool punctuation = false, other = false;
  for (const char32_t c : symbol.toUcs4()) {
    // The signs a number can carry: plus and minus in their Unicode forms too.
    const bool sign = c == U'+' || c == U'-' || c == U'\u2212' || c == U'\u00b1' || c == U'\u2213' ||
                      c == U'\ufe62' || c == U'\ufe63' || c == U'\uff0b' || c == U'\uff0d';
    if (sign || QChar::isNumber(c))
      return QStringLiteral("\"") + symbol +
             QStringLiteral("\" cannot be the currency symbol: it holds a digit or a plus or minus sign, which "
                            "would be read as part of an amount.");
    // "$" and "£" are symbols rather than punctuation, so they set other, not punctuation.
    if (QChar::isPunct(c)) punctuation = true;
    else if (!QChar::isSpace(c)) other = true;  // a letter, or a sign such as "$" or "£"
  }
  // A single character that is neither punctuation nor blank makes the symbol acceptable: "kr."
  // passes on its letters, while "." is refused as punctuation and " " as blanks.
  if (other || symbol.isEmpty()) return QString();
  return QStringLiteral("\"") + symbol + QStringLiteral("\" cannot be the currency symbol: it is made only of ") +
         (punctuation ? QStringLiteral("punctuation") : QStringLiteral("blanks")) +
         QStringLiteral(". A currency symbol needs a letter or a currency sign, such as \"kr.\" or \"$\".");
}

QString WithOtherCurrencySymbol(const QString& text, const QString& oldSymbol, const QString& newSymbol) {
  const QString trimmed = text.trimmed();
  if (oldSymbol.isEmpty() || oldSymbol == newSymbol) return text;
  const QString number = WithoutCurrencySymbol(trimmed, oldSymbol);
  // An unchanged text had no old symbol to take off. Converting "-$1,234.50" from "$" to "£" gives
  // "-1,234.50" here and "-£1,234.50" on return.
  if (number == trimmed || !IsNumeric(number)) return text;
  return WithCurrencySymbol(number, newSymbol);
}

bool IsExactNumber(const QString& text) {
  if (!IsNumeric(text)) return false;
  QString digits;
  QString decimals;
  bool inDecimals = false;
  for (const QChar c : text) {
    if (c == QLatin1Char('.')) inDecimals = true;
    else if (c.isDigit()) (inDecimals ? decimals : digits) += c;
  }
  while (decimals.endsWith(QLatin1Char('0'))) decimals.chop(1);
  QString significant = digits + decimals;
  while (significant.startsWith(QLatin1Char('0'))) significant.remove(0, 1);
  // Trailing zeros of the whole part still count: "0.000123" keeps 3 digits, "1,234.500" keeps 5,
  // and a 16-digit whole number fails.
  return significant.size() <= 15;
}

double LocaleNumber(const QString& text, bool* ok) {
  bool read = false;
  double v = QLocale().toDouble(text.trimmed(), &read);
  // A text the user's locale cannot read is tried again in the "." form of the C locale; if
  // neither reads it, the result is 0 and ok is false.
  if (!read) v = QLocale::c().toDouble(text.trimmed(), &read);
  if (ok) *ok = read;
  return read ? v : 0.0;
}

} // namespace Numbers
