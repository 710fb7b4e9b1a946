// The item editor's General tab: the item's fields in two columns, the
// comments, the default picture, the Save/Close bar and the feedback line.
#include "mainwindow/qelmar_WindowLayout.h"
#include "mainwindow/qelmar_WindowLayoutKinds.h"

namespace qelmar_WindowLayout {

using namespace kinds;
using namespace shared;

namespace {

// Event list for combo boxes that only report Change.
const QStringList change{"Change"};
// Overrides TextField's default UseFocusRing true.
const PropertyList noRing{{"UseFocusRing", false}};
// Used by tfManufacturedDate. tfPurchaseDate spells out the same two values inline.
const PropertyList noRingCentred{{"UseFocusRing", false}, {"Alignment", 2}};
// Used by tfPrice and tfQuantity. tfValue spells out the same two values inline.
const PropertyList noRingRight{{"UseFocusRing", false}, {"Alignment", 3}};

} // namespace

// Every control here is on page 1 of the panel named by `tabs`. Each label sits 17 pixels above
// its field (for example 238 to 255), and rows step about 44 pixels. The left column starts at x
// 212 with tab indexes 0 to 5, and the right column starts at x 430 with 7 to 12. Index 6
// (purchase date) comes in GeneralTabStep1 and 13 (value) in GeneralTabStep2.
QList<ControlDef> GeneralTabStep0() {
  // Each second argument is merged by With into the kind's defaults, so these rows list only what
  // differs.
  return {
      // Left column.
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

      // Right column.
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

      // Comments.
      Label({"stComments", tabs, 1, 651, 416, 200, 20, "LT"}, "Comments"),
      TextArea({"taItemComments", tabs, 1, 651, 433, 319, 113, "LTRB", 14}, {{"Styled", false}, {"UseFocusRing", false}},
               focus),
  };
}

// The quantity and purchase date under the columns, the default picture and
// the Save/Close bar.
QList<ControlDef> GeneralTabStep1() {
  // Quantity and purchase date continue the two columns one row lower (505/523). The Save/Close
  // bar is locked right and bottom, so it follows the window's lower-right corner. Here it keeps
  // the kind name "ccSaveClose" that SaveCloseBar gives it.
  return {
      Label({"stQuantity", tabs, 1, 430, 505, 110, 20, "LT"}, "Quantity *"),
      TextField({"tfQuantity", tabs, 1, 430, 523, 95, 22, "LT", 14}, noRingRight, focus),
      TextField({"tfPurchaseDate", tabs, 1, 212, 523, 100, 22, "LT", 6}, {{"UseFocusRing", false}, {"Alignment", 2}},
                {"GotFocus", "LostFocus", "KeyDown"}),
      Label({"stPurchaseDate", tabs, 1, 212, 505, 110, 20, "LT"}, "Purchase Date"),
      Canvas({"cvDefaultImage", tabs, 1, 651, 242, 279, 171, "LT"}, {{"EraseBackground", false}},
             {"DoubleClick", "Paint", "MouseEnter"}),
      SaveCloseBar({"ccSaveClose1", tabs, 1, 758, 558, 212, 24, "RB", 16}, {}, {"CloseIt", "SaveIt"}),
  };
}

// The value beside the price.
QList<ControlDef> GeneralTabStep2() {
  // Sits 10 pixels right of the price field, which ends at 430 + 95 = 525. Its tab index 13 falls
  // between price (12) and the comments (14).
  return {
      TextField({"tfValue", tabs, 1, 535, 479, 95, 22, "LT", 13}, {{"UseFocusRing", false}, {"Alignment", 3}}, focus),
      Label({"stCurValue", tabs, 1, 535, 462, 95, 20, "LT"}, "Value"),
  };
}

// The feedback line under the fields.
QList<ControlDef> GeneralTabStep3() {
  // Shares the bar's top of 558 and ends at 746, 12 pixels left of the bar's left edge at 758. The
  // changes replace Font's TextSize 0 and Bold false, and Label's blue text colour.
  return {
      Label({"lblItemFeedback", tabs, 1, 212, 558, 534, 20, "LT"}, "",
            {{"TextSize", 16}, {"Bold", true}, {"TextColor", QColor(0x1E, 0x6F, 0x07)}}),
  };
}

} // namespace qelmar_WindowLayout
