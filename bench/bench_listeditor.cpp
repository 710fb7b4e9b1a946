// The list editor's rows: a long list opening in the editor's tree, beside
// the select of its entries; renaming an entry that 10,000 items hold, with
// every reload of the main window, beside the update statement alone.
#include "Bench.h"
#include "db/mod_DB.h"
#include "lists/winEntity.h"
#include "mainwindow/qelmar_Window.h"
#include "toolkit/ListBox.h"
#include "toolkit/SQLiteDatabase.h"

namespace {

const QString kLongList = QStringLiteral("Warranty Type");

// Adds `count` entries to a list, in one transaction.
void AddEntries(const QString& list, int count) {
  auto& db = *mod_DB::qelmar;
  for (int i = 0; i < count; ++i)
    db.SQLExecute(QStringLiteral("INSERT INTO ListItems(ListName, ListItem) VALUES (?, ?)"),
                  {list, QStringLiteral("Plan \"%1\", Ölwechsel %2").arg(i).arg(i * 7)});
  if (!db.Commit()) qFatal("the bench's entries could not be stored");
}

int FolderRow(toolkit::ListBox* tree, const QString& list) {
  for (int r = 0; r < tree->ListCount(); ++r)
    if (tree->Cell(r, 0) == list) return r;
  return -1;
}

double Best(int runs, const std::function<void()>& prepare, const std::function<void()>& action) {
  double best = -1;
  for (int i = 0; i < runs; ++i) {
    prepare();
    bench::Settle();
    const double t = bench::TimeMs(action);
    if (best < 0 || t < best) best = t;
  }
  return best;
}

bench::Row openLongList("listeditor", "a list of 1,000 entries opening", [](const bench::Context&) {
  bench::StartProgram();
  AddEntries(kLongList, 1000);
  winEntity* editor = GetListEditorInstance();
  editor->RefreshEntityList();
  toolkit::ListBox* tree = editor->lbEntities();
  const int folder = FolderRow(tree, kLongList);
  const double select = bench::BestMs([] {
    toolkit::RecordSet rs = mod_DB::qelmar->SQLSelect(
        QStringLiteral("SELECT ListItem FROM ListItems WHERE ListName = ?"), {kLongList});
    for (; !rs.AtEOF(); rs.MoveNext()) rs.Field(QStringLiteral("ListItem")).StringValue();
  });
  const double open = Best(
      5, [&] { tree->SetExpanded(folder, false); }, [&] { tree->SetExpanded(folder, true); });
  const double rebuild = bench::BestMs([&] { editor->RefreshEntityList(); });
  return QList<bench::Figure>{{.Name = QStringLiteral("1,000 entries shown in the tree"),
                               .Value = open,
                               .BaselineName = QStringLiteral("select of the entries"),
                               .Baseline = select,
                               .MaxValue = 100},
                              {.Name = QStringLiteral("tree rebuilt (15 lists, one of 1,000)"),
                               .Value = rebuild,
                               .BaselineName = QStringLiteral("select of the entries"),
                               .Baseline = select}};
});

// Chooses an entry in the editor's tree as a click would.
void ChooseEntry(winEntity* editor, const QString& list, const QString& entry) {
  toolkit::ListBox* tree = editor->lbEntities();
  const int folder = FolderRow(tree, list);
  tree->SetExpanded(folder, true);
  for (int r = folder + 1; r < tree->ListCount() && tree->RowDepth(r) > 0; ++r)
    if (tree->Cell(r, 0) == entry) {
      tree->SetListIndex(r);
      return;
    }
}

bench::Row renameHeldEntry("listeditor", "renaming an entry 10,000 items hold", [](const bench::Context& c) {
  qelmar_Window* w = bench::StartProgram();
  auto& db = *mod_DB::qelmar;
  const int held = qMin(c.N, 10000);
  db.SQLExecute(QStringLiteral("INSERT INTO ListItems(ListName, ListItem) VALUES ('Location', 'Bench Room')"));
  db.SQLExecute(QStringLiteral("UPDATE Items SET Location = 'Bench Room' WHERE ID IN (SELECT ID FROM Items LIMIT ?)"),
                {held});
  if (!db.Commit()) qFatal("the bench's items could not be stored");
  // The main window shows every item, one of them chosen.
  w->RefreshInventoryList(false);
  w->InventoryList_Listbox()->SetListIndex(3);
  winEntity* editor = GetListEditorInstance();
  bench::Settle();

  // The statement alone, rolled back.
  const double update = bench::BestMs([&] {
    db.SQLExecute(QStringLiteral("Update Items Set Location = ? Where Location = ?"), {"Bench Hall", "Bench Room"});
    db.Rollback();
  });
  QString name = QStringLiteral("Bench Room");
  int round = 0;
  const double rename = Best(
      3,
      [&] {
        editor->RefreshEntityList();
        ChooseEntry(editor, QStringLiteral("Location"), name);
        name = QStringLiteral("Bench Room %1").arg(++round);
        editor->tfEntityName()->SetText(name);
      },
      [&] { editor->SaveRecord(); });  // the in-use warning is answered "Save"
  const bool carried =
      db.SQLSelect(QStringLiteral("SELECT COUNT(*) FROM Items WHERE Location = ?"), {name}).IdxField(1).IntegerValue() ==
      held;
  QList<bench::Figure> out{{.Name = QStringLiteral("rename with reloads, %1 items hold it").arg(held),
                            .Value = rename,
                            .BaselineName = QStringLiteral("the carrying update alone"),
                            .Baseline = update,
                            .MaxValue = 1000,
                            .TargetSizes = {10000}}};
  if (!carried) out << bench::Figure{.Name = QStringLiteral("(the rename was not carried: check the run)")};
  return out;
});

}  // namespace
