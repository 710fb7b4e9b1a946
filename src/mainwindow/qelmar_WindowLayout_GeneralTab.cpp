// The main window's own settings, and its first creation step: the frame
// (navigation list, splitter, content pages, item editor tabs) and the first
// fields of the item editor's General tab.
#include "mainwindow/qelmar_WindowLayout.h"
#include "mainwindow/qelmar_WindowLayoutKinds.h"

namespace qelmar_WindowLayout {

using namespace kinds;

toolkit::PropertyList Window() {
  return {{"Placement", 1},
          {"Width", 990},
          {"Height", 600},
          {"MinWidth", 990},
          {"MinHeight", 600},
          {"MaxWidth", 990},
          {"MaxHeight", 600},
          {"Frame", 0},
          {"Composite", true},
          {"HasBackColor", false},
          {"BackColor", kWhite},
          {"Title", ""},
          {"Visible", true},
          {"FullScreen", false},
          {"MenuBarVisible", true},
          {"CloseButton", true},
          {"Resizeable", true},
          {"LiveResize", false},
          {"MaximizeButton", true},
          {"MinimizeButton", true},
          {"FullScreenButton", false},
          {"MacProcID", 0}};
}

QList<toolkit::ControlDef> Controls0() {
  const QString tabs = QStringLiteral("ItemEditor_TabPanel");
  const QStringList focus{"GotFocus", "LostFocus"};
  const QStringList change{"Change"};
  const PropertyList noRing{{"UseFocusRing", false}};
  const PropertyList noRingCentred{{"UseFocusRing", false}, {"Alignment", 2}};
  const PropertyList noRingRight{{"UseFocusRing", false}, {"Alignment", 3}};

  return {
      // The frame.
      ListBox({"MainMenu_Listbox", "", 0, 0, 2, 200, 596, "LTB", 0},
              {{"Hierarchical", true},
               {"ColumnCount", 1},
               {"DefaultRowHeight", 20},
               {"ScrollbarHorizontal", false},
               {"ScrollBarVertical", true},
               {"AutoHideScrollbars", true},
               {"Border", false},
               {"UseFocusRing", false}},
              {"DoubleClick", "ExpandRow", "CellBackgroundPaint", "CellTextPaint", "Open", "Change", "CollapseRow"}),
      Canvas({"VerticalSplitter_Canvas", "", 0, 980, 84, 2, 459, "TB"}, {},
             {"MouseDrag", "MouseEnter", "MouseExit", "Open", "Paint", "MouseDown"}),
      PagePanel({"MainPanel_PagePanel", "", 0, 197, 0, 789, 598, "LTRB", 2}, 2, {}, {"Open"}),
      TabPanel({"ItemEditor_TabPanel", "MainPanel_PagePanel", 1, 202, 205, 780, 393, "LRB", 0},
               {"kGeneralInfo", "kApprasalInsurance", "kMaintenanceWarranty", "kImages", "kDocuments"}, {},
               {"Open", "Change"}),

      // General tab: left column.
      Label({"stItemName", tabs, 1, 212, 238, 200, 20, "LT"}, " Item Name *"),
      TextField({"tfItemName", tabs, 1, 212, 255, 200, 22, "LT", 0}, noRing, {"GotFocus", "LostFocus", "TextChange"}),
      Label({"stBrand", tabs, 1, 212, 282, 200, 20, "LT"}, "Brand or Manufacturer"),
      ComboBox({"cbx_ItemManufacturer", tabs, 1, 212, 299, 200, 20, "LT", 1}, {}, change),
      Label({"stModel", tabs, 1, 212, 328, 200, 20, "LT"}, "Model"),
      TextField({"tfModel", tabs, 1, 212, 345, 200, 22, "LT", 2}, noRing, focus),
      Label({"stSerialNumber", tabs, 1, 212, 372, 200, 20, "LT"}, "Serial Number"),
      TextField({"tfSerialNo", tabs, 1, 212, 389, 200, 22, "LT", 3}, noRing, focus),
      Label({"stMerchant", tabs, 1, 212, 416, 200, 20, "LT"}, "Merchant"),
      ComboBox({"cbx_ItemMerchant", tabs, 1, 212, 433, 200, 20, "LT", 4}, {}, change),
      Label({"stMfgDate", tabs, 1, 212, 462, 110, 20, "LT"}, "Manuf. Date"),
      TextField({"tfManufacturedDate", tabs, 1, 212, 479, 100, 22, "LT", 5}, noRingCentred,
                {"GotFocus", "LostFocus", "KeyDown"}),

      // General tab: right column.
      Label({"stCategory", tabs, 1, 430, 238, 200, 20, "LT"}, "Category *"),
      ComboBox({"cbx_ItemCategory", tabs, 1, 430, 255, 200, 20, "LT", 7}, {}, change),
      Label({"stLocation", tabs, 1, 430, 282, 200, 20, "LT"}, "Location *"),
      ComboBox({"cbx_ItemLocation", tabs, 1, 430, 299, 200, 20, "LT", 8}, {}, change),
      Label({"stCondition", tabs, 1, 430, 328, 200, 20, "LT"}, "Condition"),
      ComboBox({"cbx_ItemCondition", tabs, 1, 430, 345, 200, 20, "LT", 9}, {}, change),
      Label({"stStatus", tabs, 1, 430, 372, 200, 20, "LT"}, "Status"),
      ComboBox({"cbx_ItemStatus", tabs, 1, 430, 389, 200, 20, "LT", 10}, {}, change),
      Label({"stOwner", tabs, 1, 430, 416, 200, 20, "LT"}, "Owner"),
      ComboBox({"cbx_ItemOwner", tabs, 1, 430, 433, 200, 20, "LT", 11}, {{"AutoComplete", false}}, change),
      Label({"stPrice", tabs, 1, 430, 462, 95, 20, "LT"}, "Price"),
      TextField({"tfPrice", tabs, 1, 430, 479, 95, 22, "LT", 12}, noRingRight, focus),

      // General tab: comments.
      Label({"stComments", tabs, 1, 651, 416, 200, 20, "LT"}, "Comments"),
      TextArea({"taItemComments", tabs, 1, 651, 433, 319, 113, "LTRB", 14}, {{"Styled", false}, {"UseFocusRing", false}},
               focus),
  };
}

} // namespace qelmar_WindowLayout
