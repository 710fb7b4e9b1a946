// The main window.
#pragma once

#include <QMainWindow>

class qelmar_Window : public QMainWindow {
  Q_OBJECT
public:
  qelmar_Window();
  ~qelmar_Window() override;
};

// The open main window, or a new one, created and shown.
qelmar_Window* GetMainWindowInstance();
