#include "mainwindow/qelmar_Window.h"

#include <QPointer>

#include "mainwindow/qelmar_Menubar.h"

namespace {
QPointer<qelmar_Window> gMainWindow;
}

qelmar_Window::qelmar_Window() {
  setObjectName(QStringLiteral("qelmar_Window"));
  setAttribute(Qt::WA_DeleteOnClose);
  resize(990, 600);
  setMenuBar(GetMenubarInstance());
}

qelmar_Window::~qelmar_Window() = default;

qelmar_Window* GetMainWindowInstance() {
  if (!gMainWindow) {
    gMainWindow = new qelmar_Window();
    gMainWindow->show();
  }
  return gMainWindow;
}
