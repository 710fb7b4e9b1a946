// The main window's own settings and its frame: the navigation list, the
// splitter, the content pages, the item editor's tab panel and the inventory
// list above the item editor.
#include "mainwindow/qelmar_WindowLayout.h"
#include "mainwindow/qelmar_WindowLayoutKinds.h"

namespace qelmar_WindowLayout {

using namespace kinds;

// Returns the window's own settings rather than a control's, so no Head block is involved. Width
// and height equal both their minimum and maximum (990 by 600), even though Resizeable is true.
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

// Builds the controls that sit directly on the window (Parent "", page 0). The navigation list
// spans x 0 to 200 and the page panel starts at x 197, so the two overlap by 3 pixels. The page
// panel has 2 pages, and the item editor's tab panel sits on page 1 of it. Only focusable kinds
// get a TabIndex, so the splitter canvas's Place carries no tab value, while the list takes 0 and
// the panel 2.
QList<ControlDef> FrameStep0() {
  // The list's changes go through With into ListBox's defaults. Hierarchical, the 20-pixel rows
  // and UseFocusRing false replace values, and the rest restate them.
  return {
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
  };
}

// The inventory list above the item editor (inventory page).
QList<ControlDef> FrameStep3() {
  // Uses the same rectangle (197, 0, 789, 198) as the contacts list, but on page 1 of the page
  // panel instead of page 2. InitialValue "" gives no heading captions, and UseFocusRing false
  // overrides the ListBox default.
  return {
      ContentList({"InventoryList_Listbox", "MainPanel_PagePanel", 1, 197, 0, 789, 198, "LTRB", 1},
                  {{"ColumnCount", 1},
                   {"ColumnWidths", "0, 200, 100, 100, 100, 100, 100, 100, 100, 100, 50, 100, 100, 0, 0, 0, 0, 0"},
                   {"InitialValue", ""},
                   {"UseFocusRing", false}},
                  {"CellBackgroundPaint", "Open", "Change", "LostFocus", "MouseExit"}),
  };
}

} // namespace qelmar_WindowLayout
