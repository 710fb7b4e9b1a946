// The list editor's tree: one bold folder per editable list whose entries
// appear when it opens, its painting, the choice of a list or an entry, and
// EditEntity, which opens a list or an entry in the editor.
#include <QStringList>

#include "common/CaseFold.h"
#include "db/UserPrefs.h"
#include "db/mod_DB.h"
#include "lists/EditorLists.h"
#include "lists/winEntity.h"
#include "toolkit/EventLoop.h"
#include "toolkit/Graphics.h"

namespace {

// The row tag that marks a folder row, and the entry text that EditEntity takes to mean the whole
// list.
const QString kParent = QStringLiteral("Parent");

// The tag is compared ignoring letter case.
bool IsFolderRow(const toolkit::ListBox* list, int row) {
  return EqualsIgnoringCase(list->RowTag(row).toString(), kParent);
}

// The cell that keeps a folder's entry names until it opens.
constexpr int kEntriesCell = 1;

// Selects a row so that its choice runs, also when it was selected already.
void Choose(toolkit::ListBox* tree, int row) {
  // Clearing the selection first makes the following SetSelected a change even for a row that was
  // already chosen.
  if (tree->Selected(row)) tree->SetListIndex(-1);
  tree->SetSelected(row, true);
}

}  // namespace

// --- building the tree ----------------------------------------------------------------

void winEntity::RefreshEntityList() {
  // Cleared before the rebuild and set again at the end to the folder names, so the value is never
  // left from an earlier list.
  EntityType_String.clear();
  toolkit::ListBox* list = lbEntities();
  list->DeleteAllRows();

  struct Folder {
    QString Name;
    QStringList Entries;
  };
  QList<Folder> folders;
  // Every list and its entries are read before the box is touched. A failed Lists query leaves the
  // tree empty. A failed entries query is shown, and that folder is still added with no entries.
  const auto& db = mod_DB::qelmar;
  if (db) {
    toolkit::RecordSet lists = db->SQLSelect(QStringLiteral("SELECT ListName FROM Lists Where EditorList = 1"));
    if (!db->Error()) {
      for (; !lists.AtEOF(); lists.MoveNext()) {
        Folder folder{lists.Field(QStringLiteral("ListName")).StringValue(), {}};
        toolkit::RecordSet entries =
            db->SQLSelect(QStringLiteral("SELECT ListItem FROM ListItems WHERE ListName = ?"), {folder.Name});
        if (db->Error()) {
          mod_DB::ShowDatabaseError(false, QString());
        } else {
          for (; !entries.AtEOF(); entries.MoveNext()) {
            folder.Entries << entries.Field(QStringLiteral("ListItem")).StringValue().trimmed();
            toolkit::YieldToEventLoop();
          }
        }
        folders << folder;
        toolkit::YieldToEventLoop();
      }
    }
  }

  QStringList names;
  toolkit::ListBox::Fill fill(list);  // painted once, when every folder is in
  // A second column of width zero holds no visible text; the names are shown in the first column
  // only.
  list->SetColumnWidths(QStringLiteral("180,0"));
  for (const Folder& folder : folders) {
    // The folder starts with one empty cell; its name, its tags and its bold text are set
    // afterwards on the returned row.
    const int row = list->AddFolder({QString()});
    // Kept as a list: a name holding "," or ";" stays one entry.
    list->SetCellTag(row, kEntriesCell, folder.Entries);
    list->SetRowTag(row, kParent);
    list->SetCell(row, 0, folder.Name);
    list->SetCellBold(row, 0, true);
    names << folder.Name;
    toolkit::YieldToEventLoop();
  }
  // Example: folders Location and Category give "Location,Category".
  EntityType_String = names.join(QLatin1Char(','));
  list->SetColumnCount(1);
}

// --- the tree's events ---------------------------------------------------------------------

void winEntity::lbEntities_Open(toolkit::ListBox* control) { control->SetDefaultRowHeight(20); }

