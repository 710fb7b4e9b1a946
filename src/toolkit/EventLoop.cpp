#include "toolkit/EventLoop.h"

#include <QCoreApplication>

namespace toolkit {

static QDate gFixedToday;

void YieldToEventLoop() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QDate Today() { return gFixedToday.isValid() ? gFixedToday : QDate::currentDate(); }

void SetToday(const QDate& date) { gFixedToday = date; }

} // namespace toolkit
