// The contacts page's rows: as many contacts as the run has items, in ten
// groups; switching to the contacts mode lists them all, choosing a group
// lists a tenth of them, choosing a contact fills the form.
#include "Bench.h"
#include "db/mod_DB.h"
#include "mainwindow/qelmar_Window.h"
#include "toolkit/ListBox.h"
#include "toolkit/SQLiteDatabase.h"

namespace {

const int kGroups = 10;

QString GroupName(int i) { return QStringLiteral("Group %1 – O'Neil's").arg(i); }

// Adds `count` contacts with every listed column filled, spread over the
// groups, which join the "Contact Group" list.
bool AddContacts(int count) {
  auto& db = *mod_DB::qelmar;
  bool ok = true;
  for (int g = 0; g < kGroups && ok; ++g)
    ok = db.SQLExecute(QStringLiteral("INSERT INTO ListItems (ListName, ListItem) VALUES ('Contact Group', ?)"),
                       {GroupName(g)});
  for (int i = 0; i < count && ok; ++i)
    ok =
        db.SQLExecute(QStringLiteral("INSERT INTO Contacts (FirstName, LastName, Phone_Home, Phone_Work, Cell_Home, "
                                     "Email_Home, GroupName, OwnerList, Title) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      {QStringLiteral("Zoë %1").arg(i), QStringLiteral("Ünal-O'Brien"), QStringLiteral("555-%1").arg(i),
                       QStringLiteral("556-%1").arg(i), QStringLiteral("557-%1").arg(i),
                       QStringLiteral("person%1@example.com").arg(i), GroupName(i % kGroups),
                       i % 7 == 0 ? QStringLiteral("True") : QStringLiteral("False"), QStringLiteral("Engineer")});
  return ok ? db.Commit() : (db.Rollback(), false);
}

// The list's select alone, every field read as text.
qint64 RawSelect() {
  toolkit::RecordSet records = mod_DB::qelmar->SQLSelect(
      QStringLiteral("Select ID,FirstName||' '||LastName, Phone_Home, Phone_Work, Cell_Home, Email_Home, GroupName "
                     "FROM Contacts"));
  qint64 chars = 0;
  for (; !records.AtEOF(); records.MoveNext())
    for (int f = 1; f <= records.FieldCount(); ++f)
      chars += records.IdxField(f).StringValue().size();
  return chars;
}

bench::Row contactsMode("contacts", "contacts mode", [](const bench::Context& c) {
  qelmar_Window* w = bench::StartProgram();
  QList<bench::Figure> out;
  if (!AddContacts(c.N)) return QList<bench::Figure>{{.Name = QStringLiteral("(contacts not generated)")}};

  const double select = bench::BestMs([] { RawSelect(); });
  const double switching = bench::BestMs([w] { w->SwitchContentMode(QStringLiteral("Contacts")); });
  out << bench::Figure{.Name = QStringLiteral("switching to the contacts mode, every contact"),
                       .Value = switching,
                       .BaselineName = QStringLiteral("raw select of the list"),
                       .Baseline = select,
                       .MaxValue = 100,
                       .TargetSizes = {10000}};

  // Choosing each group in turn under the open folder.
  toolkit::ListBox* nav = w->MainMenu_Listbox();
  int next = 0;
  const double choosing = bench::BestMs([&] {
    const QString group = GroupName(next++ % kGroups);
    for (int r = 0; r < nav->ListCount(); ++r)
      if (nav->Cell(r, 0) == group) nav->SetListIndex(r);
  });
  out << bench::Figure{
      .Name = QStringLiteral("choosing a group"), .Value = choosing, .MaxValue = 100, .TargetSizes = {10000}};

  toolkit::ListBox* list = w->lbContacts();
  int pick = 0;
  const double contact = bench::BestMs([&] {
    pick = (pick + 7) % qMax(1, list->ListCount());
    list->SetListIndex(pick);
  });
  out << bench::Figure{.Name = QStringLiteral("choosing a contact"), .Value = contact};
  if (bench::DialogsShown() > 0) out << bench::Figure{.Name = QStringLiteral("(dialogs shown: check the run)")};
  return out;
});

} // namespace
