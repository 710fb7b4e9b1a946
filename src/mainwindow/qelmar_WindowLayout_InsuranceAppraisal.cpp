// The main window's second creation step: the rest of the General tab, the
// insurance box, and the warranty and maintenance boxes.
#include "mainwindow/qelmar_WindowLayout.h"
#include "mainwindow/qelmar_WindowLayoutKinds.h"

namespace qelmar_WindowLayout {

using namespace kinds;

QList<toolkit::ControlDef> Controls1() {
  const QString tabs = QStringLiteral("ItemEditor_TabPanel");
  const QString insurance = QStringLiteral("gbInsurance");
  const QString warranties = QStringLiteral("gbWarranties");
  const QString maintenance = QStringLiteral("gbMaintenance");
  const QStringList focus{"GotFocus", "LostFocus"};
  const QStringList dateField{"KeyDown", "GotFocus", "LostFocus"};
  const QStringList pictureButton{"MouseDown", "MouseUp", "MouseEnter"};
  const PropertyList noRingRight{{"UseFocusRing", false}, {"Alignment", 3}};
  const PropertyList centred{{"Alignment", 2}};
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

  return {
      // The rest of the General tab.
      Label({"stQuantity", tabs, 1, 430, 505, 110, 20, "LT"}, "Quantity *"),
      TextField({"tfQuantity", tabs, 1, 430, 523, 95, 22, "LT", 14}, noRingRight, focus),
      TextField({"tfPurchaseDate", tabs, 1, 212, 523, 100, 22, "LT", 6}, {{"UseFocusRing", false}, {"Alignment", 2}},
                {"GotFocus", "LostFocus", "KeyDown"}),
      Label({"stPurchaseDate", tabs, 1, 212, 505, 110, 20, "LT"}, "Purchase Date"),
      Canvas({"cvDefaultImage", tabs, 1, 651, 242, 279, 171, "LT"}, {{"EraseBackground", false}},
             {"DoubleClick", "Paint", "MouseEnter"}),
      SaveCloseBar({"ccSaveClose1", tabs, 1, 758, 558, 212, 24, "RB", 16}, {}, {"CloseIt", "SaveIt"}),

      // The insurance box.
      GroupBox({"gbInsurance", tabs, 2, 217, 243, 350, 343, "LT", 0}, "kInsurance"),
      ComboBox({"cbx_InsuranceCompany", insurance, 2, 227, 285, 281, 20, "LTR", 0}, {}, {"Change"}),
      Label({"lblInsurer", insurance, 2, 227, 266, 250, 20, "LT"}, "kInsurer"),
      Label({"lblPolicyNumber", insurance, 2, 227, 310, 140, 20, "LT"}, "kPolicyNumber"),
      TextField({"tfInsPolicyNumber", insurance, 2, 227, 329, 140, 22, "LT", 1}, {}, focus),
      Label({"lblInsuranceExpDate", insurance, 2, 416, 354, 140, 20, "LT"}, "kExpireDate"),
      TextField({"tfInsExpirationDate", insurance, 2, 416, 373, 140, 22, "LT", 4}, centred, dateField),
      Label({"lblInsuranceEffectDate", insurance, 2, 416, 309, 140, 20, "LT"}, "kEffectiveDate"),
      TextField({"tfInsEffectiveDate", insurance, 2, 416, 328, 140, 22, "LT", 3}, centred, dateField),
      Label({"lblPolicyNotes", insurance, 2, 227, 399, 100, 20, "LT"}, "kPolicyNotes"),
      TextArea({"taInsPolicyNotes", insurance, 2, 227, 419, 329, 106, "LTR", 5}, {}, focus),
      Canvas({"cvDeleteInsuranceInfo", insurance, 2, 227, 543, 22, 20, "LT"}, {},
             {"MouseDown", "MouseUp", "MouseEnter", "Open"}),
      PushButton({"pbSaveInsurance", insurance, 2, 456, 537, 100, 22, "TR", 13}, "kSave", {},
                 {"Action", "MouseEnter"}),
      BevelButton({"bbInsuranceCompanyInfo", insurance, 2, 520, 281, 36, 32, "TR"}, "vcard.png", {},
                  {"Action", "MouseEnter"}),
      Label({"lblCoverage", insurance, 2, 227, 354, 140, 20, "LT"}, "kCoverage"),
      TextField({"tfInsCoverage", insurance, 2, 227, 373, 140, 22, "LT", 2}, {{"Alignment", 3}}, focus),

      // The warranty box.
      GroupBox({"gbWarranties", tabs, 3, 213, 235, 756, 157, "LTR", 0}, "kWarranty"),
      ListBox({"lbWarranties", warranties, 3, 223, 259, 737, 108, "LTR", 0},
              With(recordList, {{"ColumnCount", 6},
                                {"ColumnWidths", "0,,150,125,100,100"},
                                {"InitialValue", "id\tCompany\tPolicy\tType\tTerm\tExp. Date"}}),
              {"Open", "CellBackgroundPaint", "Change", "DoubleClick", "MouseExit"}),
      Canvas({"cvAddWarrantyItem", warranties, 3, 223, 368, 22, 20, "LT"}, {}, pictureButton),
      Canvas({"cvDeleteWarrantyItem", warranties, 3, 244, 368, 22, 20, "LT"}, {{"Visible", false}}, pictureButton),

      // The maintenance box: its list and the total; the rest comes in the next step.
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

} // namespace qelmar_WindowLayout
