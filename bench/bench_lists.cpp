// The lists' rows: the inventory list's load against the raw select, one
// item save, choosing a navigation entry and an item, and start-up and peak
// memory against a bare Qt window that runs the same select.
#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QtTest>

#include "Bench.h"
#include "SampleData.h"
#include "common/mod_TranslateStrings.h"
#include "db/mod_DB.h"
#include "items/InventoryQuery.h"
#include "mainwindow/qelmar_Window.h"
#include "toolkit/Controls.h"
#include "toolkit/ListBox.h"
#include "toolkit/SQLiteDatabase.h"

namespace {

// Runs the inventory list's unfiltered select on `db` and reads every field
// as text, as a list would.
qint64 RawSelect(toolkit::SQLiteDatabase& db) {
  const QString sql = InventoryQuery::Statement(false, QString(), QString(), nullptr);
  toolkit::RecordSet records = db.SQLSelect(sql);
  qint64 chars = 0;
  for (; !records.AtEOF(); records.MoveNext())
    for (int f = 1; f <= records.FieldCount(); ++f) chars += records.IdxField(f).StringValue().size();
  return chars;
}

int RowOf(toolkit::ListBox* list, const QString& text) {
  for (int r = 0; r < list->ListCount(); ++r)
    if (list->Cell(r, 0) == text) return r;
  return -1;
}

// Opens the navigation folder with `caption` (a leading blank, as shown).
void OpenFolder(qelmar_Window* w, const QString& caption) {
  toolkit::ListBox* nav = w->MainMenu_Listbox();
  const int row = RowOf(nav, caption);
  if (row >= 0) nav->SetExpanded(row, true);
  bench::Settle();
}

bench::Row listLoad("lists", "inventory list load", [](const bench::Context&) {
  qelmar_Window* w = bench::StartProgram();
  const double select = bench::BestMs([] { RawSelect(*mod_DB::qelmar); });
  const double load = bench::BestMs([w] { w->RefreshInventoryList(false); });
  return QList<bench::Figure>{{.Name = QStringLiteral("list load with price pass, shown"),
                               .Value = load,
                               .BaselineName = QStringLiteral("raw select, 18 columns"),
                               .Baseline = select,
                               .MaxRatio = 3,
                               .TargetSizes = {10000, 100000}}};
});

bench::Row actions("lists", "choices and save", [](const bench::Context&) {
  qelmar_Window* w = bench::StartProgram();
  toolkit::ListBox* list = w->InventoryList_Listbox();
  toolkit::ListBox* nav = w->MainMenu_Listbox();
  QList<bench::Figure> out;

  // Choosing an item of the full list loads it into every pane.
  int pick = 0;
  const double choose = bench::BestMs([&] {
    pick = (pick + 7) % qMax(1, list->ListCount());
    list->SetListIndex(pick);
  });
  out << bench::Figure{.Name = QStringLiteral("choosing an item"), .Value = choose};

  // One save of the chosen item, reloading the whole list and the navigation.
  OpenFolder(w, QLatin1Char(' ') + mod_TranslateStrings::kCategory());
  int round = 0;
  const double save = bench::BestMs([&] {
    w->tfItemName()->SetText(QStringLiteral("Renamed item %1").arg(++round));
    w->SaveItem();
  });
  out << bench::Figure{.Name = QStringLiteral("item save with list reload"),
                       .Value = save,
                       .MaxValue = 100,
                       .TargetSizes = {10000}};

  // Choosing an entry under the open Category folder lists its items.
  const QStringList entries = sampledata::Categories();
  int next = 0;
  const double choice = bench::BestMs([&] {
    const int row = RowOf(nav, entries[next++ % entries.size()]);
    nav->SetListIndex(row);
  });
  out << bench::Figure{.Name = QStringLiteral("choosing a navigation entry"),
                       .Value = choice,
                       .MaxValue = 100,
                       .TargetSizes = {10000}};
  if (bench::DialogsShown() > 0) out << bench::Figure{.Name = QStringLiteral("(dialogs shown: check the run)")};
  return out;
});

// ---- start-up and memory ------------------------------------------------------

bench::Probe programStart("program start-up", [](const bench::Context&) {
  bench::StartProgram();
  bench::ProbeReady();
});

// The bare window: the same select through the same database layer, its text
// in a table view over a minimal model, shown.
class TextModel : public QAbstractTableModel {
public:
  QVector<QVector<QString>> Rows;
  int Columns = 0;
  int rowCount(const QModelIndex& = {}) const override { return int(Rows.size()); }
  int columnCount(const QModelIndex& = {}) const override { return Columns; }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole) return {};
    return Rows[index.row()][index.column()];
  }
};

bench::Probe bareStart("bare window", [](const bench::Context& c) {
  toolkit::SQLiteDatabase db;
  db.SetDatabaseFile(c.DataFolder() + QStringLiteral("/vodu.kvd"));
  db.Connect();
  auto* model = new TextModel;
  {
    toolkit::RecordSet records = db.SQLSelect(InventoryQuery::Statement(false, QString(), QString(), nullptr));
    model->Columns = records.FieldCount();
    model->Rows.reserve(records.RecordCount());
    for (; !records.AtEOF(); records.MoveNext()) {
      QVector<QString> row(records.FieldCount());
      for (int f = 1; f <= records.FieldCount(); ++f) row[f - 1] = records.IdxField(f).StringValue();
      model->Rows << row;
    }
  }
  auto* view = new QTableView;
  view->verticalHeader()->setDefaultSectionSize(18);
  view->setModel(model);
  view->resize(990, 600);
  view->show();
  if (!QTest::qWaitForWindowExposed(view)) std::fprintf(stderr, "The bare window was not shown.\n");
  bench::Settle();
  bench::ProbeReady();
});

bench::Row startup("lists", "start-up and memory", [](const bench::Context& c) {
  const bench::ProbeResult program = bench::RunProbe(QStringLiteral("program start-up"), c);
  const bench::ProbeResult bare = bench::RunProbe(QStringLiteral("bare window"), c);
  return QList<bench::Figure>{
      {.Name = QStringLiteral("start-up to idle window, list filled"),
       .Value = program.WallMs,
       .BaselineName = QStringLiteral("bare Qt window, same select"),
       .Baseline = bare.WallMs,
       .MaxRatio = 2,
       .TargetSizes = {100000}},
      {.Name = QStringLiteral("peak memory"),
       .Value = program.PeakMB,
       .Unit = QStringLiteral("MB"),
       .BaselineName = QStringLiteral("bare Qt window, same select"),
       .Baseline = bare.PeakMB,
       .MaxRatio = 2}};
});

} // namespace
