// The contacts page's rows: as many contacts as the run has items, in ten
// groups; switching to the contacts mode lists them all, choosing a group
// lists a tenth of them. Each is measured against the least that showing
// those rows can cost, the same select's rows shown in a bare QTableView, and
// beside the select alone.
#include <QHeaderView>
#include <QStackedWidget>
#include <QTableView>
#include <QtTest/QTest>

#include "Bench.h"
#include "PlainSqlite.h"
#include "bare/TextModel.h"
#include "db/mod_DB.h"
#include "mainwindow/qelmar_Window.h"
#include "toolkit/ListBox.h"

namespace {

const int kGroups = 10;

QString GroupName(int i) { return QStringLiteral("Group %1 – O'Neil's").arg(i); }

const QString kListSelect =
    QStringLiteral("Select ID,FirstName||' '||LastName, Phone_Home, Phone_Work, Cell_Home, Email_Home, GroupName "
                   "FROM Contacts");

// Adds `count` contacts with every listed column filled, spread over the
// groups, which join the "Contact Group" list; on the plain connection.
bool AddContacts(plain::Db& db, int count) {
  bool ok = db.Execute(QStringLiteral("BEGIN"));
  for (int g = 0; g < kGroups && ok; ++g)
    ok = db.Execute(QStringLiteral("INSERT INTO ListItems (ListName, ListItem) VALUES ('Contact Group', ?)"),
                    {GroupName(g).toUtf8()});
  for (int i = 0; i < count && ok; ++i)
    ok = db.Execute(QStringLiteral("INSERT INTO Contacts (FirstName, LastName, Phone_Home, Phone_Work, Cell_Home, "
                                   "Email_Home, GroupName, OwnerList, Title) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {QStringLiteral("Zoë %1").arg(i).toUtf8(), QStringLiteral("Ünal-O'Brien").toUtf8(),
                     QStringLiteral("555-%1").arg(i).toUtf8(), QStringLiteral("556-%1").arg(i).toUtf8(),
                     QStringLiteral("557-%1").arg(i).toUtf8(), QStringLiteral("person%1@example.com").arg(i).toUtf8(),
                     GroupName(i % kGroups).toUtf8(), i % 7 == 0 ? "True" : "False", "Engineer"});
  return db.Execute(ok ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK")) && ok;
}

// The same rows in a plain QTableView: read with the sqlite3 library alone
// into one copy of their text and shown in a window of their own, at the
// size, column widths and row height of the program's list. Between the runs
// of a switch it shows an empty page, as the program shows its inventory.
class BareList {
public:
  explicit BareList(const toolkit::ListBox* like) {
    view_.setModel(&model_);
    view_.verticalHeader()->hide();
    view_.verticalHeader()->setDefaultSectionSize(like->RowHeight());
    for (int c = 0; c < like->ColumnCount(); ++c) widths_ << like->ColumnWidth(c);
    stack_.addWidget(&empty_);
    stack_.addWidget(&view_);
    stack_.resize(like->size());
    stack_.show();
    if (!QTest::qWaitForWindowExposed(&stack_)) qWarning("The bare list was not shown.");
  }

  void Show(plain::Db& db, const QString& sql, const QList<QByteArray>& params = {}) {
    if (sqlite3_stmt* stmt = db.Prepare(sql, params)) {
      model_.Read(stmt);
      sqlite3_finalize(stmt);
    }
    for (int c = 0; c < widths_.size(); ++c) view_.setColumnWidth(c, widths_[c]);
    stack_.setCurrentWidget(&view_);
  }
  void ShowEmptyPage() {
    stack_.setCurrentWidget(&empty_);
    model_.Clear();
  }
  int Rows() const { return model_.rowCount(); }

private:
  bare::TextModel model_;
  QStackedWidget stack_;
  QWidget empty_;
  QTableView view_;
  QList<int> widths_;
};

// A figure held to the bare list, and shown beside its select alone: no
// program that shows the rows comes near that (the bare list itself takes
// twice as long or more), so it has no target.
QList<bench::Figure> AgainstBareAndSelect(const QList<bench::Timing>& t, const QString& name, const QString& what) {
  return {bench::Timed({t[0], t[1]}, name, QStringLiteral("%1 in a bare QTableView").arg(what), {.MaxRatio = 1.5}),
          bench::Timed({t[0], t[2]}, name + QStringLiteral(" (its select alone beside it)"),
                       QStringLiteral("plain select of %1").arg(what), {})};
}

bench::Row contactsMode("contacts", "contacts mode", [](const bench::Context& c) {
  qelmar_Window* w = bench::StartProgram();
  plain::Db db(c.DataFolder() + QStringLiteral("/vodu.kvd"));
  if (!AddContacts(db, c.N)) return QList<bench::Figure>{{.Name = QStringLiteral("(contacts not generated)")}};
  QList<bench::Figure> out;

  BareList bare(w->lbContacts());
  const QList<bench::Timing> switching = bench::Rounds(
      {{[w] { w->SwitchContentMode(QStringLiteral("Contacts")); },
        [w] { w->SwitchContentMode(QStringLiteral("Inventory")); }},
       {[&] { bare.Show(db, kListSelect); }, [&] { bare.ShowEmptyPage(); }},
       {[&] { db.Select(kListSelect); }, {}}});
  out << AgainstBareAndSelect(switching, QStringLiteral("switching to the contacts mode, every contact"),
                              QStringLiteral("the list"));
  if (w->lbContacts()->ListCount() != c.N || bare.Rows() != c.N)
    out << bench::Figure{.Name = QStringLiteral("(not every contact was listed: check the run)")};

  // Choosing each group in turn under the open folder.
  w->SwitchContentMode(QStringLiteral("Contacts"));
  toolkit::ListBox* nav = w->MainMenu_Listbox();
  int next = 0;
  QString group;
  auto prepare = [&] { group = GroupName(next++ % kGroups); };
  const QList<bench::Timing> choosing = bench::Rounds(
      {{[&] {
          for (int r = 0; r < nav->ListCount(); ++r)
            if (nav->Cell(r, 0) == group) nav->SetListIndex(r);
        },
        prepare},
       {[&] { bare.Show(db, kListSelect + QStringLiteral(" WHERE GroupName = ?"), {group.toUtf8()}); }, prepare},
       {[&] { db.Select(kListSelect + QStringLiteral(" WHERE GroupName = ?"), {group.toUtf8()}); }, prepare}});
  out << AgainstBareAndSelect(choosing, QStringLiteral("choosing a group"), QStringLiteral("its contacts"));

  toolkit::ListBox* list = w->lbContacts();
  int pick = 0;
  const bench::PairTiming contact = bench::Pairs(
      [&] { list->SetListIndex(pick); },
      [&] { db.Select(QStringLiteral("SELECT * FROM Contacts WHERE ID = ?"), {list->Cell(pick, 0).toUtf8()}); }, 7,
      [&] { pick = (pick + 7) % qMax(1, list->ListCount()); });
  out << bench::Timed(contact, QStringLiteral("choosing a contact (the form filled)"),
                      QStringLiteral("plain select of its row"), {});
  if (bench::DialogsShown() > 0) out << bench::Figure{.Name = QStringLiteral("(dialogs shown: check the run)")};
  return out;
});

} // namespace
