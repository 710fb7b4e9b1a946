// The inventory list and the General tab's fields, driven through the real
// main window: columns and headings, prices, the filter, the striped rows,
// the widths written back, the field checks, the Save button and the
// calendar key.
#include <QtTest>

#include "ItemWindow.h"
#include "TestSupport.h"
#include "common/ccSaveClose.h"
#include "common/winPopupCal.h"
#include "db/UserPrefs.h"
#include "items/InventoryQuery.h"
#include "toolkit/DateValue.h"
#include "toolkit/EventLoop.h"

using namespace itemtests;
using testsupport::AppFixture;

namespace {

// What a column holds, for working out here, from the values themselves, the
// order a person expects of them.
enum Kind { Text, Amount, Date };

// A text as a person orders it: letters without their accents, case aside.
QString Folded(const QString& text) {
  QString out;
  for (const QChar c : text.normalized(QString::NormalizationForm_D))
    if (c.category() != QChar::Mark_NonSpacing) out += c;
  return out.toCaseFolded();
}

// The day a stored date names: year-month-day as typed, or the short form
// the calendar writes in the tests' C locale ("13 Dec 2026"); invalid for
// any other text.
QDate DayOf(const QString& text) {
  const QDate typed = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
  return typed.isValid() ? typed : QLocale::c().toDate(text, QStringLiteral("d MMM yyyy"));
}

// `order` (indexes into `values`) stably sorted as a person orders the
// values: texts by Folded, amounts by their number (a blank shows 0.00), days
// as they fall with a text naming none after every day in either direction.
QList<int> Ordered(QList<int> order, const QStringList& values, Kind kind, bool descending) {
  const auto before = [&](int a, int b) {
    const QString& x = values[a];
    const QString& y = values[b];
    if (kind == Date) {
      const QDate dx = DayOf(x), dy = DayOf(y);
      if (dx.isValid() != dy.isValid()) return dx.isValid();
      return descending ? dx > dy : dx < dy;
    }
    if (kind == Amount) {
      const double nx = QString(x).remove(',').toDouble(), ny = QString(y).remove(',').toDouble();
      return descending ? nx > ny : nx < ny;
    }
    const int c = Folded(x).compare(Folded(y));
    return descending ? c > 0 : c < 0;
  };
  std::stable_sort(order.begin(), order.end(), before);
  return order;
}

// Clicks a list's heading of `column` until the list is sorted by it, in
// the descending order when asked: once, or a second time to turn the order.
void ClickHeading(toolkit::ListBox* list, int column, bool descending) {
  list->horizontalScrollBar()->setValue(list->ColumnLeft(column));
  const QRect heading = list->CellBounds(0, column);
  QVERIFY(heading.left() >= 0 && heading.right() < list->viewport()->width());
  const int wanted = descending ? toolkit::ListBox::SortDescending : toolkit::ListBox::SortAscending;
  for (int click = 0; click < 2; ++click) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(heading.center().x(), list->HeaderHeight() / 2));
    if (list->SortedColumn() == column && list->ColumnSortDirection(column) == wanted) break;
  }
  QCOMPARE(list->SortedColumn(), column);
  QCOMPARE(list->ColumnSortDirection(column),
           descending ? int(toolkit::ListBox::SortDescending) : int(toolkit::ListBox::SortAscending));
  list->horizontalScrollBar()->setValue(0);
}

} // namespace

class TestInventoryList : public QObject {
  Q_OBJECT
  std::unique_ptr<AppFixture> fixture_;

  QStringList Messages() const { return fixture_->Dialogs.MessageTexts(); }

private Q_SLOTS:
  void init() {
    fixture_ = std::make_unique<AppFixture>();
    QVERIFY(fixture_->StartCore());
  }
  void cleanup() {
    fixture_.reset();
    toolkit::SetToday(QDate());
  }

  // ---- the list -----------------------------------------------------------------

  void startupGivesEighteenColumnsAndHeadings() {
    qelmar_Window* w = OpenWindow();
    toolkit::ListBox* list = w->InventoryList_Listbox();
    QCOMPARE(list->ColumnCount(), 18);
    QCOMPARE(list->ListCount(), 0);
    const QStringList expected{"ID",           "Item Name", "Category", "Location",      "Status", "Manufacturer",
                               "Model",        "Serial Number", "Merchant", "Purchase Date", "Price",  "Condition",
                               "Owner",        "",          "",         "",              "",       ""};
    for (int c = 0; c < 18; ++c) QCOMPARE(list->Heading(c), expected[c]);
    QCOMPARE(list->ColumnWidth(0), 0);
    QCOMPARE(list->ColumnWidth(1), 200);
    QCOMPARE(list->ColumnAlignment(10), int(toolkit::ListBox::AlignRight));
    QVERIFY(Messages().isEmpty());
  }

