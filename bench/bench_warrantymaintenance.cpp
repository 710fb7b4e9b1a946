// The warranty and maintenance lists' row: choosing an item that has 1,000
// maintenance records (every other item has one), beside choosing an item
// without any, in the same run.
#include <QtTest>

#include "Bench.h"
#include "PlainSqlite.h"
#include "db/mod_DB.h"
#include "mainwindow/qelmar_Window.h"
#include "toolkit/ListBox.h"

namespace {

// The heavy item's extra records. It also gets one from the per-item loop, so the list check below
// expects kRecords + 1.
constexpr int kRecords = 1000;

// One maintenance record for every listed item but `bare`, and kRecords more
// for `heavy`, in one transaction.
bool AddMaintenance(toolkit::ListBox* list, const QString& heavy, const QString& bare) {
  // The program's own connection; the inserts below stay uncommitted until Commit at the end.
  auto& db = *mod_DB::qelmar;
  const QString insert = QStringLiteral(
      "INSERT INTO Item_MaintenanceDetails(ItemID, MaintDate, MaintType, MaintCost, MaintCompany, MaintDescription) "
      "VALUES (?, ?, ?, ?, ?, ?)");
  // Each record's fields are derived from `i`. For example, i = 13 gives date "2/14/2024", type
  // "Service type 4", cost 10 + 13 × 1.25 = "26.25" and "Garage d'Été no. 13".
  auto add = [&](const QString& item, int i) {
    return db.SQLExecute(insert, {item, QStringLiteral("%1/%2/2024").arg(i % 12 + 1).arg(i % 28 + 1),
                                  QStringLiteral("Service type %1").arg(i % 9),
                                  QString::number(10 + (i % 500) * 1.25, 'f', 2),
                                  QStringLiteral("Garage d'Été no. %1").arg(i % 40),
                                  QStringLiteral("Visit %1: checked, cleaned and \"tested\"").arg(i)});
  };
  for (int r = 0; r < list->ListCount(); ++r) {
    const QString id = list->Cell(r, 0);
    // Every listed row but `bare` gets one record, the heavy item included. The first failed
    // insert stops the whole fill.
    if (id != bare && !add(id, r)) return false;
  }
  for (int i = 0; i < kRecords; ++i)
    if (!add(heavy, i)) return false;
  // A failed commit is rolled back, and the row reports that the records could not be added.
  if (db.Commit()) return true;
  db.Rollback();
  return false;
}

bench::Row choose("warranty and maintenance", "choosing an item with many records", [](const bench::Context& c) {
  qelmar_Window* w = bench::StartProgram();
  toolkit::ListBox* list = w->InventoryList_Listbox();
  w->ItemEditor_TabPanel()->SetValue(0);
  QList<bench::Figure> out;
  // Needs three rows: row 0 is the heavy item, row 1 is left bare, and row 2 is chosen untimed
  // between runs.
  if (list->ListCount() < 3 || !AddMaintenance(list, list->Cell(0, 0), list->Cell(1, 0))) {
    out << bench::Figure{.Name = QStringLiteral("(the records could not be added)")};
    return out;
  }
  plain::Db db(c.DataFolder() + QStringLiteral("/vodu.kvd"));
  const QByteArray heavy = list->Cell(0, 0).toUtf8();
  // Each choice comes from another item, chosen untimed.
  const bench::PairTiming t = bench::Pairs(
      [&] { list->SetListIndex(0); },
      [&] {
        // The plain side reads both of the heavy item's detail tables by its ID.
        db.Select(QStringLiteral("SELECT * FROM Item_MaintenanceDetails WHERE ItemID = ?"), {heavy});
        db.Select(QStringLiteral("SELECT * FROM Item_WarrantyDetails WHERE ItemID = ?"), {heavy});
      },
      5, [&] { list->SetListIndex(2); });
  // Read after the last run: the heavy item's 1,000 records plus its one from the per-item loop.
  const bool listed = w->lbMaintenance()->ListCount() == kRecords + 1;
  out << bench::Timed(t, QStringLiteral("choosing an item with 1,000 maintenance records"),
                      QStringLiteral("plain select of its records"), {.MaxValue = 100});
  if (!listed) out << bench::Figure{.Name = QStringLiteral("(the maintenance list did not show every record)")};
  // Any dialog shown during the run flags the figures for checking.
  if (bench::DialogsShown() > 0) out << bench::Figure{.Name = QStringLiteral("(dialogs shown: check the run)")};
  return out;
});

} // namespace
