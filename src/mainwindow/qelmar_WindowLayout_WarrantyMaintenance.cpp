// The item editor's warranty and maintenance tab: the warranty box above, the
// maintenance box with its total below.
#include "mainwindow/qelmar_WindowLayout.h"
#include "mainwindow/qelmar_WindowLayoutKinds.h"

namespace qelmar_WindowLayout {

using namespace kinds;
using namespace shared;

namespace {

// Both names equal the GroupBox rows' names below, and each row inside a box passes its box's name
// as parent.
const QString warranties = QStringLiteral("gbWarranties");
// The step 2 rows also name this box, so they rely on the gbMaintenance row from step 1, which
// Controls1 creates before Controls2 runs.
const QString maintenance = QStringLiteral("gbMaintenance");
// Both record lists: heading row, dotted column lines, resizable columns.
const PropertyList recordList{{"HasHeading", true},
                              {"GridLinesHorizontal", 0},
                              {"GridLinesVertical", 2},
                              {"ScrollbarHorizontal", true},
                              {"ScrollBarVertical", true},
                              {"AutoHideScrollbars", true},
                              {"DefaultRowHeight", -1},
                              {"ColumnsResizable", true},
                              {"Border", true},
                              {"UseFocusRing", true}};

} // namespace

// The warranty box, and the maintenance box's list and total.
QList<ControlDef> WarrantyMaintenanceStep1() {
  // Each list passes recordList through With together with its own column count, widths and
  // tab-separated headings. Warranties get six columns, the first 0 wide under "id" and the second
  // width left empty. Maintenance gets five, with its third width empty. Each add canvas starts
  // right under its list's bottom: 259+108 = 367 gives 368, and 449+112 = 561 gives 562.
  return {
      GroupBox({"gbWarranties", tabs, 3, 213, 235, 756, 157, "LTR", 0}, "kWarranty"),
      ListBox({"lbWarranties", warranties, 3, 223, 259, 737, 108, "LTR", 0},
              With(recordList, {{"ColumnCount", 6},
                                {"ColumnWidths", "0,,150,125,100,100"},
                                {"InitialValue", "id\tCompany\tPolicy\tType\tTerm\tExp. Date"}}),
              {"Open", "CellBackgroundPaint", "Change", "DoubleClick", "MouseExit"}),
      Canvas({"cvAddWarrantyItem", warranties, 3, 223, 368, 22, 20, "LT"}, {}, pictureButton),
      Canvas({"cvDeleteWarrantyItem", warranties, 3, 244, 368, 22, 20, "LT"}, {{"Visible", false}}, pictureButton),

      GroupBox({"gbMaintenance", tabs, 3, 213, 404, 756, 183, "LTR", 1}, "kMaintenance"),
      ListBox({"lbMaintenance", maintenance, 3, 222, 449, 738, 112, "LTR", 0},
              With(recordList, {{"ColumnCount", 5},
                                {"ColumnWidths", "0,100,,200,100"},
                                {"InitialValue", "ID\tDate\tDescription\tType\tCost\t"}}),
              {"Open", "CellBackgroundPaint", "DoubleClick", "Change", "MouseExit"}),
      Label({"lblTotalMaintenanceCosts", maintenance, 3, 634, 423, 226, 20, "TR"}, "kTotalMaintenanceCosts",
            {{"TextAlign", 2}}),
      Label({"stTotlblMaintenanceCosts", maintenance, 3, 867, 423, 88, 20, "TR"}, "", {{"TextAlign", 2}}),
  };
}

// The maintenance box's message line and the buttons under its list.
QList<ControlDef> WarrantyMaintenanceStep2() {
  // Only cvDeleteMaintenanceItem uses this. It starts hidden like cvDeleteWarrantyItem, while the
  // add canvas 21 pixels to its left is shown.
  const PropertyList hidden{{"Visible", false}};

  // stMaintenanceMessage shares the top of 423 with step 1's total labels and ends at 222+360 =
  // 582, left of the total's caption at 634.
  return {
      Label({"stMaintenanceMessage", maintenance, 3, 222, 423, 360, 20, "LT"}, "", {{"TextColor", kBlack}}, {"Open"}),
      Canvas({"cvAddMaintenanceItem", maintenance, 3, 222, 562, 22, 20, "LT"}, {}, pictureButton),
      Canvas({"cvDeleteMaintenanceItem", maintenance, 3, 243, 562, 22, 20, "LT"}, hidden, pictureButton),
  };
}

} // namespace qelmar_WindowLayout
