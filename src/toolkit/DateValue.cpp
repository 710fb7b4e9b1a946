#include "toolkit/DateValue.h"

#include <QLocale>
#include <QVector>

#include "toolkit/EventLoop.h"

namespace toolkit {

namespace {

int floorDiv(qint64 a, qint64 b) { return static_cast<int>(a >= 0 ? a / b : -((-a + b - 1) / b)); }

// One piece of a date pattern: a run of one field letter, or literal text.
struct Token {
  QChar letter;   // 'd', 'M', 'y', another letter, or null for literal text
  int count = 0;  // length of the letter run
  QString text;   // the literal text
};

QVector<Token> tokenize(const QString& format) {
  QVector<Token> out;
  auto addLiteral = [&out](const QString& s) {
    if (s.isEmpty()) return;
    if (!out.isEmpty() && out.last().letter.isNull()) out.last().text += s;
    else out.push_back(Token{QChar(), 0, s});
  };
  for (int i = 0; i < format.size();) {
    const QChar c = format[i];
    if (c == QLatin1Char('\'')) {
      // 'quoted text', with '' standing for one quote
      int j = i + 1;
      QString literal;
      while (j < format.size()) {
        if (format[j] == QLatin1Char('\'')) {
          if (j + 1 < format.size() && format[j + 1] == QLatin1Char('\'')) {
            literal += QLatin1Char('\'');
            j += 2;
            continue;
          }
          break;
        }
        literal += format[j++];
      }
      if (j == i + 1 && j < format.size()) literal = QStringLiteral("'"); // '' outside quotes
      addLiteral(literal);
      i = j + 1;
    } else if (c.isLetter()) {
      int j = i;
      while (j < format.size() && format[j] == c) ++j;
      out.push_back(Token{c, j - i, QString()});
      i = j;
    } else {
      addLiteral(QString(c));
      ++i;
    }
  }
  return out;
}

QString untokenize(const QVector<Token>& tokens) {
  QString out;
  for (const Token& t : tokens) {
    if (t.letter.isNull()) {
      bool plain = true;
      for (QChar c : t.text)
        if (c.isLetter() || c == QLatin1Char('\'')) plain = false;
      if (plain) {
        out += t.text;
      } else {
        QString quoted = t.text;
        quoted.replace(QLatin1String("'"), QLatin1String("''"));
        out += QLatin1Char('\'') + quoted + QLatin1Char('\'');
      }
    } else {
      out += QString(t.count, t.letter);
    }
  }
  return out;
}

// A two-digit year lands in the hundred years that end nineteen years after
// the current one.
int widenYear(int twoDigits) {
  const int base = Today().year() - 80;
  int year = (base / 100) * 100 + twoDigits;
  if (year < base) year += 100;
  return year;
}

// Reads 1 to `most` digits at `pos` (exactly `most` when `exact`).
bool readNumber(const QString& text, int& pos, int least, int most, int& value) {
  int n = 0;
  value = 0;
  while (pos < text.size() && n < most && text[pos].isDigit() && text[pos].unicode() < 128) {
    value = value * 10 + (text[pos].unicode() - '0');
    ++pos;
    ++n;
  }
  return n >= least;
}

// Matches the longest of `names` (ignoring case) at `pos`; returns its index.
int readName(const QString& text, int& pos, const QStringList& names) {
  int best = -1;
  int bestLength = 0;
  for (int i = 0; i < names.size(); ++i) {
    const QString& name = names[i];
    if (name.isEmpty() || name.size() <= bestLength) continue;
    if (QStringView(text).mid(pos, name.size()).compare(name, Qt::CaseInsensitive) == 0) {
      best = i;
      bestLength = name.size();
    }
  }
  if (best >= 0) pos += bestLength;
  return best;
}

// The short form's patterns, widened and as the locale has it, and the
// locale's month and weekday names in both lengths: what reading a date
// needs, made once for the locale in use (a list ordered by its dates reads
// every row's).
struct DateForms {
  bool made = false;
  QLocale locale;  // what they were made for
  QVector<Token> widened, unwidened;
  bool same = false;  // the two patterns are one
  QStringList months, weekdays;
};

QVector<Token> widen(QVector<Token> tokens) {
  for (Token& t : tokens)
    if (t.letter == QLatin1Char('y') && t.count == 2) t.count = 4;
  return tokens;
}

const DateForms& formsNow() {
  static DateForms forms;
  const QLocale locale;
  if (forms.made && forms.locale == locale) return forms;
  const QString format = locale.dateFormat(QLocale::ShortFormat);
  forms = DateForms{true, locale, widen(tokenize(format)), tokenize(format), false, {}, {}};
  forms.same = untokenize(forms.widened) == untokenize(forms.unwidened);
  for (int m = 1; m <= 12; ++m)
    forms.months << locale.monthName(m, QLocale::LongFormat) << locale.monthName(m, QLocale::ShortFormat);
  for (int d = 1; d <= 7; ++d)
    forms.weekdays << locale.dayName(d, QLocale::LongFormat) << locale.dayName(d, QLocale::ShortFormat);
  return forms;
}

// Reads year-month-day ("2024-1-5"), with a time of day after a blank or a
// "T" when one follows ("2024-01-05 13:45", "2024-01-05T13:45:00"): four
// digits of year, one or two of month, day and hour, two of minutes and
// seconds. Without a time, `time` is midnight.
bool readSqlForm(const QString& text, QDate& date, QTime& time) {
  int pos = 0, year = 0, month = 0, day = 0;
  const auto literal = [&](char c) {
    if (pos >= text.size() || text[pos] != QLatin1Char(c)) return false;
    ++pos;
    return true;
  };
  if (!readNumber(text, pos, 4, 4, year) || !literal('-') || !readNumber(text, pos, 1, 2, month) || !literal('-') ||
      !readNumber(text, pos, 1, 2, day))
    return false;
  time = QTime(0, 0);
  if (pos < text.size()) {
    int hour = 0, minute = 0, second = 0;
    if (!(literal(' ') || literal('T')) || !readNumber(text, pos, 1, 2, hour) || !literal(':') ||
        !readNumber(text, pos, 2, 2, minute))
      return false;
    if (literal(':') && !readNumber(text, pos, 2, 2, second)) return false;
    time = QTime(hour, minute, second);
  }
  date = QDate(year, month, day);
  return pos == text.size() && date.isValid() && time.isValid();
}

// Reads `text` against a date pattern. Day and month numbers take one or two
// digits, "yy" exactly two (widened by widenYear), "yyyy" exactly four; month
// and weekday names are the locale's, in either length; a blank in the
// pattern matches one or more blanks.
bool parseWith(const QString& text, const QVector<Token>& pattern, const DateForms& forms, QDate& result) {
  const QStringList& months = forms.months;
  const QStringList& weekdays = forms.weekdays;
  int year = -1, month = -1, day = -1;
  int pos = 0;
  for (const Token& t : pattern) {
    if (t.letter.isNull()) {
      for (QChar c : t.text) {
        if (c.isSpace()) {
          if (pos >= text.size() || !text[pos].isSpace()) return false;
          while (pos < text.size() && text[pos].isSpace()) ++pos;
        } else {
          if (pos >= text.size() || text[pos] != c) return false;
          ++pos;
        }
      }
      continue;
    }
    const char letter = t.letter.toLatin1();
    int value = 0;
    if (letter == 'd' && t.count <= 2) {
      if (!readNumber(text, pos, 1, 2, value)) return false;
      day = value;
    } else if (letter == 'd') {
      if (readName(text, pos, weekdays) < 0) return false;
    } else if (letter == 'M' && t.count <= 2) {
      if (!readNumber(text, pos, 1, 2, value)) return false;
      month = value;
    } else if (letter == 'M') {
      const int index = readName(text, pos, months);
      if (index < 0) return false;
      month = index / 2 + 1;
    } else if (letter == 'y' && t.count == 2) {
      if (!readNumber(text, pos, 2, 2, value)) return false;
      year = widenYear(value);
    } else if (letter == 'y' && t.count == 4) {
      if (!readNumber(text, pos, 4, 4, value)) return false;
      year = value;
    } else {
      return false; // a field a date pattern should not hold
    }
  }
  if (pos != text.size() || year < 0 || month < 0 || day < 0) return false;
  const QDate date(year, month, day);
  if (!date.isValid()) return false;
  result = date;
  return true;
}

} // namespace

DateValue::DateValue() : date_(Today()) {
  const QTime now = QTime::currentTime();
  time_ = QTime(now.hour(), now.minute(), now.second());
}

DateValue::DateValue(const QDate& date, const QTime& time) : date_(date), time_(time) {}

int DateValue::DayOfWeek() const { return date_.dayOfWeek() % 7 + 1; }

void DateValue::setDate(int year, int month, int day) {
  year += floorDiv(static_cast<qint64>(month) - 1, 12);
  month = (month - 1) - floorDiv(static_cast<qint64>(month) - 1, 12) * 12 + 1;
  const QDate first(year, month, 1);
  if (!first.isValid()) return;
  const QDate result = first.addDays(static_cast<qint64>(day) - 1);
  if (result.isValid()) date_ = result;
}

void DateValue::SetYear(int year) { setDate(year, Month(), Day()); }
void DateValue::SetMonth(int month) { setDate(Year(), month, Day()); }
void DateValue::SetDay(int day) { setDate(Year(), Month(), day); }

void DateValue::setSeconds(qint64 secondsOfDay) {
  const int days = floorDiv(secondsOfDay, 86400);
  const qint64 rest = secondsOfDay - static_cast<qint64>(days) * 86400;
  if (days != 0) date_ = date_.addDays(days);
  time_ = QTime(0, 0).addSecs(static_cast<int>(rest));
}

void DateValue::SetHour(int hour) {
  setSeconds(static_cast<qint64>(hour) * 3600 + Minute() * 60 + Second());
}
void DateValue::SetMinute(int minute) {
  setSeconds(static_cast<qint64>(Hour()) * 3600 + static_cast<qint64>(minute) * 60 + Second());
}
void DateValue::SetSecond(int second) { setSeconds(static_cast<qint64>(Hour()) * 3600 + Minute() * 60 + second); }

QString DateValue::UnwidenedShortFormat() { return QLocale().dateFormat(QLocale::ShortFormat); }

QString DateValue::ShortFormat() { return untokenize(widen(tokenize(UnwidenedShortFormat()))); }

QString DateValue::ShortDate() const { return QLocale().toString(date_, ShortFormat()); }

QString DateValue::LongDate() const { return QLocale().toString(date_, QLocale::LongFormat); }

QString DateValue::SQLDate() const { return date_.toString(QStringLiteral("yyyy-MM-dd")); }

QString DateValue::SQLDateTime() const { return SQLDate() + QLatin1Char(' ') + time_.toString(QStringLiteral("HH:mm:ss")); }

bool DateValue::ParseDate(const QString& input, DateValue& target) {
  const QString text = input.trimmed();
  if (text.isEmpty()) return false;

  QDate date;
  const DateForms& forms = formsNow();
  if (parseWith(text, forms.widened, forms, date) || (!forms.same && parseWith(text, forms.unwidened, forms, date))) {
    target = DateValue(date);
    return true;
  }

  QTime time;
  if (!readSqlForm(text, date, time)) return false;
  target = DateValue(date, time);
  return true;
}

QString ShortDateText(const QDate& date) { return DateValue(date).ShortDate(); }

bool DateOrderValue(const QString& text, double* value) {
  DateValue date{QDate()};  // not the default, which reads the clock
  if (!DateValue::ParseDate(text, date)) return false;
  *value = double(date.Date().toJulianDay()) * 86400 + date.Time().msecsSinceStartOfDay() / 1000;
  return true;
}

} // namespace toolkit
