// The plumbing every control shares: raising an event (a signal named after
// it) by name, and a template that turns Qt's focus, pointer and key events
// into the events Open, GotFocus, LostFocus, MouseEnter, MouseExit,
// MouseDown, MouseDrag, MouseUp, DoubleClick and KeyDown.
//
// A control class declares as signals the events it offers; the template
// raises those it finds and skips the rest. Events that a handler may take
// over end in a `bool* handled` that starts false:
//   MouseDown(int x, int y, bool* handled)  - true: the control takes the
//       press, MouseDrag and MouseUp follow and its own handling is skipped
//   KeyDown(const QString& key, bool* handled) - true: the key is consumed
// DoubleClick is DoubleClick() or DoubleClick(int x, int y).
#pragma once

#include <QEnterEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QObject>
#include <QShowEvent>
#include <QWidget>
#include <memory>

class QMimeData;

namespace toolkit {

// Whether data dragged onto a control, or found on the clipboard, holds
// anything: no data at all holds nothing, and neither does data of no format,
// which is what the clipboard gives while nobody has put anything on it.
bool HoldsData(const QMimeData* data);
// Whether it holds text, and the text is not empty.
bool HoldsText(const QMimeData* data);
// Whether the clipboard holds text to paste.
bool ClipboardHoldsText();

namespace detail {

// The signal `name` of `mo` with `argc` parameters; invalid when there is none.
QMetaMethod FindSignal(const QMetaObject* mo, const char* name, int argc);

// Raises the signal `name` of `o` with these arguments, if `o` declares it
// with as many parameters (whose types must be exactly these).
template <class... A>
bool Raise(QObject* o, const char* name, const A&... args) {
  const QMetaMethod m = FindSignal(o->metaObject(), name, int(sizeof...(A)));
  if (!m.isValid()) return false;
  void* argv[] = {nullptr, const_cast<void*>(static_cast<const void*>(std::addressof(args)))...};
  QMetaObject::metacall(o, QMetaObject::InvokeMetaMethod, m.methodIndex(), argv);
  return true;
}

// The key's text as handlers see it: the typed character, or a control
// character for the editing and arrow keys (Return "\r", Tab "\t",
// Backspace 8, Escape 27, Delete 127, arrows 28-31, Enter 3).
QString KeyText(const QKeyEvent* e);

} // namespace detail

// The part of every control that is not tied to its Qt class.
class ControlCore {
public:
  virtual ~ControlCore() = default;
  // Raises Open once; later calls do nothing. The first show raises it when
  // nobody did before.
  void RaiseOpen();
  bool Opened() const { return opened_; }

protected:
  // What opening does; containers open their own controls first.
  virtual void DoOpen() = 0;

  bool opened_ = false;
  bool pressTaken_ = false;
};

template <class Base>
class ControlBase : public Base, public ControlCore {
public:
  using Base::Base;

protected:
  void DoOpen() override { detail::Raise(static_cast<QObject*>(this), "Open"); }

  void showEvent(QShowEvent* e) override {
    Base::showEvent(e);
    RaiseOpen();
  }
  void focusInEvent(QFocusEvent* e) override {
    Base::focusInEvent(e);
    if (e->reason() != Qt::PopupFocusReason) detail::Raise(this, "GotFocus");
  }
  void focusOutEvent(QFocusEvent* e) override {
    Base::focusOutEvent(e);
    if (e->reason() != Qt::PopupFocusReason) detail::Raise(this, "LostFocus");
  }
  void enterEvent(QEnterEvent* e) override {
    Base::enterEvent(e);
    detail::Raise(this, "MouseEnter");
  }
  void leaveEvent(QEvent* e) override {
    Base::leaveEvent(e);
    detail::Raise(this, "MouseExit");
  }
  void mousePressEvent(QMouseEvent* e) override {
    bool handled = false;
    bool* h = &handled;
    const QPoint p = e->position().toPoint();
    detail::Raise(this, "MouseDown", p.x(), p.y(), h);
    if (handled) {
      pressTaken_ = true;
      e->accept();
      return;
    }
    Base::mousePressEvent(e);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (pressTaken_) {
      const QPoint p = e->position().toPoint();
      detail::Raise(this, "MouseDrag", p.x(), p.y());
      e->accept();
      return;
    }
    Base::mouseMoveEvent(e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (pressTaken_) {
      pressTaken_ = false;
      const QPoint p = e->position().toPoint();
      detail::Raise(this, "MouseUp", p.x(), p.y());
      e->accept();
      return;
    }
    Base::mouseReleaseEvent(e);
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    Base::mouseDoubleClickEvent(e);
    const QPoint p = e->position().toPoint();
    if (!detail::Raise(this, "DoubleClick", p.x(), p.y())) detail::Raise(this, "DoubleClick");
  }
  void keyPressEvent(QKeyEvent* e) override {
    bool handled = false;
    bool* h = &handled;
    const QString key = detail::KeyText(e);
    detail::Raise(this, "KeyDown", key, h);
    if (handled) {
      e->accept();
      return;
    }
    Base::keyPressEvent(e);
  }
};

} // namespace toolkit
