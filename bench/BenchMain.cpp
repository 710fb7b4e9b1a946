// The benchmark program. Without arguments it is the driver: for each size it
// generates a data folder once, runs every registered row in a process of its
// own on a fresh copy of it, and prints the table. The same program, started
// with --row, --probe or --generate, is that process.
//
//   stashwise_bench [--sizes 10000,100000] [--only TEXT] [--timeout SECONDS] [--strict]
//
// With --strict it exits with 1 when a target was missed or a row failed.
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QtTest>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "Bench.h"
#include "SampleData.h"
#include "TestSupport.h"
#include "app/AppGlobals.h"
#include "app/qelmar_Application.h"
#include "db/mod_DB.h"
#include "mainwindow/qelmar_Window.h"

namespace bench {

namespace {

// One registered row; Order is its index in Rows() at registration, so the driver's sort can keep
// each area's rows in the order they were declared.
struct RowEntry {
  QString Area, Name;
  RowFunction Function;
  int Order;
};
// A function-local static, so Row objects defined at namespace scope in other files can register
// during static initialisation without depending on the order in which files are initialised.
std::vector<RowEntry>& Rows() {
  static std::vector<RowEntry> rows;
  return rows;
}
// Probes by name; registering a second probe with the same name replaces the first.
std::map<QString, ProbeFunction>& Probes() {
  static std::map<QString, ProbeFunction> probes;
  return probes;
}

// Filled by main from --n and --home before any mode runs; rows and probes receive it as their
// Context.
Context gContext;
// Created by StartProgram; until then DialogsShown reports 0.
std::unique_ptr<testsupport::ScriptedResponder> gDialogs;

// The id passed with --row and matched by --only, e.g. "items/item save".
QString RowId(const RowEntry& r) { return r.Area + QLatin1Char('/') + r.Name; }

// Creates home/data first, then points both variables at it; main calls this before QApplication
// is built, so anything created afterwards that reads HOME or XDG_DATA_HOME finds the run's
// folder.
void PointHomeAt(const QString& home) {
  QDir().mkpath(home + QStringLiteral("/data"));
  qputenv("HOME", home.toUtf8());
  qputenv("XDG_DATA_HOME", (home + QStringLiteral("/data")).toUtf8());
}

// Callers treat false as fatal: Generate returns 2 and StartProgram exits with 6.
bool StartCore() {
  InitFileTypeSets();
  CreateApplicationObject();
  return CurrentApp()->Event_Open();
}

// Copies a folder's files and subfolders (the generated data) into `to`.
bool CopyTree(const QString& from, const QString& to) {
  // Creates the target even when the source is empty; each path keeps its part below `from`, e.g.
  // from "/t/items-10" and "/t/items-10/data/x" give to + "/data/x".
  QDir().mkpath(to);
  // Hidden entries are listed so dot-named folders are still created as folders; files whose names
  // start with a dot, and lock files, are skipped below.
  QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QString target = to + path.mid(from.size());
    if (it.fileInfo().isDir()) QDir().mkpath(target);
    else if (it.fileName().endsWith(QLatin1String(".lock")) || it.fileName().startsWith(QLatin1Char('.')))
      continue;  // a lock file of the generating run
    else if (!QFile::copy(path, target)) return false;
  }
  return true;
}

// The keys must match FromJson's; a Figure field added to only one side is lost when figures cross
// from the row process to the driver.
QJsonObject ToJson(const Figure& f) {
  QJsonArray sizes;
  for (int s : f.TargetSizes) sizes.append(s);
  return {{"name", f.Name},         {"value", f.Value},       {"unit", f.Unit},
          {"baselineName", f.BaselineName}, {"baseline", f.Baseline}, {"maxRatio", f.MaxRatio},
          {"maxValue", f.MaxValue}, {"sizes", sizes}, {"valueMin", f.ValueMin},
          {"baselineMin", f.BaselineMin}, {"runs", f.Runs}, {"maxGrowth", f.MaxGrowth}};
}

// A missing value, baseline or minimum becomes -1 (not measured), and a missing target becomes 0
// (none), matching Figure's own defaults.
Figure FromJson(const QJsonObject& o) {
  Figure f;
  f.Name = o.value("name").toString();
  f.Value = o.value("value").toDouble(-1);
  f.Unit = o.value("unit").toString();
  f.BaselineName = o.value("baselineName").toString();
  f.Baseline = o.value("baseline").toDouble(-1);
  f.MaxRatio = o.value("maxRatio").toDouble();
  f.MaxValue = o.value("maxValue").toDouble();
  for (const QJsonValue& v : o.value("sizes").toArray()) f.TargetSizes << v.toInt();
  f.ValueMin = o.value("valueMin").toDouble(-1);
  f.BaselineMin = o.value("baselineMin").toDouble(-1);
  f.Runs = o.value("runs").toInt();
  f.MaxGrowth = o.value("maxGrowth").toDouble();
  return f;
}

// Runs `program` (this program when empty) with `arguments`; its lines on
// standard output are handed to `onLine` as they come. Returns false on a
// time-out or a crash.
bool RunProgram(const QString& program, const QStringList& arguments, int timeoutMs,
                const std::function<bool(const QString&)>& onLine, QString* error) {
  // Standard error is kept apart so it never mixes into the lines parsed from standard output; it
  // is read only to explain a failure.
  QProcess child;
  child.setProcessChannelMode(QProcess::SeparateChannels);
  // An empty program starts this same executable again, which is how rows, probes and generation
  // get their own processes.
  child.start(program.isEmpty() ? QCoreApplication::applicationFilePath() : program, arguments);
  if (!child.waitForStarted()) {
    *error = QStringLiteral("could not start");
    return false;
  }
  // The time-out clock starts once the child is running, so start-up failures are reported by
  // waitForStarted instead.
  QElapsedTimer clock;
  clock.start();
  QByteArray pending;
  bool done = false;
  while (!done) {
    // Recomputed on each pass; the child is polled at most every 200 ms. Example: with 900000 ms
    // allowed and 899900 ms gone, the last wait is 100 ms.
    const int left = timeoutMs - int(clock.elapsed());
    if (left <= 0) {
      child.kill();
      child.waitForFinished();
      *error = QStringLiteral("timed out after %1 s").arg(timeoutMs / 1000);
      return false;
    }
    // Taken before reading, so after the child has exited one more read drains everything it wrote
    // before the loop breaks.
    const bool finished = child.state() == QProcess::NotRunning;
    if (!finished) child.waitForReadyRead(qMin(left, 200));
    pending += child.readAllStandardOutput();
    int nl;
    // Complete lines only; a partial line stays in `pending` for the next read, and a final
    // fragment without a newline is never handed on.
    while ((nl = int(pending.indexOf('\n'))) >= 0) {
      const QString line = QString::fromUtf8(pending.left(nl));
      pending.remove(0, nl + 1);
      // Lines already buffered in this read are still handed on after onLine asks to stop.
      if (!onLine(line)) done = true;
    }
    if (finished) break;
  }
  // The caller has what it wanted: the child gets up to 60 s to exit and the run counts as a
  // success whatever its exit code.
  if (done) {
    child.waitForFinished(60000);
    return true;
  }
  child.waitForFinished();
  // A crash or a non-zero exit fails the run; the message carries the last 300 characters of the
  // child's standard error.
  if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
    const QString err = QString::fromUtf8(child.readAllStandardError()).trimmed();
    *error = QStringLiteral("failed (exit %1) %2").arg(child.exitCode()).arg(err.right(300));
    return false;
  }
  return true;
}

