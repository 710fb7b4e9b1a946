/*
 * Supplies an empty control list for creation step two.
 */
#include "mainwindow/qelmar_WindowLayout.h"

namespace qelmar_WindowLayout {

QList<toolkit::ControlDef> Controls2() { return {}; }

} // namespace qelmar_WindowLayout
