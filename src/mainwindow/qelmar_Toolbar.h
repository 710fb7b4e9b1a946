// The main window's toolbar kind. It adds nothing to a toolbar: its items are
// made by the window's Open handler of its one instance, and Action hands the
// window the item that was chosen.
#pragma once

#include <QString>
#include <QToolBar>

#include "toolkit/ControlEvents.h"

class QAction;

class qelmar_Toolbar : public toolkit::ControlBase<QToolBar> {
  Q_OBJECT
public:
  explicit qelmar_Toolbar(QWidget* parent = nullptr);

  // The kind under which layout tables create it; the factory knows it once
  // this has been asked.
  static QString Kind();

Q_SIGNALS:
  void Open();
  void Action(QAction* item);
  void MouseEnter();
  void MouseExit();
};
