/*
 * Supplies an empty control list for creation step four.
 */
#include "mainwindow/qelmar_WindowLayout.h"

namespace qelmar_WindowLayout {

QList<toolkit::ControlDef> Controls4() { return {}; }

} // namespace qelmar_WindowLayout
