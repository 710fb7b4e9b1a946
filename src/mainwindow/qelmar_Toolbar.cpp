/*
 * A toolbar that cannot be moved or floated, re-emits each triggered action through Action, and
 * registers itself with the control factory the first time Kind is called.
 */
#include "mainwindow/qelmar_Toolbar.h"

#include "toolkit/ControlHost.h"

qelmar_Toolbar::qelmar_Toolbar(QWidget* parent) : ControlBase<QToolBar>(parent) {
  setMovable(false);
  setFloatable(false);
  connect(this, &QToolBar::actionTriggered, this, &qelmar_Toolbar::Action);
}

QString qelmar_Toolbar::Kind() {
  static const QString kind = [] {
    const QString name = QStringLiteral("qelmar_Toolbar");
    toolkit::RegisterControlKind(name, [](QWidget* parent) -> QWidget* { return new qelmar_Toolbar(parent); });
    return name;
  }();
  return kind;
}
