// The export's row: every item written as a comma-separated file through the
// export window, against the same select written by a plain sqlite3 and stdio
// writer.
#include <QDir>
#include <QFile>

#include "Bench.h"
#include "PlainSqlite.h"
#include "reports/ExportFiles.h"
#include "reports/winExportData.h"
#include "toolkit/Controls.h"

namespace {

bench::Row exportItems("export", "inventory items as CSV", [](const bench::Context& c) {
  bench::StartProgram();
  const QString desktop = c.Home + QStringLiteral("/Desktop");
  QDir().mkpath(desktop);
  plain::Db db(c.DataFolder() + QStringLiteral("/vodu.kvd"));
  winExportData* w = nullptr;
  const bench::PairTiming t = bench::Pairs(
      [&] { w->ExportData(); },
      [&] { db.WriteCsv(ExportFiles::DataSets()[0].Query, desktop + QStringLiteral("/plain.csv")); }, 7,
      [&] {
        // The window as the user has it when pressing Continue (it closes
        // after each export).
        w = GetExportWindowInstance();
        w->chkReportTable(0)->SetValue(true);
      });
  QList<bench::Figure> out{bench::Timed(t, QStringLiteral("export of every item, CSV"),
                                        QStringLiteral("plain sqlite3 + stdio writer"), {.MaxRatio = 1.3})};
  const qint64 size = QFileInfo(desktop + QStringLiteral("/Inventory Items.csv")).size();
  const qint64 plainSize = QFileInfo(desktop + QStringLiteral("/plain.csv")).size();
  if (size <= 0 || size < plainSize)
    out << bench::Figure{.Name = QStringLiteral("(the export file is missing or short: check the run)")};
  if (bench::DialogsShown() != t.Figure.Runs)
    out << bench::Figure{.Name = QStringLiteral("(other dialogs than the closing message: check the run)")};
  return out;
});

} // namespace
