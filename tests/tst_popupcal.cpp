// The pop-up calendar: the month it opens on and how it lays it out, today's
// number marked, the month and year arrows with their carried days, what a
// day button, "Today", "Close" and Escape return, and a run that really
// blocks in its own event loop until the calendar closes.
#include <QtTest>

#include <QPointer>

#include "TestSupport.h"
#include "common/winPopupCal.h"
#include "db/UserPrefs.h"
#include "toolkit/Dialogs.h"
#include "toolkit/EventLoop.h"

using testsupport::AppFixture;

namespace {

// Installed as gFocusColor in init. isMarked and the title bar's fill compare against it, so the
// mark follows the focus colour.
const QColor kMark(10, 120, 200);

// What a calendar shows: its title and, per day button, the caption of a
// shown one ("" for hidden).
struct Shown {
  QString Title;
  QStringList Days;
};

// Reads all 42 day buttons, six weeks of seven. Visibility is judged relative to the calendar, so
// this works while the calendar itself has never been shown.
Shown shownBy(const winPopupCal& cal) {
  Shown s;
  s.Title = cal.StaticText1()->Text();
  for (int i = 0; i < 42; ++i) {
    toolkit::BevelButton* b = cal.BevelButton3(i);
    s.Days << (b->isVisibleTo(const_cast<winPopupCal*>(&cal)) ? b->Caption() : QString());
  }
  return s;
}

// All four properties must hold at once: bold text, a set background equal to kMark, and no bevel.
bool isMarked(const toolkit::BevelButton* b) {
  return b->font().bold() && b->HasBackColor() && b->BackColor() == kMark && b->Bevel() == 0;
}

// Only enabled buttons count, because a hidden button can keep a caption from an earlier month.
// Returns the first match, or null when the number is not shown.
toolkit::BevelButton* dayButton(const winPopupCal& cal, int day) {
  for (int i = 0; i < 42; ++i) {
    toolkit::BevelButton* b = cal.BevelButton3(i);
    if (b->isEnabled() && b->Caption() == QString::number(day)) return b;
  }
  return nullptr;
}

// Any caption other than the three named ones maps to BevelButton5. The caption check confirms
// each button really carries the arrow expected of it.
void press(const winPopupCal& cal, const QString& arrow) {
  toolkit::BevelButton* b = arrow == "<"    ? cal.BevelButton1()
                            : arrow == ">"  ? cal.BevelButton2()
                            : arrow == "<<" ? cal.BevelButton4()
                                            : cal.BevelButton5();
  QCOMPARE(b->Caption(), arrow);
  QTest::mouseClick(b, Qt::LeftButton);
}

} // namespace

class TestPopupCal : public QObject {
  Q_OBJECT

  std::unique_ptr<AppFixture> fx;

private Q_SLOTS:
  // gCalendarDateChosen starts true so tests can see RunDialog clear it. The en_US locale keeps
  // the month names in the titles predictable.
  void init() {
    fx = std::make_unique<AppFixture>();
    gFocusColor = kMark;
    gCalendarDateChosen = true;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  }

  void cleanup() {
    fx.reset();
    // Clears the fixed date and restores the system locale, so neither leaks into other tests.
    toolkit::SetToday(QDate());
    QLocale::setDefault(QLocale::system());
  }