bool RunChild(const QStringList& arguments, int timeoutMs, const std::function<bool(const QString&)>& onLine,
              QString* error) {
  return RunProgram(QString(), arguments, timeoutMs, onLine, error);
}

// The same --n and --home pair main parses into gContext, so a probe sees the caller's context.
QStringList ContextArguments(const Context& c) {
  return {QStringLiteral("--n"), QString::number(c.N), QStringLiteral("--home"), c.Home};
}

// ---- the table -------------------------------------------------------------------

QString Number(double v, const QString& unit) {
  // Unmeasured values show as "-"; below 10 two decimals, otherwise one, e.g. 3.456 gives "3.46
  // ms" and 123.46 gives "123.5 ms".
  if (v < 0) return QStringLiteral("-");
  return QString::number(v, 'f', v < 10 ? 2 : 1) + QLatin1Char(' ') + unit;
}

// One printed row; a non-empty Error means the row failed and F holds only its name.
struct Line {
  QString Area;
  Figure F;
  QString Error;
};

// Set by Verdict, by PrintTable for a failed row and by PrintGrowth; it decides the closing
// message and, with --strict, the exit code.
bool gMissed = false;

// Empty when the figure has no target or this size is not among TargetSizes. Example: Value 12,
// Baseline 5, MaxRatio 3 gives 12 <= 15, "<= 3x  met"; an unmeasured value (-1), or a ratio target
// without a positive baseline, is MISSED.
QString Verdict(const Figure& f, int n) {
  if (f.MaxRatio <= 0 && f.MaxValue <= 0) return QString();
  if (!f.TargetSizes.isEmpty() && !f.TargetSizes.contains(n)) return QString();
  QStringList parts;
  bool ok = f.Value >= 0;
  if (f.MaxRatio > 0) {
    parts << QStringLiteral("<= %1x").arg(f.MaxRatio);
    ok = ok && f.Baseline > 0 && f.Value <= f.MaxRatio * f.Baseline;
  }
  if (f.MaxValue > 0) {
    parts << QStringLiteral("<= %1").arg(Number(f.MaxValue, f.Unit));
    ok = ok && f.Value <= f.MaxValue;
  }
  if (!ok) gMissed = true;
  return parts.join(QStringLiteral(", ")) + (ok ? QStringLiteral("  met") : QStringLiteral("  MISSED"));
}

