// The list editor's rows: a long list opening in the editor's tree, beside
// the select of its entries; renaming an entry that 10,000 items hold, with
// every reload of the main window, beside the update statement alone.
#include "Bench.h"
#include "PlainSqlite.h"
#include "db/mod_DB.h"
#include "lists/winEntity.h"
#include "mainwindow/qelmar_Window.h"
#include "toolkit/ListBox.h"
#include "toolkit/SQLiteDatabase.h"

namespace {

// The list that openLongList fills with 1,000 entries and whose folder it opens and closes in the
// editor's tree.
const QString kLongList = QStringLiteral("Warranty Type");

// Adds `count` entries to a list, in one transaction.
bool AddEntries(const QString& list, int count) {
  auto& db = *mod_DB::qelmar;
  bool ok = true;
  // Inserts go through the program's own connection, and the loop stops at the first failed
  // insert.
  for (int i = 0; i < count && ok; ++i)
    ok = db.SQLExecute(QStringLiteral("INSERT INTO ListItems(ListName, ListItem) VALUES (?, ?)"),
                       {list, QStringLiteral("Plan \"%1\", Ölwechsel %2").arg(i).arg(i * 7)});
  // A failed insert or commit ends in Rollback and false, which the row reports as "(entries not
  // added)".
  if (ok && db.Commit()) return true;
  db.Rollback();
  return false;
}

// Returns the first row whose first cell is the list's name, or -1 when no row has it.
int FolderRow(toolkit::ListBox* tree, const QString& list) {
  for (int r = 0; r < tree->ListCount(); ++r)
    if (tree->Cell(r, 0) == list) return r;
  return -1;
}

bench::Row openLongList("listeditor", "a list of 1,000 entries opening", [](const bench::Context& c) {
  bench::StartProgram();
  if (!AddEntries(kLongList, 1000)) return QList<bench::Figure>{{.Name = QStringLiteral("(entries not added)")}};
  winEntity* editor = GetListEditorInstance();
  // The tree is rebuilt after the inserts, so the folder it finds holds the new entries.
  editor->RefreshEntityList();
  toolkit::ListBox* tree = editor->lbEntities();
  const int folder = FolderRow(tree, kLongList);
  plain::Db db(c.DataFolder() + QStringLiteral("/vodu.kvd"));
  const auto select = [&] {
    db.Select(QStringLiteral("SELECT ListItem FROM ListItems WHERE ListName = ?"), {kLongList.toUtf8()});
  };
  // Between runs the folder is closed again, so each of the 7 timed runs opens it from closed.
  const bench::PairTiming open =
      bench::Pairs([&] { tree->SetExpanded(folder, true); }, select, 7, [&] { tree->SetExpanded(folder, false); });
  const bench::PairTiming rebuild = bench::Pairs([&] { editor->RefreshEntityList(); }, select);
  return QList<bench::Figure>{
      bench::Timed(open, QStringLiteral("1,000 entries shown in the tree"), QStringLiteral("plain select of the entries"),
                   {.MaxValue = 100}),
      bench::Timed(rebuild, QStringLiteral("tree rebuilt (15 lists, one of 1,000)"),
                   QStringLiteral("plain select of the entries"), {})};
});

// Chooses an entry in the editor's tree as a click would.
void ChooseEntry(winEntity* editor, const QString& list, const QString& entry) {
  toolkit::ListBox* tree = editor->lbEntities();
  const int folder = FolderRow(tree, list);
  tree->SetExpanded(folder, true);
  // Only the folder's own rows are searched, from the row after it while their depth is above 0;
  // when no row matches, nothing is chosen.
  for (int r = folder + 1; r < tree->ListCount() && tree->RowDepth(r) > 0; ++r)
    if (tree->Cell(r, 0) == entry) {
      tree->SetListIndex(r);
      return;
    }
}

bench::Row renameHeldEntry("listeditor", "renaming an entry 10,000 items hold", [](const bench::Context& c) {
  qelmar_Window* w = bench::StartProgram();
  auto& db = *mod_DB::qelmar;
  // Caps the holders at 10,000: with N = 4,000 all 4,000 items hold the entry, and with N = 50,000
  // only 10,000 do.
  const int held = qMin(c.N, 10000);
  if (!db.SQLExecute(QStringLiteral("INSERT INTO ListItems(ListName, ListItem) VALUES ('Location', 'Bench Room')")) ||
      !db.SQLExecute(
          QStringLiteral("UPDATE Items SET Location = 'Bench Room' WHERE ID IN (SELECT ID FROM Items LIMIT ?)"), {held}) ||
      !db.Commit())
    return QList<bench::Figure>{{.Name = QStringLiteral("(the held entry could not be made)")}};
  // The main window shows every item, one of them chosen.
  w->RefreshInventoryList(false);
  // Chooses an item so that each rename's reload of the main window has a chosen row to keep.
  w->InventoryList_Listbox()->SetListIndex(3);
  winEntity* editor = GetListEditorInstance();
  bench::Settle();

  // The statement alone on a plain connection, rolled back.
  plain::Db plainDb(c.DataFolder() + QStringLiteral("/vodu.kvd"));
  // Tracks the entry's current name: before each save it is chosen under that name, then given the
  // next one, e.g. "Bench Room" to "Bench Room 1", then "Bench Room 1" to "Bench Room 2".
  QString name = QStringLiteral("Bench Room");
  int round = 0;
  const bench::PairTiming t = bench::Pairs(
      [&] { editor->SaveRecord(); },  // the in-use warning is answered "Save"
      [&] {
        plainDb.Execute(QStringLiteral("BEGIN"));
        plainDb.Execute(QStringLiteral("Update Items Set Location = ? Where Location = ?"),
                        {"Bench Hall", name.toUtf8()});
        // Rolled back, so the plain side never moves the items off the entry that the program's
        // next save renames.
        plainDb.Execute(QStringLiteral("ROLLBACK"));
      },
      5,
      [&] {
        editor->RefreshEntityList();
        ChooseEntry(editor, QStringLiteral("Location"), name);
        name = QStringLiteral("Bench Room %1").arg(++round);
        editor->tfEntityName()->SetText(name);
      });
  // After the last round `name` is the last name saved, so every held item should show it, and
  // exactly `held` items should match.
  const bool carried =
      db.SQLSelect(QStringLiteral("SELECT COUNT(*) FROM Items WHERE Location = ?"), {name}).IdxField(1).IntegerValue() ==
      held;
  QList<bench::Figure> out{bench::Timed(t, QStringLiteral("rename with reloads, %1 items hold it").arg(held),
                                        QStringLiteral("the carrying update alone, plain"),
                                        {.MaxValue = 1000, .TargetSizes = {10000}})};
  if (!carried) out << bench::Figure{.Name = QStringLiteral("(the rename was not carried: check the run)")};
  return out;
});

}  // namespace
