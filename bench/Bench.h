// The benchmark's rows and the helpers they measure with.
//
// Each area adds its rows in a file of its own, bench/bench_<area>.cpp, with
// static bench::Row objects; the build picks the file up and nothing else is
// edited. A row is a function that gets the number of items and a fresh copy
// of a data folder holding that many generated items (HOME and XDG_DATA_HOME
// already point at it) and returns its figures, each beside the baseline it
// is measured against in the same run. A figure and its baseline are timed
// in interleaved pairs (Pairs), and each is given as the median and the
// minimum of its runs; a baseline reads the file through the sqlite3 library
// alone (PlainSqlite.h), never through the program's code. Where nothing
// that shows the rows could come near the select alone, the baseline shows
// them too: the page of them drawn with plain QPainter calls, pixel for pixel
// what the list shows (bare/BarePage.h), or a plain QTableView
// (bare/BareList.h); the select alone is printed beside it. Rounds times a
// figure beside more than one baseline.
//
//   static bench::Row saveRow("items", "item save", [](const bench::Context& c) {
//     qelmar_Window* w = bench::StartProgram();
//     plain::Db db(c.DataFolder() + "/vodu.kvd");
//     const bench::PairTiming t = bench::Pairs([&] { w->SaveItem(); }, [&] { db.Select(sql); });
//     return QList<bench::Figure>{bench::Timed(t, "item save", "plain select", {.MaxValue = 30})};
//   });
//
// Every row runs in a process of its own (so one row's state and memory never
// colour the next), under Qt's offscreen platform with the test screen. A
// figure that must start a process itself (start-up, peak memory) names a
// bench::Probe and runs it with RunProbe.
#pragma once

#include <QList>
#include <QString>
#include <functional>

class qelmar_Window;

namespace bench {

struct Figure {
  QString Name;
  double Value = -1;  // the median; < 0: not measured
  QString Unit = QStringLiteral("ms");
  QString BaselineName;  // empty: no baseline
  double Baseline = -1;  // the median
  // Targets, 0 for none: Value <= MaxRatio x Baseline, Value <= MaxValue
  // (medians).
  double MaxRatio = 0;
  double MaxValue = 0;
  // The sizes a target holds at; empty: every size.
  QList<int> TargetSizes;
  // The minimum of the runs, beside the median; < 0: not given.
  double ValueMin = -1;
  double BaselineMin = -1;
  int Runs = 0;  // how many runs (pairs) the medians are of
  // Growth target across sizes: from one size to a ten times larger one the
  // value may grow at most MaxGrowth times (linear: 12). 0: none.
  double MaxGrowth = 0;
};

// The targets of a figure, for Timed.
struct Targets {
  double MaxRatio = 0;
  double MaxValue = 0;
  QList<int> TargetSizes;
  double MaxGrowth = 0;
};

struct Context {
  int N = 0;       // items in the data folder
  QString Home;    // HOME of this run; XDG_DATA_HOME is Home + "/data"
  QString DataFolder() const;  // the program's folder with vodu.kvd
};

using RowFunction = std::function<QList<Figure>(const Context&)>;

// Registers a row; rows print grouped by area, in the order each file
// declares them.
class Row {
public:
  Row(const char* area, const char* name, RowFunction function);
};

// A function run in a process of its own; it calls ProbeReady() once it has
// reached what is measured. The time is taken from starting the process to
// that call, so loading the program and Qt is part of it.
using ProbeFunction = std::function<void(const Context&)>;
class Probe {
public:
  Probe(const char* name, ProbeFunction function);
};
struct ProbeResult {
  double WallMs = -1;  // from starting the process to ProbeReady
  double PeakMB = -1;  // the process's peak resident memory at ProbeReady
  double CpuMs = -1;   // the CPU time (user and system) it had used by then
};
ProbeResult RunProbe(const QString& name, const Context& context);
// Runs the bare window (bench/bare, a program of its own) on the run's
// inventory file, measured the same way.
ProbeResult RunBareWindow(const Context& context);
[[noreturn]] void ProbeReady();

// A timing of several runs: their median and their minimum.
struct Timing {
  double Median = -1;
  double Min = -1;
  int Runs = 0;
};
Timing Summarise(QList<double> runs);
struct PairTiming {
  Timing Figure, Baseline;
};
// One side of a timing: its action, and what runs untimed before each run.
struct Side {
  std::function<void()> Action, Prepare;
};
// Times each side in turn, `rounds` times (at least five), the order inside a
// round reversed every other round; each timing covers the action and the
// Settle after it. One timing per side, in their order.
QList<Timing> Rounds(const QList<Side>& sides, int rounds = 7);
// Entries taken one a run, in order and round again: each side of a Rounds
// keeps its own, so that every side meets the same entries in the same order.
struct InTurn {
  QStringList All;
  int Next = 0;
  QString Shown;
  void Advance() { Shown = All[Next++ % All.size()]; }
};
// Times `figure` and `baseline` in turn, `pairs` times (at least five), the
// order inside a pair alternating; each timing covers the action and the
// Settle after it. `prepare` and `prepareBaseline` run untimed before each
// run of their side.
PairTiming Pairs(const std::function<void()>& figure, const std::function<void()>& baseline, int pairs = 7,
                 const std::function<void()>& prepare = {}, const std::function<void()>& prepareBaseline = {});
// A figure from a pair timing.
Figure Timed(const PairTiming& t, const QString& name, const QString& baselineName, const Targets& targets);
// A figure from Rounds, t[0] its own timing and t[k] that of baselineNames[k - 1]:
// the first baseline carries `targets`, each further one is printed beside it
// without a target.
QList<Figure> Beside(const QList<Timing>& t, const QString& name, const QStringList& baselineNames,
                     const Targets& targets);

// Starts the program's core against the run's data folder and opens the main
// window as the program does, shown and idle. Dialogs are answered at once
// with their default answer (nothing blocks) and counted.
qelmar_Window* StartProgram();
// Runs the event loop until nothing is pending, painting included.
void Settle();
// The time `action` and the Settle after it take, in milliseconds.
double TimeMs(const std::function<void()>& action);
double PeakMemoryMB();
// How many dialogs were shown since StartProgram (a row may check that an
// action ran without an error message).
int DialogsShown();

} // namespace bench