// Empty when the value is unmeasured or the baseline is not positive; 12 over 5 gives "2.40x".
QString Ratio(double value, double baseline) {
  return value >= 0 && baseline > 0 ? QString::number(value / baseline, 'f', 2) + "x" : QString();
}

// Prints rows of cells under their titles, each column as wide as its widest
// cell; the columns in `right` are right-aligned.
void PrintCells(const QStringList& titles, const QList<QStringList>& cells, const QList<int>& right) {
  // Each row may have at most as many cells as there are titles, since widths is sized by the
  // titles.
  QTextStream out(stdout);
  QVector<int> widths(titles.size());
  for (int i = 0; i < titles.size(); ++i) widths[i] = int(titles[i].size());
  for (const QStringList& row : cells)
    for (int i = 0; i < row.size(); ++i) widths[i] = qMax(widths[i], int(row[i].size()));
  auto print = [&](const QStringList& row) {
    QString s;
    for (int i = 0; i < row.size(); ++i) {
      s += right.contains(i) ? row[i].rightJustified(widths[i]) : row[i].leftJustified(widths[i]);
      s += QStringLiteral("  ");
    }
    // Trimming drops the separator after the last column and that column's padding.
    out << s.trimmed() << "\n";
  };
  print(titles);
  QStringList rule;
  for (int w : widths) rule << QString(w, QLatin1Char('-'));
  print(rule);
  for (const QStringList& row : cells) print(row);
  out.flush();
}

void PrintTable(int n, const QString& header, const QList<Line>& lines) {
  QTextStream(stdout) << "\n" << header << "\n";
  // The first "median" and "min" are the figure's, the second pair the baseline's; every row must
  // fill all eleven columns.
  const QStringList titles{"area", "figure", "median", "min", "baseline", "median", "min", "ratio", "min ratio",
                           "pairs", "target"};
  QList<QStringList> cells;
  for (const Line& l : lines) {
    if (!l.Error.isEmpty()) {
      gMissed = true;
      // A failed row counts as a miss and is padded with empty cells to the eleven columns.
      cells << QStringList{l.Area, l.F.Name, QStringLiteral("(%1)").arg(l.Error), "", "", "", "", "", "", "", ""};
      continue;
    }
    const Figure& f = l.F;
    // Baseline cells only when a baseline is named; Timed leaves Baseline at -1 otherwise, so the
    // ratios come out empty too.
    const bool base = !f.BaselineName.isEmpty();
    cells << QStringList{l.Area,
                         f.Name,
                         Number(f.Value, f.Unit),
                         f.ValueMin >= 0 ? Number(f.ValueMin, f.Unit) : QString(),
                         f.BaselineName,
                         base ? Number(f.Baseline, f.Unit) : QString(),
                         base && f.BaselineMin >= 0 ? Number(f.BaselineMin, f.Unit) : QString(),
                         Ratio(f.Value, f.Baseline),
                         Ratio(f.ValueMin, f.BaselineMin),
                         f.Runs > 0 ? QString::number(f.Runs) : QString(),
                         Verdict(f, n)};
  }
  PrintCells(titles, cells, {2, 3, 5, 6, 7, 8, 9});
}

