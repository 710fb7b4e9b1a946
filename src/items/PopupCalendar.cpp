// The pop-up calendar of the main window's date fields: a new calendar for
// each use, its lower edge on the field's upper edge, centred-left at the
// field's middle; a chosen day is written into the field in the short form.
#include <QPointer>

#include "common/winPopupCal.h"
#include "mainwindow/qelmar_Window.h"

void qelmar_Window::popupCalendar(toolkit::TextField* field) {
  if (!field) return;
  QPointer<winPopupCal> calendar = new winPopupCal();
  // The field's place in the window, and the window's on the screen.
  const QPoint inWindow = field->mapTo(Content(), QPoint(0, 0));
  const QPoint window = Content()->mapToGlobal(QPoint(0, 0));
  const int left = int(inWindow.x() + field->width() / 2.0 + window.x());
  const int top = inWindow.y() + window.y() - calendar->height();
  calendar->move(left, top);

  const toolkit::DateValue chosen = calendar->RunDialog();
  if (gCalendarDateChosen) field->SetText(chosen.ShortDate());
  if (calendar) calendar->deleteLater();
}