void winEntity::lbEntities_ExpandRow(toolkit::ListBox* control, int row) {
  // A folder's entries come only from its cell tag, so they show what was read at the last
  // RefreshEntityList, not what is stored now.
  const QStringList entries = control->CellTag(row, kEntriesCell).toStringList();
  for (const QString& entry : entries) {
    control->AddRow({entry});
    toolkit::YieldToEventLoop();
  }
}

void winEntity::lbEntities_DoubleClick(toolkit::ListBox* control) {
  const int row = control->ListIndex();
  // A double-click toggles whether the chosen row is open; with no row chosen it does nothing.
  if (row >= 0) control->SetExpanded(row, !control->Expanded(row));
}

bool winEntity::lbEntities_CellBackgroundPaint(toolkit::ListBox* control, toolkit::Graphics* g, int row, int) {
  // Every cell is first filled with the menu colour, so unselected rows show that colour alone.
  g->SetForeColor(gLeftMenuSolidColor);
  g->FillRect(0, 0, g->Width(), g->Height());
  if (!control->Selected(row)) return true;
  const bool folder = IsFolderRow(control, row);
  const QColor top = folder ? QColor(0xE1, 0xE6, 0xEF) : gToolbarStartColor;
  const QColor bottom = folder ? QColor(0xBF, 0xC3, 0xCA) : gToolbarEndColor;
  const QColor rule = folder ? QColor(0xBF, 0xC3, 0xCA) : gToolbarTopCapColor;
  // The selected row gets 22 lines that blend from top to bottom, with weights a=(21-i)/21 and
  // b=i/21: i=0 is pure top, i=21 pure bottom, drawn at y=i+1. The rule line is then drawn over
  // the first of them at y=1. Folder rows use fixed colours and entries use the toolbar colours.
  for (int i = 0; i <= 21; ++i) {
    const double a = (21 - i) / 21.0, b = i / 21.0;
    g->SetForeColor(QColor(int(top.red() * a + bottom.red() * b), int(top.green() * a + bottom.green() * b),
                           int(top.blue() * a + bottom.blue() * b)));
    g->DrawLine(0, i + 1, g->Width(), i + 1);
  }
  g->SetForeColor(rule);
  g->DrawLine(0, 1, g->Width(), 1);
  return true;
}

bool winEntity::lbEntities_CellTextPaint(toolkit::ListBox* control, toolkit::Graphics* g, int row, int, int, int) {
  // Only the text colour is set here: white for a selected entry, black for folders and for
  // unselected rows.
  const bool whiteText = control->Selected(row) && !IsFolderRow(control, row);
  g->SetForeColor(whiteText ? QColor(255, 255, 255) : QColor(0, 0, 0));
  return false;
}

