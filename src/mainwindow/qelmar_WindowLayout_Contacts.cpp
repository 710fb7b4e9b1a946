// The contacts page: the contact list, and under it the tab panel with the
// Personal page (names, address, phones, notes, group, owner flag, picture)
// and the Work page (work fields, notes, the company box), and the page's
// Save/Close bar.
#include "common/ccSaveClose.h"
#include "mainwindow/qelmar_WindowLayout.h"
#include "mainwindow/qelmar_WindowLayoutKinds.h"

namespace qelmar_WindowLayout {

using namespace kinds;
using namespace shared;

namespace {

const QString panel = QStringLiteral("MainPanel_PagePanel");
const QString contacts = QStringLiteral("tpContacts");
const QString company = QStringLiteral("gbCompInfo");
const PropertyList right{{"TextAlign", 2}};
const int personal = 1;
const int work = 2;

} // namespace

// The list, the tab panel, and the first fields of both pages.
QList<ControlDef> ContactsStep3() {
  return {
      ContentList({"lbContacts", panel, 2, 197, 0, 789, 198, "LTRB", 0},
                  {{"ColumnCount", 7},
                   {"ColumnWidths", "0,"},
                   {"InitialValue", "ID\tName\tHome Phone\tWork Phone\tMobile phone\tPersonal Email\tGroup"},
                   {"UseFocusRing", true}},
                  {"CellBackgroundPaint", "Change", "MouseExit"}),
      TabPanel({"tpContacts", panel, 2, 204, 205, 774, 348, "LB", 1}, {"Personal", "Work"}, {}, {"Change"}),

      // Personal page: the picture buttons and the names.
      Canvas({"cvDeleteContactImage", contacts, personal, 832, 420, 22, 20, ""}, {{"Visible", false}},
             {"MouseDown", "MouseUp", "Open", "MouseEnter"}),
      Canvas({"cvAddContactImage", contacts, personal, 811, 420, 22, 20, ""}, {{"Visible", false}},
             {"MouseDown", "MouseUp", "Open", "DropObject", "MouseEnter"}),
      Label({"lblLastName", contacts, personal, 352, 239, 125, 20, ""}, "kLast"),
      TextField({"tfLastName", contacts, personal, 352, 255, 125, 22, "", 1}, {}, focus),
      Label({"lblFirstName", contacts, personal, 214, 239, 125, 20, ""}, "kFirst"),
      TextField({"tfFirstName", contacts, personal, 214, 255, 125, 22, "", 0}, {}, {"GotFocus", "LostFocus", "TextChange"}),

      // Work page: the column of work fields down to the department.
      TextField({"tfWorkEmail", contacts, work, 220, 404, 263, 22, "", 6}, {}, focus),
      Member(Label({"lblEmail", contacts, work, 220, 388, 263, 20, ""}, "kEmail"), 0),
      TextField({"tfWorkCell", contacts, work, 358, 367, 125, 22, "", 5}, {}, focus),
      Member(Label({"lblCell", contacts, work, 358, 351, 125, 20, ""}, "kCell"), 0),
      TextField({"tfWorkFax", contacts, work, 220, 367, 125, 22, "", 4}, {}, focus),
      Member(Label({"lblFax", contacts, work, 220, 351, 125, 20, ""}, "kFax"), 0),
      Member(Label({"lblExtension", contacts, work, 358, 313, 125, 20, ""}, "kExtension"), 0),
      Member(Label({"lblPhone", contacts, work, 220, 313, 125, 20, ""}, "kPhone"), 0),
      TextField({"tfWorkPhone", contacts, work, 220, 329, 125, 22, "", 2}, {}, focus),
      TextField({"tfWorkExtension", contacts, work, 358, 329, 125, 22, "", 3}, {}, focus),
      Label({"lblTitle", contacts, work, 220, 237, 263, 20, ""}, "kTitle"),
      TextField({"tfWorkTitle", contacts, work, 220, 253, 263, 22, "", 0}, {}, focus),
      Label({"lblDepartment", contacts, work, 220, 275, 263, 20, ""}, "kDepartment"),
      TextField({"tfWorkDepartment", contacts, work, 220, 291, 263, 22, "", 1}, {}, focus),

      // Personal page: fax, e-mail and mobile phone.
      TextField({"tfPersonalFax", contacts, personal, 351, 369, 126, 22, "LT", 8}, {}, focus),
      Member(Label({"lblFax", contacts, personal, 351, 353, 126, 20, "LT"}, "kFax"), 1),
      TextField({"tfPersonalEmail", contacts, personal, 214, 406, 263, 22, "LT", 10}, {}, focus),
      Member(Label({"lblEmail", contacts, personal, 214, 390, 241, 20, "LT"}, "kEmail"), 1),
      TextField({"tfPersonalCell", contacts, personal, 489, 369, 125, 22, "LT", 9}, {}, focus),
  };
}

// The rest of the Personal page's fields, the work notes, and the company box
// with its first labels.
QList<ControlDef> ContactsStep4() {
  return {
      // Personal page: phones, address, birth date, notes and group.
      Member(Label({"lblCell", contacts, personal, 489, 353, 125, 20, "LT"}, "kCell"), 1),
      TextField({"tfPersonalPhone", contacts, personal, 214, 369, 125, 22, "LT", 7}, {}, focus),
      Member(Label({"lblPhone", contacts, personal, 214, 353, 125, 20, "LT"}, "kPhone"), 1),
      Member(Label({"lblAddress1", contacts, personal, 214, 277, 263, 20, "LT"}, "kAddress1"), 0),
      TextField({"tfPersonalAddress1", contacts, personal, 214, 293, 263, 22, "LT", 2}, {}, focus),
      Member(Label({"lblAddress2", contacts, personal, 214, 315, 263, 20, "LT"}, "kAddress2"), 0),
      TextField({"tfPersonalAddress2", contacts, personal, 214, 331, 263, 22, "LT", 3}, {}, focus),
      Member(Label({"lblCity", contacts, personal, 489, 277, 140, 20, "LT"}, "kCity"), 0),
      TextField({"tfPersonalCity", contacts, personal, 489, 293, 125, 22, "LT", 4}, {}, focus),
      Member(Label({"lblState", contacts, personal, 489, 315, 140, 20, "LT"}, "kStateProvince"), 0),
      TextField({"tfPersonalStateProvince", contacts, personal, 489, 331, 125, 22, "LT", 5}, {}, focus),
      Member(Label({"lblPostalCode", contacts, personal, 626, 315, 92, 20, "LT"}, "kPostalCode"), 0),
      TextField({"tfPersonalPostalCode", contacts, personal, 626, 331, 92, 22, "LT", 6}, {}, focus),
      TextField({"tfBirthDate", contacts, personal, 489, 406, 125, 22, "LT", 11}, {},
                {"GotFocus", "LostFocus", "KeyDown"}),
      Label({"lblBirthDate", contacts, personal, 489, 390, 125, 20, "LT"}, "kBirthDate"),
      TextArea({"taPersonalNotes", contacts, personal, 214, 451, 400, 92, "LT", 12}, {}, focus),
      Member(Label({"lblNotes", contacts, personal, 214, 433, 241, 20, "LT"}, "kNotes"), 0),
      Label({"lblContactGroup", contacts, personal, 626, 239, 147, 20, "LT"}, "kGroup"),
      ComboBox({"cbx_ContactGroup", contacts, personal, 626, 255, 147, 20, "LT", 13}),

      // Work page: the notes and the company box.
      TextArea({"taWorkNotes", contacts, work, 220, 447, 263, 100, "LT", 7}, {}, focus),
      Member(Label({"lblNotes", contacts, work, 220, 430, 241, 20, "LT"}, "kNotes"), 1),
      GroupBox({"gbCompInfo", contacts, work, 519, 237, 438, 310, "LT", 45}, "kCompanyInformation"),
      Label({"lblcEmail", company, work, 540, 492, 100, 20, ""}, "kEmail", right),
      Label({"lblcWebsite", company, work, 540, 469, 100, 20, ""}, "kWebsite", right),
      Label({"lblcFax", company, work, 540, 446, 100, 20, ""}, "kFax", right),
      Label({"lblcPhone_2", company, work, 540, 422, 100, 20, ""}, "kPhone_2", right),
      Member(Label({"lblExtension", company, work, 772, 398, 75, 20, ""}, "kExtension", right), 1),
      Label({"lblcPhone_1", company, work, 540, 398, 100, 20, ""}, "kPhone_1", right),
      Member(Label({"lblPostalCode", company, work, 540, 375, 100, 20, "LT"}, "kPostalCode", right), 1),
      Member(Label({"lblState", company, work, 540, 352, 100, 20, "LT"}, "kStateProvince", right), 1),
  };
}

// The rest of the company box, the Personal page's picture area and owner
// flag, and the page's Save/Close bar.
QList<ControlDef> ContactsStep5() {
  // The Save/Close bar, of the program's own kind.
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
  };
}

} // namespace qelmar_WindowLayout
