// A control made of controls: placed on a window as one unit, it builds its
// own controls like a window does (Layout, then CreateControls with rows
// whose positions count from the container's top-left corner), handles their
// events with its own methods <Name>_<Event>, and raises events of its own to
// its window. A subclass calls Build() at the end of its constructor.
//
// Opening: its own controls open first, then Event_Open runs, then its Open
// event goes to the window.
#pragma once

#include <QColor>

#include "toolkit/ControlEvents.h"
#include "toolkit/ControlHost.h"

namespace toolkit {

class ContainerControl : public ControlBase<QWidget>, public ControlHost {
  Q_OBJECT
  Q_PROPERTY(bool HasBackColor READ HasBackColor WRITE SetHasBackColor)
  Q_PROPERTY(QColor BackColor READ BackColor WRITE SetBackColor)
  Q_PROPERTY(bool AcceptFocus READ AcceptFocus WRITE SetAcceptFocus)
public:
  explicit ContainerControl(QWidget* parent = nullptr);

  // Layout, then CreateControls, then the keyboard order of the controls.
  void Build();
  // The container's own settings; Left and Top count from its parent.
  void ApplyOwnSettings(const PropertyList& settings);

  virtual void Layout() {}
  virtual void CreateControls() {}
  virtual void Event_Open() {}

  bool HasBackColor() const { return hasBack_; }
  void SetHasBackColor(bool b);
  QColor BackColor() const { return back_; }
  void SetBackColor(const QColor& c);
  bool AcceptFocus() const { return focusPolicy() != Qt::NoFocus; }
  void SetAcceptFocus(bool b) { setFocusPolicy(b ? Qt::StrongFocus : Qt::NoFocus); }

Q_SIGNALS:
  void Open();
  void MouseEnter();
  void MouseExit();
  void MouseDown(int x, int y, bool* handled);
  void MouseUp(int x, int y);
  void MouseDrag(int x, int y);

protected:
  void DoOpen() override;

private:
  void UpdateBackground();
  bool hasBack_ = false;
  bool built_ = false;
  QColor back_{Qt::white};
};

} // namespace toolkit