// A growth figure's medians at one size, one per process that measured it,
// and its baseline's.
struct GrowthMedians {
  // Values also takes unmeasured (-1) medians, which Summarise drops later; Baselines takes only
  // positive ones.
  QList<double> Values, Baselines;
  void Add(const Figure& f) {
    Values << f.Value;
    if (f.Baseline > 0) Baselines << f.Baseline;
  }
};
using GrowthRuns = std::map<std::pair<QString, QString>, GrowthMedians>;  // (area, name) -> medians

// The figures with a growth target, from each size to the next: the median
// of their processes' medians at each size (the sizes measured in turn), and
// the growth between them; their baselines' growth beside, which shows what
// the least the job costs does over the same step.
void PrintGrowth(const QList<int>& sizes, const std::map<int, QList<Line>>& bySize,
                 const std::map<int, GrowthRuns>& runs) {
  // Null when the size or this figure was never recorded as a growth figure.
  auto mediansAt = [&](int n, const Line& line) -> const GrowthMedians* {
    const auto size = runs.find(n);
    if (size == runs.end()) return nullptr;
    const auto it = size->second.find({line.Area, line.F.Name});
    return it == size->second.end() ? nullptr : &it->second;
  };
  // The median of the per-process medians, through Summarise; with nothing recorded it falls back
  // to the line's own first-pass figure.
  auto medianAt = [&](int n, const Line& line, bool baseline) {
    if (const GrowthMedians* m = mediansAt(n, line))
      if (const QList<double>& values = baseline ? m->Baselines : m->Values; !values.isEmpty())
        return Summarise(values).Median;
    return baseline ? line.F.Baseline : line.F.Value;
  };
  // The first pass is recorded too, so with sizes 10000 and 100000 each size counts 1 + 2 reruns =
  // 3 processes; at least 1 is shown.
  auto runsAt = [&](int n, const Line& line) {
    const GrowthMedians* m = mediansAt(n, line);
    return m ? qMax(qsizetype(1), m->Values.size()) : qsizetype(1);
  };
  QList<QStringList> cells;
  // Only neighbouring sizes are compared, in the order given with --sizes.
  for (int i = 0; i + 1 < sizes.size(); ++i) {
    const int from = sizes[i], to = sizes[i + 1];
    if (!bySize.count(from) || !bySize.count(to)) continue;
    for (const Line& a : bySize.at(from)) {
      if (a.F.MaxGrowth <= 0 || !a.Error.isEmpty()) continue;
      for (const Line& b : bySize.at(to)) {
        // Matched by area and name; a failed line on either side gives no growth row and no miss.
        if (b.Area != a.Area || b.F.Name != a.F.Name || !b.Error.isEmpty()) continue;
        const double smaller = medianAt(from, a, false), larger = medianAt(to, b, false);
        // A smaller median that is not positive gives -1, which is reported as MISSED below.
        const double growth = smaller > 0 && larger >= 0 ? larger / smaller : -1;
        const double baseSmaller = medianAt(from, a, true), baseLarger = medianAt(to, b, true);
        const QString baseGrowth = baseSmaller > 0 && baseLarger > 0
                                       ? QString::number(baseLarger / baseSmaller, 'f', 2) + "x  " + a.F.BaselineName
                                       : QString();
        // The target is for a tenfold size; other steps scale it.
        const double allowed = a.F.MaxGrowth * (double(to) / from) / 10.0;
        // Example: MaxGrowth 12 from 10000 to 100000 allows 12 x 10 / 10 = 12; from 10000 to 20000
        // it allows 12 x 2 / 10 = 2.4.
        const bool ok = growth >= 0 && growth <= allowed;
        if (!ok) gMissed = true;
        cells << QStringList{a.Area,
                             a.F.Name,
                             QStringLiteral("%1 -> %2").arg(from).arg(to),
                             Number(smaller, a.F.Unit),
                             Number(larger, b.F.Unit),
                             growth >= 0 ? QString::number(growth, 'f', 2) + "x" : QStringLiteral("-"),
                             QString::number(qMin(runsAt(from, a), runsAt(to, b))),
                             QStringLiteral("<= %1x").arg(allowed) + (ok ? "  met" : "  MISSED"),
                             baseGrowth};
      }
    }
  }
  // Without growth figures the section is left out.
  if (cells.isEmpty()) return;
  QTextStream(stdout) << "\ngrowth with the inventory (each size's median over its processes, the sizes run in turn)\n";
  PrintCells({"area", "figure", "items", "smaller", "larger", "growth", "processes", "target", "its baseline's growth"},
             cells, {3, 4, 5, 6});
}

