// Moves a window to the middle of the main screen's work area.
#pragma once

class QWidget;

// Places `window`'s content area at half the difference between the work area
// of screen 0 (the screen less the system's bars) and the window's size, across
// and down, counted from the screen's top left corner and truncated toward zero
// (an odd pixel goes to the right and bottom; a window larger than the work
// area gets a negative position). Only the position changes. Does nothing when
// there is no screen.
void CenterWindow(QWidget* window);
