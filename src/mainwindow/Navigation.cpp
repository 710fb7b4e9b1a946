// The navigation list: the main lists as folders with their entries, choosing
// an entry filters the inventory (or, in the contacts mode, the contacts), and
// its own painting.
#include "mainwindow/Navigation.h"

#include <QColor>
#include <QList>
#include <QStringList>

#include "common/ProjectPictures.h"
#include "db/UserPrefs.h"
#include "db/mod_DB.h"
#include "items/InventoryQuery.h"
#include "mainwindow/qelmar_Window.h"
#include "toolkit/EventLoop.h"
#include "toolkit/Graphics.h"
#include "toolkit/ListBox.h"

namespace {

const QString kParent = QStringLiteral("Parent");

bool IsParentTag(const QVariant& tag) { return tag.toString().compare(kParent, Qt::CaseInsensitive) == 0; }

bool SameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// A folder row's entries: the list the rebuild keeps in cell 1's tag, or, for
// a folder that holds only cell 1's text (the contact groups' folder), that
// text's pieces between commas.
QStringList FolderEntries(const toolkit::ListBox* list, int row) {
  const QVariant kept = list->CellTag(row, 1);
  if (kept.isValid()) return kept.toStringList();
  const QString text = list->Cell(row, 1);
  return text.isEmpty() ? QStringList() : text.split(QLatin1Char(','));
}

} // namespace

QImage NavigationFolderPicture(const QString& folderCaption) {
  namespace P = ProjectPictures;
  static const struct {
    const char* Caption;
    QImage (*Picture)();
  } kPictures[] = {
      {" Category", &P::picCategories},       {" Location", &P::picLocationPin}, {" Merchant", &P::picUserDetective},
      {" Manufacturer", &P::picFactory},      {" Status", &P::picServiceStatus}, {" Condition", &P::picDrop},
  };
  for (const auto& p : kPictures)
    if (SameText(folderCaption, QString::fromLatin1(p.Caption))) return p.Picture();
  return QImage();
}

bool NavigationIsCurrent(const toolkit::ListBox* list) {
  const auto& db = mod_DB::qelmar;
  if (!list || !db) return false;
  QStringList shown;
  QList<int> counts;
  for (int row = 0; row < list->ListCount(); ++row) {
    if (!IsParentTag(list->RowTag(row))) continue;
    shown << list->Cell(row, 0).mid(1);  // the caption is the name after a blank
    counts << int(FolderEntries(list, row).size());
  }
  toolkit::RecordSet lists = db->SQLSelect(
      QStringLiteral("SELECT Lists.ListName, (SELECT COUNT(*) FROM ListItems WHERE ListItems.ListName = "
                     "Lists.ListName) FROM Lists WHERE MainList = 1"));
  if (db->Error() || lists.RecordCount() != shown.size()) return false;
  for (int i = 0; !lists.AtEOF(); lists.MoveNext(), ++i)
    if (lists.IdxField(1).StringValue() != shown[i] || lists.IdxField(2).IntegerValue() != counts[i]) return false;
  return true;
}

// --- rebuilding ------------------------------------------------------------------

void qelmar_Window::RefreshMainMenu() {
  toolkit::ListBox* list = MainMenu_Listbox();
  if (!list) return;
  // One fill: the rebuilt list, with its folders reopened, shows at once.
  toolkit::ListBox::Fill fill(list);
  list->DeleteAllRows();

  const auto& db = mod_DB::qelmar;
  toolkit::RecordSet lists;
  if (db) lists = db->SQLSelect(QStringLiteral("SELECT ListName FROM Lists WHERE MainList = 1"));
  if (db && !db->Error()) {
    struct Folder {
      QString Name;
      QStringList Entries;
    };
    QList<Folder> folders;
    while (!lists.AtEOF()) {
      Folder folder{lists.Field(QStringLiteral("ListName")).StringValue(), {}};
      // The list name is a bound value: a name with a quote reads its entries too.
      toolkit::RecordSet entries =
          db->SQLSelect(QStringLiteral("SELECT ListItem FROM ListItems WHERE ListName = ?"), {folder.Name});
      if (db->Error()) {
        mod_DB::ShowDatabaseError(false, QString());
      } else {
        while (!entries.AtEOF()) {
          folder.Entries << entries.Field(QStringLiteral("ListItem")).StringValue().trimmed();
          entries.MoveNext();
          toolkit::YieldToEventLoop();
        }
        entries.Close();
      }
      folders << folder;
      toolkit::YieldToEventLoop();
      lists.MoveNext();
    }
    lists.Close();

    list->SetColumnWidths(QString::number(list->width()) + QStringLiteral(",0"));
    for (const Folder& folder : folders) {
      const int row = list->AddFolder({});
      // The entries are kept as a list, so an entry holding a comma stays
      // one entry; the cell's text is only their joined form.
      if (!folder.Entries.isEmpty()) {
        list->SetCell(row, 1, folder.Entries.join(QLatin1Char(',')));
        list->SetCellTag(row, 1, folder.Entries);
      }
      list->SetRowTag(row, kParent);
      list->SetCell(row, 0, QLatin1Char(' ') + folder.Name);
      list->SetRowPicture(row, NavigationFolderPicture(list->Cell(row, 0)));
      list->SetCellBold(row, 0, true);
      toolkit::YieldToEventLoop();
    }

    // Reopen the folders the last item save found open.
    if (!ExpandedArray_String.isEmpty()) {
      for (const QString& caption : ExpandedArray_String) {
        for (int r = 0; r < ExpandedListCount_Integer && r < list->ListCount(); ++r) {
          const bool found = SameText(list->Cell(r, 0), caption);
          if (found) list->SetExpanded(r, !list->Expanded(r));
          toolkit::YieldToEventLoop();
          if (found) break;
        }
        toolkit::YieldToEventLoop();
      }
    }
  }
  list->SetColumnCount(1);
}