  void monthLayout_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("title");
    // Columns start on Sunday. June 2024 begins on a Saturday, so day 1 sits at index 6; February
    // 2026 begins on a Sunday, at index 0.
    QTest::addColumn<int>("first");  // index of day 1
    QTest::addColumn<int>("days");
    QTest::newRow("June 2024: Saturday start, 30 days") << QDate(2024, 6, 15) << "June 2024" << 6 << 30;
    QTest::newRow("March 2025: Saturday start, 31 days") << QDate(2025, 3, 31) << "March 2025" << 6 << 31;
    QTest::newRow("February 2026: Sunday start, 28 days") << QDate(2026, 2, 10) << "February 2026" << 0 << 28;
    QTest::newRow("February 2024: leap year") << QDate(2024, 2, 29) << "February 2024" << 4 << 29;
    QTest::newRow("September 2024: Sunday start, 30 days") << QDate(2024, 9, 1) << "September 2024" << 0 << 30;
  }

  void monthLayout() {
    QFETCH(QDate, today);
    QFETCH(QString, title);
    QFETCH(int, first);
    QFETCH(int, days);
    toolkit::SetToday(today);
    // Constructing the calendar lays out today's month without showing the window.
    winPopupCal cal;  // lays out the current month at once
    QVERIFY(!cal.isVisible());

    const Shown s = shownBy(cal);
    QCOMPARE(s.Title, title);
    QStringList expected(42, QString());
    for (int d = 1; d <= days; ++d) expected[first + d - 1] = QString::number(d);
    QCOMPARE(s.Days, expected);
    for (int i = 0; i < 42; ++i) {
      toolkit::BevelButton* b = cal.BevelButton3(i);
      // Exactly the buttons with a number are enabled, and only today's number is marked.
      QCOMPARE(b->isEnabled(), !expected[i].isEmpty());
      QCOMPARE(isMarked(b), expected[i] == QString::number(today.day()));
    }
    // The day-name bar is filled with the same mark colour.
    QCOMPARE(cal.RoundRectangle2()->FillColor(), kMark);
  }

  void navigation_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QStringList>("arrows");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QDate>("returned");  // by "Today"
    QTest::newRow("December > January of the next year")
        << QDate(2024, 12, 10) << QStringList{">"} << "January 2025" << QDate(2025, 1, 10);
    QTest::newRow("January < December of the year before")
        << QDate(2024, 1, 5) << QStringList{"<"} << "December 2023" << QDate(2023, 12, 5);
    // Feb 2024 has 29 days, so day 31 carries two days past it: March 2. In 2023, with 28 days, it
    // carries three: March 3.
    QTest::newRow("31 January > carries into March (leap year)")
        << QDate(2024, 1, 31) << QStringList{">"} << "March 2024" << QDate(2024, 3, 2);
    QTest::newRow("31 January > carries into March")
        << QDate(2023, 1, 31) << QStringList{">"} << "March 2023" << QDate(2023, 3, 3);
    // Going back from 31 March 2024 lands on "February 31", which carries into March 2. The title
    // stays March.
    QTest::newRow("31 March < stays on March")
        << QDate(2024, 3, 31) << QStringList{"<"} << "March 2024" << QDate(2024, 3, 2);
    // 2025 has no 29 February, so the day carries into 1 March. The same happens for 2023 in the
    // next row.
    QTest::newRow("29 February >> 1 March") << QDate(2024, 2, 29) << QStringList{">>"} << "March 2025"
                                            << QDate(2025, 3, 1);
    QTest::newRow("29 February << 1 March") << QDate(2024, 2, 29) << QStringList{"<<"} << "March 2023"
                                            << QDate(2023, 3, 1);
    // 20 May 2024 becomes June 2024, then June 2025, May 2025 and finally May 2024, back on the
    // 20th.
    QTest::newRow("there and back") << QDate(2024, 5, 20) << QStringList{">", ">>", "<", "<<"} << "May 2024"
                                    << QDate(2024, 5, 20);
  }

  void navigation() {
    QFETCH(QDate, today);
    QFETCH(QStringList, arrows);
    QFETCH(QString, title);
    QFETCH(QDate, returned);
    toolkit::SetToday(today);
    gCalendarDateChosen = false;
    winPopupCal cal;
    // The flag is left false here; only the way the calendar closes sets it.
    QVERIFY(!gCalendarDateChosen);  // opening does not reset it

    QString shownTitle;
    // The fixture calls this once the calendar runs modally inside RunDialog. The arrows are
    // pressed there, and "Today" ends the run.
    fx->Dialogs.OnModal([&](QWidget* window) {
      QCOMPARE(window, &cal);
      for (const QString& a : arrows) press(cal, a);
      shownTitle = cal.StaticText1()->Text();
      // Every day of the month shown is there, whatever today's number.
      QVERIFY(dayButton(cal, 1));
      // "Today" returns the navigated month with today's day number carried, not the real today.
      QTest::mouseClick(cal.pbToday(), Qt::LeftButton);
    });
    const toolkit::DateValue got = cal.RunDialog();
    QCOMPARE(shownTitle, title);
    QVERIFY(gCalendarDateChosen);
    QCOMPARE(got.Date(), returned);
    QVERIFY(!cal.isVisible());
  }

  void todaysNumberIsMarkedInEveryMonth() {
    toolkit::SetToday(QDate(2023, 12, 31));
    winPopupCal cal;
    // December 2023 starts at index 5, so the 31st is at index 5 + 30 = 35.
    QVERIFY(isMarked(cal.BevelButton3(35)));  // December 2023 starts on a Friday
    press(cal, ">>");
    QCOMPARE(cal.StaticText1()->Text(), QString("December 2024"));
    QVERIFY(isMarked(dayButton(cal, 31)));
    // The mark follows the day number, not the date: in December 2024 the 31st is marked again and
    // the 30th is not.
    QVERIFY(!isMarked(dayButton(cal, 30)));
    press(cal, "<<");
    press(cal, ">");
    QCOMPARE(cal.StaticText1()->Text(), QString("January 2024"));
    QVERIFY(isMarked(dayButton(cal, 31)));
    // December's 31st sat at index 35; hidden in January, it keeps its
    // number and its mark.
    QVERIFY(!cal.BevelButton3(35)->isVisibleTo(&cal));
    QCOMPARE(cal.BevelButton3(35)->Caption(), QString("31"));
    QVERIFY(isMarked(cal.BevelButton3(35)));
    testsupport::SaveScreen(&cal, QStringLiteral("popupcal-january"));
  }

  void endings_data() {
    QTest::addColumn<QStringList>("arrows");
    QTest::addColumn<QString>("button");  // a day number, "Today", "Close" or "Escape"
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<QDate>("returned");  // checked when chosen
    QTest::newRow("a day") << QStringList() << "3" << true << QDate(2024, 6, 3);
    QTest::newRow("a day after navigating") << QStringList{">", ">>"} << "31" << true << QDate(2025, 7, 31);
    QTest::newRow("Today") << QStringList() << "Today" << true << QDate(2024, 6, 15);
    QTest::newRow("Close") << QStringList() << "Close" << false << QDate();
    QTest::newRow("Close after navigating") << QStringList{"<"} << "Close" << false << QDate();
    QTest::newRow("Escape closes") << QStringList() << "Escape" << false << QDate();
  }

  void endings() {
    QFETCH(QStringList, arrows);
    QFETCH(QString, button);
    QFETCH(bool, chosen);
    QFETCH(QDate, returned);
    toolkit::SetToday(QDate(2024, 6, 15));
    // The flag starts opposite to the expected result, so the check shows this run set it.
    gCalendarDateChosen = !chosen;
    // Taken one second either side of construction, because the returned time of day is fixed when
    // the calendar opens.
    const QTime before = QTime::currentTime().addSecs(-1);
    winPopupCal cal;
    const QTime after = QTime::currentTime().addSecs(1);

    fx->Dialogs.OnModal([&](QWidget*) {
      for (const QString& a : arrows) press(cal, a);
      if (button == "Today") QTest::mouseClick(cal.pbToday(), Qt::LeftButton);
      else if (button == "Close") QTest::mouseClick(cal.pbClose(), Qt::LeftButton);
      else if (button == "Escape") QTest::keyClick(&cal, Qt::Key_Escape);
      else {
        // Looked up among enabled buttons only, so a stale hidden caption cannot be clicked.
        toolkit::BevelButton* b = dayButton(cal, button.toInt());
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
      }
      QVERIFY(!cal.isVisible());
    });
    const toolkit::DateValue got = cal.RunDialog();
    QCOMPARE(gCalendarDateChosen, chosen);
    if (chosen) QCOMPARE(got.Date(), returned);
    // The time of day is the one at which the calendar opened.
    QVERIFY(got.Time() >= before && got.Time() <= after);
  }

  void realModalRun() {
    // No responder: RunDialog blocks in its own event loop until the calendar
    // closes. A timer picks a day while it runs.
    toolkit::SetToday(QDate(2024, 6, 15));
    // With no responder, RunDialog spins a real event loop rather than calling the fixture back.
    toolkit::SetResponder(nullptr);
    gCalendarDateChosen = false;
    winPopupCal cal;
    cal.move(300, 200);
    QPointer<QWidget> modalSeen;
    bool pickedWhileRunning = false;
    // Runs inside that loop 50 ms in. It records the active modal widget and clicks the 20th.
    QTimer::singleShot(50, &cal, [&] {
      modalSeen = QApplication::activeModalWidget();
      pickedWhileRunning = cal.isVisible();
      QTest::mouseClick(dayButton(cal, 20), Qt::LeftButton);
    });
    QTimer guard;  // never hang: close it after a while if the click did not
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &cal, [&] { cal.close(); });
    guard.start(10000);

    const toolkit::DateValue got = cal.RunDialog();
    // The fixture's responder is restored before any check can end the test early.
    toolkit::SetResponder(&fx->Dialogs);
    // The guard still running proves the click, not the ten-second timeout, ended the run.
    QVERIFY(guard.isActive());
    QVERIFY(pickedWhileRunning);
    QCOMPARE(modalSeen.data(), static_cast<QWidget*>(&cal));
    QVERIFY(gCalendarDateChosen);
    QCOMPARE(got.Date(), QDate(2024, 6, 20));
    QCOMPARE(cal.pos(), QPoint(300, 200));  // where the caller put it
  }

  void monthNamesInTheTitle_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("C") << QLocale::c();
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
  }

  void monthNamesInTheTitle() {
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    toolkit::SetToday(QDate(2023, 1, 15));
    winPopupCal cal;
    QStringList titles{cal.StaticText1()->Text()};
    // Eleven presses of ">" walk from January to December. The titles are the same English names
    // in the C locale too.
    for (int m = 2; m <= 12; ++m) {
      press(cal, ">");
      titles << cal.StaticText1()->Text();
    }
    QCOMPARE(titles, (QStringList{"January 2023", "February 2023", "March 2023", "April 2023", "May 2023",
                                  "June 2023", "July 2023", "August 2023", "September 2023", "October 2023",
                                  "November 2023", "December 2023"}));
  }

  void windowAndControls() {
    winPopupCal cal;
    // The size is fixed at 220 x 225, with no close button in the title bar.
    QCOMPARE(cal.windowTitle(), QString("Untitled"));
    QCOMPARE(cal.Content()->size(), QSize(220, 225));
    QCOMPARE(cal.minimumSize(), QSize(220, 225));
    QCOMPARE(cal.maximumSize(), QSize(220, 225));
    QVERIFY(!(cal.windowFlags() & Qt::WindowCloseButtonHint));

    // Gives a control's rectangle in the content area's coordinates, whatever widget it is nested
    // in.
    const auto at = [&](QWidget* c) { return QRect(c->mapTo(cal.Content(), QPoint(0, 0)), c->size()); };
    QCOMPARE(at(cal.RoundRectangle1()), QRect(15, 29, 191, 160));
    QCOMPARE(at(cal.RoundRectangle2()), QRect(21, 33, 181, 20));
    QCOMPARE(cal.RoundRectangle2()->parentWidget(), cal.RoundRectangle1());
    QCOMPARE(at(cal.StaticText2(1)), QRect(46, 34, 25, 17));
    QCOMPARE(cal.StaticText2(6)->Text(), QString("S"));
    QCOMPARE(cal.StaticText2(6)->parentWidget(), cal.RoundRectangle2());
    // Index 0 is at (19, 58) and index 41 at (175, 163). That fits a 26-pixel step across six
    // columns and a 21-pixel step down five rows.
    QCOMPARE(at(cal.BevelButton3(0)), QRect(19, 58, 27, 22));
    QCOMPARE(at(cal.BevelButton3(41)), QRect(175, 163, 27, 22));
    QCOMPARE(cal.BevelButton3(41)->parentWidget(), cal.RoundRectangle1());
    QCOMPARE(at(cal.BevelButton5()), QRect(194, 1, 25, 22));
    QCOMPARE(at(cal.StaticText1()), QRect(54, 2, 110, 22));
    QCOMPARE(at(cal.pbClose()), QRect(135, 195, 71, 20));
    QCOMPARE(at(cal.pbToday()), QRect(15, 195, 71, 20));

    // Only the two push buttons take the focus, "Close" first; neither is
    // the default button, and Escape presses "Close".
    QList<QWidget*> focusable;
    for (QWidget* c : cal.Controls())
      if (c->focusPolicy() != Qt::NoFocus) focusable << c;
    // Only the two push buttons take focus, "Close" first. With no default button, Escape goes to
    // "Close" as the cancel button.
    QCOMPARE(focusable, (QList<QWidget*>{cal.pbClose(), cal.pbToday()}));
    QVERIFY(cal.pbClose()->property("TabIndex").toInt() < cal.pbToday()->property("TabIndex").toInt());
    QVERIFY(!cal.DefaultButton());
    QCOMPARE(cal.CancelButton(), cal.pbClose());
  }
};

QTEST_MAIN(TestPopupCal)
#include "tst_popupcal.moc"
