// Small services of the running program: the cooperative yield inside loops and
// the one clock that says what day it is.
#pragma once

#include <QDate>

namespace toolkit {

// Lets the event loop run pending events (painting, timers) once. User input
// waits, so a loop is never re-entered by a click.
void YieldToEventLoop();

// The same for loops that yield per row or per field of results that may
// hold 100,000 rows: it lets the event loop run at most every kYieldSliceMs,
// and calls in between return at once.
inline constexpr int kYieldSliceMs = 50;
void YieldToEventLoopSliced();

// Today's date. Tests may fix it; an invalid date returns to the real clock.
QDate Today();
void SetToday(const QDate& date);

} // namespace toolkit
