// The bare window the program's start-up and memory are measured against: the
// inventory list's select read with the sqlite3 library alone into one copy of
// its text, shown in a plain QTableView. Nothing of the program is linked in.
//
//   stashwise_bare DATABASE-FILE
//
// Prints "READY <peak resident MB> <CPU ms>" once the window is shown and
// idle, then exits.
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QtTest/QTest>
#include <cstdio>

#include "TextModel.h"

namespace {

// The inventory list's select: every item, 18 columns.
const char* const kSelect =
    "SELECT ID, ItemName, Category, Location, Status, Manufacturer, Model, SerialNo, Merchant, PurchaseDate, "
    "Price, Condition, Owner, Quantity, DefaultImageID, ManufacturedDate, ItemComments, ReplacementValue FROM Items";

} // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) return 3;
  auto* model = new bare::TextModel;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, kSelect, -1, &stmt, nullptr) != SQLITE_OK) return 4;
  model->Read(stmt);
  sqlite3_finalize(stmt);
  sqlite3_close(db);

  QTableView view;
  view.verticalHeader()->setDefaultSectionSize(18);
  view.setModel(model);
  view.resize(990, 600);
  view.show();
  if (!QTest::qWaitForWindowExposed(&view)) std::fprintf(stderr, "The bare window was not shown.\n");
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const double cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                       (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
  std::printf("READY %.1f %.1f\n", usage.ru_maxrss / 1024.0, cpuMs);
  std::fflush(stdout);
  ::_exit(0);
}