// ---- the driver ------------------------------------------------------------------

int Drive(const QStringList& args) {
  QList<int> sizes{10000, 100000};
  QString only;
  // Fifteen minutes per child process; --timeout gives seconds.
  int timeoutMs = 900 * 1000;
  const bool strict = args.contains(QStringLiteral("--strict"));
  std::map<int, QList<Line>> bySize;
  // Flags are read with the argument after them; one in the last position has no value and is
  // ignored, while --strict counts anywhere. A size that is not a number becomes 0.
  for (int i = 0; i + 1 < args.size(); ++i) {
    if (args[i] == QLatin1String("--sizes")) {
      sizes.clear();
      for (const QString& s : args[i + 1].split(QLatin1Char(','), Qt::SkipEmptyParts)) sizes << s.toInt();
    } else if (args[i] == QLatin1String("--only")) {
      only = args[i + 1];
    } else if (args[i] == QLatin1String("--timeout")) {
      timeoutMs = args[i + 1].toInt() * 1000;
    }
  }
  // Areas print in alphabetical order, and within an area rows keep their registration order
  // through Order.
  std::vector<RowEntry> rows = Rows();
  std::stable_sort(rows.begin(), rows.end(), [](const RowEntry& a, const RowEntry& b) {
    return a.Area != b.Area ? a.Area < b.Area : a.Order < b.Order;
  });
  // Removed with all generated data and run folders when Drive returns.
  QTemporaryDir root;
  if (!root.isValid()) {
    QTextStream(stderr) << "No temporary folder.\n";
    return 1;
  }
  // Each size's generated data stays until the end, so growth reruns can copy it again.
  auto templateOf = [&](int n) { return root.path() + QStringLiteral("/items-%1").arg(n); };
  // Runs one row in a process of its own on a fresh copy of a size's data.
  int copies = 0;
  auto runRow = [&](const RowEntry& row, int n, const QString& tmpl) {
    // The counter makes every run's folder unique, e.g. run-10000-3.
    const QString home = root.path() + QStringLiteral("/run-%1-%2").arg(n).arg(++copies);
    QList<Line> got;
    if (!CopyTree(tmpl, home)) {
      // The child is not started; the row shows one error line under its name.
      got << Line{row.Area, Figure{.Name = row.Name}, QStringLiteral("could not copy the data")};
      return got;
    }
    QString error;
    const bool ok = RunChild({QStringLiteral("--row"), RowId(row), QStringLiteral("--n"), QString::number(n),
                              QStringLiteral("--home"), home},
                             timeoutMs,
                             [&](const QString& line) {
                               // Only "FIGURE " lines are figures; mid(7) drops that prefix.
                               // Returning true keeps reading until the child exits.
                               if (line.startsWith(QLatin1String("FIGURE ")))
                                 got << Line{row.Area, FromJson(QJsonDocument::fromJson(line.mid(7).toUtf8()).object()),
                                             QString()};
                               return true;
                             },
                             &error);
    // An error line is added after any figures already received, so partial results still print.
    if (!ok) got << Line{row.Area, Figure{.Name = row.Name}, error};
    // Each copy is removed after its run, so only one run's copy exists at a time.
    QDir(home).removeRecursively();
    QTextStream(stderr) << "  " << n << " items: " << RowId(row) << (ok ? " done" : " failed") << "\n";
    return got;
  };
  std::map<int, GrowthRuns> growthRuns;
  std::vector<const RowEntry*> growthRows;
  for (int n : sizes) {
    const QString tmpl = templateOf(n);
    QElapsedTimer clock;
    clock.start();
    QString error;
    // Generation runs in a child of its own; its failure ends the whole benchmark with 1.
    if (!RunChild({QStringLiteral("--generate"), QStringLiteral("--n"), QString::number(n), QStringLiteral("--home"),
                   tmpl},
                  timeoutMs, [](const QString&) { return true; }, &error)) {
      QTextStream(stderr) << "Generating " << n << " items " << error << "\n";
      return 1;
    }
    // Includes starting the generating process, not only adding the items.
    const double generated = clock.elapsed() / 1000.0;
    // The size of all generated files, shown in the header in MB (bytes / 1048576).
    qint64 bytes = 0;
    for (QDirIterator it(tmpl, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
      it.next();
      bytes += it.fileInfo().size();
    }
    QList<Line> lines;
    for (const RowEntry& row : rows) {
      // --only keeps rows whose area/name contains the text, in any case.
      if (!only.isEmpty() && !RowId(row).contains(only, Qt::CaseInsensitive)) continue;
      const QList<Line> got = runRow(row, n, tmpl);
      for (const Line& line : got)
        if (line.Error.isEmpty() && line.F.MaxGrowth > 0) {
          // Growth figures from the first pass count as one process's median for that size.
          growthRuns[n][{line.Area, line.F.Name}].Add(line.F);
          // The row is remembered once; the pointer stays valid because `rows` is not changed
          // after sorting.
          if (std::find(growthRows.begin(), growthRows.end(), &row) == growthRows.end()) growthRows.push_back(&row);
        }
      lines << got;
    }
    PrintTable(n, QStringLiteral("%1 items (data %2 MB, generated in %3 s)")
                      .arg(QLocale::c().toString(n))
                      .arg(bytes / 1048576.0, 0, 'f', 1)
                      .arg(generated, 0, 'f', 1),
               lines);
    bySize[n] = lines;
  }
  // A growth figure compares sizes measured minutes apart, while the
  // machine's speed may drift. Its rows run again, the sizes in turn (larger,
  // smaller, smaller, larger), and each size counts the median of its runs.
  for (int i = 0; i + 1 < sizes.size(); ++i)
    for (const RowEntry* row : growthRows)
      for (const int n : {sizes[i + 1], sizes[i], sizes[i], sizes[i + 1]})
        for (const Line& line : runRow(*row, n, templateOf(n)))
          if (line.Error.isEmpty() && line.F.MaxGrowth > 0) growthRuns[n][{line.Area, line.F.Name}].Add(line.F);
  // Runs after the reruns, so each size's growth median covers all its processes.
  PrintGrowth(sizes, bySize, growthRuns);
  double loads[3];
  // Printed only when all three load averages are available.
  if (getloadavg(loads, 3) == 3)
    QTextStream(stdout) << QStringLiteral("\nmachine load at the end: %1 %2 %3 (%4 processors)\n")
                               .arg(loads[0], 0, 'f', 2)
                               .arg(loads[1], 0, 'f', 2)
                               .arg(loads[2], 0, 'f', 2)
                               .arg(QThread::idealThreadCount());
  if (gMissed) QTextStream(stdout) << "\nSome targets were MISSED.\n";
  // Without --strict a miss still exits with 0.
  return strict && gMissed ? 1 : 0;
}

// ---- the processes the driver starts --------------------------------------------------

int Generate() {
  // Exit 2 when the core does not start, 3 when the items could not be added.
  if (!StartCore()) return 2;
  const bool ok = sampledata::AddGeneratedItems(gContext.N);
  CurrentApp()->Event_Close();
  // Released after Event_Close, before the generating process returns.
  mod_DB::qelmar.reset();
  return ok ? 0 : 3;
}

// Searched by id; 4 when none matches.
int RunRow(const QString& id) {
  for (const RowEntry& row : Rows()) {
    if (RowId(row) != id) continue;
    const QList<Figure> figures = row.Function(gContext);
    for (const Figure& f : figures)
      std::printf("FIGURE %s\n", QJsonDocument(ToJson(f)).toJson(QJsonDocument::Compact).constData());
    // _exit does not flush stdio buffers, so the figures must be flushed first.
    std::fflush(stdout);
    // The program's windows and database go with the process.
    ::_exit(0);
  }
  return 4;
}

// 4 for an unknown name; 5 when the probe returns instead of ending in ProbeReady, and
// RunUntilReady then leaves every result at -1.
int RunProbeHere(const QString& name) {
  auto it = Probes().find(name);
  if (it == Probes().end()) return 4;
  it->second(gContext);
  return 5;  // a probe ends in ProbeReady
}

} // namespace

