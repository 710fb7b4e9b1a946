// The main window's fourth creation step: the appraisal box's Save button, the
// item feedback line, the inventory list, the contacts page's list and tab
// panel, and the first contact fields of the Personal and Work pages.
#include "mainwindow/qelmar_WindowLayout.h"
#include "mainwindow/qelmar_WindowLayoutKinds.h"

namespace qelmar_WindowLayout {

using namespace kinds;

QList<toolkit::ControlDef> Controls3() {
  const QString tabs = QStringLiteral("ItemEditor_TabPanel");
  const QString appraisal = QStringLiteral("gbAppraisal");
  const QString panel = QStringLiteral("MainPanel_PagePanel");
  const QString contacts = QStringLiteral("tpContacts");
  const QStringList focus{"GotFocus", "LostFocus"};
  // Both content lists: heading row, single selection, dotted column lines.
  const PropertyList contentList{{"Hierarchical", false},
                                 {"HasHeading", true},
                                 {"DefaultRowHeight", 18},
                                 {"GridLinesHorizontal", 0},
                                 {"GridLinesVertical", 2},
                                 {"ScrollbarHorizontal", true},
                                 {"ScrollBarVertical", true},
                                 {"AutoHideScrollbars", true},
                                 {"SelectionType", 0},
                                 {"RequiresSelection", false},
                                 {"ColumnsResizable", true},
                                 {"EnableDrag", false},
                                 {"EnableDragReorder", false},
                                 {"Border", false}};
  const int personal = 1;
  const int work = 2;

  return {
      // The appraisal box's Save button and the General tab's feedback line.
      PushButton({"pbSaveAppraisal", appraisal, 2, 820, 535, 100, 22, "TR", 10}, "kSave", {},
                 {"Action", "MouseEnter"}),
      Label({"lblItemFeedback", tabs, 1, 212, 558, 534, 20, "LT"}, "",
            {{"TextSize", 16}, {"Bold", true}, {"TextColor", QColor(0x1E, 0x6F, 0x07)}}),

      // The inventory list above the item editor (inventory page).
      ListBox({"InventoryList_Listbox", panel, 1, 197, 0, 789, 198, "LTRB", 1},
              With(contentList,
                   {{"ColumnCount", 1},
                    {"ColumnWidths", "0, 200, 100, 100, 100, 100, 100, 100, 100, 100, 50, 100, 100, 0, 0, 0, 0, 0"},
                    {"InitialValue", ""},
                    {"UseFocusRing", false}}),
              {"CellBackgroundPaint", "Open", "Change", "LostFocus", "MouseExit"}),

      // The contacts page: the list, and the tab panel under it.
      ListBox({"lbContacts", panel, 2, 197, 0, 789, 198, "LTRB", 0},
              With(contentList, {{"ColumnCount", 7},
                                 {"ColumnWidths", "0,"},
                                 {"InitialValue", "ID\tName\tHome Phone\tWork Phone\tMobile phone\tPersonal Email\tGroup"},
                                 {"UseFocusRing", true}}),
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

} // namespace qelmar_WindowLayout
