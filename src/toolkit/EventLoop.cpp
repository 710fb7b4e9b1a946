#include "toolkit/EventLoop.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace toolkit {

static QDate gFixedToday;

void YieldToEventLoop() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void YieldToEventLoopSliced() {
  static QElapsedTimer sinceLastTurn;
  if (sinceLastTurn.isValid() && sinceLastTurn.elapsed() < kYieldSliceMs) return;
  YieldToEventLoop();
  sinceLastTurn.start();
}

QDate Today() { return gFixedToday.isValid() ? gFixedToday : QDate::currentDate(); }

void SetToday(const QDate& date) { gFixedToday = date; }

} // namespace toolkit
