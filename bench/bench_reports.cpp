// The report's rows: building the preview and printing the whole report to a
// PDF file, each beside the same queries run bare (the group query and one
// item query per group, every field read as text).
#include <QTemporaryDir>

#include "Bench.h"
#include "db/mod_DB.h"
#include "reports/ReportGlobals.h"
#include "reports/ReportQueries.h"
#include "reports/winPrint.h"
#include "toolkit/Dialogs.h"

namespace {

qint64 BareQueries(const QString& field) {
  const auto queries = reports::ReportQueries::For(field);
  QList<reports::ReportGroup> groups;
  if (!queries || !queries->Groups(&groups)) return -1;
  qint64 chars = 0;
  for (const reports::ReportGroup& g : groups)
    if (auto items = queries->Items(g))
      for (; !items->AtEOF(); items->MoveNext())
        for (int f = 1; f <= items->FieldCount(); ++f) chars += items->IdxField(f).StringValue().size();
  return chars;
}

// Accepts the page setup and sends the printer's pages to a PDF file.
class PrintToFile : public toolkit::Responder {
public:
  explicit PrintToFile(QString path) : path_(std::move(path)) {}
  toolkit::DialogAnswer Respond(const toolkit::DialogRecord&) override {
    toolkit::DialogAnswer a;
    a.Path = path_;
    return a;
  }
  void DriveModal(QWidget*) override {}

private:
  QString path_;
};

bench::Row preview("reports", "report preview", [](const bench::Context&) {
  bench::StartProgram();
  const QString field = QStringLiteral("Category");
  const double bare = bench::BestMs([&] { BareQueries(field); });
  const double build = bench::BestMs([&] {
    if (winPrint* open = OpenReportWindow()) open->close(), delete open;
    ReportKind = QStringLiteral("w");
    ReportField = field;
    GetReportWindowInstance();
  });
  return QList<bench::Figure>{{.Name = QStringLiteral("report window opened with its preview"),
                               .Value = build,
                               .BaselineName = QStringLiteral("the report's queries, bare"),
                               .Baseline = bare,
                               .MaxValue = 1000,
                               .TargetSizes = {10000}}};
});

bench::Row print("reports", "report printing", [](const bench::Context& c) {
  bench::StartProgram();
  const QString field = QStringLiteral("Category");
  ReportKind = QStringLiteral("w");
  ReportField = field;
  winPrint* w = GetReportWindowInstance();
  const double bare = bench::BestMs([&] { BareQueries(field); });
  PrintToFile responder(c.Home + QStringLiteral("/report.pdf"));
  toolkit::Responder* before = toolkit::CurrentResponder();
  toolkit::SetResponder(&responder);
  const double printing = bench::BestMs([&] {
    ReportKind = QStringLiteral("p");
    w->pbPrint()->Push();
  }, 1, 20000);
  toolkit::SetResponder(before);
  return QList<bench::Figure>{{.Name = QStringLiteral("whole report printed to PDF"),
                               .Value = printing,
                               .BaselineName = QStringLiteral("the report's queries, bare"),
                               .Baseline = bare,
                               .MaxValue = 5000,
                               .TargetSizes = {10000}}};
});

} // namespace
