/*
 * Turns layout rows into live controls and connects their event signals to a host's handler
 * methods. CreateControl asks the kind registry for a widget under the parent that ResolveParent
 * picks, passes the row's settings to ApplyControlSettings, and hooks each listed event through
 * the host's EventDispatcher. The dispatcher connects the control's signal to a meta-method id of
 * its own; when the signal fires, it adapts the arguments and calls the handler inside Guarded.
 * FindControl searches in creation order through a cache that is cleared whenever a control is
 * made or its settings change. UpdateTabOrder and OpenControls walk the host's controls after they
 * exist, and a control created after OpenControls is opened and ordered at once.
 */
#include "toolkit/ControlHost.h"

#include <QHash>
#include <QMetaMethod>
#include <QVarLengthArray>
#include <algorithm>

#include "toolkit/ContainerControl.h"
#include "toolkit/ControlEvents.h"
#include "toolkit/Controls.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Graphics.h"
#include "toolkit/ListBox.h"
#include "toolkit/Locks.h"

namespace toolkit {

// --- the factory ----------------------------------------------------------------

namespace {

// Built on first use by a lambda that runs once. The generic lambda takes a null pointer only to
// carry the type T, so each entry makes a new T under the given parent. RegisterControlKind
// inserts into the same map, so registering a built-in kind again replaces it.
QHash<QString, ControlMaker>& Registry() {
  static QHash<QString, ControlMaker> registry = [] {
    QHash<QString, ControlMaker> r;
    const auto add = [&r]<class T>(const char* kind, T*) {
      r.insert(QString::fromLatin1(kind), [](QWidget* parent) -> QWidget* { return new T(parent); });
    };
    add("Label", static_cast<Label*>(nullptr));
    add("TextField", static_cast<TextField*>(nullptr));
    add("TextArea", static_cast<TextArea*>(nullptr));
    add("ComboBox", static_cast<ComboBox*>(nullptr));
    add("ListBox", static_cast<ListBox*>(nullptr));
    add("Canvas", static_cast<Canvas*>(nullptr));
    add("GroupBox", static_cast<GroupBox*>(nullptr));
    add("Rectangle", static_cast<Rectangle*>(nullptr));
    add("RoundRectangle", static_cast<RoundRectangle*>(nullptr));
    add("Oval", static_cast<Oval*>(nullptr));
    add("Line", static_cast<Line*>(nullptr));
    add("PushButton", static_cast<PushButton*>(nullptr));
    add("BevelButton", static_cast<BevelButton*>(nullptr));
    add("CheckBox", static_cast<CheckBox*>(nullptr));
    add("RadioButton", static_cast<RadioButton*>(nullptr));
    add("TabPanel", static_cast<TabPanel*>(nullptr));
    add("PagePanel", static_cast<PagePanel*>(nullptr));
    add("ProgressBar", static_cast<ProgressBar*>(nullptr));
    add("ContainerControl", static_cast<ContainerControl*>(nullptr));
    return r;
  }();
  return registry;
}

} // namespace

void RegisterControlKind(const QString& kind, ControlMaker make) { Registry().insert(kind, std::move(make)); }

bool IsControlKind(const QString& kind) { return Registry().contains(kind); }

QWidget* MakeControl(const QString& kind, QWidget* parent) {
  const auto it = Registry().constFind(kind);
  return it == Registry().constEnd() ? nullptr : (*it)(parent);
}

// --- applying settings ---------------------------------------------------------------

namespace {

// TextUnit sits in this list, so it marks the font as given and is stored as a property, but no
// font field reads it.
const QStringList& FontSettings() {
  static const QStringList names{"TextFont", "TextSize", "TextUnit", "Bold", "Italic", "Underline"};
  return names;
}

// The page of a paged control, or the control itself.
QWidget* PageOf(QWidget* p, int page) {
  // Pages count from 1 in the settings and from 0 in Page. Page 0, or one past PageCount, leaves
  // the control itself; page 2 of a three-page panel gives Page(1).
  if (auto* paged = dynamic_cast<PagedControl*>(p))
    if (page >= 1 && page <= paged->PageCount()) return paged->Page(page - 1);
  return p;
}

// Gives the position of parent's top-left corner within origin, which turns host coordinates into
// the parent's. It is zero when parent is origin or lies outside it. A group box at (10, 40) in
// the window gives (10, 40), so a Left of 30 becomes 20 inside the box.
QPoint OffsetIn(QWidget* parent, QWidget* origin) {
  if (!parent || !origin || parent == origin || !origin->isAncestorOf(parent)) return {};
  return parent->mapTo(origin, QPoint(0, 0));
}

} // namespace

// Geometry, parent, page, visibility and enabled state are collected in the loop and applied only
// after it. Their order in the list therefore does not matter, and they act on the control's final
// parent. Name, properties and font fields act at once in list order, and a later duplicate
// overrides an earlier one.
void ApplyControlSettings(QWidget* control, const PropertyList& settings, QWidget* origin,
                          const ParentFinder& findParent) {
  std::optional<int> left, top, width, height;
  std::optional<QString> parentName;
  std::optional<int> page;
  std::optional<bool> visible, enabled;
  // Starts from the locks the control already holds, so a setting that names one edge keeps the
  // others.
  int locks = HasLocks(control) ? Locks(control) : 0;
  bool fontGiven = false;
  QFont font = control->font();

  for (const auto& [name, value] : settings) {
    if (name == QLatin1String("Name")) {
      control->setObjectName(value.toString());
    } else if (name == QLatin1String("Index")) {
      const int index = value.toInt();
      // An invalid QVariant removes the dynamic property, so FindControl with an index never
      // matches this control; a lookup without an index still does.
      control->setProperty("index", index == kNoControlSet ? QVariant() : QVariant(index));
    } else if (name == QLatin1String("Left")) {
      left = value.toInt();
    } else if (name == QLatin1String("Top")) {
      top = value.toInt();
    } else if (name == QLatin1String("Width")) {
      width = value.toInt();
    } else if (name == QLatin1String("Height")) {
      height = value.toInt();
    } else if (name.startsWith(QLatin1String("Lock"))) {
      static const QHash<QString, int> edges{
          {"LockLeft", kLockLeft}, {"LockTop", kLockTop}, {"LockRight", kLockRight}, {"LockBottom", kLockBottom}};
      // A name starting with Lock that is not one of the four edges is stored as an ordinary
      // property and leaves the locks unchanged.
      const int edge = edges.value(name, 0);
      if (edge == 0) control->setProperty(name.toLatin1().constData(), value);
      else if (value.toBool()) locks |= edge;
      else locks &= ~edge;
    } else if (name == QLatin1String("InitialParent")) {
      parentName = value.toString();
      control->setProperty("InitialParent", value.toString());
    } else if (name == QLatin1String("TabPanelIndex")) {
      page = value.toInt();
      control->setProperty("TabPanelIndex", value.toInt());
    } else if (name == QLatin1String("TabIndex")) {
      control->setProperty("TabIndex", value.toInt());
    } else if (name == QLatin1String("TabStop")) {
      control->setProperty("TabStop", value.toBool());
      // Clearing TabStop removes only the tab bit of the focus policy, so a click can still focus
      // the control. Setting it to true does not add tab focus back.
      if (!value.toBool() && (control->focusPolicy() & Qt::TabFocus))
        control->setFocusPolicy(Qt::FocusPolicy(control->focusPolicy() & ~Qt::TabFocus));
    } else if (name == QLatin1String("Visible")) {
      visible = value.toBool();
    } else if (name == QLatin1String("Enabled")) {
      enabled = value.toBool();
    } else if (name == QLatin1String("HelpTag")) {
      control->setToolTip(value.toString());
    } else if (FontSettings().contains(name)) {
      fontGiven = true;
      if (name == QLatin1String("TextFont")) {
        const QString family = value.toString();
        // "System" and "SmallSystem" are the platform's own font.
        if (!family.isEmpty() && family != QLatin1String("System") && family != QLatin1String("SmallSystem"))
          font.setFamily(family);
      } else if (name == QLatin1String("TextSize")) {
        // A zero or negative size leaves the font size unchanged, though the value is still stored
        // as a property below.
        if (value.toInt() > 0) font.setPixelSize(value.toInt());
      } else if (name == QLatin1String("Bold")) {
        font.setBold(value.toBool());
      } else if (name == QLatin1String("Italic")) {
        font.setItalic(value.toBool());
      } else if (name == QLatin1String("Underline")) {
        font.setUnderline(value.toBool());
      }
      control->setProperty(name.toLatin1().constData(), value);
    } else {
      control->setProperty(name.toLatin1().constData(), value);
    }
  }

  // The font is set once, after the loop, and starts from the control's own font, so fields the
  // row does not name keep their values.
  if (fontGiven) control->setFont(font);

  // Where it lives: its parent control, on the page given.
  bool wasShown = !control->isHidden();
  // The control is moved only when InitialParent was given and a finder exists. An empty name
  // means origin, and a name that no control has falls back to origin with a warning. setParent
  // hides a widget, so one that was shown before is shown again.
  if (parentName && findParent) {
    QWidget* parent = parentName->isEmpty() ? origin : findParent(*parentName);
    if (!parent) {
      qWarning("toolkit: %s: no control \"%s\" to be its parent", qPrintable(control->objectName()),
               qPrintable(*parentName));
      parent = origin;
    }
    parent = PageOf(parent, page.value_or(0));
    if (parent && parent != control->parentWidget()) {
      control->setParent(parent);
      if (wasShown) control->show();
    }
  }

  SetLocks(control, locks);
  // Only the fields that were given change; the rest keep the control's current geometry.
  QRect r = control->geometry();
  // The offset is taken after reparenting, so Left and Top are measured against the final parent.
  const QPoint offset = OffsetIn(control->parentWidget(), origin);
  if (left) r.moveLeft(*left - offset.x());
  if (top) r.moveTop(*top - offset.y());
  if (width) r.setWidth(*width);
  if (height) r.setHeight(*height);
  SetBounds(control, r);

  if (enabled) control->setEnabled(*enabled);
  // A control not (yet) placed in a window is not shown as a window of its own.
  if (visible && (!*visible || !control->isWindow())) control->setVisible(*visible);
}

void ReportHandlerException(const QString& what, QWidget* parent) {
  MsgBox(QStringLiteral("An unexpected error occurred:\n%1").arg(what), parent);
}

// --- hooking events ------------------------------------------------------------------------

// Receives the controls' event signals and calls the host's handlers. It
// answers meta-calls for method ids past QObject's own, one per hook.
class EventDispatcher : public QObject {
public:
  // Made a child of the handler object, so Qt deletes it together with the handlers.
  explicit EventDispatcher(QObject* handlers) : QObject(handlers), handlers_(handlers) {}

