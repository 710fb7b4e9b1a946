// Edge locks: a control keeps its distance to the locked edges of its parent
// when the parent changes size. Locked left and right, it grows and shrinks
// with the parent; locked right only, it moves with the right edge; locked to
// neither, it keeps its left position. Top and bottom work the same way.
//
// The parent's size is followed from its last known size, so changes made
// while a parent is hidden (when Qt holds its resize events back) still move
// its controls by the right amount; SetBounds makes them follow at once.
#pragma once

#include <QRect>

class QWidget;

namespace toolkit {

enum LockEdge { kLockLeft = 1, kLockTop = 2, kLockRight = 4, kLockBottom = 8, kLockAll = 15 };

// Records the edges `w` is locked to (a combination of LockEdge) and starts
// following its parent's size.
void SetLocks(QWidget* w, int edges);
int Locks(const QWidget* w);
bool HasLocks(const QWidget* w);

// Sets `w`'s geometry (in its parent's coordinates); its own locked children
// follow at once, also while it is hidden.
void SetBounds(QWidget* w, const QRect& r);

// Brings the locked children of `parent` (and theirs, in turn) in line with
// its current size.
void FollowParentSize(QWidget* parent);

} // namespace toolkit
