// The program's one menubar, shared by the application and the main window.
#pragma once

#include <QMenuBar>

class qelmar_Menubar : public QMenuBar {
  Q_OBJECT
public:
  qelmar_Menubar();
};

// The one menubar; created by the first call, kept until the program ends.
qelmar_Menubar* GetMenubarInstance();
