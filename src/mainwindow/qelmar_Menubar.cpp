#include "mainwindow/qelmar_Menubar.h"

#include <QPointer>

qelmar_Menubar::qelmar_Menubar() { setObjectName(QStringLiteral("qelmar_Menubar")); }

qelmar_Menubar* GetMenubarInstance() {
  // The main window takes the menubar as its own; it lives as long as the program.
  static QPointer<qelmar_Menubar> instance;
  if (!instance) instance = new qelmar_Menubar();
  return instance;
}