void winEntity::lbEntities_Change(toolkit::ListBox* control) {
  const int row = control->ListIndex();
  // Index -1, for example from Choose clearing the selection, changes nothing.
  if (row < 0) return;
  EntityType_String.clear();
  EntityName_String.clear();
  ListItemID_String.clear();
  ClearEntityFields();

  const QString text = control->Cell(row, 0);
  // A folder row opens its list in FolderMode and hides the contacts bar and the delete button,
  // since no single entry is chosen.
  if (IsFolderRow(control, row)) {
    bbContacts()->setVisible(false);
    ParentNode_String = text;
    if (const auto info = EditorLists::Find(text); info && info->FolderMode != EditorLists::kNoMode)
      EditEntity(info->Name, kParent, info->FolderMode, QStringLiteral("lbEntities"));
    cvDeleteListItem()->setVisible(false);
    return;
  }

  // An entry is found by its list and its name: a company that is both a
  // manufacturer and a merchant opens as the one whose folder it lies in.
  EntityListSelectedRow_Integer = row;
  const int folder = FolderOf(row);
  if (folder < 0 || !mod_DB::qelmar) return;
  // The folder's name and the trimmed row text together pick the row, so an entry name shared
  // across lists resolves to the folder it sits under.
  toolkit::RecordSet rs = mod_DB::qelmar->SQLSelect(
      QStringLiteral("SELECT ID, ListName, ListItem FROM ListItems Where ListName = ? AND ListItem = ?"),
      {control->Cell(folder, 0), text.trimmed()});
  if (mod_DB::qelmar->Error()) {
    mod_DB::ShowDatabaseError(false, QString());
    return;
  }
  // With no matching row, the chosen state stays cleared and no entry opens.
  if (rs.AtEOF()) return;
  ListItemID_String = rs.Field(QStringLiteral("ID")).StringValue();
  ParentNode_String = rs.Field(QStringLiteral("ListName")).StringValue();
  EntityType_String = ParentNode_String;
  EntityName_String = rs.Field(QStringLiteral("ListItem")).StringValue();
  rs.Close();
  // The list is looked up by the stored ListName and opened in its EntryMode; only then does the
  // delete button show.
  if (const auto info = EditorLists::Find(EntityType_String); info && info->EntryMode != EditorLists::kNoMode)
    EditEntity(info->Name, EntityName_String, info->EntryMode, QStringLiteral("lbEntities"));
  cvDeleteListItem()->setVisible(true);
}

// --- finding rows --------------------------------------------------------------------------

int winEntity::FolderOf(int row) const {
  const toolkit::ListBox* list = lbEntities();
  // Walks up to the nearest top-level row. Example: an entry at row 5 under a folder at row 2
  // returns 2. If that top-level row is not a folder, the result is -1.
  for (int r = row; r >= 0; --r)
    if (list->RowDepth(r) == 0) return IsFolderRow(list, r) ? r : -1;
  return -1;
}

// The first folder row whose name equals the list name ignoring case, or -1 when there is none.
int winEntity::FolderRow(const QString& list) const {
  const toolkit::ListBox* box = lbEntities();
  for (int r = 0; r < box->ListCount(); ++r) {
    if (IsFolderRow(box, r) && EqualsIgnoringCase(box->Cell(r, 0), list)) return r;
    toolkit::YieldToEventLoop();
  }
  return -1;
}

// Rebuilds the tree and reopens the list in the mode recorded in PanelPage_String. It then marks
// every row whose name matches ParentNode_String, which EditEntity has just set to the list, and
// finally clears the chosen entry.
void winEntity::ShowListAgain(const QString& list, const QString& entry, const QString& source) {
  RefreshEntityList();
  EditEntity(list, entry, PanelPage_String.toInt(), source);
  toolkit::ListBox* box = lbEntities();
  for (int r = 0; r <= box->ListCount() - 1; ++r) {
    if (EqualsIgnoringCase(box->Cell(r, 0), ParentNode_String)) box->SetSelected(r, true);
    toolkit::YieldToEventLoop();
  }
  tfEntityName()->SetText(QString());
  ListItemID_String.clear();
  EntityName_String.clear();
}

void winEntity::ForgetChosenEntry() {
  ListItemID_String.clear();
  EntityName_String.clear();
  EntityType_String.clear();
  // The address fields are emptied too, so nothing from the forgotten entry remains on screen.
  for (toolkit::TextField* field : AddressFields()) field->SetText(QString());
}

// --- opening a list or an entry ----------------------------------------------------------

