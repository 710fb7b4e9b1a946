// The main window's third creation step: the rest of the maintenance box, the
// Images and Documents tabs, the value field of the General tab and the
// appraisal box (all but its Save button).
#include "common/ListBoxPopup.h"
#include "mainwindow/qelmar_WindowLayout.h"
#include "mainwindow/qelmar_WindowLayoutKinds.h"

namespace qelmar_WindowLayout {

using namespace kinds;

QList<toolkit::ControlDef> Controls2() {
  const QString tabs = QStringLiteral("ItemEditor_TabPanel");
  const QString maintenance = QStringLiteral("gbMaintenance");
  const QString appraisal = QStringLiteral("gbAppraisal");
  const QStringList focus{"GotFocus", "LostFocus"};
  const QStringList pictureButton{"MouseDown", "MouseUp", "MouseEnter"};
  const PropertyList hidden{{"Visible", false}};

  return {
      // The maintenance box: message line and the buttons under its list.
      Label({"stMaintenanceMessage", maintenance, 3, 222, 423, 360, 20, "LT"}, "", {{"TextColor", kBlack}}, {"Open"}),
      Canvas({"cvAddMaintenanceItem", maintenance, 3, 222, 562, 22, 20, "LT"}, {}, pictureButton),
      Canvas({"cvDeleteMaintenanceItem", maintenance, 3, 243, 562, 22, 20, "LT"}, hidden, pictureButton),

      // Images tab: the picture form on the left, the preview on the right,
      // the thumbnail strip across the bottom.
      PushButton({"pbSaveImage", tabs, 4, 507, 447, 100, 22, "RB", 0}, "kSave", {}, {"Action", "MouseEnter"}),
      CheckBoxControl({"chkDefaultImage", tabs, 4, 274, 449, 185, 20, "LT", 1}, "kDefaultImage", {}, {"MouseEnter"}),
      Canvas({"cvDeleteImage", tabs, 4, 231, 449, 22, 20, "LT"}, {}, pictureButton),
      Canvas({"cvAddImage", tabs, 4, 210, 449, 22, 20, "LT"}, {}, pictureButton),
      TextArea({"taImageNotes", tabs, 4, 210, 299, 397, 138, "LTRB", 4}, {}, focus),
      Label({"lblImageNotes", tabs, 4, 210, 281, 191, 20, "LT"}, "kNotes"),
      TextField({"tfImageName", tabs, 4, 210, 254, 397, 22, "LTR", 6}, {}, focus),
      Label({"StaticText1", tabs, 4, 210, 235, 357, 20, "LT"}, "Image name"),
      Canvas({"cvImagePreview", tabs, 4, 625, 246, 347, 223, "TR"}, {}, {"DoubleClick", "MouseEnter"}),
      ListBox({"lbThumbs", tabs, 4, 210, 495, 762, 100, "LTR", 9},
              {{"ColumnCount", 1},
               {"ColumnWidths", ""},
               {"HasHeading", false},
               {"DefaultRowHeight", -1},
               {"GridLinesHorizontal", 1},
               {"GridLinesVertical", 2},
               {"ScrollbarHorizontal", true},
               {"ScrollBarVertical", false},
               {"AutoHideScrollbars", false},
               {"SelectionType", 0},
               {"ColumnsResizable", false},
               {"EnableDrag", true},
               {"EnableDragReorder", true},
               {"Border", true},
               {"UseFocusRing", false}},
              {"Open", "DropObject", "CellBackgroundPaint", "CellClick"}),
      Label({"lblImageFileName", tabs, 4, 625, 471, 347, 20, "TR"}, "", {{"TextAlign", 1}}),

      // Documents tab: the document list and its two buttons.
      PopupListBox(ListBoxPopup::Kind(), {"lbDocuments", tabs, 5, 216, 247, 751, 301, "LTRB", 0},
                   {{"ColumnCount", 5},
                    {"ColumnWidths", "0,125,200,200,"},
                    {"HasHeading", false},
                    {"DefaultRowHeight", -1},
                    {"GridLinesHorizontal", 0},
                    {"GridLinesVertical", 2},
                    {"ScrollbarHorizontal", true},
                    {"ScrollBarVertical", true},
                    {"AutoHideScrollbars", true},
                    {"SelectionType", 1},
                    {"ColumnsResizable", true},
                    {"Border", true},
                    {"UseFocusRing", true}},
                   {"MenuAction", "CellBackgroundPaint", "Change", "DoubleClick", "Open", "MouseExit"}),
      Canvas({"cvAddDocuments", tabs, 5, 216, 553, 22, 20, "LT"}, {}, pictureButton),
      Canvas({"cvDeleteDocument", tabs, 5, 237, 553, 22, 20, "LT"}, hidden, {"MouseUp", "MouseDown", "MouseEnter"}),

      // General tab: the value beside the price.
      TextField({"tfValue", tabs, 1, 535, 479, 95, 22, "LT", 13}, {{"UseFocusRing", false}, {"Alignment", 3}}, focus),
      Label({"stCurValue", tabs, 1, 535, 462, 95, 20, "LT"}, "Value"),

      // The appraisal box beside the insurance box; its Save button comes
      // with the next step.
      GroupBox({"gbAppraisal", tabs, 2, 579, 241, 350, 343, "T", 1}, "kAppraisal"),
      ComboBox({"cbx_AppraisalCompany", appraisal, 2, 589, 283, 283, 20, "LTR", 0}, {}, {"Change"}),
      Label({"lblAppraiser", appraisal, 2, 589, 264, 250, 20, "LT"}, "kAppraiser"),
      BevelButton({"bbAppraisalCompanyInfo", appraisal, 2, 884, 279, 36, 32, "TR"}, "vcard.png", {},
                  {"Action", "MouseEnter"}),
      Label({"lblAppraisalDate", appraisal, 2, 589, 307, 331, 20, "LT"}, "kAppraisalDate"),
      TextField({"tfAppraisalDate", appraisal, 2, 589, 326, 140, 22, "LT", 1}, {{"Alignment", 2}},
                {"KeyDown", "GotFocus", "LostFocus"}),
      Label({"lblAppraisalNotes", appraisal, 2, 589, 396, 331, 20, "LT"}, "kAppraisalNotes"),
      TextArea({"taAppraisalNotes", appraisal, 2, 589, 417, 331, 106, "LTR", 3}, {}, focus),
      Label({"lblAppraisedValue", appraisal, 2, 589, 352, 331, 20, "LT"}, "kAppraisedValue"),
      TextField({"tfAppraisedValue", appraisal, 2, 589, 371, 140, 22, "LT", 2}, {{"Alignment", 3}}, focus),
      Canvas({"cvDeleteAppraisalInfo", appraisal, 2, 589, 541, 22, 20, "LT"}, {},
             {"MouseDown", "MouseUp", "MouseEnter", "Open"}),
  };
}

} // namespace qelmar_WindowLayout