// Under the data folder PointHomeAt sets as XDG_DATA_HOME.
QString Context::DataFolder() const { return Home + QStringLiteral("/data/com.korvanta.stashwise"); }

Row::Row(const char* area, const char* name, RowFunction function) {
  // Order is the vector's size before the push, i.e. this row's index.
  Rows().push_back(RowEntry{QString::fromUtf8(area), QString::fromUtf8(name), std::move(function), int(Rows().size())});
}

Probe::Probe(const char* name, ProbeFunction function) { Probes()[QString::fromUtf8(name)] = std::move(function); }

namespace {

// Starts a program that prints "READY <peak MB> <CPU ms>" once it has reached
// what is measured; the wall time runs from its start to that line.
ProbeResult RunUntilReady(const QString& program, const QStringList& arguments) {
  // The clock starts before the process does, so its start-up counts in WallMs; if no READY line
  // arrives every field stays -1.
  ProbeResult result;
  QElapsedTimer clock;
  clock.start();
  QString error;
  RunProgram(program, arguments, 900 * 1000,
             [&](const QString& line) {
               // Other output is skipped.
               if (!line.startsWith(QLatin1String("READY "))) return true;
               result.WallMs = clock.nsecsElapsed() / 1e6;
               const QStringList figures = line.mid(6).split(QLatin1Char(' '));
               // Example: "READY 85.3 412.0" gives PeakMB 85.3 and CpuMs 412.0; a missing CPU
               // field gives -1.
               result.PeakMB = figures.value(0).toDouble();
               result.CpuMs = figures.value(1, QStringLiteral("-1")).toDouble();
               // Stops reading; RunProgram then waits for the probe to exit.
               return false;
             },
             &error);
  return result;
}

} // namespace

