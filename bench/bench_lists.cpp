// The lists' rows: start-up and peak memory against the bare window (a
// program of its own, bench/bare); the inventory list's load and one item save
// (in the list as loaded, and in the list sorted by a column) against the plain
// select or update they stand on, read through the sqlite3 library alone; the
// navigation choices against the least that showing a new page of rows costs
// (bare/BarePage.h), the select alone and Qt's own table beside it.
#include <QtTest>

#include "Bench.h"
#include "PlainSqlite.h"
#include "SampleData.h"
#include "bare/BareList.h"
#include "bare/BarePage.h"
#include "common/PreferenceValues.h"
#include "common/mod_TranslateStrings.h"
#include "db/mod_DB.h"
#include "items/InventoryQuery.h"
#include "mainwindow/qelmar_Window.h"
#include "toolkit/Controls.h"
#include "toolkit/ListBox.h"

namespace {

QString InventoryFile(const bench::Context& c) { return c.DataFolder() + QStringLiteral("/vodu.kvd"); }

// The inventory list's select (every item, or the items of one entry of a list column).
QString ListSelect() { return InventoryQuery::Statement(false, QString(), QString(), nullptr); }
QString FilteredSelect(const QString& column) {
  return ListSelect() + QStringLiteral(" WHERE ") + column + QStringLiteral(" = ?");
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
  if (row >= 0 && !nav->Expanded(row)) nav->SetExpanded(row, true);
  bench::Settle();
}

// ---- start-up and memory --------------------------------------------------------------

bench::Probe programStart("program start-up", [](const bench::Context&) {
  bench::StartProgram();
  bench::ProbeReady();
});

bench::Row startup("lists", "start-up and memory", [](const bench::Context& c) {
  QList<double> programMs, bareMs, programMB, bareMB, programCpu, bareCpu;
  for (int pair = 0; pair < 7; ++pair) {
    // The order inside a pair alternates, so that neither always runs on a
    // warmer machine.
    for (int k = 0; k < 2; ++k) {
      if ((pair + k) % 2 == 0) {
        const bench::ProbeResult p = bench::RunProbe(QStringLiteral("program start-up"), c);
        programMs << p.WallMs, programMB << p.PeakMB, programCpu << p.CpuMs;
      } else {
        const bench::ProbeResult b = bench::RunBareWindow(c);
        bareMs << b.WallMs, bareMB << b.PeakMB, bareCpu << b.CpuMs;
      }
    }
  }
  const QString bare = QStringLiteral("bare QTableView window, one copy");
  bench::Figure start = bench::Timed({bench::Summarise(programMs), bench::Summarise(bareMs)},
                                     QStringLiteral("start-up to the shown, filled window, wall time"), bare,
                                     {.MaxRatio = 1.3});
  const bench::Figure cpu = bench::Timed({bench::Summarise(programCpu), bench::Summarise(bareCpu)},
                                         QStringLiteral("start-up, CPU time"), bare, {.MaxRatio = 1.3});
  bench::Figure memory = bench::Timed({bench::Summarise(programMB), bench::Summarise(bareMB)},
                                      QStringLiteral("peak memory"), bare, {.MaxRatio = 1.3});
  memory.Unit = QStringLiteral("MB");
  return QList<bench::Figure>{start, cpu, memory};
});

// ---- the list's load ---------------------------------------------------------------------

bench::Row listLoad("lists", "inventory list load", [](const bench::Context& c) {
  qelmar_Window* w = bench::StartProgram();
  plain::Db db(InventoryFile(c));
  const bench::PairTiming t =
      bench::Pairs([w] { w->RefreshInventoryList(false); }, [&] { db.Select(ListSelect()); });
  QList<bench::Figure> out{bench::Timed(t, QStringLiteral("every item listed, prices shown"),
                                        QStringLiteral("plain select, 18 columns as text"), {.MaxRatio = 1.3})};
  if (w->InventoryList_Listbox()->ListCount() < c.N)
    out << bench::Figure{.Name = QStringLiteral("(not every item was listed: check the run)")};
  return out;
});

// ---- saving and choosing -------------------------------------------------------------------

bench::Row save("lists", "item save", [](const bench::Context& c) {
  qelmar_Window* w = bench::StartProgram();
  toolkit::ListBox* list = w->InventoryList_Listbox();
  OpenFolder(w, QLatin1Char(' ') + mod_TranslateStrings::kCategory());
  // An item in the middle of the whole list, chosen as a click would.
  const int row = list->ListCount() / 2;
  list->SetListIndex(row);
  bench::Settle();
  const QString id = list->Cell(row, 0);
  plain::Db db(InventoryFile(c));
  int round = 0;
  const bench::PairTiming t = bench::Pairs(
      [&] { w->SaveItem(); }, [&] {
        db.Execute(QStringLiteral("UPDATE Items SET ItemName = ? WHERE ID = ?"),
                   {QByteArray("Plain rename ") + QByteArray::number(round), id.toUtf8()});
      },
      7, [&] { w->tfItemName()->SetText(QStringLiteral("Renamed item %1").arg(++round)); });
  QList<bench::Figure> out{bench::Timed(t, QStringLiteral("save of one item, whole list shown"),
                                        QStringLiteral("plain update of its row"), {.MaxValue = 30})};
  const int shown = list->FindRow(0, id);
  if (shown < 0 || !list->Cell(shown, 1).startsWith(QLatin1String("Renamed item")) || list->ListCount() < c.N)
    out << bench::Figure{.Name = QStringLiteral("(the saved item is not shown as saved: check the run)")};
  if (bench::DialogsShown() > 0) out << bench::Figure{.Name = QStringLiteral("(dialogs shown: check the run)")};
  return out;
});

// The same save with the list sorted by a column (its heading clicked): the
// saved row goes to its place in the order. Each save sends it from one end
// of the order to the other, so the whole list lies between its places.
bench::Row sortedSave("lists", "save while sorted by a column", [](const bench::Context& c) {
  qelmar_Window* w = bench::StartProgram();
  toolkit::ListBox* list = w->InventoryList_Listbox();
  plain::Db db(InventoryFile(c));
  struct Kind {
    const char* figure;
    int column;
    const char* stored;  // the Items column it shows
    toolkit::TextField* (qelmar_Window::*field)() const;
    QString first, last;  // values that sort before and after every item
  };
  // The price first: its first save is the first after start-up.
  const Kind kinds[] = {
      {"save of one item, list sorted by price", 10, "Price", &qelmar_Window::tfPrice, "0.0%1", "99999%1"},
      {"save of one item, list sorted by item name", 1, "ItemName", &qelmar_Window::tfItemName, "Aardvark %1",
       "Zebra %1"},
      {"save of one item, list sorted by purchase date", 9, "PurchaseDate", &qelmar_Window::tfPurchaseDate,
       "1900-01-0%1", "2099-12-2%1"}};
  QList<bench::Figure> out;
  bool inPlace = true;
  for (const Kind& k : kinds) {
    list->SetColumnSortDirection(k.column, toolkit::ListBox::SortAscending);
    list->SetSortedColumn(k.column);
    list->Sort();
    // An item in the middle of the order, chosen as a click would.
    const int row = list->ListCount() / 2;
    list->SetListIndex(row);
    list->ScrollToRow(row);
    bench::Settle();
    const QString id = list->Cell(row, 0);
    toolkit::TextField* field = (w->*k.field)();
    int round = 0;
    const auto value = [&] { return (round % 2 ? k.first : k.last).arg(round % 7 + 1); };
    // Each kind's first save on its own. The price's is the first after the
    // load of start-up, and costs what the saves after it cost (it once
    // formatted and sorted every price).
    field->SetText(value());
    const double firstMs = bench::TimeMs([w] { w->SaveItem(); });
    if (k.column == 10)
      out << bench::Figure{.Name = QStringLiteral("first save after start-up, list sorted by price"),
                           .Value = firstMs, .MaxValue = 30, .ValueMin = firstMs, .Runs = 1};
    const QString update = QStringLiteral("UPDATE Items SET %1 = ? WHERE ID = ?").arg(QLatin1String(k.stored));
    const bench::PairTiming t = bench::Pairs(
        [&] { w->SaveItem(); }, [&] { db.Execute(update, {value().toUtf8(), id.toUtf8()}); }, 7,
        [&] {
          ++round;
          field->SetText(value());
        },
        [&] { ++round; });
    out << bench::Timed(t, QString::fromLatin1(k.figure), QStringLiteral("plain update of its row"), {.MaxValue = 30});
    // The saved row is chosen, in view, and in order between its neighbours
    // (a price by its number).
    const int shown = list->ListIndex();
    const auto before = [&](int a, int b) {
      if (k.column == 10)
        return list->Cell(a, k.column).remove(QLatin1Char(',')).toDouble() <=
               list->Cell(b, k.column).remove(QLatin1Char(',')).toDouble();
      return QString::compare(list->Cell(a, k.column), list->Cell(b, k.column), Qt::CaseInsensitive) <= 0;
    };
    inPlace = inPlace && shown >= 0 && list->Cell(shown, 0) == id && list->ListCount() >= c.N &&
              (shown == 0 || before(shown - 1, shown)) &&
              (shown + 1 == list->ListCount() || before(shown, shown + 1)) && shown >= list->ScrollPosition() &&
              list->CellBounds(shown, 0).bottom() < list->viewport()->height();
  }
  if (!inPlace)
    out << bench::Figure{.Name = QStringLiteral("(a saved row is not in its place or not in view: check the run)")};
  if (bench::DialogsShown() > 0) out << bench::Figure{.Name = QStringLiteral("(dialogs shown: check the run)")};
  return out;
});

// A click on a heading of the whole list: sorted by the column, ascending
// and descending in turn. Beside it the least a sort of those rows costs:
// the column read with sqlite3 and its rows put in order with
// std::stable_sort (a price by its number, a date and a name by their texts,
// case aside), nothing of the program in between. The list, which orders
// names as the user's language does and dates whatever their form, holds
// to that cost.
bench::Row headingClick("lists", "heading click", [](const bench::Context& c) {
  qelmar_Window* w = bench::StartProgram();
  toolkit::ListBox* list = w->InventoryList_Listbox();
  plain::Db db(InventoryFile(c));
  struct Kind {
    const char* figure;
    int column;
    const char* stored;  // the Items column it shows
    bool number;
  };
  const Kind kinds[] = {{"heading click, list sorted by item name", 1, "ItemName", false},
                        {"heading click, list sorted by price", 10, "Price", true},
                        {"heading click, list sorted by purchase date", 9, "PurchaseDate", false}};
  QList<bench::Figure> out;
  bool inOrder = true;
  for (const Kind& k : kinds) {
    int direction = toolkit::ListBox::SortDescending;
    const auto click = [&] {
      direction = -direction;
      list->SetColumnSortDirection(k.column, direction);
      list->SetSortedColumn(k.column);
      list->Sort();
    };
    const QString select = QStringLiteral("SELECT ID, %1 FROM Items").arg(QLatin1String(k.stored));
    const auto plainSort = [&] {
      struct Row {
        QString text;
        double number;
        qint64 id;
      };
      std::vector<Row> rows;
      rows.reserve(size_t(c.N));
      sqlite3_stmt* stmt = db.Prepare(select, {});
      while (sqlite3_step(stmt) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        rows.push_back(Row{k.number ? QString() : QString::fromUtf8(text, sqlite3_column_bytes(stmt, 1)),
                           k.number ? std::strtod(text ? text : "", nullptr) : 0, sqlite3_column_int64(stmt, 0)});
      }
      sqlite3_finalize(stmt);
      if (k.number)
        std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.number < b.number; });
      else
        std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
          return QString::compare(a.text, b.text, Qt::CaseInsensitive) < 0;
        });
    };
    const bench::PairTiming t = bench::Pairs(click, plainSort);
    out << bench::Timed(t, QString::fromLatin1(k.figure),
                        QStringLiteral("its column read and sorted: sqlite3, std::stable_sort"), {.MaxRatio = 1.0});
    // The prices are in the order of the last click.
    for (int r = 0; k.number && r + 1 < list->ListCount(); ++r) {
      const double here = list->Cell(r, k.column).remove(QLatin1Char(',')).toDouble();
      const double next = list->Cell(r + 1, k.column).remove(QLatin1Char(',')).toDouble();
      inOrder = inOrder && (direction == toolkit::ListBox::SortAscending ? here <= next : here >= next);
    }
  }
  if (!inOrder) out << bench::Figure{.Name = QStringLiteral("(the prices are not in order: check the run)")};
  if (list->ListCount() < c.N)
    out << bench::Figure{.Name = QStringLiteral("(not every item was listed: check the run)")};
  return out;
});

