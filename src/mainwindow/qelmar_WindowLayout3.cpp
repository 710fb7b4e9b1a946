#include "mainwindow/qelmar_WindowLayout.h"

namespace qelmar_WindowLayout {

QList<toolkit::ControlDef> Controls3() { return {}; }

} // namespace qelmar_WindowLayout
