// The report's rows: building the preview and printing the whole report to a
// PDF file, each beside the same queries run plainly (the group query and one
// item query per group, every field read as text), and each expected to grow
// no faster than the inventory.
#include <sqlite3.h>

#include "Bench.h"
#include "PlainSqlite.h"
#include "reports/ReportGlobals.h"
#include "reports/winPrint.h"
#include "toolkit/Controls.h"
#include "toolkit/Dialogs.h"

namespace {

// The Category report's queries on the plain connection: the groups (no
// category and an empty one in one group, as the report shows them), then
// each group's items.
void PlainQueries(sqlite3* db) {
  sqlite3_stmt* groups = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT IFNULL(Category, ''), Sum(Quantity*Price) as Total FROM Items "
                             "GROUP BY IFNULL(Category, '') ORDER BY IFNULL(Category, '')",
                         -1, &groups, nullptr) != SQLITE_OK)
    return;
  sqlite3_stmt* items = nullptr;
  sqlite3_prepare_v2(db, "SELECT ItemName, Price, Quantity, (Quantity*Price) as SubTotal FROM Items WHERE Category = ?",
                     -1, &items, nullptr);
  while (sqlite3_step(groups) == SQLITE_ROW) {
    sqlite3_column_text(groups, 1);
    sqlite3_bind_text(items, 1, reinterpret_cast<const char*>(sqlite3_column_text(groups, 0)),
                      sqlite3_column_bytes(groups, 0), SQLITE_TRANSIENT);
    while (sqlite3_step(items) == SQLITE_ROW)
      for (int c = 0; c < 4; ++c) sqlite3_column_text(items, c);
    sqlite3_reset(items);
  }
  sqlite3_finalize(items);
  sqlite3_finalize(groups);
}

class PlainConnection {
public:
  explicit PlainConnection(const QString& path) {
    sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_exec(db_, "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr);  // as the program's
  }
  ~PlainConnection() { sqlite3_close(db_); }
  sqlite3* db_ = nullptr;
};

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

bench::Row preview("reports", "report preview", [](const bench::Context& c) {
  bench::StartProgram();
  PlainConnection db(c.DataFolder() + QStringLiteral("/vodu.kvd"));
  int builds = 0;
  const bench::PairTiming t = bench::Pairs(
      [&] {
        ReportKind = QStringLiteral("w");
        ReportField = QStringLiteral("Category");
        winPrint* w = GetReportWindowInstance();
        w->show();
        bench::Settle();
        w->FinishLiveResize();  // a resize still settling ends now
        builds += w->PreviewsBuilt();
      },
      [&] { PlainQueries(db.db_); }, 7,
      [] {
        if (winPrint* open = OpenReportWindow()) open->close(), delete open;
      });
  QList<bench::Figure> out{bench::Timed(t, QStringLiteral("report window opened with its preview"),
                                        QStringLiteral("the report's queries, plain"), {.MaxGrowth = 12})};
  if (builds != t.Figure.Runs)
    out << bench::Figure{.Name = QStringLiteral("(the preview was built %1 times in %2 openings)")
                                     .arg(builds)
                                     .arg(t.Figure.Runs)};
  return out;
});

bench::Row print("reports", "report printing", [](const bench::Context& c) {
  bench::StartProgram();
  ReportKind = QStringLiteral("w");
  ReportField = QStringLiteral("Category");
  winPrint* w = GetReportWindowInstance();
  PlainConnection db(c.DataFolder() + QStringLiteral("/vodu.kvd"));
  PrintToFile responder(c.Home + QStringLiteral("/report.pdf"));
  toolkit::Responder* before = toolkit::CurrentResponder();
  toolkit::SetResponder(&responder);
  const bench::PairTiming t = bench::Pairs(
      [&] {
        ReportKind = QStringLiteral("p");
        w->pbPrint()->Push();
      },
      [&] { PlainQueries(db.db_); }, 5);
  toolkit::SetResponder(before);
  return QList<bench::Figure>{bench::Timed(t, QStringLiteral("whole report printed to PDF"),
                                           QStringLiteral("the report's queries, plain"), {.MaxGrowth = 12})};
});

} // namespace
