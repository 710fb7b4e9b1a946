// Building windows from layout tables.
//
// A ControlHost (a Window, or a ContainerControl such as the Save/Close bar)
// creates controls from ControlDef rows: the factory makes the control of the
// row's kind, its settings are applied in order, and each handled event is
// hooked to the host's method <Name>_<Event>.
//
// Applying settings. The layer itself handles:
//   Name (the objectName), Index (dynamic property "index"; the no-set mark
//   kNoControlSet leaves it unset), Left, Top, Width, Height (in the host's
//   coordinates, converted to the parent's), LockLeft/Top/Right/Bottom,
//   InitialParent (a control of the host by name; "" for the host itself) and
//   TabPanelIndex (the page of a tab or page panel, from 1; 0 for none),
//   TabIndex and TabStop (the keyboard order within the parent), Visible,
//   Enabled, HelpTag (the tool tip), and the font: TextFont, TextSize,
//   TextUnit, Bold, Italic, Underline. A TextSize counts pixels (the layouts'
//   sizes are points of a 72-dpi screen, where a point is a pixel), so text
//   of size 16 fits a control 20 pixels high.
// Every other setting goes to the control through QObject::setProperty: a
// control that declares a Qt property of that name acts on it, any other keeps
// it as a dynamic property.
//
// Hooking events. An event is a signal of the control named after it. The
// host's handler is a slot (or invokable method) named <Name>_<Event> that
// takes the control first (as QWidget* or its own class) and then the
// event's arguments. A handler may instead return bool for an event whose
// last argument is `bool* handled`, leaving that argument out; a
// `toolkit::Graphics&` argument may be taken as `toolkit::Graphics*`. A
// handler that throws does not take the event loop down: the exception is
// shown in a message box and the event ends there.
#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <limits>
#include <optional>

#include "toolkit/PropertyList.h"

namespace toolkit {

class EventDispatcher;

// The Index of a control that belongs to no control set.
inline constexpr int kNoControlSet = std::numeric_limits<int>::min();

// --- the factory ---------------------------------------------------------------
using ControlMaker = std::function<QWidget*(QWidget* parent)>;

// Adds (or replaces) a kind. The layer knows Label, TextField, TextArea,
// ComboBox, ListBox, Canvas, GroupBox, Rectangle, RoundRectangle, Oval, Line,
// PushButton, BevelButton, CheckBox, RadioButton, TabPanel, PagePanel,
// ProgressBar and ContainerControl.
void RegisterControlKind(const QString& kind, ControlMaker make);
bool IsControlKind(const QString& kind);
// A new control of `kind` under `parent`; nullptr for an unknown kind.
QWidget* MakeControl(const QString& kind, QWidget* parent);

// Finds a control of the host by name for InitialParent.
using ParentFinder = std::function<QWidget*(const QString& name)>;

// Applies settings to one control (see above). `origin` is the widget whose
// top-left corner Left and Top count from. Without a finder, InitialParent and
// TabPanelIndex are recorded but the control stays where it is.
void ApplyControlSettings(QWidget* control, const PropertyList& settings, QWidget* origin,
                          const ParentFinder& findParent = {});

// Shows an exception that escaped a handler.
void ReportHandlerException(const QString& what, QWidget* parent);

// Runs `f`, showing any exception it throws instead of letting it through.
template <class F>
void Guarded(QWidget* parent, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    ReportHandlerException(QString::fromUtf8(e.what()), parent);
  } catch (...) {
    ReportHandlerException(QStringLiteral("Unknown exception"), parent);
  }
}

class ControlHost {
public:
  virtual ~ControlHost();
  ControlHost(const ControlHost&) = delete;
  ControlHost& operator=(const ControlHost&) = delete;

  // Creates one control from its row: made under its parent, settings
  // applied, events hooked. nullptr for an unknown kind (logged).
  QWidget* CreateControl(const ControlDef& def);
  // Creates the rows in their order.
  void CreateControlsFrom(const QList<ControlDef>& defs);

  // Applies further settings to a control of this host, in the host's
  // coordinates.
  void ApplyTo(QWidget* control, const PropertyList& settings);

  // The control of that name (and set index); the first of the name when no
  // index is given. Controls inside a container control belong to the
  // container, not to the window.
  QWidget* FindControl(const QString& name, int index = kNoControlSet) const;
  template <class T>
  T* Control(const QString& name, int index = kNoControlSet) const {
    return qobject_cast<T*>(FindControl(name, index));
  }
  // All controls, in creation order.
  QList<QWidget*> Controls() const;

  // Hooks `event` of `control` to the handler <Name>_<Event>; false (logged)
  // when the control has no such event or the host no fitting handler.
  bool HookEvent(QWidget* control, const QString& event);

  // Orders keyboard focus by TabIndex within each parent; a panel's or box's
  // controls come at the panel's place.
  void UpdateTabOrder();

  QWidget* Origin() const { return origin_; }
  QObject* Handlers() const { return handlers_; }
  bool ControlsOpened() const { return controlsOpened_; }

protected:
  ControlHost() = default;
  // `origin`: where positions count from and where controls without a parent
  // go; `handlers`: the object whose methods handle the events.
  void InitHost(QWidget* origin, QObject* handlers);
  // Raises Open on every control, in creation order (each once).
  void OpenControls();

private:
  QWidget* ResolveParent(const PropertyList& settings) const;
  QWidget* origin_ = nullptr;
  QObject* handlers_ = nullptr;
  EventDispatcher* dispatcher_ = nullptr;
  QList<QPointer<QWidget>> controls_;
  // The controls found by name and member index, checked again on each use
  // and forgotten when a control is made or its settings change.
  mutable QHash<QPair<QString, int>, QPointer<QWidget>> found_;
  bool controlsOpened_ = false;
};

// Defines a window's accessor of one of its controls: `Type* Window::name()
// const` returns the control of that name.
#define TOOLKIT_CONTROL_ACCESSOR(Window, Type, name) \
  Type* Window::name() const { return Control<Type>(QStringLiteral(#name)); }

// Raises Open on one control once.
void OpenControl(QWidget* control);

} // namespace toolkit