void winEntity::EditEntity(const QString& list, const QString& entry, int mode, const QString& source) {
  // Cleared first, so the contacts bar below stays hidden unless entity mode finds an address row.
  EntityLocationID_String.clear();
  ParentNode_String = list;
  ChildNode_String = entry;
  toolkit::TextField* name = tfEntityName();
  name->setFocus();
  // An entry equal to kParent means the whole list rather than one of its entries.
  const bool wholeList = EqualsIgnoringCase(entry, kParent);
  toolkit::ListBox* tree = lbEntities();

  // Opened from the menu: the folder is expanded before searching, so that its entry rows exist
  // for the scan below.
  if (EqualsIgnoringCase(source, QStringLiteral("menu"))) {
    // Only a folder row stands for the list, and only a row inside that
    // folder for the entry.
    const int folder = FolderRow(list);
    bool shown = false;
    if (folder >= 0) {
      tree->SetExpanded(folder, true);
      if (wholeList) {
        Choose(tree, folder);
        shown = true;
      } else {
        name->SetText(entry);
        name->selectAll();
        // Only the rows after the folder that are deeper than the top level, that is, that
        // folder's own entries, are searched.
        for (int r = folder + 1; r < tree->ListCount() && tree->RowDepth(r) > 0; ++r) {
          if (EqualsIgnoringCase(tree->Cell(r, 0), entry)) {
            Choose(tree, r);
            shown = true;
            break;
          }
          toolkit::YieldToEventLoop();
        }
      }
    } else if (!wholeList) {
      name->SetText(entry);
      name->selectAll();
    }
    // An entry the tree does not hold (or a list it lacks) is a new entry of
    // that list: Save adds it, never renaming what was chosen before, and
    // nothing chosen before stays marked or deletable.
    if (!shown) {
      ForgetChosenEntry();
      tree->SetListIndex(-1);
      cvDeleteListItem()->setVisible(false);
    }
  } else if (EqualsIgnoringCase(source, QStringLiteral("cvAddListItem"))) {
    // Every row, folder or entry, whose name equals the list name is opened and chosen, and any
    // other selected row is deselected.
    for (int r = 0; r < tree->ListCount(); ++r) {
      if (EqualsIgnoringCase(tree->Cell(r, 0), list)) {
        tree->SetExpanded(r, true);
        Choose(tree, r);
      } else if (tree->Selected(r)) {
        tree->SetSelected(r, false);
      }
      toolkit::YieldToEventLoop();
    }
  } else if (wholeList) {
    name->SetText(QString());
    name->setFocus();
  } else {
    name->SetText(entry);
  }

  // Entity mode reads the address row of ListItemID_String. The fields are filled in the order of
  // `columns`, so AddressFields must list at most those eleven fields, in that order.
  const bool addressShown = mode == EditMode_Entity;
  if (mode == EditMode_Entity) {
    PanelPage_String = QStringLiteral("0");
    toolkit::RecordSet rs = mod_DB::qelmar->SQLSelect(
        QStringLiteral("Select ID, Address1, Address2, City, State, PostalCode, Phone_1, Extension, Phone_2, Fax, "
                       "Website, Email From EntityLocation Where ListItemID = ?"),
        {ListItemID_String});
    if (mod_DB::qelmar->Error()) {
      mod_DB::ShowDatabaseError(false, QString());
    } else if (!rs.AtEOF()) {
      EntityLocationID_String = rs.Field(QStringLiteral("ID")).StringValue();
      static const char* const columns[] = {"Address1", "Address2", "City",    "State",   "PostalCode", "Phone_1",
                                            "Extension", "Phone_2", "Fax", "Website", "Email"};
      const QList<toolkit::TextField*> fields = AddressFields();
      for (int i = 0; i < fields.size(); ++i) fields[i]->SetText(rs.Field(QLatin1String(columns[i])).StringValue());
      rs.Close();
    }
  } else if (mode == EditMode_PlainList) {
    // Plain lists only record their page; they read no address.
    PanelPage_String = QStringLiteral("2");
  }

  // The contacts bar shows only when entity mode found an address row for the entry.
  bbContacts()->setVisible(!EntityLocationID_String.isEmpty());
  ccSaveClose1()->pbSave()->setEnabled(true);
  for (toolkit::Label* label : AddressLabels()) label->setVisible(addressShown);
  for (toolkit::TextField* field : AddressFields()) field->setVisible(addressShown);
  // Example: list "Location" labels the field "Location Name".
  lblEntityName()->SetText(list + QStringLiteral(" Name"));
}
