/*
 * Month names are cut from the system's long dates: GetMonthNames writes one sample date per
 * month, strips the digits, and removes the text that CommonPrefix and CommonSuffix find shared by
 * all twelve. Both helpers grow a candidate from the first string one character at a time and stop
 * at the first character another string does not share.
 */
#include "common/MonthNames.h"

#include "toolkit/DateValue.h"
#include "toolkit/EventLoop.h"

namespace MonthNames {

namespace {

int longestLength(const QStringList& texts) {
  qsizetype n = 0;
  for (const QString& t : texts) n = qMax(n, t.size());
  return int(n);
}

} // namespace

void GetMonthNames(QStringList& names) {
  names.clear();

  // For each month of 2000, the first Sunday on or after its 2nd. Year, month
  // and day are set in that order so that every step names a real date.
  toolkit::DateValue d;
  for (int month = 1; month <= 12; ++month) {
    d.SetYear(2000);
    d.SetMonth(month);
    d.SetDay(2);
    while (d.DayOfWeek() != 1) d.AddDays(1);
    names.append(d.LongDate());
    toolkit::YieldToEventLoop();
  }

  for (QString& text : names)
    for (char digit = '0'; digit <= '9'; ++digit) text.remove(QLatin1Char(digit));

  const QString prefix = CommonPrefix(names);
  const QString suffix = CommonSuffix(names);
  for (QString& text : names) {
    if (!prefix.isEmpty()) text.remove(prefix, Qt::CaseInsensitive);
    if (!suffix.isEmpty()) text.remove(suffix, Qt::CaseInsensitive);
  }

  // The empty entry at index 0 lets a month number index its name directly.
  names.insert(0, QString());
}

QString CommonPrefix(const QStringList& texts) {
  if (texts.isEmpty()) return QString();
  const QString& first = texts.first();
  const int n = longestLength(texts);
  QString prefix;
  // For example, {"abc","abd"} gives "a", then "ab", and the loop ends before k reaches 3, so the
  // result is "ab".
  for (int k = 1; k < n; ++k) {
    const int before = int(prefix.size());
    if (k <= first.size()) prefix.append(first.at(k - 1));
    bool shared = true;
    for (qsizetype i = 1; i < texts.size() && shared; ++i)
      shared = texts.at(i).startsWith(prefix, Qt::CaseInsensitive);
    if (!shared) {
      prefix.truncate(before);
      break;
    }
    toolkit::YieldToEventLoop();
  }
  return prefix;
}

QString CommonSuffix(const QStringList& texts) {
  if (texts.isEmpty()) return QString();
  const QString& first = texts.first();
  const int n = longestLength(texts);
  QString suffix;
  for (int k = n; k >= 1; --k) {
    const bool added = k <= first.size();
    if (added) suffix.prepend(first.at(k - 1));
    bool shared = true;
    for (qsizetype i = 1; i < texts.size() && shared; ++i)
      shared = texts.at(i).endsWith(suffix, Qt::CaseInsensitive);
    if (!shared) {
      if (added) suffix.remove(0, 1);
      break;
    }
    toolkit::YieldToEventLoop();
  }
  return suffix;
}

} // namespace MonthNames
