/*
 * Builds a container's controls once, opens them only after that build, and paints its background
 * only while HasBackColor is set.
 */
#include "toolkit/ContainerControl.h"

namespace toolkit {

ContainerControl::ContainerControl(QWidget* parent) : ControlBase<QWidget>(parent) {
  setFocusPolicy(Qt::NoFocus);
  InitHost(this, this);
}

void ContainerControl::Build() {
  Layout();
  CreateControls();
  UpdateTabOrder();
  // Set last, so an open that arrives during Build is skipped rather than reaching controls not
  // yet made.
  built_ = true;
}

void ContainerControl::ApplyOwnSettings(const PropertyList& settings) {
  ApplyControlSettings(this, settings, parentWidget());
}

void ContainerControl::SetHasBackColor(bool b) {
  hasBack_ = b;
  UpdateBackground();
}

void ContainerControl::SetBackColor(const QColor& c) {
  back_ = c;
  UpdateBackground();
}

void ContainerControl::UpdateBackground() {
  if (hasBack_) {
    QPalette p = palette();
    p.setColor(QPalette::Window, back_);
    setPalette(p);
  }
  // Turning HasBackColor off leaves the palette as it was but stops filling it.
  setAutoFillBackground(hasBack_);
}

void ContainerControl::DoOpen() {
  // Shown before its controls exist: it opens once it is built.
  if (!built_) {
    opened_ = false;
    return;
  }
  OpenControls();
  Guarded(window(), [this] { Event_Open(); });
  detail::Raise(static_cast<QObject*>(this), "Open");
}

} // namespace toolkit
