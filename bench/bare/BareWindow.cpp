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

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QtTest/QTest>
#include <cstdio>

namespace {

// The inventory list's select: every item, 18 columns.
const char* const kSelect =
    "SELECT ID, ItemName, Category, Location, Status, Manufacturer, Model, SerialNo, Merchant, PurchaseDate, "
    "Price, Condition, Owner, Quantity, DefaultImageID, ManufacturedDate, ItemComments, ReplacementValue FROM Items";

class TextModel : public QAbstractTableModel {
public:
  QVector<QVector<QString>> Rows;
  QStringList Names;
  int rowCount(const QModelIndex& = {}) const override { return int(Rows.size()); }
  int columnCount(const QModelIndex& = {}) const override { return int(Names.size()); }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole) return {};
    return Rows[index.row()][index.column()];
  }
  QVariant headerData(int section, Qt::Orientation o, int role) const override {
    if (role != Qt::DisplayRole || o != Qt::Horizontal) return {};
    return Names.value(section);
  }
};

} // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) return 3;
  auto* model = new TextModel;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, kSelect, -1, &stmt, nullptr) != SQLITE_OK) return 4;
  const int columns = sqlite3_column_count(stmt);
  for (int c = 0; c < columns; ++c) model->Names << QString::fromUtf8(sqlite3_column_name(stmt, c));
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    QVector<QString> row(columns);
    for (int c = 0; c < columns; ++c) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
      row[c] = QString::fromUtf8(text, sqlite3_column_bytes(stmt, c));
    }
    model->Rows.append(std::move(row));
  }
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
