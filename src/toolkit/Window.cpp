/*
 * Provides a main window whose controls live in one central content widget, and keeps a registry
 * holding at most one open window per class. Build registers the window and then runs its layout,
 * control creation and opening steps in that order before showing it. Open runs its steps only
 * once, whether it is reached from Build or from the first show. ApplyWindowSettings stores the
 * content size and limits, and the window's real size adds the height of the menu bar and top
 * toolbars. Resizes, Return/Enter and Escape are turned into the window's own events and button
 * presses.
 */
#include "toolkit/Window.h"

#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QKeyEvent>
#include <QScreen>

#include "toolkit/Controls.h"
#include "toolkit/Locks.h"

namespace toolkit {

namespace {

// The button of `window` that a key presses: among those shown with the
// role, the one given it last.
PushButton* ButtonWithRole(const QWidget* window, bool cancel) {
  // Ties in stamp keep the button found first, because only a strictly larger stamp replaces it.
  PushButton* best = nullptr;
  quint64 bestStamp = 0;
  for (PushButton* b : window->findChildren<PushButton*>()) {
    const bool has = cancel ? b->Cancel() : b->Default();
    if (!has || !b->isVisibleTo(window)) continue;
    const quint64 stamp = cancel ? b->CancelStamp() : b->DefaultStamp();
    if (!best || stamp > bestStamp) {
      best = b;
      bestStamp = stamp;
    }
  }
  return best;
}

// The open window of each class.
QHash<const QMetaObject*, QPointer<Window>>& OpenWindows() {
  // A QPointer entry reads null once its window is destroyed, so Registered then returns nullptr
  // rather than a dangling pointer.
  static QHash<const QMetaObject*, QPointer<Window>> windows;
  return windows;
}

} // namespace

Window* Window::Registered(const QMetaObject* windowClass) { return OpenWindows().value(windowClass).data(); }

bool Window::event(QEvent* e) {
  // The base handler runs first so that the close handler has already accepted or refused the
  // close before the registry is touched.
  const bool handled = QMainWindow::event(e);
  // Closed (the window's own close handler agreed): no longer the open one.
  if (e->type() == QEvent::Close && e->isAccepted()) {
    auto& windows = OpenWindows();
    const auto it = windows.find(metaObject());
    // The entry is erased only when it still names this window; a later window of the same class
    // may have replaced it.
    if (it != windows.end() && it.value() == this) windows.erase(it);
  }
  return handled;
}

Window::Window(QWidget* parent) : QMainWindow(parent) {
  content_ = new QWidget(this);
  content_->setObjectName(QStringLiteral("_content"));
  setCentralWidget(content_);
  InitHost(content_, this);
}

Window::~Window() = default;

int Window::MenuHeight() const {
  const QWidget* bar = menuWidget();
  int height = bar && bar->isVisibleTo(this) ? bar->sizeHint().height() : 0;
  // Only toolbars docked at the top add height. The const_cast is there because toolBarArea takes
  // a non-const pointer.
  for (const QToolBar* tb : findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly))
    if (toolBarArea(const_cast<QToolBar*>(tb)) == Qt::TopToolBarArea && !tb->isHidden())
      height += tb->sizeHint().height();
  return height;
}

void Window::DockToolbar(QToolBar* bar) {
  if (!bar) return;
  bar->setMovable(false);
  addToolBar(Qt::TopToolBarArea, bar);
  ApplySizeLimits();
  // Docking changes the menu height, so the limits are recomputed and the content keeps the size
  // it was given.
  if (contentSize_.isValid()) resize(contentSize_.width(), contentSize_.height() + MenuHeight());
}

void Window::ApplySizeLimits() {
  const int extra = MenuHeight();
  // Clamps instead of adding, so an unlimited height stays QWIDGETSIZE_MAX and cannot overflow; a
  // 300-line limit with 30 lines of menus becomes 330.
  const auto plus = [extra](int h) { return h >= QWIDGETSIZE_MAX - extra ? QWIDGETSIZE_MAX : h + extra; };
  QSize min = minSize_.isValid() ? minSize_ : QSize(0, 0);
  QSize max = maxSize_.isValid() ? maxSize_ : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  // A window that cannot be resized is pinned to its content size. Only heights get the menu's
  // extra, because menus and toolbars add nothing across.
  if (!resizeable_ && contentSize_.isValid()) min = max = contentSize_;
  setMinimumSize(min.width(), plus(min.height()));
  setMaximumSize(max.width(), plus(max.height()));
}