bench::Row choices("lists", "navigation choices", [](const bench::Context& c) {
  qelmar_Window* w = bench::StartProgram();
  toolkit::ListBox* nav = w->MainMenu_Listbox();
  toolkit::ListBox* list = w->InventoryList_Listbox();
  OpenFolder(w, QLatin1Char(' ') + mod_TranslateStrings::kCategory());
  plain::Db db(InventoryFile(c));
  const QStringList entries = sampledata::Categories();
  QList<bench::Figure> out;

  const QString filtered = FilteredSelect(QStringLiteral("Category"));
  bare::BareList table(list);
  bare::BarePage page(list, gListboxRowColor);

  const QStringList baselines{QStringLiteral("its items read, their page drawn: sqlite3, QPainter"),
                              QStringLiteral("plain select of its items"),
                              QStringLiteral("its items in a bare QTableView")};

  // The first choice while every item is listed: the whole list goes (and
  // the bare page's and table's rows with it).
  bench::InTurn program{entries}, pageSide{entries}, selectSide{entries}, tableSide{entries};
  const QList<bench::Timing> fromAll = bench::Rounds(
      {{[&] { nav->SetListIndex(RowOf(nav, program.Shown)); },
        [&] {
          nav->SetListIndex(-1);
          w->RefreshInventoryList(false);
          program.Advance();
        }},
       {[&] { page.Show(db, filtered, {pageSide.Shown.toUtf8()}); },
        [&] {
          page.Show(db, ListSelect());
          pageSide.Advance();
        }},
       {[&] { db.Select(filtered, {selectSide.Shown.toUtf8()}); }, [&] { selectSide.Advance(); }},
       {[&] { table.Show(db, filtered, {tableSide.Shown.toUtf8()}); },
        [&] {
          table.Show(db, ListSelect());
          tableSide.Advance();
        }}});
  out << bench::Beside(fromAll, QStringLiteral("a category chosen while every item is listed"), baselines,
                       {.MaxRatio = 1.5});
  if (list->ListCount() != page.Rows() || list->ListCount() != table.Rows())
    out << bench::Figure{.Name = QStringLiteral("(the list and the bare ones differ: check the run)")};

  // From one entry to the next.
  const QList<bench::Timing> between = bench::Rounds(
      {{[&] { nav->SetListIndex(RowOf(nav, program.Shown)); }, [&] { program.Advance(); }},
       {[&] { page.Show(db, filtered, {pageSide.Shown.toUtf8()}); }, [&] { pageSide.Advance(); }},
       {[&] { db.Select(filtered, {selectSide.Shown.toUtf8()}); }, [&] { selectSide.Advance(); }},
       {[&] { table.Show(db, filtered, {tableSide.Shown.toUtf8()}); }, [&] { tableSide.Advance(); }}});
  out << bench::Beside(between, QStringLiteral("another category chosen"), baselines, {.MaxRatio = 1.5});
  if (!bare::SamePicture(list, page))
    out << bench::Figure{.Name = QStringLiteral("(the bare page and the list show other pixels: check the run)")};

  // Choosing an item of the list loads it into every pane.
  int pick = 0;
  const bench::PairTiming item = bench::Pairs(
      [&] { list->SetListIndex(pick); },
      [&] {
        db.Select(QStringLiteral("SELECT * FROM Items WHERE ID = ?"), {list->Cell(pick, 0).toUtf8()});
      },
      7, [&] { pick = (pick + 7) % qMax(1, list->ListCount()); });
  out << bench::Timed(item, QStringLiteral("an item chosen (every pane loaded)"),
                      QStringLiteral("plain select of its row"), {});

  // What every figure above includes: the window painted once.
  const bench::PairTiming paint = bench::Pairs([w] { w->repaint(); }, [] {}, 7);
  out << bench::Timed(paint, QStringLiteral("the whole window painted once (part of each figure)"), QString(), {});
  if (bench::DialogsShown() > 0) out << bench::Figure{.Name = QStringLiteral("(dialogs shown: check the run)")};
  return out;
});

} // namespace
