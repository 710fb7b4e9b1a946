// The item editor's Images and Documents tabs.
#include "common/ListBoxPopup.h"
#include "mainwindow/qelmar_WindowLayout.h"
#include "mainwindow/qelmar_WindowLayoutKinds.h"

namespace qelmar_WindowLayout {

using namespace kinds;
using namespace shared;

// Returns the Images tab rows, marked 4, followed by the Documents tab rows, marked 5. Controls2
// joins this list after the maintenance box's rows, and rows are created in the order listed here.
// Right edges line up: tfImageName and taImageNotes end at 210+397 = 607, as does pbSaveImage at
// 507+100. lbThumbs ends at 210+762 = 972, the same as cvImagePreview at 625+347.
QList<ControlDef> ImagesDocumentsStep2() {
  // Only cvDeleteDocument uses this, so the document delete canvas starts hidden while
  // cvAddDocuments, 21 pixels to its left (216 to 237), is shown; neither image canvas gets it.
  const PropertyList hidden{{"Visible", false}};

  // lbThumbs is a single headerless column with a horizontal scrollbar and no vertical one, allows
  // drag and drag reordering, and reports DropObject and CellClick. lbDocuments is built through
  // ListBoxPopup::Kind() so its accessor can take it as a ListBoxPopup. Its widths string
  // "0,125,200,200," has five entries for its five columns: the first 0 wide, the last left empty.
  return {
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
  };
}

} // namespace qelmar_WindowLayout
