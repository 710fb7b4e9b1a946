/*
 * Keeps each control's edge locks and each parent's last known size as dynamic Qt properties on
 * the widgets, and moves or resizes locked children by the change in their parent's size. One
 * event filter owned by the application catches resize events of every tracked parent, and
 * SetBounds catches changes made directly. A parent becomes tracked only when SetLocks is called
 * on one of its children. FollowParentSize calls itself on each child whose geometry changed, so
 * nested locked controls follow in turn.
 */
#include "toolkit/Locks.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace toolkit {

namespace {

// Set on a child. Its presence alone marks the child as locked, even with no edge bits set.
const char* const kLocksProperty = "_locks";
// Set on a parent. It holds the size its children were last aligned to, and it exists only on
// tracked parents.
const char* const kSizeProperty = "_lockSize";

// Watches the parents of locked controls for size changes.
class SizeFollower : public QObject {
public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize)
      if (auto* w = qobject_cast<QWidget*>(watched)) FollowParentSize(w);
    // Returns false so the widget still receives its own resize event.
    return false;
  }
};

SizeFollower* Follower() {
  // The QPointer turns null if the follower is destroyed with the application object, so a later
  // call creates a new one.
  static QPointer<SizeFollower> follower;
  if (!follower) follower = new SizeFollower(QCoreApplication::instance());
  return follower;
}

void Track(QWidget* parent) {
  // The parent is already tracked, so no second filter is installed; its children are brought in
  // line with any change the stored size has missed.
  if (parent->property(kSizeProperty).isValid()) {
    FollowParentSize(parent);
    return;
  }
  // The current size is the baseline, and later changes are measured from it.
  parent->setProperty(kSizeProperty, parent->size());
  parent->installEventFilter(Follower());
}

} // namespace

void SetLocks(QWidget* w, int edges) {
  if (QWidget* parent = w->parentWidget()) Track(parent);
  w->setProperty(kLocksProperty, edges & kLockAll);
}

int Locks(const QWidget* w) { return w->property(kLocksProperty).toInt(); }

bool HasLocks(const QWidget* w) { return w->property(kLocksProperty).isValid(); }

void SetBounds(QWidget* w, const QRect& r) {
  // Children placed before this call are in terms of the old size.
  if (w->property(kSizeProperty).isValid()) FollowParentSize(w);
  w->setGeometry(r);
  FollowParentSize(w);
}

void FollowParentSize(QWidget* parent) {
  const QVariant known = parent->property(kSizeProperty);
  if (!known.isValid()) return;
  const QSize now = parent->size();
  const QSize last = known.toSize();
  if (now == last) return;
  parent->setProperty(kSizeProperty, now);
  const int dx = now.width() - last.width();
  const int dy = now.height() - last.height();
  for (QObject* o : parent->children()) {
    auto* child = qobject_cast<QWidget*>(o);
    if (!child || child->isWindow() || !HasLocks(child)) continue;
    const int locks = Locks(child);
    QRect g = child->geometry();
    // Example: a parent widened from 200 to 260 gives dx 60, so a 100-wide child locked left and
    // right becomes 160 wide, while one locked only right moves 60. qMax keeps a shrinking width
    // at 0 or more.
    if ((locks & kLockLeft) && (locks & kLockRight)) g.setWidth(qMax(0, g.width() + dx));
    else if (locks & kLockRight) g.translate(dx, 0);
    if ((locks & kLockTop) && (locks & kLockBottom)) g.setHeight(qMax(0, g.height() + dy));
    else if (locks & kLockBottom) g.translate(0, dy);
    if (g != child->geometry()) {
      child->setGeometry(g);
      FollowParentSize(child);
    }
  }
}

} // namespace toolkit
