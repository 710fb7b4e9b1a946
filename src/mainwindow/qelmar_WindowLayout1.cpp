/*
 * Supplies an empty control list for creation step one.
 */
#include "mainwindow/qelmar_WindowLayout.h"

namespace qelmar_WindowLayout {

QList<toolkit::ControlDef> Controls1() { return {}; }

} // namespace qelmar_WindowLayout
