// What the list editor knows of each list it treats specially, found by the
// list's name without regard to letter case: the edit modes its tree rows and
// add button use, where records name its entries (the in-use count before a
// delete and before a rename, and where a rename is carried), and which
// pick lists and record lists of other windows show it. Table and column names come only from
// this table, never from a list's name.
#pragma once

#include <QString>
#include <functional>
#include <optional>

class qelmar_Window;
namespace toolkit {
class ListBox;
}

namespace EditorLists {

using Loader = void (qelmar_Window::*)();
using PaneLoader = void (qelmar_Window::*)(toolkit::ListBox*, int);

inline constexpr int kNoMode = -1;

struct ListInfo {
  // The name passed on to EditEntity: the translated name for the lists
  // that have one, else the fixed name.
  QString Name;
  int FolderMode = kNoMode;  // choosing the list's folder row; kNoMode: nothing opens
  int EntryMode = kNoMode;   // choosing one of its entries
  int AddMode = kNoMode;     // the add button; kNoMode: the button does nothing
  // The record column that stores the names of its entries: counted before
  // a rename (which it follows) and, when DeleteGuarded, before a delete.
  // Empty: no record names its entries.
  QString RecordsTable = {}, RecordsColumn = {};
  bool DeleteGuarded = true;
  // The main window's pick list of this list; nullptr for none.
  Loader MainPopup = nullptr;
  // After a rename, the item's pane that shows this list's name; nullptr for none.
  PaneLoader ItemPane = nullptr;
  // The record window's combo box of this list; empty for none. Refilled
  // after an insert, and after a rename when ComboOnRename.
  QString RecordWindowCombo = {};
  bool ComboOnRename = false;
  // The main window's document types follow this list after an insert, a
  // rename and a delete.
  bool DocumentTypes = false;
  // After a rename, the main window's routine that shows the records naming
  // this list's entries again; nullptr for none.
  Loader RecordsShown = nullptr;
};

// The list of that name, compared ignoring letter case; nothing for a list
// the editor has no row for. The first row that matches wins.
std::optional<ListInfo> Find(const QString& listName);

}  // namespace EditorLists
