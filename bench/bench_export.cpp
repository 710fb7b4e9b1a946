// The export's row: every item written as a comma-separated file through the
// export window, against the same select written by a plain CSV writer in
// the same process.
#include <QDir>
#include <QFile>

#include "Bench.h"
#include "db/mod_DB.h"
#include "reports/ExportFiles.h"
#include "reports/winExportData.h"
#include "toolkit/Controls.h"
#include "toolkit/SQLiteDatabase.h"

namespace {

// The inventory data set's select, every field as text, a comma after each,
// into one file: the least an export can do.
void PlainCsv(const QString& path) {
  toolkit::RecordSet records = mod_DB::qelmar->SQLSelect(ExportFiles::DataSets()[0].Query);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  QByteArray line;
  for (const QString& column : records.Columns()) line += column.toUtf8() + ',';
  file.write(line + '\n');
  for (const auto& row : records.Rows()) {
    line.clear();
    for (const toolkit::DatabaseField& field : row) line += field.StringValue().toUtf8() + ',';
    line += '\n';
    file.write(line);
  }
}

bench::Row exportItems("export", "inventory items as CSV", [](const bench::Context& c) {
  bench::StartProgram();
  const QString desktop = c.Home + QStringLiteral("/Desktop");
  QDir().mkpath(desktop);
  const double plain = bench::BestMs([&] { PlainCsv(desktop + QStringLiteral("/plain.csv")); });
  double exported = -1;
  for (int run = 0; run < 3; ++run) {
    winExportData* w = GetExportWindowInstance();
    w->chkReportTable(0)->SetValue(true);
    const double ms = bench::TimeMs([w] { w->ExportData(); });
    if (exported < 0 || ms < exported) exported = ms;
  }
  QList<bench::Figure> out{{.Name = QStringLiteral("export of every item, CSV"),
                            .Value = exported,
                            .BaselineName = QStringLiteral("same select, plain CSV writer"),
                            .Baseline = plain,
                            .MaxRatio = 1.5,
                            .TargetSizes = {100000}}};
  if (!QFile::exists(desktop + QStringLiteral("/Inventory Items.csv")))
    out << bench::Figure{.Name = QStringLiteral("(no export file written: check the run)")};
  return out;
});

} // namespace