// --- the list's events -------------------------------------------------------------

void qelmar_Window::MainMenu_Listbox_Open(toolkit::ListBox* control) {
  ApplyTo(control, {{QStringLiteral("Top"), 1}, {QStringLiteral("Height"), Content()->height()}});
}

void qelmar_Window::MainMenu_Listbox_ExpandRow(toolkit::ListBox* control, int row) {
  // The child rows carry their folder's caption. The inventory filter is not
  // touched here: it changes only when an entry is chosen, so a reload after
  // opening another folder keeps filtering by the chosen entry.
  const QString folder = control->Cell(row, 0);
  for (const QString& entry : FolderEntries(control, row)) {
    const int child = control->AddRow({entry});
    control->SetRowTag(child, folder);
    toolkit::YieldToEventLoop();
  }
}

void qelmar_Window::MainMenu_Listbox_CollapseRow(toolkit::ListBox*, int) {}

void qelmar_Window::MainMenu_Listbox_DoubleClick(toolkit::ListBox* control) {
  const int row = control->ListIndex();
  if (row < 0) return;
  control->SetExpanded(row, !control->Expanded(row));
}

void qelmar_Window::MainMenu_Listbox_Change(toolkit::ListBox* control) {
  const int row = control->ListIndex();
  if (row < 0) return;
  if (SameText(MenuSelection_String, QStringLiteral("Inventory"))) {
    const QVariant tag = control->RowTag(row);
    if (IsParentTag(tag)) return;
    // Only an entry of one of the six Items list columns filters.
    if (InventoryQuery::FilterColumn(tag.toString()).isEmpty()) return;
    ParentListItem_String = tag.toString();
    ChildListItem_String = control->Cell(row, 0);
    GetInventoryMenuSelection();
  } else if (SameText(MenuSelection_String, QStringLiteral("Contacts"))) {
    // A contact group filters the contacts; the inventory filter stays as the
    // inventory mode left it.
    ClearContactFields();
    ContactGroup_String = control->Cell(row, 0);
    GetContacts(ContactGroup_String);
  }
}

bool qelmar_Window::MainMenu_Listbox_CellBackgroundPaint(toolkit::ListBox* control, toolkit::Graphics* g, int row,
                                                         int) {
  g->SetForeColor(gLeftMenuSolidColor);
  g->FillRect(0, 0, g->Width(), g->Height());
  if (control->Selected(row) && !IsParentTag(control->RowTag(row))) {
    // The selection bar: 22 lines blending from the start colour to the end
    // colour, under a top cap line.
    const QColor start = gToolbarStartColor, end = gToolbarEndColor;
    for (int i = 0; i <= 21; ++i) {
      const double a = i / 21.0, b = (21 - i) / 21.0;
      const int red = int(a * end.red() + b * start.red());
      const int green = int(a * end.green() + b * start.green());
      const int blue = int(a * end.blue() + b * start.blue());
      g->SetForeColor(QColor(red, green, blue));
      g->DrawLine(0, i + 1, g->Width(), i + 1);
    }
    g->SetForeColor(gToolbarTopCapColor);
    g->DrawLine(0, 1, g->Width(), 1);
  }
  return true;
}

bool qelmar_Window::MainMenu_Listbox_CellTextPaint(toolkit::ListBox* control, toolkit::Graphics* g, int row, int, int,
                                                   int) {
  const bool folder = IsParentTag(control->RowTag(row));
  if (folder) g->SetForeColor(QColor(80, 93, 109));
  if (control->Selected(row) && !folder) g->SetForeColor(gToolbarFontColor);
  return false;
}
