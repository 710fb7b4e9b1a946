// Small shared routines: month names drawn from the long date form (with the
// common start and end that they cut away), and centring a window on the main
// screen's work area.
#include <QtTest>
#include <time.h>

#include <QAbstractEventDispatcher>

#include "common/CenterWindow.h"
#include "common/MonthNames.h"
#include "toolkit/EventLoop.h"

class TestCommonSmall : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void cleanup() {
    QLocale::setDefault(QLocale::system());
    toolkit::SetToday(QDate());
  }

  void commonPrefixAndSuffix_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("empty list") << QStringList() << "" << "";
    QTest::newRow("weekday, month, day and year")
        << QStringList{"Sunday, January , ", "Sunday, February , ", "Sunday, March , "} << "Sunday, " << " , ";
    // The prefix stays one short of the longest string; the suffix may be whole.
    QTest::newRow("equal strings") << QStringList{"abc", "abc", "abc"} << "ab" << "abc";
    QTest::newRow("one string") << QStringList{"abc"} << "ab" << "abc";
    QTest::newRow("one character") << QStringList{"a", "a"} << "" << "a";
    QTest::newRow("empty strings") << QStringList{"", ""} << "" << "";
    QTest::newRow("letter case ignored") << QStringList{"Mon x END", "MON y end"} << "Mon " << " END";
    QTest::newRow("first is shorter") << QStringList{"ab", "abcdef"} << "ab" << "";
    QTest::newRow("first is longer") << QStringList{"abcdef", "xef"} << "" << "ef";
    QTest::newRow("first is a tail of the others") << QStringList{"ef", "abcdef"} << "" << "ef";
    QTest::newRow("nothing shared") << QStringList{"abc", "xyz"} << "" << "";
    QTest::newRow("one differs late") << QStringList{"abcd", "abcd", "abXd"} << "ab" << "d";
  }

  void commonPrefixAndSuffix() {
    QFETCH(QStringList, texts);
    QFETCH(QString, prefix);
    QFETCH(QString, suffix);
    QCOMPARE(MonthNames::CommonPrefix(texts), prefix);
    QCOMPARE(MonthNames::CommonSuffix(texts), suffix);
  }

  void monthNames_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QStringList>("names");
    const QStringList english{"January", "February", "March",     "April",   "May",      "June",
                              "July",    "August",   "September", "October", "November", "December"};
    QTest::newRow("program default") << QString() << QDate(2024, 6, 15) << english;
    QTest::newRow("en_US") << "en_US" << QDate(2024, 1, 31) << english;
    QTest::newRow("de_DE") << "de_DE" << QDate(2024, 2, 29)
                           << QStringList{"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                          "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    QTest::newRow("fr_FR") << "fr_FR" << QDate(2023, 12, 31)
                           << QStringList{"janvier", "février", "mars",      "avril",   "mai",      "juin",
                                          "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
    // A long form that writes the month as a number: once the digits are gone
    // all twelve texts are equal, and each name is their last character.
    QTest::newRow("month as a number (ja_JP)") << "ja_JP" << QDate(2024, 3, 31)
                                               << QStringList(12, QString::fromUtf8("日"));
  }

  void monthNames() {
    QFETCH(QString, locale);
    QFETCH(QDate, today);
    QFETCH(QStringList, names);
    if (!locale.isEmpty()) QLocale::setDefault(QLocale(locale));
    toolkit::SetToday(today);

    QStringList got{"left over", "from before"};
    MonthNames::GetMonthNames(got);
    QCOMPARE(got.size(), 13);
    QCOMPARE(got.first(), QString());
    QCOMPARE(got.mid(1), names);
  }

  void monthNamesLoseEveryCopyOfTheCommonText() {
    // With the English long form the shared start is "Sunday, "; a month name
    // holding that text loses it too. Checked through the parts the routine
    // is built from, on texts shaped like its own.
    QStringList texts{"Sunday, May , ", "Sunday, Sunday, Maybe , "};
    const QString prefix = MonthNames::CommonPrefix(texts);
    QCOMPARE(prefix, QString("Sunday, "));
    QCOMPARE(texts[1].remove(prefix, Qt::CaseInsensitive), QString("Maybe , "));
  }

  void screenIsTheConfiguredOne() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    QVERIFY(!screens.isEmpty());
    QCOMPARE(screens.first()->availableGeometry().size(), QSize(1600, 1000));
  }

  void centerWindow_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("where");
    QTest::newRow("300 x 200") << QSize(300, 200) << QPoint(650, 400);
    QTest::newRow("odd differences: extra pixel right and below") << QSize(507, 201) << QPoint(546, 399);
    QTest::newRow("whole screen") << QSize(1600, 1000) << QPoint(0, 0);
    QTest::newRow("overhang of 101: half, truncated") << QSize(1701, 1101) << QPoint(-50, -50);
    QTest::newRow("overhang of 1") << QSize(1601, 1001) << QPoint(0, 0);
  }

  void centerWindow() {
    QFETCH(QSize, size);
    QFETCH(QPoint, where);
    QWidget window;
    window.setWindowTitle("Report");
    window.setMinimumSize(100, 80);
    window.setGeometry(QRect(QPoint(3, 7), size));

    CenterWindow(&window);

    QCOMPARE(window.geometry(), QRect(where, size));
    QCOMPARE(window.windowTitle(), QString("Report"));
    QCOMPARE(window.minimumSize(), QSize(100, 80));
    QVERIFY(!window.isVisible());
  }

  void centerShownWindow() {
    QWidget window;
    window.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    CenterWindow(&window);
    QTRY_COMPARE(window.geometry(), QRect(650, 400, 300, 200));
  }

  void centerLeavesAnUnsizedWindowItsNaturalSize() {
    // A window nobody has sized yet still takes its natural size when shown.
    QLabel label("A short text");
    CenterWindow(&label);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    QCOMPARE(label.size(), label.sizeHint());
  }
  // A loop's yield gives the event loop a turn only after an interval of the
  // loop's own work: not at once when the loop starts right after a turn of
  // the event loop (a list filled on a click), and then within the interval.
  // The interval is measured on the yield's own clock, read before the turn
  // it counts from: however long the test waits between two lines, a turn
  // that comes early is seen as early, and one on time never is.
  void yieldWaitsAnIntervalAfterTheEventLoopsOwnTurn() {
    constexpr int kInterval = 40;
    toolkit::SetYieldInterval(kInterval);
    const auto restore = qScopeGuard([] { toolkit::SetYieldInterval(-1); });
    toolkit::YieldToEventLoop();  // a loop's turn, longer ago than the interval
    QTest::qWait(60);
    int turns = 0;
    const QMetaObject::Connection counting =
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, this, [&] { ++turns; });
    const auto disconnect = qScopeGuard([&] { QObject::disconnect(counting); });
    const qint64 before = CoarseMs();
    QCoreApplication::processEvents();  // the event loop's own turn
    QVERIFY(turns > 0);
    bool ran = false;
    QMetaObject::invokeMethod(this, [&] { ran = true; }, Qt::QueuedConnection);
    QElapsedTimer busy;
    busy.start();
    while (!ran && busy.elapsed() < 2000) {
      toolkit::YieldToEventLoop();
      // Whenever the yield ran the event, an interval had passed since the turn.
      if (ran) QVERIFY2(CoarseMs() - before >= kInterval, qPrintable(QString::number(CoarseMs() - before)));
    }
    QVERIFY(ran);
  }

private:
  // The yield's clock, in milliseconds.
  static qint64 CoarseMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
  }
};

QTEST_MAIN(TestCommonSmall)
#include "tst_common_small.moc"
