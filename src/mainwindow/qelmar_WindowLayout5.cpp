// The main window's last creation step: the rest of the company box, the
// picture area and owner flag of the Personal page, the contacts page's
// Save/Close bar, the parked line and the toolbar.
#include "mainwindow/qelmar_WindowLayout.h"
#include "common/ccSaveClose.h"
#include "mainwindow/qelmar_Toolbar.h"
#include "mainwindow/qelmar_WindowLayoutKinds.h"

namespace qelmar_WindowLayout {

using namespace kinds;

QList<toolkit::ControlDef> Controls5() {
  const QString panel = QStringLiteral("MainPanel_PagePanel");
  const QString contacts = QStringLiteral("tpContacts");
  const QString company = QStringLiteral("gbCompInfo");
  const PropertyList right{{"TextAlign", 2}};
  const int personal = 1;
  const int work = 2;

  // The contacts page's Save/Close bar, of the program's own kind.
  ControlDef bar = SaveCloseBar({"ccSaveCloseContacts", panel, 2, 746, 554, 212, 24, "RB", 2}, {}, {"CloseIt", "SaveIt"});
  bar.Kind = ccSaveClose::Kind();

  return {
      // Company box: the last labels, then the fields (their focus order
      // puts the eleven fields before the company combo box).
      Member(Label({"lblCity", company, work, 540, 330, 100, 20, "LT"}, "kCity", right), 1),
      Member(Label({"lblAddress2", company, work, 540, 307, 100, 20, "LT"}, "kAddress2", right), 1),
      Member(Label({"lblAddress1", company, work, 540, 282, 100, 20, "LT"}, "kAddress1", right), 1),
      Label({"lblCompany", company, work, 540, 259, 100, 20, "LT"}, "kCompany", right),
      TextField({"tfCompAddr1", company, work, 652, 282, 285, 22, "LT", 26}),
      TextField({"tfCompAddr2", company, work, 652, 305, 285, 22, "LT", 27}),
      TextField({"tfCompCity", company, work, 652, 328, 285, 22, "LT", 28}),
      TextField({"tfCompState", company, work, 652, 351, 285, 22, "LT", 29}),
      TextField({"tfCompZip", company, work, 652, 374, 285, 22, "LT", 30}),
      TextField({"tfCompPhone_1", company, work, 652, 397, 127, 22, "LT", 31}),
      TextField({"tfCompPhone_2", company, work, 652, 420, 127, 22, "LT", 32}),
      TextField({"tfCompFax", company, work, 652, 443, 127, 22, "LT", 33}),
      TextField({"tfCompWebsite", company, work, 652, 466, 285, 22, "LT", 34}),
      TextField({"tfCompEmail", company, work, 652, 489, 285, 22, "LT", 35}),
      TextField({"tfCompExt", company, work, 853, 397, 84, 22, "LT", 36}),
      ComboBox({"cbx_ContactCompany", company, work, 652, 253, 285, 20, "LT", 37}, {}, {"Change"}),
      CheckBoxControl({"chkPrimaryContact", company, work, 652, 517, 285, 20, "", 38}, "Primary contact", {},
                      {"MouseEnter"}),

      // Personal page: message line, owner flag and the picture area; the
      // Work page's list name lies over the company box, on the page itself.
      Label({"lblImageMessage", contacts, personal, 785, 443, 147, 20, "LT"}, "",
            {{"TextAlign", 1}, {"TextColor", kBlack}}),
      Label({"lblListName", contacts, work, 760, 439, 152, 20, "LT"}, "", {{"TextAlign", 2}, {"TextColor", kBlack}}),
      CheckBoxControl({"chkOwner", contacts, personal, 626, 452, 16, 20, "LT", 58}, ""),
      Label({"lblOwnerList", contacts, personal, 648, 452, 284, 20, "LT"}, "kOwnerList", {{"TextColor", kBlack}}),
      RectangleControl({"Rectangle1", contacts, personal, 811, 243, 147, 174, "LT"},
                       {{"FillColor", QColor(0xE9, 0xE9, 0xE9)},
                        {"BorderWidth", 0},
                        {"TopLeftColor", kBlack},
                        {"BottomRightColor", kBlack}}),
      Canvas({"cvContactImage", "Rectangle1", personal, 811, 244, 147, 174, ""}, {}, {"Open", "DropObject"}),

      bar,

      // Window level: the parked line and the toolbar, created last.
      LineControl({"Line1", "", 0, 980, 77, 100, 50, ""}, 980, 77, 1080, 127, {{"Visible", false}}, {"Open"}),
      ToolbarControl(qelmar_Toolbar::Kind(), {"qelmar_Toolbar1", "", 0, 970, 0, 121, 45, ""}, {"Open", "Action"}),
  };
}

} // namespace qelmar_WindowLayout
