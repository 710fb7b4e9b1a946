// Small services of the running program: the cooperative yield inside loops and
// the one clock that says what day it is.
#pragma once

#include <QDate>

namespace toolkit {

// Gives the event loop a turn inside a long loop: pending events (painting,
// timers) run, but at most once per interval (50 ms unless set), so calling it
// for every row or cell costs next to nothing. User input waits, so a loop is
// never re-entered by a click.
void YieldToEventLoop();
// The least time between two turns, in milliseconds; 0 gives a turn at every
// call (tests use it to let every yield run the event loop).
void SetYieldInterval(int milliseconds);
int YieldInterval();

// Today's date. Tests may fix it; an invalid date returns to the real clock.
QDate Today();
void SetToday(const QDate& date);

} // namespace toolkit
