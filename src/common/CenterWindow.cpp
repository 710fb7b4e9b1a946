#include "common/CenterWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void CenterWindow(QWidget* window) {
  if (!window) return;
  const QList<QScreen*> screens = QGuiApplication::screens();
  if (screens.isEmpty()) return;
  const QSize available = screens.first()->availableGeometry().size();
  const int left = int((available.width() - window->width()) / 2.0);
  const int top = int((available.height() - window->height()) / 2.0);
  // setGeometry places the content area (move() would place the frame). It
  // also marks the size as chosen; keep that mark as it was, so a window that
  // has not been sized yet still takes its natural size when shown.
  const bool sized = window->testAttribute(Qt::WA_Resized);
  window->setGeometry(QRect(QPoint(left, top), window->size()));
  if (!sized) window->setAttribute(Qt::WA_Resized, false);
}