ProbeResult RunProbe(const QString& name, const Context& context) {
  // This executable again, with --probe and the caller's --n and --home.
  return RunUntilReady(QString(), QStringList{QStringLiteral("--probe"), name} + ContextArguments(context));
}

ProbeResult RunBareWindow(const Context& context) {
  // A separate program next to this executable, given the database path as its only argument.
  return RunUntilReady(QCoreApplication::applicationDirPath() + QStringLiteral("/stashwise_bare"),
                       {context.DataFolder() + QStringLiteral("/vodu.kvd")});
}

// Takes the list by value so it can drop negatives and sort. Example: {4, 1, 3, 2} sorts to 1, 2,
// 3, 4, giving median 2.5, min 1, 4 runs; an empty list leaves -1, -1 and 0.
Timing Summarise(QList<double> runs) {
  Timing t;
  runs.removeIf([](double v) { return v < 0; });
  if (runs.isEmpty()) return t;
  std::sort(runs.begin(), runs.end());
  const qsizetype n = runs.size();
  t.Median = n % 2 ? runs[n / 2] : (runs[n / 2 - 1] + runs[n / 2]) / 2;
  t.Min = runs.first();
  t.Runs = int(n);
  return t;
}

QList<Timing> Rounds(const QList<Side>& sides, int rounds) {
  // With sides A and B, even rounds run A then B and odd rounds B then A, so neither side always
  // goes first.
  rounds = qMax(5, rounds);
  QList<QList<double>> runs(sides.size());
  for (int i = 0; i < rounds; ++i)
    for (qsizetype k = 0; k < sides.size(); ++k) {
      const qsizetype s = i % 2 == 0 ? k : sides.size() - 1 - k;
      // Prepare and a Settle run untimed, so events posted while preparing do not fall into the
      // timing.
      if (sides[s].Prepare) sides[s].Prepare();
      Settle();
      // Results stay indexed by side whatever order the round used.
      runs[s] << TimeMs(sides[s].Action);
    }
  QList<Timing> out;
  for (const QList<double>& r : runs) out << Summarise(r);
  return out;
}

PairTiming Pairs(const std::function<void()>& figure, const std::function<void()>& baseline, int pairs,
                 const std::function<void()>& prepare, const std::function<void()>& prepareBaseline) {
  // t[0] is the figure's timing and t[1] the baseline's.
  const QList<Timing> t = Rounds({{figure, prepare}, {baseline, prepareBaseline}}, pairs);
  return {t[0], t[1]};
}

Figure Timed(const PairTiming& t, const QString& name, const QString& baselineName, const Targets& targets) {
  Figure f;
  f.Name = name;
  f.Value = t.Figure.Median;
  f.ValueMin = t.Figure.Min;
  f.BaselineName = baselineName;
  // Without a baseline name Baseline stays -1, so Ratio shows nothing and a MaxRatio target would
  // be MISSED.
  if (!baselineName.isEmpty()) {
    f.Baseline = t.Baseline.Median;
    f.BaselineMin = t.Baseline.Min;
  }
  // The smaller of the two run counts.
  f.Runs = qMin(t.Figure.Runs, t.Baseline.Runs);
  f.MaxRatio = targets.MaxRatio;
  f.MaxValue = targets.MaxValue;
  f.TargetSizes = targets.TargetSizes;
  f.MaxGrowth = targets.MaxGrowth;
  return f;
}

