// A date with a time of day, as the program's windows use it: components that
// can be set out of range and are normalised the calendar way, weekdays counted
// from Sunday, the system's short and long date forms, and a parser that
// reports success and leaves its target alone when the text is no date.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace toolkit {

class DateValue {
public:
  // Now: today's date from the program's clock (toolkit::Today) and the
  // current time of day.
  DateValue();
  explicit DateValue(const QDate& date, const QTime& time = QTime(0, 0));

  QDate Date() const { return date_; }
  QTime Time() const { return time_; }
  QDateTime DateTime() const { return QDateTime(date_, time_); }

  int Year() const { return date_.year(); }
  int Month() const { return date_.month(); }
  int Day() const { return date_.day(); }
  int Hour() const { return time_.hour(); }
  int Minute() const { return time_.minute(); }
  int Second() const { return time_.second(); }
  // 1 = Sunday ... 7 = Saturday.
  int DayOfWeek() const;

  // Out-of-range values carry: month 13 is January of the next year, month 0
  // December of the year before, day 32 of January is 1 February, day 0 the
  // last day of the month before.
  void SetYear(int year);
  void SetMonth(int month);
  void SetDay(int day);
  // Hours, minutes and seconds carry into the date the same way.
  void SetHour(int hour);
  void SetMinute(int minute);
  void SetSecond(int second);
  void AddDays(int days) { SetDay(Day() + days); }

  // The locale's short form with the year written in four digits ("1/5/2024"
  // for en_US) and its long form.
  QString ShortDate() const;
  QString LongDate() const;
  // "2024-01-05" and "2024-01-05 13:45:00".
  QString SQLDate() const;
  QString SQLDateTime() const;

  // Reads `text` (surrounding blanks ignored) in the short form, the short
  // form with a two-digit year, year-month-day, or year-month-day with a time.
  // On success `target` holds the date (and the time, midnight when none was
  // given); on failure it is left as it was.
  static bool ParseDate(const QString& text, DateValue& target);

  // The short form's pattern with its year widened to four digits, and the
  // locale's own pattern.
  static QString ShortFormat();
  static QString UnwidenedShortFormat();

  bool operator==(const DateValue& other) const { return date_ == other.date_ && time_ == other.time_; }
  bool operator!=(const DateValue& other) const { return !(*this == other); }

private:
  void setDate(int year, int month, int day);
  void setSeconds(qint64 secondsOfDay);

  QDate date_;
  QTime time_;
};

// Short form of a plain date, as DateValue::ShortDate gives it.
QString ShortDateText(const QDate& date);

// The date (and time) `text` names, as ParseDate reads it, as one number that
// orders dates as they fall: what a list ordered by a date column reads from
// each cell (ListBox::SetColumnSortValue). False for a text that is no date.
bool DateOrderValue(const QString& text, double* value);

} // namespace toolkit