  bool Hook(QWidget* control, const QString& event);
  int qt_metacall(QMetaObject::Call call, int id, void** argv) override;

private:
  // Says how each signal argument reaches the slot: unchanged, as a reference passed on as a
  // pointer to the same object, or as a Graphics replaced by its painter.
  enum class Adapt { Pass, RefToPointer, GraphicsToPainter };
  struct Hook_ {
    QPointer<QWidget> control;
    int slot = -1;
    QList<Adapt> adapt;  // one per argument passed after the control
    bool slotReturnsBool = false;
    bool signalReturnsBool = false;
    bool handledFromResult = false;  // the signal's last argument is bool* handled
    // The signal's parameter count; argv[signalArgs] is the signal's last argument.
    int signalArgs = 0;
  };
  static bool Fit(const QMetaMethod& signal, const QMetaMethod& slot, const QWidget* control, Hook_& out);
  void Dispatch(const Hook_& hook, void** argv);

  QObject* handlers_;
  QList<Hook_> hooks_;
};

// The slot's first parameter must be a pointer the control can be passed as: its own class or a
// base class when that type has a meta-object, otherwise QWidget* or QObject*. The slot returns
// void or bool. It takes either every signal argument after the control, or all but a trailing
// bool*, in which case its bool result becomes handled. Since type names are normalized,
// KeyDown(const QString&, bool*) gives "QString" and "bool*", which fits bool X_KeyDown(QWidget*,
// QString).
bool EventDispatcher::Fit(const QMetaMethod& signal, const QMetaMethod& slot, const QWidget* control, Hook_& out) {
  const QList<QByteArray> s = signal.parameterTypes();
  const QList<QByteArray> p = slot.parameterTypes();
  if (p.isEmpty() || !p.first().endsWith('*')) return false;
  const QMetaType first = slot.parameterMetaType(0);
  if (const QMetaObject* mo = first.metaObject()) {
    if (!control->metaObject()->inherits(mo)) return false;
  } else if (p.first() != "QWidget*" && p.first() != "QObject*") {
    return false;
  }
  const bool slotBool = slot.returnMetaType().id() == QMetaType::Bool;
  if (slot.returnMetaType().id() != QMetaType::Void && !slotBool) return false;

  qsizetype passed = s.size();
  out.handledFromResult = false;
  // p.size() - 1 leaves out the control parameter from the count.
  if (p.size() - 1 == s.size()) {
    // every argument passed
  } else if (!s.isEmpty() && s.last() == "bool*" && slotBool && p.size() - 1 == s.size() - 1) {
    passed = s.size() - 1;
    out.handledFromResult = true;
  } else {
    return false;
  }
  out.adapt.clear();
  for (qsizetype i = 0; i < passed; ++i) {
    const QByteArray& from = s.at(i);
    const QByteArray& to = p.at(i + 1);
    if (from == to) {
      out.adapt << Adapt::Pass;
    } else if (from.endsWith('&') && to.endsWith('*') && from.chopped(1) == to.chopped(1)) {
      out.adapt << Adapt::RefToPointer;
    } else if (from == "toolkit::Graphics&" && to == "QPainter*") {
      out.adapt << Adapt::GraphicsToPainter;
    } else {
      return false;
    }
  }
  out.slot = slot.methodIndex();
  out.slotReturnsBool = slotBool;
  out.signalReturnsBool = signal.returnMetaType().id() == QMetaType::Bool;
  out.signalArgs = int(s.size());
  return true;
}

// Collects every signal of the control named after the event, and every slot or invokable of the
// handlers named <objectName>_<event>, because overloads may share a name. It connects the first
// pair that Fit accepts, trying signals in method-table order.
bool EventDispatcher::Hook(QWidget* control, const QString& event) {
  const QByteArray eventName = event.toLatin1();
  const QByteArray handlerName = (control->objectName() + QLatin1Char('_') + event).toLatin1();
  const QMetaObject* cmo = control->metaObject();
  const QMetaObject* hmo = handlers_->metaObject();

  QList<QMetaMethod> signals_, slots_;
  for (int i = 0; i < cmo->methodCount(); ++i) {
    const QMetaMethod m = cmo->method(i);
    if (m.methodType() == QMetaMethod::Signal && m.name() == eventName) signals_ << m;
  }
  for (int i = 0; i < hmo->methodCount(); ++i) {
    const QMetaMethod m = hmo->method(i);
    if ((m.methodType() == QMetaMethod::Slot || m.methodType() == QMetaMethod::Method) && m.name() == handlerName)
      slots_ << m;
  }
  if (signals_.isEmpty()) {
    qWarning("toolkit: %s (%s) has no event %s", control->objectName().toUtf8().constData(), cmo->className(),
             eventName.constData());
    return false;
  }
  if (slots_.isEmpty()) {
    qWarning("toolkit: %s has no handler %s", hmo->className(), handlerName.constData());
    return false;
  }
  for (const QMetaMethod& sig : signals_) {
    for (const QMetaMethod& slot : slots_) {
      Hook_ hook;
      if (!Fit(sig, slot, control, hook)) continue;
      hook.control = control;
      // The id is the new hook's position in hooks_ plus QObject's method count; the third hook
      // gets methodCount + 2, and qt_metacall uses that position to find it.
      const int id = QObject::staticMetaObject.methodCount() + int(hooks_.size());
      hooks_.append(hook);
      if (!QMetaObject::connect(control, sig.methodIndex(), this, id, Qt::DirectConnection, nullptr)) {
        // A failed connect removes the hook again, so each id keeps matching its position.
        hooks_.removeLast();
        qWarning("toolkit: could not hook %s", handlerName.constData());
        return false;
      }
      // Each call connects one pair and appends a new hook, so hooking the same event twice calls
      // the handler twice.
      return true;
    }
  }
  qWarning("toolkit: %s::%s does not fit the event %s of %s", hmo->className(), slots_.first().methodSignature().constData(),
           signals_.first().methodSignature().constData(), cmo->className());
  return false;
}

int EventDispatcher::qt_metacall(QMetaObject::Call call, int id, void** argv) {
  // QObject handles its own method ids and returns what remains, negative when it has dealt with
  // the call; the remainder is an index into hooks_.
  id = QObject::qt_metacall(call, id, argv);
  if (id < 0 || call != QMetaObject::InvokeMetaMethod) return id;
  if (id < hooks_.size()) Dispatch(hooks_.at(id), argv);
  // Returns -1 to report the call as handled, including for ids past the last hook.
  return -1;
}

// argv[0] is the signal's return slot and argv[1..] its arguments. The slot's array is built as
// the return slot (the local result when the slot returns bool), then the control, then each
// passed argument, adapted.
void EventDispatcher::Dispatch(const Hook_& hook, void** argv) {
  QWidget* control = hook.control;
  // A control deleted since it was hooked is skipped.
  if (!control) return;
  const int n = int(hook.adapt.size());
  // Sized to n up front, so each &held[i] stays valid while args is filled.
  QVarLengthArray<void*, 8> held(n);
  QVarLengthArray<void*, 10> args;
  bool result = false;
  args.append(hook.slotReturnsBool ? &result : nullptr);
  args.append(&control);
  for (int i = 0; i < n; ++i) {
    void* a = argv[i + 1];
    switch (hook.adapt.at(i)) {
    case Adapt::Pass: args.append(a); break;
    case Adapt::RefToPointer:
      held[i] = a;
      args.append(&held[i]);
      break;
    case Adapt::GraphicsToPainter:
      held[i] = static_cast<Graphics*>(a)->Painter();
      args.append(&held[i]);
      break;
    }
  }
  QWidget* window = qobject_cast<QWidget*>(handlers_);
  bool ran = false;
  // An exception from the handler is shown over the handlers' window, and ran stays false, so no
  // result is written back.
  Guarded(window ? window->window() : nullptr, [&] {
    QMetaObject::metacall(handlers_, QMetaObject::InvokeMetaMethod, hook.slot, args.data());
    ran = true;
  });
  if (!ran || !hook.slotReturnsBool) return;
  if (hook.handledFromResult) {
    // argv[signalArgs] holds the address of the bool* argument, so one dereference yields the
    // flag. A true result only ever sets handled; it never clears it.
    bool* handled = *static_cast<bool**>(argv[hook.signalArgs]);
    if (handled && result) *handled = true;
  }
  // A signal that itself returns bool receives the handler's result when the emitter supplied a
  // return slot.
  if (hook.signalReturnsBool && argv[0]) *static_cast<bool*>(argv[0]) = result;
}

// --- the host ---------------------------------------------------------------------------------

ControlHost::~ControlHost() = default;

// Must run before any control is made, because CreateControl, ResolveParent and HookEvent all use
// origin_, handlers_ and dispatcher_.
void ControlHost::InitHost(QWidget* origin, QObject* handlers) {
  origin_ = origin;
  handlers_ = handlers;
  origin_->setProperty("_origin", true);
  dispatcher_ = new EventDispatcher(handlers);
}

// Repeats the parent choice of ApplyControlSettings, so the control is made under its final
// parent, with the last InitialParent and TabPanelIndex winning. An unknown name falls back to
// origin silently here; the warning comes when the settings are applied.
QWidget* ControlHost::ResolveParent(const PropertyList& settings) const {
  QString parentName;
  int page = 0;
  for (const auto& [name, value] : settings) {
    if (name == QLatin1String("InitialParent")) parentName = value.toString();
    else if (name == QLatin1String("TabPanelIndex")) page = value.toInt();
  }
  if (parentName.isEmpty()) return origin_;
  QWidget* parent = FindControl(parentName);
  return parent ? PageOf(parent, page) : origin_;
}

QWidget* ControlHost::CreateControl(const ControlDef& def) {
  QWidget* control = MakeControl(def.Kind, ResolveParent(def.Props));
  if (!control) {
    qWarning("toolkit: unknown control kind %s", qPrintable(def.Kind));
    return nullptr;
  }
  ApplyTo(control, def.Props);
  controls_.append(control);
  found_.clear();
  for (const QString& event : def.Events) HookEvent(control, event);
  // A control made after OpenControls has run is opened and given its tab place at once; before
  // that, OpenControls opens it later.
  if (controlsOpened_) {
    OpenControl(control);
    UpdateTabOrder();
  }
  return control;
}

void ControlHost::CreateControlsFrom(const QList<ControlDef>& defs) {
  for (const ControlDef& def : defs) CreateControl(def);
}

void ControlHost::ApplyTo(QWidget* control, const PropertyList& settings) {
  found_.clear();
  ApplyControlSettings(control, settings, origin_, [this](const QString& name) { return FindControl(name); });
}

// A cached hit is used only if the control still exists and still has that name and index.
// Otherwise controls_ is scanned in creation order and the first match is cached. With
// kNoControlSet any control of that name matches; misses are not cached.
QWidget* ControlHost::FindControl(const QString& name, int index) const {
  auto matches = [&](const QWidget* c) {
    if (!c || c->objectName() != name) return false;
    if (index == kNoControlSet) return true;
    const QVariant v = c->property("index");
    return v.isValid() && v.toInt() == index;
  };
  const QPair<QString, int> key(name, index);
  if (const auto it = found_.constFind(key); it != found_.cend() && matches(*it)) return *it;
  for (const auto& c : controls_) {
    if (!matches(c)) continue;
    found_.insert(key, c);
    return c;
  }
  return nullptr;
}

// Leaves out controls deleted since they were made, which controls_ keeps as null QPointers.
QList<QWidget*> ControlHost::Controls() const {
  QList<QWidget*> out;
  for (const auto& c : controls_)
    if (c) out << c;
  return out;
}

bool ControlHost::HookEvent(QWidget* control, const QString& event) { return dispatcher_->Hook(control, event); }

namespace {

// Only non-window child widgets that carry locks count as placed controls for tab ordering.
bool IsPlaced(const QObject* o) {
  const auto* w = qobject_cast<const QWidget*>(o);
  return w && !w->isWindow() && HasLocks(w);
}

// Works depth first. A parent's placed children are sorted by TabIndex, with a missing TabIndex
// sorting last and ties keeping child order, so TabIndex 2, none and 0 come out 0, 2, none. Each
// child that takes tab focus and whose TabStop is not false is appended, and its own placed
// children follow right after it, even when the child itself takes no tab focus.
void CollectFocusOrder(QWidget* parent, QList<QWidget*>& out) {
  QList<QWidget*> kids;
  for (QObject* o : parent->children())
    if (IsPlaced(o)) kids << static_cast<QWidget*>(o);
  const auto key = [](const QWidget* w) {
    const QVariant v = w->property("TabIndex");
    return v.isValid() ? v.toInt() : std::numeric_limits<int>::max();
  };
  std::stable_sort(kids.begin(), kids.end(), [&](const QWidget* a, const QWidget* b) { return key(a) < key(b); });
  for (QWidget* w : kids) {
    const bool holdsControls = std::any_of(w->children().begin(), w->children().end(), IsPlaced);
    if ((w->focusPolicy() & Qt::TabFocus) && w->property("TabStop") != QVariant(false)) out << w;
    if (holdsControls) CollectFocusOrder(w, out);
  }
}

} // namespace

void ControlHost::UpdateTabOrder() {
  QList<QWidget*> order;
  CollectFocusOrder(origin_, order);
  // Chains neighbouring widgets; with fewer than two there is nothing to set.
  for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

// The flag is set first, so controls created by Open handlers are opened as they are made.
void ControlHost::OpenControls() {
  controlsOpened_ = true;
  for (QWidget* c : Controls()) OpenControl(c);
}

// Controls built on ControlCore, and ListBox, keep their own once-only flag; any other widget is
// marked with the _opened property, so a second call raises nothing.
void OpenControl(QWidget* control) {
  if (auto* core = dynamic_cast<ControlCore*>(control)) {
    core->RaiseOpen();
  } else if (auto* list = qobject_cast<ListBox*>(control)) {
    list->RaiseOpen();
  } else if (!control->property("_opened").toBool()) {
    control->setProperty("_opened", true);
    detail::Raise(control, "Open");
  }
}

} // namespace toolkit
