#include "toolkit/EventLoop.h"

#include <time.h>

#include <QCoreApplication>
#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QPointer>

namespace toolkit {

namespace {

QDate gFixedToday;
constexpr int kDefaultYieldInterval = 50;
int gYieldInterval = kDefaultYieldInterval;
qint64 gLastTurn = 0;

// A cheap clock (a few milliseconds' resolution is plenty here), in ms.
qint64 CoarseNow() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
  return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// The interval counts from the event loop's last turn of its own too: a loop
// that starts right after one (a list filled on a click) has its first turn
// an interval later, not at once.
void FollowTheEventLoop(QCoreApplication* app) {
  static QPointer<QCoreApplication> followed;
  if (app == followed) return;
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  if (!dispatcher) return;
  followed = app;
  QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, dispatcher, [] { gLastTurn = CoarseNow(); });
}

// Calls between two looks at the clock: a loop calls this for every row, and
// a few dozen rows take far less than an interval.
constexpr int kCallsPerLook = 32;
int gCallsToLook = 0;

} // namespace

void YieldToEventLoop() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return;
  FollowTheEventLoop(app);
  if (gYieldInterval > 0) {
    if (--gCallsToLook > 0) return;
    gCallsToLook = kCallsPerLook;
    if (CoarseNow() - gLastTurn < gYieldInterval) return;
  }
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  // The interval counts from the end of the turn: a slow turn is not followed
  // at once by another.
  if (gYieldInterval > 0) gLastTurn = CoarseNow();
}

void SetYieldInterval(int milliseconds) { gYieldInterval = milliseconds < 0 ? kDefaultYieldInterval : milliseconds; }

int YieldInterval() { return gYieldInterval; }

QDate Today() { return gFixedToday.isValid() ? gFixedToday : QDate::currentDate(); }

void SetToday(const QDate& date) { gFixedToday = date; }

} // namespace toolkit
