/*
 * Supplies empty window settings and an empty control list for step zero.
 */
#include "mainwindow/qelmar_WindowLayout.h"

namespace qelmar_WindowLayout {

toolkit::PropertyList Window() { return {}; }

QList<toolkit::ControlDef> Controls0() { return {}; }

} // namespace qelmar_WindowLayout
