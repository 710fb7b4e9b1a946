// The contacts page's rows: as many contacts as the run has items, in ten
// groups; switching to the contacts mode lists them all, choosing a group
// lists a tenth of them. The switch is held to the same select's rows shown
// in a bare QTableView that changes pages as the program changes modes; the
// choice of a group, like the navigation choices, to the least that showing a
// new page of its rows costs (bare/BarePage.h). The select alone is printed
// beside each.
#include "Bench.h"
#include "PlainSqlite.h"
#include "bare/BareList.h"
#include "bare/BarePage.h"
#include "common/PreferenceValues.h"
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

bench::Row contactsMode("contacts", "contacts mode", [](const bench::Context& c) {
  qelmar_Window* w = bench::StartProgram();
  plain::Db db(c.DataFolder() + QStringLiteral("/vodu.kvd"));
  if (!AddContacts(db, c.N)) return QList<bench::Figure>{{.Name = QStringLiteral("(contacts not generated)")}};
  QList<bench::Figure> out;

  bare::BareList table(w->lbContacts());
  const QList<bench::Timing> switching = bench::Rounds(
      {{[w] { w->SwitchContentMode(QStringLiteral("Contacts")); },
        [w] { w->SwitchContentMode(QStringLiteral("Inventory")); }},
       {[&] { table.Show(db, kListSelect); }, [&] { table.ShowEmptyPage(); }},
       {[&] { db.Select(kListSelect); }, {}}});
  out << bench::Beside(switching, QStringLiteral("switching to the contacts mode, every contact"),
                       {QStringLiteral("the list in a bare QTableView"), QStringLiteral("plain select of the list")},
                       {.MaxRatio = 1.5});
  if (w->lbContacts()->ListCount() != c.N || table.Rows() != c.N)
    out << bench::Figure{.Name = QStringLiteral("(not every contact was listed: check the run)")};

  // Choosing each group in turn under the open folder; each side takes the
  // groups in the same order.
  w->SwitchContentMode(QStringLiteral("Contacts"));
  toolkit::ListBox* nav = w->MainMenu_Listbox();
  bare::BarePage page(w->lbContacts(), gListboxRowColor);
  const QString ofGroup = kListSelect + QStringLiteral(" WHERE GroupName = ?");
  QStringList groups;
  for (int g = 0; g < kGroups; ++g) groups << GroupName(g);
  bench::InTurn program{groups}, pageSide{groups}, selectSide{groups}, tableSide{groups};
  const QList<bench::Timing> choosing = bench::Rounds(
      {{[&] {
          for (int r = 0; r < nav->ListCount(); ++r)
            if (nav->Cell(r, 0) == program.Shown) nav->SetListIndex(r);
        },
        [&] { program.Advance(); }},
       {[&] { page.Show(db, ofGroup, {pageSide.Shown.toUtf8()}); }, [&] { pageSide.Advance(); }},
       {[&] { db.Select(ofGroup, {selectSide.Shown.toUtf8()}); }, [&] { selectSide.Advance(); }},
       {[&] { table.Show(db, ofGroup, {tableSide.Shown.toUtf8()}); }, [&] { tableSide.Advance(); }}});
  out << bench::Beside(choosing, QStringLiteral("choosing a group"),
                       {QStringLiteral("its contacts read, their page drawn: sqlite3, QPainter"),
                        QStringLiteral("plain select of its contacts"),
                        QStringLiteral("its contacts in a bare QTableView")},
                       {.MaxRatio = 1.5});
  if (!bare::SamePicture(w->lbContacts(), page))
    out << bench::Figure{.Name = QStringLiteral("(the bare page and the list show other pixels: check the run)")};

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
