// The contacts list and its filter (every contact, the owners or one contact
// group), and the navigation rows of the contacts mode: one folder per list
// named "Contact Group", whose entries are the groups.
#include <QStringList>

#include "common/CaseFold.h"
#include "common/Numbers.h"
#include "db/mod_DB.h"
#include "mainwindow/qelmar_Window.h"
#include "toolkit/EventLoop.h"
#include "toolkit/ListBox.h"

void qelmar_Window::GetContacts(const QString& filter) {
  if (!mod_DB::qelmar) return;
  QString rows;
  QVariantList values;
  if (EqualsIgnoringCase(filter, QStringLiteral("All"))) {
    rows = QStringLiteral("Contacts");
  } else if (EqualsIgnoringCase(filter, QStringLiteral("Owners"))) {
    rows = QStringLiteral("Contacts WHERE OwnerList = 'True'");
  } else {
    // The group name is a bound value: a name with a quote filters too.
    rows = QStringLiteral("Contacts WHERE GroupName = ?");
    values << filter;
  }
  toolkit::RowReader contacts = mod_DB::qelmar->SQLRead(
      QStringLiteral("Select ID,FirstName||' '||LastName, Phone_Home, Phone_Work, Cell_Home, Email_Home, GroupName "
                     "FROM ") +
          rows,
      values);
  // A failed select keeps the rows the list had, without a message. The
  // hidden ID column orders by number, the others by their texts.
  lbContacts()->SetColumnSortValue(0, &Numbers::ListValue);
  mod_DB::FillListbox(lbContacts(), contacts);
}

void qelmar_Window::RefreshContactsMainMenu() {
  toolkit::ListBox* list = MainMenu_Listbox();
  if (!list) return;
  list->DeleteAllRows();
  const auto& db = mod_DB::qelmar;
  toolkit::RecordSet lists;
  if (db) lists = db->SQLSelect(QStringLiteral("SELECT ListName FROM Lists WHERE Listname = 'Contact Group'"));
  if (db && !db->Error()) {
    QStringList names;
    QList<QStringList> entriesOf;
    for (; !lists.AtEOF(); lists.MoveNext()) {
      const QString name = lists.Field(QStringLiteral("ListName")).StringValue();
      QStringList entries;
      toolkit::RecordSet items =
          db->SQLSelect(QStringLiteral("SELECT ListItem FROM ListItems WHERE ListName = ?"), {name});
      if (db->Error()) {
        mod_DB::ShowDatabaseError(false, QString());
      } else {
        for (; !items.AtEOF(); items.MoveNext()) {
          entries << items.Field(QStringLiteral("ListItem")).StringValue().trimmed();
          toolkit::YieldToEventLoop();
        }
        items.Close();
      }
      names << name;
      entriesOf << entries;
      toolkit::YieldToEventLoop();
    }
    lists.Close();

    // The second cell holds the entries; it is data, never shown.
    list->SetColumnWidths(QString::number(list->width()) + QStringLiteral(",0"));
    for (int i = 0; i < names.size(); ++i) {
      const int row = list->AddFolder({});
      if (!entriesOf[i].isEmpty()) list->SetCell(row, 1, entriesOf[i].join(QLatin1Char(',')));
      list->SetRowTag(row, QStringLiteral("Parent"));
      list->SetCell(row, 0, names[i]);
      list->SetCellBold(row, 0, true);
      toolkit::YieldToEventLoop();
    }
  }
  // No row is selected and no folder opened here: the callers open them all.
  list->SetColumnCount(1);
}
