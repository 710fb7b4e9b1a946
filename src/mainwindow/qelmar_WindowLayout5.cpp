#include "mainwindow/qelmar_WindowLayout.h"

namespace qelmar_WindowLayout {

QList<toolkit::ControlDef> Controls5() { return {}; }

} // namespace qelmar_WindowLayout
