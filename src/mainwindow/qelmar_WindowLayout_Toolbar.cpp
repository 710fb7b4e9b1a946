// The main window's toolbar and the parked line beside it (hidden), both at
// window level and created last.
#include "mainwindow/qelmar_Toolbar.h"
#include "mainwindow/qelmar_WindowLayout.h"
#include "mainwindow/qelmar_WindowLayoutKinds.h"

namespace qelmar_WindowLayout {

using namespace kinds;

QList<ControlDef> ToolbarStep5() {
  return {
      LineControl({"Line1", "", 0, 980, 77, 100, 50, ""}, 980, 77, 1080, 127, {{"Visible", false}}, {"Open"}),
      ToolbarControl(qelmar_Toolbar::Kind(), {"qelmar_Toolbar1", "", 0, 970, 0, 121, 45, ""}, {"Open", "Action"}),
  };
}

} // namespace qelmar_WindowLayout