  // The Price column shows every stored price as "###,##0.00", whichever
  // load filled the list: start-up, Refresh, a navigation choice, the way
  // back from the contacts, a Save (of another item, and of the item itself).
  void pricesFormattedInEveryLoad_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("real") << QVariant(QStringLiteral("1234.50")) << "1,234.50";
    QTest::newRow("one decimal") << QVariant(QStringLiteral("157.8")) << "157.80";
    QTest::newRow("integer") << QVariant(QStringLiteral("1200")) << "1,200.00";
    QTest::newRow("millions") << QVariant(QStringLiteral("1234567.89")) << "1,234,567.89";
    QTest::newRow("negative") << QVariant(QStringLiteral("-3")) << "-3.00";
    QTest::newRow("empty") << QVariant(QString()) << "0.00";
  }
  void pricesFormattedInEveryLoad() {
    QFETCH(QVariant, stored);
    QFETCH(QString, shown);
    const QVariantMap needed{{"Category", "Furniture"}, {"Location", "Kitchen"}, {"Quantity", "1"}};
    QVariantMap lamp = needed;
    lamp.insert(QStringLiteral("Price"), stored);
    AddItem(QStringLiteral("Lamp"), lamp);
    QVariantMap chair = needed;
    chair.insert(QStringLiteral("Price"), QStringLiteral("1200"));
    AddItem(QStringLiteral("Chair"), chair);
    Exec(QStringLiteral("INSERT INTO ListItems (ListName, ListItem) VALUES ('Category', 'Furniture')"));

    qelmar_Window* w = OpenWindow();
    toolkit::ListBox* list = w->InventoryList_Listbox();
    const auto check = [&](const char* after) {
      const int lampRow = RowWithText(list, QStringLiteral("Lamp"), 1);
      const int chairRow = RowWithText(list, QStringLiteral("Chair"), 1);
      QVERIFY2(lampRow >= 0 && chairRow >= 0, after);
      QVERIFY2(list->Cell(lampRow, 10) == shown,
               qPrintable(QStringLiteral("%1: %2").arg(after, list->Cell(lampRow, 10))));
      QVERIFY2(list->Cell(chairRow, 10) == QStringLiteral("1,200.00"), after);
    };
    check("start-up");
    w->RefreshList_ToolButton->trigger();
    check("Refresh");
    toolkit::ListBox* menu = w->MainMenu_Listbox();
    menu->SetExpanded(RowWithText(menu, QStringLiteral(" Category")), true);
    ClickRow(menu, RowWithText(menu, QStringLiteral("Furniture")), 0);
    QCOMPARE(w->ChildListItem_String, QStringLiteral("Furniture"));
    check("a navigation choice");
    w->Contacts_ToolButton->trigger();
    QCOMPARE(w->MainPanel_PagePanel()->Value(), 1);
    w->Contacts_ToolButton->trigger();
    QCOMPARE(w->MainPanel_PagePanel()->Value(), 0);
    check("back from the contacts");
    for (const char* name : {"Chair", "Lamp"}) {
      ClickRow(list, RowWithText(list, QString::fromLatin1(name), 1));
      TypeInto(w->tfModel(), QStringLiteral("X1"));
      QTest::mouseClick(w->ccSaveClose1()->pbSave(), Qt::LeftButton);
      QVERIFY2(Messages().isEmpty(), qPrintable(Messages().join('\n')));
      check(name == QLatin1String("Chair") ? "a Save of another item" : "a Save of the item");
    }
  }

  // The folder names a fixed column; the entry is a bound value, so a quote
  // is just a character and an entry nobody uses lists nothing.
  void filteredReload_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("apostrophe") << " Location" << "Bob's Room" << QStringList{"Radio"};
    QTest::newRow("entry trimmed as quoted") << " Location" << " Kitchen " << QStringList{"Kettle"};
    QTest::newRow("other column") << " Category" << "Furniture" << QStringList{"Kettle", "Chair"};
    QTest::newRow("unused entry") << " Location" << "Attic" << QStringList{};
    QTest::newRow("quote trick is a plain value") << " Location" << "x' OR '1'='1" << QStringList{};
  }
  void filteredReload() {
    QFETCH(QString, folder);
    QFETCH(QString, entry);
    QFETCH(QStringList, names);
    AddItem(QStringLiteral("Radio"), {{"Location", "Bob's Room"}, {"Category", "Electronics"}});
    AddItem(QStringLiteral("Kettle"), {{"Location", "Kitchen"}, {"Category", "Furniture"}});
    AddItem(QStringLiteral("Chair"), {{"Location", "Garage"}, {"Category", "Furniture"}});
    qelmar_Window* w = OpenWindow();
    w->ParentListItem_String = folder;
    w->ChildListItem_String = entry;
    w->RefreshInventoryList(true);
    toolkit::ListBox* list = w->InventoryList_Listbox();
    QStringList shown;
    for (int r = 0; r < list->ListCount(); ++r) shown << list->Cell(r, 1);
    QCOMPARE(shown, names);
    QCOMPARE(list->ColumnCount(), 18);
    QVERIFY(Messages().isEmpty());
  }

  // A folder that names no list column runs nothing: the list stays.
  void unknownFolderLeavesTheList() {
    AddItem(QStringLiteral("Radio"), {{"Price", "5"}});
    qelmar_Window* w = OpenWindow();
    w->RefreshInventoryList(false);
    w->ParentListItem_String = QStringLiteral(" ItemName");
    w->ChildListItem_String = QStringLiteral("Radio");
    w->RefreshInventoryList(true);
    QCOMPARE(w->InventoryList_Listbox()->ListCount(), 1);
    QCOMPARE(w->InventoryList_Listbox()->Cell(0, 10), QStringLiteral("5.00"));
  }

  // A failed select keeps the rows, and their formatted prices are not read
  // again ("1,234.50" must not turn into "1.00").
  void failedReloadKeepsFormattedPrices() {
    AddItem(QStringLiteral("Lamp"), {{"Price", "1234.5"}});
    qelmar_Window* w = OpenWindow();
    w->RefreshInventoryList(false);
    Exec(QStringLiteral("ALTER TABLE Items RENAME TO Items_away"));
    w->RefreshInventoryList(false);
    QCOMPARE(w->InventoryList_Listbox()->Cell(0, 10), QStringLiteral("1,234.50"));
    QVERIFY(Messages().isEmpty());
    Exec(QStringLiteral("ALTER TABLE Items_away RENAME TO Items"));
  }

  // In a list sorted by a column (a click on its heading), Save moves the
  // saved row to where sorting the whole list puts it and Add puts the new
  // row there, reading nothing more than the same Save in an unsorted list
  // reads; the row is chosen and scrolled into view. The value given is one
  // that rows in the middle of the order show already: a row from the top
  // goes before them, one from the bottom and a new one after them.
  void saveInASortedList_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<bool>("add");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    struct Kind {
      const char* name;
      int column;
      const char* field;
      const char* value;
    };
    const Kind kinds[] = {{"text", 1, "tfItemName", "LAMP"},
                          {"number", 10, "tfPrice", "50.5"},
                          {"date", 9, "tfPurchaseDate", "2024-03-15"}};
    for (const Kind& k : kinds)
      for (bool descending : {false, true})
        for (bool add : {false, true})
          QTest::addRow("%s, %s, %s", k.name, descending ? "descending" : "ascending", add ? "add" : "save")
              << k.column << descending << add << k.field << k.value;
  }
  void saveInASortedList() {
    QFETCH(int, column);
    QFETCH(bool, descending);
    QFETCH(bool, add);
    QFETCH(QString, field);
    QFETCH(QString, value);
    // Names, dates and prices that many rows share, some in other letter cases.
    const QStringList names{"Lamp", "lamp", "Chair", "Desk", "desk", "Radio", "Kettle"};
    const int items = 60;
    for (int i = 0; i < items; ++i)
      QVERIFY(mod_DB::qelmar->SQLExecute(
          QStringLiteral("INSERT INTO Items(ItemName, Category, Location, Quantity, PurchaseDate, Price) "
                         "VALUES (?, 'Furniture', 'Kitchen', '1', ?, ?)"),
          {names[i % names.size()], QStringLiteral("2024-%1-15").arg(i % 6 + 1, 2, 10, QLatin1Char('0')),
           QString::number((i % 5) * 25 + 0.5)}));
    QVERIFY(mod_DB::qelmar->Commit());
    qelmar_Window* w = OpenWindow();
    toolkit::ListBox* list = w->InventoryList_Listbox();
    w->LoadInventoryList();
    QCOMPARE(list->ListCount(), items);
    auto* edited = testsupport::Find<toolkit::TextField>(w, field);
    // An edit as the user makes it: a chosen row's field changed, or a new item.
    auto edit = [&](int row, const QString& text) {
      if (add) {
        list->SetScrollPosition(0);
        w->AddNewItem();
        TypeInto(w->tfItemName(), QStringLiteral("New lamp"));
        TypeInto(w->tfQuantity(), QStringLiteral("1"));
        w->cbx_ItemCategory()->SetText(QStringLiteral("Furniture"));
        w->cbx_ItemLocation()->SetText(QStringLiteral("Kitchen"));
      } else {
        ClickRow(list, row);
      }
      edited->SetText(text);
    };
    auto saveAndCountRowsRead = [&] {
      const qint64 before = mod_DB::qelmar->RowsRead();
      QTest::mouseClick(w->ccSaveClose1()->pbSave(), Qt::LeftButton);
      return mod_DB::qelmar->RowsRead() - before;
    };

    // The same Save in the unsorted list: what it reads.
    edit(1, value);
    const qint64 unsortedRead = saveAndCountRowsRead();
    QVERIFY2(unsortedRead < items, qPrintable(QString::number(unsortedRead)));
    const int count = list->ListCount();

    // A click on the heading sorts ascending, a second one descending.
    ClickHeading(list, column, descending);

    // The list as it stands, to be sorted whole with the value saved.
    QStringList ids, values;
    for (int r = 0; r < count; ++r) ids << list->Cell(r, 0), values << list->Cell(r, column);
    edit(descending ? count - 1 : 0, value);
    const int top = list->ScrollPosition();
    const int inView = (list->viewport()->height() - list->HeaderHeight()) / list->RowHeight();
    const qint64 sortedRead = saveAndCountRowsRead();
    QVERIFY(Messages().isEmpty());
    QCOMPARE(sortedRead, unsortedRead);
    QCOMPARE(list->ListCount(), count + (add ? 1 : 0));
    const QString id = w->ItemRecordID_String;
    const int row = RowWithText(list, id);
    QCOMPARE(list->ListIndex(), row);
    QCOMPARE(list->Cell(row, column), column == 10 ? InventoryQuery::PriceText(value) : value);
    // It went out of the rows in view, and the list scrolled to it.
    QVERIFY2(row < top || row >= top + inView, qPrintable(QStringLiteral("%1 in %2").arg(row).arg(top)));
    const QRect bounds = list->CellBounds(row, 1);
    QVERIFY(bounds.top() >= list->HeaderHeight() && bounds.bottom() < list->viewport()->height());
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1String(", "), QLatin1String("-"));
    testsupport::SaveScreen(w, QStringLiteral("inventory-sorted-") + tag);

    // Among the rows showing the same value it stands first when it came
    // from the top, last otherwise.
    const bool first = !add && !descending;
    const auto same = [&](int r) {
      return r >= 0 && r < list->ListCount() &&
             list->Cell(r, column).compare(list->Cell(row, column), Qt::CaseInsensitive) == 0;
    };
    QVERIFY(same(first ? row + 1 : row - 1));
    QVERIFY(!same(first ? row - 1 : row + 1));

    // Where sorting the whole list puts every row.
    const QString shownValue = column == 10 ? InventoryQuery::PriceText(value) : value;
    if (add) ids << id, values << shownValue;
    else values[ids.indexOf(id)] = shownValue;
    QList<int> order;
    for (int i = 0; i < ids.size(); ++i) order << i;
    const Kind kind = column == 10 ? Amount : column == 9 ? Date : Text;
    QStringList expected;
    for (int i : Ordered(order, values, kind, descending)) expected << ids[i];
    QStringList shownIds;
    for (int r = 0; r < list->ListCount(); ++r) shownIds << list->Cell(r, 0);
    QCOMPARE(shownIds, expected);
  }

  // A click on a heading orders the inventory list and the contacts list by
  // what the column holds: amounts by their number, dates by the day they
  // name whichever form they were stored in (a text naming none after every
  // date), names as a person reads them, accents and letter case aside. A
  // Save then puts the saved row where that order has it.
  void listsOrderByWhatTheyHold_data() {
    QTest::addColumn<bool>("contacts");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("saved");  // the index of the value a Save changes
    QTest::addColumn<QString>("typed");  // what the Save stores instead
    QTest::addColumn<QString>("stored");  // as the list then shows it
    const QStringList names{"zebra", "Émile", "apple", "Eve", "Apple", "Zoë", "édith", "Anton", "ärger"};
    const QStringList prices{"95.37", "894.88", "1000", "100", "25", "4916", "", "157.8", "-3"};
    const QStringList dates{"13 Dec 2026", "1995-06-01", "5 Jan 2020", "2019-12-31", "someday",
                            "2020-01-05", "",            "1 Feb 1999", "2024-03-15"};
    for (bool descending : {false, true}) {
      const char* way = descending ? "descending" : "ascending";
      QTest::addRow("inventory, item name, %s", way)
          << false << 1 << int(Text) << descending << names << 0 << "Édouard" << "Édouard";
      QTest::addRow("inventory, price, %s", way)
          << false << 10 << int(Amount) << descending << prices << 3 << "4,000" << "4,000.00";
      QTest::addRow("inventory, purchase date, %s", way)
          << false << 9 << int(Date) << descending << dates << 4 << "2 Mar 2021" << "2 Mar 2021";
      QTest::addRow("contacts, name, %s", way)
          << true << 1 << int(Text) << descending << names << 0 << "Édouard" << "Édouard Lee";
    }
  }
  void listsOrderByWhatTheyHold() {
    QFETCH(bool, contacts);
    QFETCH(int, column);
    QFETCH(int, kind);
    QFETCH(bool, descending);
    QFETCH(QStringList, values);
    QFETCH(int, saved);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    // Record i (ID i + 1) holds values[i] in the column; whatever else a
    // Save asks for is filled in.
    for (int i = 0; i < values.size(); ++i) {
      if (contacts) {
        Exec(QStringLiteral("INSERT INTO Contacts (ID, FirstName, LastName) VALUES (?, ?, 'Lee')"), {i + 1, values[i]});
        continue;
      }
      QVariantMap item{{"Category", "Furniture"}, {"Location", "Kitchen"}, {"Quantity", "1"}};
      if (column == 9) item.insert(QStringLiteral("PurchaseDate"), values[i]);
      if (column == 10) item.insert(QStringLiteral("Price"), values[i]);
      AddItem(column == 1 ? values[i] : QStringLiteral("Item %1").arg(i), item);
    }
    qelmar_Window* w = OpenWindow();
    if (contacts) w->Contacts_ToolButton->trigger();
    toolkit::ListBox* list = contacts ? w->lbContacts() : w->InventoryList_Listbox();
    QCOMPARE(list->ListCount(), values.size());
    const auto shownOrder = [&] {
      QList<int> order;
      for (int r = 0; r < list->ListCount(); ++r) order << list->Cell(r, 0).toInt() - 1;
      return order;
    };
    // What the column shows for each record: a contact's name is the first
    // name and the last.
    QStringList held = values;
    if (contacts)
      for (QString& name : held) name += QStringLiteral(" Lee");
    QList<int> loaded;
    for (int i = 0; i < values.size(); ++i) loaded << i;
    QCOMPARE(shownOrder(), loaded);

    ClickHeading(list, column, descending);
    const QList<int> sorted = shownOrder();
    QCOMPARE(sorted, Ordered(loaded, held, Kind(kind), descending));

    // A Save of one record: its row goes where the order puts its new value.
    ClickRow(list, sorted.indexOf(saved));
    toolkit::TextField* field = contacts       ? w->tfFirstName()
                                : column == 1  ? w->tfItemName()
                                : column == 10 ? w->tfPrice()
                                               : w->tfPurchaseDate();
    field->SetText(typed);
    QTest::mouseClick(contacts ? w->ccSaveCloseContacts()->pbSave() : w->ccSaveClose1()->pbSave(), Qt::LeftButton);
    QVERIFY2(Messages().isEmpty(), qPrintable(Messages().join('\n')));
    const int row = list->ListIndex();
    QCOMPARE(list->Cell(row, 0), QString::number(saved + 1));
    QCOMPARE(list->Cell(row, column), stored);
    held[saved] = stored;
    QCOMPARE(shownOrder(), Ordered(sorted, held, Kind(kind), descending));
    // The picture shows the sorted column at the list's right edge.
    list->horizontalScrollBar()->setValue(list->ColumnLeft(column) + list->ColumnWidth(column) -
                                          list->viewport()->width());
    testsupport::SaveScreen(w, QStringLiteral("ordered-") + QString::fromLatin1(QTest::currentDataTag())
                                                              .replace(QLatin1String(", "), QLatin1String("-"))
                                                              .replace(QLatin1Char(' '), QLatin1Char('-')));
  }

  // The item's record lists order their dates and costs the same way.
  void recordListsOrderByWhatTheyHold_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("values");
    const QStringList dates{"13 Dec 2026", "1995-06-01", "someday", "5 Jan 2020", "2019-12-31", "", "2020-01-05"};
    QTest::newRow("maintenance date") << "lbMaintenance" << 1 << int(Date) << dates;
    QTest::newRow("maintenance cost") << "lbMaintenance" << 4 << int(Amount)
                                      << QStringList{"1234.5", "10", "99.99", "-3", "", "250", "894.88"};
    QTest::newRow("warranty expiry") << "lbWarranties" << 5 << int(Date) << dates;
    QTest::newRow("document upload date") << "lbDocuments" << 4 << int(Date) << dates;
  }
  void recordListsOrderByWhatTheyHold() {
    QFETCH(QString, list);
    QFETCH(int, column);
    QFETCH(int, kind);
    QFETCH(QStringList, values);
    AddItem(QStringLiteral("Lamp"));
    // Record i has ID i + 1.
    for (int i = 0; i < values.size(); ++i) {
      if (list == QLatin1String("lbMaintenance"))
        Exec(QStringLiteral(
                 "INSERT INTO Item_MaintenanceDetails (ID, ItemID, MaintDate, MaintCost) VALUES (?, 1, ?, ?)"),
             {i + 1, column == 1 ? values[i] : QString(), column == 4 ? values[i] : QString()});
      else if (list == QLatin1String("lbWarranties"))
        Exec(QStringLiteral("INSERT INTO Item_WarrantyDetails (ID, ItemID, WarrantyExpDate) VALUES (?, 1, ?)"),
             {i + 1, values[i]});
      else
        Exec(QStringLiteral("INSERT INTO Documents (ID, ItemID, DocumentFileName, DocumentFolderName, UploadDate) "
                            "VALUES (?, 1, ?, 'Lamps', ?)"),
             {i + 1, QStringLiteral("%1.pdf").arg(i), values[i]});
    }
    qelmar_Window* w = OpenWindow();
    ClickRow(w->InventoryList_Listbox(), 0);
    w->ItemEditor_TabPanel()->SetValue(list == QLatin1String("lbDocuments") ? 4 : 2);
    auto* records = testsupport::Find<toolkit::ListBox>(w, list);
    QCOMPARE(records->ListCount(), values.size());
    // A document's row carries its ID as its tag, the others in their first cell.
    const auto shownOrder = [&] {
      QList<int> order;
      for (int r = 0; r < records->ListCount(); ++r)
        order << (records->RowTag(r).isValid() ? records->RowTag(r) : records->Cell(r, 0)).toInt() - 1;
      return order;
    };
    QList<int> loaded;
    for (int i = 0; i < values.size(); ++i) loaded << i;
    for (bool descending : {false, true}) {
      ClickHeading(records, column, descending);
      QCOMPARE(shownOrder(), Ordered(loaded, values, Kind(kind), descending));
    }
  }

  void rowsAreStriped() {
    AddItem(QStringLiteral("One"));
    AddItem(QStringLiteral("Two"));
    gListboxRowColor = QColor(10, 200, 30);
    qelmar_Window* w = OpenWindow();
    toolkit::ListBox* list = w->InventoryList_Listbox();
    w->LoadInventoryList();
    const QImage shot = list->viewport()->grab().toImage();
    auto colourAt = [&](int row) {
      const QRect cell = list->CellBounds(row, 1);
      return QColor(shot.pixel(cell.right() - 3, cell.center().y()));
    };
    QCOMPARE(colourAt(0), QColor(10, 200, 30));
    QCOMPARE(colourAt(1), QColor(255, 255, 255));
  }

  // Resizing a column and leaving writes the widths once; leaving again
  // without a change writes nothing; the next start brings them back.
  void widthsWrittenOnlyWhenChanged() {
    qelmar_Window* w = OpenWindow();
    toolkit::ListBox* list = w->InventoryList_Listbox();
    const QString before = gInventoryListColumnWidths;
    QEvent leave(QEvent::Leave);

    // Leaving without a change writes nothing.
    Exec(QStringLiteral("UPDATE UserPrefs SET InventoryListColumnWidths = 'untouched'"));
    QApplication::sendEvent(list, &leave);
    QCOMPARE(Scalar(QStringLiteral("SELECT InventoryListColumnWidths FROM UserPrefs")), QStringLiteral("untouched"));
    Exec(QStringLiteral("UPDATE UserPrefs SET InventoryListColumnWidths = ?"), {before});

    // Drag the border between Item Name and Category 40 pixels right.
    const int border = list->ColumnLeft(2) - list->ColumnLeft(0);
    const int y = list->HeaderHeight() / 2;
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, QPoint(border, y));
    QTest::mouseMove(list->viewport(), QPoint(border + 40, y));
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, QPoint(border + 40, y));
    QCOMPARE(list->ColumnWidth(1), 240);
    const QString resized = list->ColumnWidths();
    QVERIFY(resized != before);

    QApplication::sendEvent(list, &leave);
    QCOMPARE(gInventoryListColumnWidths, resized);
    QCOMPARE(Scalar(QStringLiteral("SELECT InventoryListColumnWidths FROM UserPrefs")), resized);
    QVERIFY(!mod_DB::qelmar->InTransaction());

    Exec(QStringLiteral("UPDATE UserPrefs SET InventoryListColumnWidths = 'second'"));
    QApplication::sendEvent(list, &leave);
    QCOMPARE(Scalar(QStringLiteral("SELECT InventoryListColumnWidths FROM UserPrefs")), QStringLiteral("second"));
    Exec(QStringLiteral("UPDATE UserPrefs SET InventoryListColumnWidths = ?"), {resized});

    // The next start applies them, and a reload keeps them.
    fixture_->StopCore();
    QVERIFY(fixture_->StartCore());
    w = OpenWindow();
    QCOMPARE(w->InventoryList_Listbox()->ColumnWidths(), resized);
    w->RefreshInventoryList(false);
    QCOMPARE(w->InventoryList_Listbox()->ColumnWidth(1), 240);
  }

  // ---- the General tab's fields -----------------------------------------------------

  // Leaving a money or quantity field: what stays in it and what is said.
  void fieldChecksOnLeaving_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");
    QTest::addColumn<bool>("refused");
    QTest::newRow("symbol after the number") << "tfPrice" << "$" << "12 $" << "12" << false;
    QTest::newRow("symbol inside the number") << "tfPrice" << "$" << "1$2" << "" << true;
    QTest::newRow("leading symbol dropped") << "tfPrice" << "$" << "$12.50" << "12.50" << false;
    QTest::newRow("shown amount passes") << "tfValue" << "$" << "$1,234.50" << "1,234.50" << false;
    QTest::newRow("blanks untouched") << "tfPrice" << "$" << "   " << "   " << false;
    QTest::newRow("letters refused") << "tfValue" << "$" << "12abc" << "" << true;
    QTest::newRow("whole long symbol") << "tfPrice" << "kr" << "kr5" << "5" << false;
    QTest::newRow("long symbol any case") << "tfValue" << "kr" << "KR1,000" << "1,000" << false;
    QTest::newRow("quantity kept when refused") << "tfQuantity" << "$" << " 3 pcs " << "3 pcs" << true;
    QTest::newRow("quantity with separators") << "tfQuantity" << "$" << "1,000" << "1,000" << false;
    QTest::newRow("quantity removes no symbol") << "tfQuantity" << "$" << "$5" << "$5" << true;
    QTest::newRow("separators out of place") << "tfPrice" << "$" << "1,2,3" << "" << true;
    QTest::newRow("quantity separators out of place") << "tfQuantity" << "$" << "1,2,3" << "1,2,3" << true;
    QTest::newRow("more digits than are kept") << "tfPrice" << "$" << QString(26, '9') << "" << true;
    QTest::newRow("quantity of 16 digits") << "tfQuantity" << "$" << "1234567890123456" << "1234567890123456" << true;
    QTest::newRow("15 digits kept") << "tfValue" << "$" << "$999,999,999,999.999" << "999,999,999,999.999" << false;
    QTest::newRow("negative amount") << "tfPrice" << "$" << "-$3.00" << "-3.00" << false;
  }
  void fieldChecksOnLeaving() {
    QFETCH(QString, field);
    QFETCH(QString, symbol);
    QFETCH(QString, typed);
    QFETCH(QString, left);
    QFETCH(bool, refused);
    gCurrencySymbol = symbol;
    qelmar_Window* w = OpenWindow();
    auto* f = testsupport::Find<toolkit::TextField>(w, field);
    TypeInto(f, typed);
    w->tfModel()->setFocus();
    QCOMPARE(f->Text(), left);
    if (refused) {
      QCOMPARE(Messages(), QStringList{"This field must be numeric."});
      QVERIFY(f->hasFocus());
    } else {
      QVERIFY(Messages().isEmpty());
      QVERIFY(w->tfModel()->hasFocus());
      QCOMPARE(f->BackColor(), QColor(255, 255, 255));
    }
  }

  // Saving tests a number as leaving its field does (the same table): what
  // leaving refuses the save refuses with the field's own message, emptying
  // the field and storing nothing; what leaving lets stand is stored without
  // its separators, and blanks alone as they are.
  void fieldChecksOnSave_data() { fieldChecksOnLeaving_data(); }
  void fieldChecksOnSave() {
    QFETCH(QString, field);
    QFETCH(QString, symbol);
    QFETCH(QString, typed);
    QFETCH(QString, left);
    QFETCH(bool, refused);
    gCurrencySymbol = symbol;
    qelmar_Window* w = OpenWindow();
    w->tfItemName()->SetText(QStringLiteral("Lamp"));
    w->tfQuantity()->SetText(QStringLiteral("1"));
    w->cbx_ItemCategory()->SetText(QStringLiteral("Furniture"));
    w->cbx_ItemLocation()->SetText(QStringLiteral("Kitchen"));
    auto* f = testsupport::Find<toolkit::TextField>(w, field);
    f->SetText(typed);
    w->SaveItem();
    const QMap<QString, QPair<QString, QString>> columns{
        {"tfPrice", {"Price", "Price field must be numeric."}},
        {"tfValue", {"ReplacementValue", "Value field must be numeric."}},
        {"tfQuantity", {"Quantity", "Quantity field must be numeric."}}};
    const auto [column, message] = columns.value(field);
    if (refused) {
      QCOMPARE(Messages(), QStringList{message});
      QCOMPARE(f->Text(), QString());
      QCOMPARE(Scalar(QStringLiteral("SELECT COUNT(*) FROM Items")), QStringLiteral("0"));
      return;
    }
    QVERIFY(Messages().isEmpty());
    const QString stored = Scalar(QStringLiteral("SELECT %1 FROM Items").arg(column));
    if (left.trimmed().isEmpty()) QCOMPARE(stored, left);
    else QCOMPARE(stored.toDouble(), QString(left).remove(QLatin1Char(',')).toDouble());
  }

  void focusColour() {
    gFocusColor = QColor(255, 255, 160);
    qelmar_Window* w = OpenWindow();
    for (toolkit::TextField* f : {w->tfItemName(), w->tfSerialNo(), w->tfPurchaseDate(), w->tfPrice()}) {
      f->setFocus();
      QCOMPARE(f->BackColor(), gFocusColor);
      w->tfModel()->setFocus();
      QCOMPARE(f->BackColor(), QColor(255, 255, 255));
    }
    w->taItemComments()->setFocus();
    QCOMPARE(w->taItemComments()->BackColor(), gFocusColor);
  }

  void itemNameHoldsSave() {
    qelmar_Window* w = OpenWindow();
    toolkit::PushButton* save = w->ccSaveClose1()->pbSave();
    QVERIFY(!save->isEnabled());
    TypeInto(w->tfItemName(), QStringLiteral("  "));
    QVERIFY(!save->isEnabled());
    QTest::keyClicks(w->tfItemName(), QStringLiteral("L"));
    QVERIFY(save->isEnabled());
    w->tfItemName()->selectAll();
    QTest::keyClick(w->tfItemName(), Qt::Key_Backspace);
    QVERIFY(!save->isEnabled());
  }

  // A stored row fills the fields: amounts with the symbol, the quantity
  // with separators, dates as stored, empty numbers as zero.
  void selectedRowFillsTheFields() {
    AddItem(QStringLiteral("Lamp"), {{"Price", "1234.5"},
                                     {"Quantity", "1000"},
                                     {"Model", "X1"},
                                     {"SerialNo", "S-9"},
                                     {"PurchaseDate", "2024-01-05"},
                                     {"ItemComments", "by the door"},
                                     {"DefaultImageId", "7"}});
    qelmar_Window* w = OpenWindow();
    w->RefreshInventoryList(false);
    ClickRow(w->InventoryList_Listbox(), 0);
    QCOMPARE(w->ItemRecordID_String, Scalar(QStringLiteral("SELECT ID FROM Items")));
    QCOMPARE(w->tfItemName()->Text(), QStringLiteral("Lamp"));
    QCOMPARE(w->tfPrice()->Text(), QStringLiteral("$1,234.50"));
    QCOMPARE(w->tfValue()->Text(), QStringLiteral("$0.00"));
    QCOMPARE(w->tfQuantity()->Text(), QStringLiteral("1,000"));
    QCOMPARE(w->tfModel()->Text(), QStringLiteral("X1"));
    QCOMPARE(w->tfSerialNo()->Text(), QStringLiteral("S-9"));
    QCOMPARE(w->tfPurchaseDate()->Text(), QStringLiteral("2024-01-05"));
    QCOMPARE(w->taItemComments()->Text(), QStringLiteral("by the door"));
    QCOMPARE(w->tfManufacturedDate()->Text(), QString());

    // A loaded amount passes the check unchanged but for its symbol.
    w->tfPrice()->setFocus();
    w->tfModel()->setFocus();
    QCOMPARE(w->tfPrice()->Text(), QStringLiteral("1,234.50"));
    QVERIFY(Messages().isEmpty());
  }

  // With "PopUp Calendar" a digit or letter opens the calendar and is not
  // typed; a separator is typed; with "Manual" everything is typed.
  void calendarKey_data() {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("opens");
    QTest::newRow("digit, purchase date") << "PopUp Calendar" << "tfPurchaseDate" << "1" << true;
    QTest::newRow("letter, manufacture date") << "popup calendar" << "tfManufacturedDate" << "a" << true;
    QTest::newRow("colon") << "PopUp Calendar" << "tfPurchaseDate" << ":" << true;
    QTest::newRow("slash typed") << "PopUp Calendar" << "tfPurchaseDate" << "/" << false;
    QTest::newRow("manual") << "Manual" << "tfPurchaseDate" << "1" << false;
  }
  void calendarKey() {
    QFETCH(QString, setting);
    QFETCH(QString, field);
    QFETCH(QString, key);
    QFETCH(bool, opens);
    qelmar_Window* w = OpenWindow();
    gDateInputPurchaseDate = setting;
    gDateInputManufacturedDate = setting;
    auto* f = testsupport::Find<toolkit::TextField>(w, field);
    bool calendarShown = false;
    fixture_->Dialogs.OnModal([&](QWidget* modal) {
      auto* cal = qobject_cast<winPopupCal*>(modal);
      calendarShown = cal != nullptr;
      if (cal) QTest::mouseClick(cal->pbClose(), Qt::LeftButton);
    });
    TypeInto(f, key);
    QCOMPARE(calendarShown, opens);
    QCOMPARE(f->Text(), opens ? QString() : key);
  }

  // Choosing in the calendar writes the short date; closing it leaves the
  // field alone.
  void calendarChoice() {
    toolkit::SetToday(QDate(2024, 3, 9));
    qelmar_Window* w = OpenWindow();
    gDateInputPurchaseDate = QStringLiteral("PopUp Calendar");
    w->tfPurchaseDate()->SetText(QStringLiteral("old"));
    fixture_->Dialogs.OnModal([](QWidget* modal) {
      auto* cal = qobject_cast<winPopupCal*>(modal);
      QVERIFY(cal);
      QTest::mouseClick(cal->pbToday(), Qt::LeftButton);
    });
    TypeInto(w->tfPurchaseDate(), QStringLiteral("5"));
    QCOMPARE(w->tfPurchaseDate()->Text(), toolkit::ShortDateText(QDate(2024, 3, 9)));

    fixture_->Dialogs.OnModal([](QWidget* modal) {
      QTest::mouseClick(qobject_cast<winPopupCal*>(modal)->pbClose(), Qt::LeftButton);
    });
    QTest::keyClicks(w->tfPurchaseDate(), QStringLiteral("5"));
    QCOMPARE(w->tfPurchaseDate()->Text(), toolkit::ShortDateText(QDate(2024, 3, 9)));
  }

  void defaultPictureHelpTag_data() {
    QTest::addColumn<bool>("helpTags");
    QTest::addColumn<QString>("tag");
    QTest::newRow("on") << true << "Double-click image to view enlarged";
    QTest::newRow("off") << false << "";
  }
  void defaultPictureHelpTag() {
    QFETCH(bool, helpTags);
    QFETCH(QString, tag);
    gShowHelpTags = helpTags;
    qelmar_Window* w = OpenWindow();
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(w->cvDefaultImage(), &enter);
    QCOMPARE(w->cvDefaultImage()->toolTip(), tag);
  }
};

QTEST_MAIN(TestInventoryList)
#include "tst_inventorylist.moc"