void Window::ApplyWindowSettings(const PropertyList& settings) {
  std::optional<bool> closeButton, minimizeButton, maximizeButton;
  // Starting from the known content size means a setting that gives only Width keeps the current
  // height.
  QSize size = contentSize_.isValid() ? contentSize_ : content_->size();
  bool sizeGiven = false;
  std::optional<int> left, top;
  for (const auto& [name, value] : settings) {
    const int i = value.toInt();
    if (name == QLatin1String("Width")) {
      size.setWidth(i);
      sizeGiven = true;
    } else if (name == QLatin1String("Height")) {
      size.setHeight(i);
      sizeGiven = true;
    } else if (name == QLatin1String("MinWidth")) {
      // Each min or max setting changes one dimension and keeps the other, defaulting to 0 for
      // minimums and QWIDGETSIZE_MAX for maximums.
      minSize_ = QSize(i, minSize_.isValid() ? minSize_.height() : 0);
    } else if (name == QLatin1String("MinHeight")) {
      minSize_ = QSize(minSize_.isValid() ? minSize_.width() : 0, i);
    } else if (name == QLatin1String("MaxWidth")) {
      maxSize_ = QSize(i, maxSize_.isValid() ? maxSize_.height() : QWIDGETSIZE_MAX);
    } else if (name == QLatin1String("MaxHeight")) {
      maxSize_ = QSize(maxSize_.isValid() ? maxSize_.width() : QWIDGETSIZE_MAX, i);
    } else if (name == QLatin1String("Resizeable")) {
      resizeable_ = value.toBool();
    } else if (name == QLatin1String("Title")) {
      setWindowTitle(value.toString());
    } else if (name == QLatin1String("Left")) {
      left = i;
    } else if (name == QLatin1String("Top")) {
      top = i;
    } else if (name == QLatin1String("Placement")) {
      placement_ = i;
      setProperty("Placement", i);
    } else if (name == QLatin1String("Frame")) {
      // 1, 2 and 8 are the modal kinds, 3 and 7 floating palettes.
      if (i == 1 || i == 2 || i == 8) setWindowFlag(Qt::Dialog);
      else if (i == 3 || i == 7) setWindowFlag(Qt::Tool);
      setProperty("Frame", i);
    } else if (name == QLatin1String("HasBackColor")) {
      content_->setAutoFillBackground(value.toBool());
    } else if (name == QLatin1String("BackColor")) {
      QPalette p = content_->palette();
      p.setColor(QPalette::Window, value.value<QColor>());
      content_->setPalette(p);
    } else if (name == QLatin1String("Visible")) {
      visible_ = value.toBool();
    } else if (name == QLatin1String("FullScreen")) {
      fullScreen_ = value.toBool();
    } else if (name == QLatin1String("MenuBarVisible")) {
      if (QWidget* bar = menuWidget()) bar->setVisible(value.toBool());
    } else if (name == QLatin1String("CloseButton")) {
      closeButton = value.toBool();
    } else if (name == QLatin1String("MinimizeButton")) {
      minimizeButton = value.toBool();
    } else if (name == QLatin1String("MaximizeButton")) {
      maximizeButton = value.toBool();
    } else {
      // Any name not handled above becomes a dynamic property of the window under that name.
      setProperty(name.toLatin1().constData(), value);
    }
  }
  // The window flags change only when some button is turned off; a button the settings leave out
  // stays shown.
  if ((closeButton && !*closeButton) || (minimizeButton && !*minimizeButton) ||
      (maximizeButton && !*maximizeButton)) {
    Qt::WindowFlags f = windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    f.setFlag(Qt::WindowCloseButtonHint, closeButton.value_or(true));
    f.setFlag(Qt::WindowMinimizeButtonHint, minimizeButton.value_or(true));
    f.setFlag(Qt::WindowMaximizeButtonHint, maximizeButton.value_or(true));
    setWindowFlags(f);
  }
  if (sizeGiven) {
    contentSize_ = size;
    SetBounds(content_, QRect(content_->pos(), size));
  }
  // The limits are applied before the resize, so the old limits cannot clamp the new size.
  ApplySizeLimits();
  if (sizeGiven) resize(size.width(), size.height() + MenuHeight());
  if (left || top) {
    // A missing coordinate keeps the current one. An explicit position also stops the first show
    // from centring the window.
    move(left.value_or(x()), top.value_or(y()));
    positioned_ = true;
  }
}

void Window::Build() {
  // Registered before its steps run, so that they may ask for it.
  OpenWindows()[metaObject()] = this;
  Layout();
  CreateControls();
  Open();
  if (visible_) {
    if (fullScreen_) showFullScreen();
    else show();
  }
}

void Window::Open() {
  // Build and the first show both call Open; the flag keeps its steps from running twice.
  if (opened_) return;
  opened_ = true;
  UpdateTabOrder();
  OpenControls();
  Guarded(this, [this] { Event_Open(); });
}

void Window::showEvent(QShowEvent* event) {
  if (!shownOnce_) {
    shownOnce_ = true;
    // A frame geometry is used so the centring on the primary screen's available area includes the
    // window frame.
    if (placement_ != 0 && !positioned_)
      if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect r = frameGeometry();
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
      }
  }
  QMainWindow::showEvent(event);
  Open();
}

void Window::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // Resizes that happen while the window is still being built raise no resize events.
  if (!opened_) return;
  if (!property("LiveResize").toBool()) {
    Guarded(this, [this] { Event_Resized(); });
    return;
  }
  Guarded(this, [this] { Event_Resizing(); });
  // The platform does not say when a drag of the frame ends: the resize has
  // ended once no further step came for a moment.
  if (!resizeEnd_) {
    resizeEnd_ = new QTimer(this);
    resizeEnd_->setSingleShot(true);
    resizeEnd_->setInterval(250);
    connect(resizeEnd_, &QTimer::timeout, this, [this] { Guarded(this, [this] { Event_Resized(); }); });
  }
  // Each new step restarts the 250 ms timer, so Event_Resized fires once, after the last step of a
  // drag.
  resizeEnd_->start();
}

void Window::FinishLiveResize() {
  // Only a pending timer fires Event_Resized early, and stopping it first keeps the event from
  // arriving twice.
  if (!resizeEnd_ || !resizeEnd_->isActive()) return;
  resizeEnd_->stop();
  Guarded(this, [this] { Event_Resized(); });
}

PushButton* Window::DefaultButton() const { return ButtonWithRole(this, false); }

PushButton* Window::CancelButton() const { return ButtonWithRole(this, true); }

void Window::keyPressEvent(QKeyEvent* event) {
  // The keypad modifier is ignored, so the keypad's Enter presses the default button just as
  // Return does.
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  const int key = event->key();
  if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape)) {
    PushButton* b = key == Qt::Key_Escape ? CancelButton() : DefaultButton();
    if (b && b->isEnabled()) {
      b->Push();
      event->accept();
      return;
    }
  }
  QMainWindow::keyPressEvent(event);
}

} // namespace toolkit
