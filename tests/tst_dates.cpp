// The date value: component setters that carry out-of-range values, weekdays
// from Sunday, the short form with a four-digit year, and parsing that leaves
// its target alone when the text is no date.
#include <QtTest>

#include "toolkit/DateValue.h"
#include "toolkit/EventLoop.h"

using toolkit::DateValue;

// Every case runs under US English and a set today, so the format strings, the two-digit-year
// window and the default-constructed value each have exactly one expected answer.
class TestDates : public QObject {
  Q_OBJECT

private Q_SLOTS:
  // Both settings must be in place before any case runs: expected strings such as "M/d/yyyy"
  // follow from the US locale, and the year-window rows in parse_data assume that today is
  // 2024-06-15.
  void initTestCase() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    toolkit::SetToday(QDate(2024, 6, 15));
  }
  void cleanupTestCase() { toolkit::SetToday(QDate()); }

  // The locale's own short format keeps "yy", and ShortFormat widens it to "yyyy", so 5 January
  // 2024 prints as "1/5/2024" rather than "1/5/24". SQLDate ignores the locale and pads with
  // zeros, while LongDate must match QLocale's long form for the current default locale.
  void shortFormHasAFourDigitYear() {
    QCOMPARE(DateValue::UnwidenedShortFormat(), QString("M/d/yy"));
    QCOMPARE(DateValue::ShortFormat(), QString("M/d/yyyy"));
    QCOMPARE(DateValue(QDate(2024, 1, 5)).ShortDate(), QString("1/5/2024"));
    QCOMPARE(DateValue(QDate(1999, 12, 31)).ShortDate(), QString("12/31/1999"));
    QCOMPARE(DateValue(QDate(2024, 1, 5)).SQLDate(), QString("2024-01-05"));
    QCOMPARE(DateValue(QDate(2024, 1, 5)).LongDate(), QLocale().toString(QDate(2024, 1, 5), QLocale::LongFormat));
  }

  // Widening does not depend on US English. Under German the locale's pattern still has two y's,
  // yet ShortDate prints four, and parsing follows the German pattern, so "5.1.24" reads as 5
  // January 2024.
  void otherLocalesAreWidenedToo() {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString unwidened = DateValue::UnwidenedShortFormat();
    QVERIFY(unwidened.contains("yy") && !unwidened.contains("yyyy"));
    QCOMPARE(DateValue(QDate(2024, 1, 5)).ShortDate(), QString("05.01.2024"));
    DateValue d(QDate(2000, 1, 1));
    QVERIFY(DateValue::ParseDate("5.1.24", d));
    QCOMPARE(d.Date(), QDate(2024, 1, 5));
    QLocale::setDefault(before);
  }

  // While SetToday is in force, a default-constructed value takes that day instead of the system
  // date.
  void now_comesFromTheProgramClock() {
    QCOMPARE(DateValue().Date(), QDate(2024, 6, 15));
  }

  // A row with an invalid date means ParseDate must return false and leave its target unchanged. A
  // valid date gives that date and time, with midnight when the text has no time. With today at
  // 2024-06-15, the two-digit year 43 maps to 2043 while 45 maps to 1945; no row pins 44. Minutes
  // and seconds need two digits, the year exactly four, and the month at most two.
  void parse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");   // invalid: refused
    QTest::addColumn<QTime>("time");
    const QTime midnight(0, 0);
    QTest::newRow("short form") << "1/5/2024" << QDate(2024, 1, 5) << midnight;
    QTest::newRow("short form, leading zeros") << "01/05/2024" << QDate(2024, 1, 5) << midnight;
    QTest::newRow("two-digit year is this century") << "1/5/24" << QDate(2024, 1, 5) << midnight;
    QTest::newRow("two-digit year near ahead") << "1/5/43" << QDate(2043, 1, 5) << midnight;
    QTest::newRow("two-digit year far ahead is last century") << "1/5/45" << QDate(1945, 1, 5) << midnight;
    QTest::newRow("29 February of 2000") << "2/29/00" << QDate(2000, 2, 29) << midnight;
    QTest::newRow("year-month-day") << "2024-01-05" << QDate(2024, 1, 5) << midnight;
    QTest::newRow("year-month-day, short numbers") << "2024-1-5" << QDate(2024, 1, 5) << midnight;
    QTest::newRow("blanks around") << "  2024-01-05 " << QDate(2024, 1, 5) << midnight;
    QTest::newRow("with a time") << "2024-01-05 13:45:10" << QDate(2024, 1, 5) << QTime(13, 45, 10);
    QTest::newRow("with a T and hours and minutes") << "2024-01-05T8:30" << QDate(2024, 1, 5) << QTime(8, 30);
    QTest::newRow("hour that does not exist") << "2024-01-05 25:00" << QDate() << midnight;
    QTest::newRow("minutes of one digit") << "2024-01-05 13:4" << QDate() << midnight;
    QTest::newRow("seconds of one digit") << "2024-01-05 13:45:1" << QDate() << midnight;
    QTest::newRow("five-digit year") << "20240-01-05" << QDate() << midnight;
    QTest::newRow("three-digit month") << "2024-001-05" << QDate() << midnight;
    QTest::newRow("day that does not exist") << "2024-02-30" << QDate() << midnight;
    QTest::newRow("short form, no such day") << "2/30/2024" << QDate() << midnight;
    QTest::newRow("month 13") << "13/1/2024" << QDate() << midnight;
    QTest::newRow("three-digit year") << "1/5/202" << QDate() << midnight;
    QTest::newRow("trailing text") << "1/5/2024x" << QDate() << midnight;
    QTest::newRow("day first is not this locale") << "15.06.2024" << QDate() << midnight;
    QTest::newRow("words") << "tomorrow" << QDate() << midnight;
    QTest::newRow("empty") << "" << QDate() << midnight;
  }
  // The target starts at 1990-03-04 05:06:07 so that both outcomes can be seen. A refused text
  // must keep that value whole, and an accepted date-only text must replace the time with midnight
  // instead of keeping 05:06:07.
  void parse() {
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    const DateValue before(QDate(1990, 3, 4), QTime(5, 6, 7));
    DateValue target = before;
    QCOMPARE(DateValue::ParseDate(text, target), date.isValid());
    if (date.isValid()) {
      QCOMPARE(target.Date(), date);
      QCOMPARE(target.Time(), time);
    } else {
      QCOMPARE(target, before);
    }
  }

  // The years 1931 and 2087 fall outside the two-digit window, so only the four-digit short form
  // lets these dates read back as the same day.
  void shortFormReadsBack() {
    for (const QDate& d : {QDate(2024, 1, 5), QDate(1931, 12, 31), QDate(2087, 2, 28)}) {
      DateValue parsed;
      QVERIFY(DateValue::ParseDate(DateValue(d).ShortDate(), parsed));
      QCOMPARE(parsed.Date(), d);
    }
  }

  // Out-of-range components carry into the next larger unit instead of being clamped. Setting
  // month 2 on 31 January 2023 asks for 31 February, which has 28 days, so three days spill over
  // and give 3 March (2 March in leap 2024). Month -13 from May 2024 steps back past month 0
  // (December 2023) and -12 (December 2022) to November 2022.
  void settersCarry_data() {
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QString>("component");
    QTest::addColumn<int>("value");
    QTest::addColumn<QDateTime>("expected");
    auto at = [](int y, int m, int d, int h = 12) { return QDateTime(QDate(y, m, d), QTime(h, 0)); };
    QTest::newRow("31 Jan to February, common year") << QDate(2023, 1, 31) << "month" << 2 << at(2023, 3, 3);
    QTest::newRow("31 Jan to February, leap year") << QDate(2024, 1, 31) << "month" << 2 << at(2024, 3, 2);
    QTest::newRow("month 13") << QDate(2023, 12, 15) << "month" << 13 << at(2024, 1, 15);
    QTest::newRow("month 0") << QDate(2024, 1, 15) << "month" << 0 << at(2023, 12, 15);
    QTest::newRow("month -13") << QDate(2024, 5, 10) << "month" << -13 << at(2022, 11, 10);
    QTest::newRow("day past the month") << QDate(2024, 1, 31) << "day" << 32 << at(2024, 2, 1);
    QTest::newRow("day 0") << QDate(2024, 3, 1) << "day" << 0 << at(2024, 2, 29);
    QTest::newRow("day past the year") << QDate(2023, 12, 31) << "day" << 32 << at(2024, 1, 1);
    QTest::newRow("29 Feb to a common year") << QDate(2024, 2, 29) << "year" << 2025 << at(2025, 3, 1);
    QTest::newRow("hour 25") << QDate(2024, 12, 31) << "hour" << 25 << at(2025, 1, 1, 1);
    QTest::newRow("hour -1") << QDate(2024, 1, 1) << "hour" << -1 << at(2023, 12, 31, 23);
  }
  // Each row starts at 12:00 so that only the hour rows change the time. For example, hour 25 on
  // 31 December 2024 carries into 1 January 2025 at 01:00.
  void settersCarry() {
    QFETCH(QDate, start);
    QFETCH(QString, component);
    QFETCH(int, value);
    QFETCH(QDateTime, expected);
    DateValue d(start, QTime(12, 0));
    if (component == "year") d.SetYear(value);
    else if (component == "month") d.SetMonth(value);
    else if (component == "day") d.SetDay(value);
    else d.SetHour(value);
    QCOMPARE(d.DateTime(), expected);
  }

  void weekdaysCountFromSunday_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("weekday");
    QTest::newRow("Sunday") << QDate(2024, 1, 7) << 1;
    QTest::newRow("Monday") << QDate(2024, 1, 8) << 2;
    QTest::newRow("Saturday") << QDate(2024, 1, 6) << 7;
  }
  // DayOfWeek counts Sunday as 1 and Saturday as 7, unlike QDate::dayOfWeek, which counts Monday
  // as 1 and Sunday as 7.
  void weekdaysCountFromSunday() {
    QFETCH(QDate, date);
    QFETCH(int, weekday);
    QCOMPARE(DateValue(date).DayOfWeek(), weekday);
  }
};

QTEST_MAIN(TestDates)
#include "tst_dates.moc"
