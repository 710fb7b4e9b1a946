#include "common/Numbers.h"

#include <QLocale>
#include <cmath>

namespace Numbers {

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
  if (digits == 0) return 0.0;
  int end = i;
  // An exponent counts only when digits follow it.
  if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
    int j = i + 1;
    if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-'))) ++j;
    const int expStart = j;
    while (j < n && text[j].unicode() < 128 && text[j].isDigit()) ++j;
    if (j > expStart) end = j;
  }
  bool ok = false;
  const double v = text.mid(start, end - start).toDouble(&ok);
  return ok && std::isfinite(v) ? v : 0.0;
}

bool IsNumeric(const QString& raw) {
  const QString text = raw.trimmed();
  int i = 0;
  const int n = text.size();
  auto isDigit = [&](int k) { return k < n && text[k].unicode() >= '0' && text[k].unicode() <= '9'; };
  if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) ++i;

  // Integer part: plain digits, or 1-3 digits followed by ",ddd" groups.
  const int intStart = i;
  while (isDigit(i)) ++i;
  int intDigits = i - intStart;
  if (i < n && text[i] == QLatin1Char(',')) {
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

MaskParts ReadMask(const QString& mask) {
  MaskParts m;
  m.mask = mask;
  QString pattern;
  int stage = 0;  // 0 prefix, 1 pattern, 2 suffix
  for (int i = 0; i < mask.size(); ++i) {
    const QChar c = mask[i];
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
  m.minInt = int(intPattern.count(QLatin1Char('0')));
  m.grouping = intPattern.contains(QLatin1Char(','));
  m.places = int(fracPattern.count(QLatin1Char('0')) + fracPattern.count(QLatin1Char('#')));
  m.minFrac = int(fracPattern.count(QLatin1Char('0')));
  return m;
}

} // namespace

QString Format(double value, const QString& mask) {
  // A list formats every row with one mask: it is read once.
  thread_local MaskParts last;
  if (last.mask.isNull() || last.mask != mask) last = ReadMask(mask);
  const MaskParts& m = last;
  const QString& prefix = m.prefix;
  const QString& suffix = m.suffix;
  const int minInt = m.minInt, places = m.places, minFrac = m.minFrac;
  const bool grouping = m.grouping;

  if (!std::isfinite(value)) value = 0.0;
  const QString fixed = QString::number(std::fabs(value), 'f', places);
  const int point = fixed.indexOf(QLatin1Char('.'));
  QString intPart = point < 0 ? fixed : fixed.left(point);
  QString fracPart = point < 0 ? QString() : fixed.mid(point + 1);
  bool isZero = true;
  for (const QChar c : fixed)
    if (c != QLatin1Char('0') && c != QLatin1Char('.')) isZero = false;

  while (fracPart.size() > minFrac && fracPart.endsWith(QLatin1Char('0'))) fracPart.chop(1);
  if (intPart == QLatin1String("0") && minInt == 0) intPart.clear();
  while (intPart.size() < minInt) intPart.prepend(QLatin1Char('0'));
  if (grouping) {
    for (int at = intPart.size() - 3; at > 0; at -= 3) intPart.insert(at, QLatin1Char(','));
  }

  QString number = intPart;
  if (!fracPart.isEmpty()) number += QLatin1Char('.') + fracPart;
  const QString sign = value < 0 && !isZero ? QStringLiteral("-") : QString();
  return sign + prefix + number + suffix;
}

QString FormatAmount(double value, const QString& currencySymbol) {
  const QString number = Format(value, QStringLiteral("###,##0.00"));
  if (number.startsWith(QLatin1Char('-'))) return QStringLiteral("-") + currencySymbol + number.mid(1);
  return currencySymbol + number;
}

QString CleanAmount(const QString& text, const QString& currencySymbol) {
  QString out = text.trimmed();
  out.remove(QLatin1Char(','));
  out = out.trimmed();
  if (!currencySymbol.isEmpty()) {
    const int at = int(out.indexOf(currencySymbol, 0, Qt::CaseInsensitive));
    if (at >= 0) out.remove(at, currencySymbol.size());
  }
  return out;
}

double LocaleNumber(const QString& text, bool* ok) {
  bool read = false;
  double v = QLocale().toDouble(text.trimmed(), &read);
  if (!read) v = QLocale::c().toDouble(text.trimmed(), &read);
  if (ok) *ok = read;
  return read ? v : 0.0;
}

} // namespace Numbers
