// The base of the program's windows. A window is a QMainWindow whose content
// area (the central widget) holds its controls; positions in layout tables
// count from the content area's top-left corner, below any menu bar.
//
// A window class builds itself the same way every time: it overrides Layout
// (apply its own settings with ApplyWindowSettings) and CreateControls (run
// its creation steps, each CreateControlsFrom(table)), and its constructor
// ends with Build(). Build runs both, then opens the window: every control's
// Open event, in creation order, and then the window's own Event_Open. It
// shows the window when its settings say Visible.
//
// Handlers are public slots named <control>_<event>; see ControlHost.h.
//
// Return presses the window's default button and Escape its cancel button
// (PushButton's Default and Cancel), while that button is shown and enabled,
// in every kind of window.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <QToolBar>

#include "toolkit/ControlHost.h"

namespace toolkit {

class PushButton;

class Window : public QMainWindow, public ControlHost {
  Q_OBJECT
public:
  explicit Window(QWidget* parent = nullptr);
  ~Window() override;

  // Where the controls live.
  QWidget* Content() const { return content_; }

  // The window's own settings: Width and Height (the content area's size),
  // MinWidth, MinHeight, MaxWidth, MaxHeight, Resizeable, Title, Frame,
  // Placement, Left, Top, HasBackColor, BackColor, Visible, FullScreen,
  // MenuBarVisible, CloseButton, MinimizeButton, MaximizeButton. Any other
  // setting is kept as a dynamic property of the window.
  void ApplyWindowSettings(const PropertyList& settings);

  // Layout, CreateControls, Open, and show when Visible.
  void Build();
  virtual void Layout() {}
  virtual void CreateControls() {}

  // Opens the window once: the controls' Open events, then Event_Open. The
  // first show opens a window that was not opened before.
  void Open();
  bool IsOpen() const { return opened_; }
  virtual void Event_Open() {}
  // The window's size changed after it opened. A window whose settings ask
  // for LiveResize gets Event_Resizing at every step of a resize and
  // Event_Resized once the size has stayed put for a moment; any other gets
  // Event_Resized at every change.
  virtual void Event_Resizing() {}
  virtual void Event_Resized() {}
  // Ends a live resize now: a pending Event_Resized runs at once.
  void FinishLiveResize();

  // The program's windows exist once each: the open window of class W (one
  // whose building has begun and that has not closed since), or nullptr.
  // A window that closes is never handed out again, even before it is gone.
  template <class W>
  static W* OpenInstance() {
    return static_cast<W*>(Registered(&W::staticMetaObject));
  }
  // The open window of class W, or a new one (built, opened, and shown when
  // its settings say Visible).
  template <class W>
  static W* Instance() {
    if (W* open = OpenInstance<W>()) return open;
    new W();
    return OpenInstance<W>();
  }

  // The button Return and Escape would press now (it may be disabled).
  PushButton* DefaultButton() const;
  PushButton* CancelButton() const;

protected:
  bool event(QEvent* event) override;
  // Docks a toolbar along the window's top edge, above the content area,
  // which keeps its size.
  void DockToolbar(QToolBar* bar);
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  static Window* Registered(const QMetaObject* windowClass);
  // Height above the content area: the menu bar and toolbars docked on top.
  int MenuHeight() const;
  void ApplySizeLimits();

  QWidget* content_ = nullptr;
  bool opened_ = false;
  bool shownOnce_ = false;
  bool visible_ = true;
  bool fullScreen_ = false;
  bool resizeable_ = true;
  bool positioned_ = false;
  int placement_ = 0;
  QSize contentSize_;
  QTimer* resizeEnd_ = nullptr;
  QSize minSize_;
  QSize maxSize_;
};

} // namespace toolkit
