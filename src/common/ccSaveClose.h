// The Save/Close bar: a Close button on the left and a Save button on the
// right, 212 x 22, placed on a window as one control. It saves and closes
// nothing itself: a press of Save raises SaveIt, a press of Close raises
// CloseIt, and the host handles them (<instance>_SaveIt, <instance>_CloseIt).
// Save starts disabled; only the host enables it. Save is its window's
// default button (Return) and Close its cancel button (Escape).
#pragma once

#include "toolkit/ContainerControl.h"
#include "toolkit/Controls.h"

class ccSaveClose : public toolkit::ContainerControl {
  Q_OBJECT
public:
  explicit ccSaveClose(QWidget* parent = nullptr);

  // The kind name under which windows create the bar; registers it.
  static QString Kind();

  void _LinkCC() {}
  void Layout() override;
  void CreateControls() override;
  void _CreateControls0();

  toolkit::PushButton* pbSave() const;
  toolkit::PushButton* pbClose() const;

  void Event_Open() override;

public Q_SLOTS:
  void pbSave_Action(QWidget* control);
  void pbClose_Action(QWidget* control);

Q_SIGNALS:
  void SaveIt();
  void CloseIt();
};