QList<Figure> Beside(const QList<Timing>& t, const QString& name, const QStringList& baselineNames,
                     const Targets& targets) {
  QList<Figure> out;
  // Bounded by both lists; extra names or timings are ignored. Example: three timings and {"plain
  // select", "bare list"} give "X" against plain select with the targets, and "X (beside it)"
  // against bare list without any.
  for (qsizetype k = 0; k < baselineNames.size() && k + 1 < t.size(); ++k)
    out << Timed({t[0], t[k + 1]}, k == 0 ? name : name + QStringLiteral(" (beside it)"), baselineNames[k],
                 k == 0 ? targets : Targets{});
  return out;
}

void ProbeReady() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // User plus system time, e.g. 1.250000 s and 0.100000 s give 1000 + 350000 / 1000 = 1350 ms.
  const double cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                       (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
  // Flushed before _exit, which ends the process at once without teardown or stdio flushing.
  std::printf("READY %.1f %.1f\n", PeakMemoryMB(), cpuMs);
  std::fflush(stdout);
  ::_exit(0);
}

qelmar_Window* StartProgram() {
  // Created before the core starts, so DialogsShown counts from here.
  gDialogs = std::make_unique<testsupport::ScriptedResponder>();
  // A row cannot go on without the program; exit 6 is reported by the driver as a failure.
  if (!StartCore()) {
    std::fprintf(stderr, "The program did not start.\n");
    ::_exit(6);
  }
  OpenDefaultWindow();
  qelmar_Window* w = GetMainWindowInstance();
  // Only logged; the row still runs.
  if (!QTest::qWaitForWindowExposed(w)) std::fprintf(stderr, "The main window was not shown.\n");
  // Work from the first show is done before any row times anything.
  Settle();
  return w;
}

void Settle() {
  // Handling events can post more, so three passes; anything posted after the third stays pending.
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
}

// Includes the Settle, so painting and posted work the action causes count.
double TimeMs(const std::function<void()>& action) {
  QElapsedTimer clock;
  clock.start();
  action();
  Settle();
  return clock.nsecsElapsed() / 1e6;
}

double PeakMemoryMB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Example: 204800 KB gives 200.0 MB.
  return usage.ru_maxrss / 1024.0;  // kilobytes on Linux
}

// 0 before StartProgram.
int DialogsShown() { return gDialogs ? int(gDialogs->Shown().size()) : 0; }

} // namespace bench

int main(int argc, char* argv[]) {
  // Headless, on the tests' larger offscreen screen, with the tests' locale.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + STASHWISE_OFFSCREEN_CONFIG);
  // Set before QApplication is built and before any child is started, so children inherit it.
  if (qEnvironmentVariableIsEmpty("LC_ALL")) qputenv("LC_ALL", "C.UTF-8");

  QStringList args;
  for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  QString mode, target;
  // Flags are read with the argument after them; with several mode flags the last wins.
  for (int i = 0; i + 1 < args.size(); ++i) {
    const QString& a = args[i];
    if (a == QLatin1String("--row") || a == QLatin1String("--probe")) {
      mode = a;
      target = args[i + 1];
    } else if (a == QLatin1String("--generate")) {
      mode = a;
    } else if (a == QLatin1String("--n")) {
      bench::gContext.N = args[i + 1].toInt();
    } else if (a == QLatin1String("--home")) {
      bench::gContext.Home = args[i + 1];
    }
  }
  // Only child processes move HOME; the driver keeps its own.
  if (!mode.isEmpty()) bench::PointHomeAt(bench::gContext.Home);

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Stashwise"));
  QApplication::setOrganizationName(QStringLiteral("Korvanta LLC"));
  // Without a mode this process is the driver.
  if (mode == QLatin1String("--generate")) return bench::Generate();
  if (mode == QLatin1String("--row")) return bench::RunRow(target);
  if (mode == QLatin1String("--probe")) return bench::RunProbeHere(target);
  return bench::Drive(args);
}
