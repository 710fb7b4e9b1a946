// A list box's rows without the box: rows in and out, moved, sorted and one
// row placed where a sort puts it; what cells and rows carry beside their
// texts goes with them, and so does the selection.
#include <QRandomGenerator>
#include <QtTest>

#include "toolkit/DateValue.h"
#include "toolkit/ListRows.h"

using toolkit::ListRows;

namespace {

// Every row as its first cell's text, with a "." per level of depth.
QStringList Shown(const ListRows& rows) {
  QStringList out;
  for (int r = 0; r < rows.Count(); ++r) out << QString(rows.Depth(r), QLatin1Char('.')) + rows.Text(r, 0);
  return out;
}

// Rows from texts, each "." in front one level deeper.
ListRows Make(const QStringList& texts) {
  ListRows rows;
  for (QString t : texts) {
    int depth = 0;
    while (t.startsWith(QLatin1Char('.'))) t.remove(0, 1), ++depth;
    rows.Insert(rows.Count(), {t}, depth, false);
  }
  return rows;
}

// A format that counts how often a text is asked for: a comparison asks for two.
int gShownTexts = 0;
QString Counted(const QString& text) {
  ++gShownTexts;
  return text;
}

// A plain number, as the tests' own reader of a number column sees it.
bool PlainNumber(const QString& text, double* value) {
  bool ok = false;
  *value = text.toDouble(&ok);
  return ok;
}

// PlainNumber, counting its reads as Counted counts texts.
bool CountedNumber(const QString& text, double* value) {
  ++gShownTexts;
  return PlainNumber(text, value);
}

// What a column is ordered by: its texts, or a value read from them.
enum By { ByText, ByNumber, ByDate };
ListRows::ValueReader ReaderFor(int by) {
  return by == ByNumber ? &PlainNumber : by == ByDate ? &toolkit::DateOrderValue : nullptr;
}

} // namespace

class TestListRows : public QObject {
  Q_OBJECT

private Q_SLOTS:
  // Dates are read in the C locale's short form ("13 Dec 2026") and as year-month-day.
  void initTestCase() { QLocale::setDefault(QLocale::c()); }

  void rowsInAndOut() {
    ListRows rows;
    QCOMPARE(rows.Insert(0, {"b", "hidden b"}), 0);
    QCOMPARE(rows.Insert(0, {"a"}), 0);
    const QByteArray c = "c \u00e9";
    const QByteArrayView cells[] = {QByteArrayView(c), QByteArrayView("x")};
    QCOMPARE(rows.InsertUtf8(99, cells, 2), 2);
    QCOMPARE(rows.Insert(1, {"between"}, 2, true), 1);
    QCOMPARE(Shown(rows), (QStringList{"a", "..between", "b", QString::fromUtf8(c)}));
    QVERIFY(rows.IsFolder(1));
    QCOMPARE(rows.Text(2, 1), QStringLiteral("hidden b"));
    QCOMPARE(rows.Utf8(3, 0), QByteArrayView(c));
    QCOMPARE(rows.CellCount(0), 1);

    // A cell past the row's cells adds empty ones up to it.
    rows.SetText(0, 3, "d");
    QCOMPARE(rows.CellCount(0), 4);
    QCOMPARE(rows.Text(0, 0), QStringLiteral("a"));
    QCOMPARE(rows.Text(0, 2), QString());
    QCOMPARE(rows.Find(3, "d", 0, nullptr), 0);
    QCOMPARE(rows.Find(0, "b", 3, nullptr), -1);

    rows.Remove(1, 3);
    QCOMPARE(Shown(rows), (QStringList{"a", QString::fromUtf8(c)}));
    QCOMPARE(rows.SubtreeEnd(0), 1);
    rows.Remove(-5, 99);  // clamped: every row
    QCOMPARE(rows.Count(), 0);
    // Out of range reads give nothing, writes nothing.
    rows.SetText(3, 0, "x");
    rows.SetTag(-1, 1);
    QCOMPARE(rows.Text(3, 0), QString());
    QCOMPARE(rows.Extra(0, 0), nullptr);
    QCOMPARE(rows.MakeExtra(0, 0), nullptr);
  }

  // Tags, cell values and pictures belong to their rows wherever the rows go.
  void whatRowsCarryGoesWithThem() {
    ListRows rows = Make({"pear", "apple", "fig"});
    rows.SetTag(0, "pear's tag");
    rows.MakeExtra(0, 2)->bold = true;
    rows.MakeExtra(1, 0)->tag = QStringList{"Manual", "PopUp Calendar"};
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    rows.SetPicture(2, picture);
    QCOMPARE(rows.Extra(0, 1)->bold, false);  // made up to the column asked for
    QCOMPARE(rows.Extra(0, 3), nullptr);

    auto check = [&](const QString& where) {
      const int pear = rows.Find(0, "pear", 0, nullptr), apple = rows.Find(0, "apple", 0, nullptr),
                fig = rows.Find(0, "fig", 0, nullptr);
      QVERIFY2(rows.Tag(pear) == QVariant("pear's tag"), qPrintable(where));
      QVERIFY2(rows.Extra(pear, 2) && rows.Extra(pear, 2)->bold, qPrintable(where));
      const QStringList appleTag{"Manual", "PopUp Calendar"};
      QVERIFY2(rows.Extra(apple, 0)->tag.toStringList() == appleTag, qPrintable(where));
      QVERIFY2(rows.Picture(fig) && *rows.Picture(fig) == picture, qPrintable(where));
      QVERIFY2(!rows.Picture(pear) && !rows.Tag(apple).isValid(), qPrintable(where));
    };
    check("as made");
    rows.Sort({0, false, nullptr});
    QCOMPARE(Shown(rows), (QStringList{"apple", "fig", "pear"}));
    check("sorted");
    rows.Move(2, 3, 0);
    QCOMPARE(Shown(rows), (QStringList{"pear", "apple", "fig"}));
    check("moved");
    rows.Insert(1, {"kiwi"});
    rows.Remove(0, 0);
    check("one more row");
    rows.SetText(rows.Find(0, "apple", 0, nullptr), 1, "second cell");
    check("a text changed");
    const ListRows copy = rows;
    rows.Remove(0, 1);
    QCOMPARE(copy.Tag(0), QVariant("pear's tag"));
  }

  // Moving a run of rows: the order after it, and MovedIndex tells where
  // every row went.
  void moving_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("order");
    QTest::newRow("one row up") << 4 << 5 << 1 << "aebcdf";
    QTest::newRow("one row down") << 1 << 2 << 4 << "acdebf";
    QTest::newRow("to the end") << 0 << 2 << 4 << "cdefab";
    QTest::newRow("to the start") << 3 << 6 << 0 << "defabc";
    QTest::newRow("nowhere") << 2 << 4 << 2 << "abcdef";
    QTest::newRow("past the end: clamped") << 0 << 1 << 99 << "bcdefa";
  }
  void moving() {
    QFETCH(int, first);
    QFETCH(int, end);
    QFETCH(int, to);
    QFETCH(QString, order);
    const QStringList before{"a", "b", "c", "d", "e", "f"};
    ListRows rows = Make(before);
    rows.SetSelected(first, true);
    rows.Move(first, end, to);
    QCOMPARE(Shown(rows).join(QString()), order);
    const int clampedTo = qBound(0, to, 6 - (end - first));
    for (int i = 0; i < before.size(); ++i)
      QCOMPARE(rows.Text(ListRows::MovedIndex(i, first, end, clampedTo), 0), before[i]);
    QCOMPARE(rows.FirstSelected(), clampedTo);
    QCOMPARE(rows.SelectedRows(), QVector<int>{clampedTo});
  }

  // The sort compares shown texts as a person reads them: letter case
  // aside, an accented letter with its plain one; or the values a reader
  // reads from them, cells without one after the others in either
  // direction. Equal ones keep their order; a tree is sorted level by level,
  // children under their rows.
  void sorting_data() {
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("by");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QStringList>("sorted");
    QTest::newRow("case ignored, equals stay in order")
        << QStringList{"pear", "Apple", "b2", "apple", "B1", "APPLE"} << int(ByText) << false
        << QStringList{"Apple", "apple", "APPLE", "B1", "b2", "pear"};
    QTest::newRow("descending, equals still in order")
        << QStringList{"pear", "Apple", "b2", "apple", "B1", "APPLE"} << int(ByText) << true
        << QStringList{"pear", "b2", "B1", "Apple", "apple", "APPLE"};
    QTest::newRow("accents among their letters")
        << QStringList{"zebra", "Émile", "Zoë", "eel", "ärger", "Edith", "Anton", "œuvre", "Ölm"} << int(ByText)
        << false << QStringList{"Anton", "ärger", "Edith", "eel", "Émile", "œuvre", "Ölm", "zebra", "Zoë"};
    QTest::newRow("accents, descending")
        << QStringList{"Émile", "Emile", "emile", "Eve", "Ève"} << int(ByText) << true
        << QStringList{"Ève", "Eve", "Émile", "Emile", "emile"};
    QTest::newRow("numbers and dates as texts")
        << QStringList{"1,234.50", "89.00", "", "10.00", "2024-01-05", "2023-12-31"} << int(ByText) << false
        << QStringList{"", "1,234.50", "10.00", "2023-12-31", "2024-01-05", "89.00"};
    const QStringList prices{"100", "25", "1000", "95.37", "n/a", "894.88", "4916", "25.0"};
    QTest::newRow("numbers") << prices << int(ByNumber) << false
                             << QStringList{"25", "25.0", "95.37", "100", "894.88", "1000", "4916", "n/a"};
    QTest::newRow("numbers, descending") << prices << int(ByNumber) << true
                                         << QStringList{"4916", "1000", "894.88", "100", "95.37", "25", "25.0", "n/a"};
    const QStringList dates{"13 Dec 2026", "1995-06-01", "", "5 Jan 2020", "2019-12-31", "soon", "2020-01-05",
                            "2020-01-05 08:30"};
    QTest::newRow("dates in both forms")
        << dates << int(ByDate) << false
        << QStringList{"1995-06-01", "2019-12-31", "5 Jan 2020", "2020-01-05", "2020-01-05 08:30", "13 Dec 2026",
                       "", "soon"};
    QTest::newRow("dates, descending")
        << dates << int(ByDate) << true
        << QStringList{"13 Dec 2026", "2020-01-05 08:30", "5 Jan 2020", "2020-01-05", "2019-12-31", "1995-06-01",
                       "", "soon"};
    QTest::newRow("a tree, level by level")
        << QStringList{"zoo", ".z", ".a", "..q", "..b", ".m", "apple", ".y", ".x", "mid"} << int(ByText) << false
        << QStringList{"apple", ".x", ".y", "mid", "zoo", ".a", "..b", "..q", ".m", ".z"};
    QTest::newRow("a tree by numbers")
        << QStringList{"10", ".9", ".10", "9", ".x", ".1"} << int(ByNumber) << false
        << QStringList{"9", ".1", ".x", "10", ".9", ".10"};
  }
  void sorting() {
    QFETCH(QStringList, rows);
    QFETCH(int, by);
    QFETCH(bool, descending);
    QFETCH(QStringList, sorted);
    ListRows list = Make(rows);
    list.Sort({0, descending, nullptr, ReaderFor(by)});
    QCOMPARE(Shown(list), sorted);
    // Without a sort column nothing moves.
    list.Sort({-1, false, nullptr});
    QCOMPARE(Shown(list), sorted);
  }

  // A format is what the rows sort by, unless they are ordered by a value:
  // that is read from the texts the cells were given.
  void sortingByAFormat() {
    ListRows rows = Make({"3", "20", "100"});
    rows.Sort({0, false, nullptr});
    QCOMPARE(Shown(rows), (QStringList{"100", "20", "3"}));
    const auto padded = [](const QString& t) { return t.rightJustified(5, QLatin1Char('0')); };
    rows.Sort({0, false, padded});
    QCOMPARE(Shown(rows), (QStringList{"3", "20", "100"}));
    const auto negated = [](const QString& t) { return QString::number(-t.toInt()); };
    rows.Sort({0, false, negated, &PlainNumber});
    QCOMPARE(Shown(rows), (QStringList{"3", "20", "100"}));
  }

  // A row whose text changed, or one added at the end, placed in a sorted
  // list ends where the whole sort puts it, ties included, and the others
  // keep their order.
  void placingEqualsTheWholeSort_data() {
    QTest::addColumn<QStringList>("rows");  // in order
    QTest::addColumn<int>("by");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<int>("row");  // the row that changes; Count(): one added
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("place");
    const QStringList five{"a", "b", "b", "B", "c"};
    QTest::newRow("down past its equals") << five << int(ByText) << false << 0 << "bb" << 3;
    QTest::newRow("down to its equals: before them") << five << int(ByText) << false << 0 << "B" << 0;
    QTest::newRow("up past its equals") << five << int(ByText) << false << 4 << "aa" << 1;
    QTest::newRow("up to its equals: after them") << five << int(ByText) << false << 4 << "b" << 4;
    QTest::newRow("among its equals: stays") << five << int(ByText) << false << 2 << "b" << 2;
    QTest::newRow("to the end") << five << int(ByText) << false << 1 << "zz" << 4;
    QTest::newRow("to the start") << five << int(ByText) << false << 3 << "" << 0;
    QTest::newRow("added: after its equals") << five << int(ByText) << false << 5 << "b" << 4;
    QTest::newRow("added: first") << five << int(ByText) << false << 5 << "0" << 0;
    QTest::newRow("descending, down") << QStringList{"c", "B", "b", "a"} << int(ByText) << true << 0 << "A" << 2;
    QTest::newRow("descending, added") << QStringList{"c", "B", "b", "a"} << int(ByText) << true << 4 << "b" << 3;
    QTest::newRow("one row") << QStringList{"x"} << int(ByText) << false << 0 << "y" << 0;
    QTest::newRow("tree: a folder with its children")
        << QStringList{"a", ".k", "..z", "m", ".p", "t"} << int(ByText) << false << 0 << "s" << 2;
    QTest::newRow("tree: a child among its own level")
        << QStringList{"a", ".k", ".q", "m", ".p", "t"} << int(ByText) << false << 1 << "r" << 2;
    QTest::newRow("tree: added to a level")
        << QStringList{"a", "m", ".p", ".x"} << int(ByText) << false << 4 << "q" << 3;
    const QStringList numbers{"2", "9", "10", "10.0", "100", "x"};
    QTest::newRow("number: down to its equals") << numbers << int(ByNumber) << false << 0 << "10" << 1;
    QTest::newRow("number: up past its equals") << numbers << int(ByNumber) << false << 4 << "3" << 1;
    QTest::newRow("number: no value, after the values") << numbers << int(ByNumber) << false << 1 << "-" << 4;
    QTest::newRow("number: a value for the one without") << numbers << int(ByNumber) << false << 5 << "-1" << 0;
    QTest::newRow("number: descending, no value last")
        << QStringList{"100", "10", "9", "x"} << int(ByNumber) << true << 4 << "y" << 4;
    QTest::newRow("date: both forms, added after its equal")
        << QStringList{"1995-06-01", "5 Jan 2020", "2026-12-13", "soon"} << int(ByDate) << false << 4
        << "2020-01-05" << 2;
    QTest::newRow("date: descending")
        << QStringList{"13 Dec 2026", "2020-01-05", "1 Jun 1995", ""} << int(ByDate) << true << 0 << "1 Feb 2000"
        << 1;
  }
  void placingEqualsTheWholeSort() {
    QFETCH(QStringList, rows);
    QFETCH(int, by);
    QFETCH(bool, descending);
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(int, place);
    ListRows list = Make(rows);
    const ListRows::Order order{0, descending, nullptr, ReaderFor(by)};
    QCOMPARE(Shown(list), [&] { ListRows s = list; s.Sort(order); return Shown(s); }());  // given in order
    if (row == list.Count()) {
      // Added as the last child of the last open level, as a list box adds it.
      list.Insert(row, {text}, list.Count() ? list.Depth(list.Count() - 1) : 0);
    } else {
      list.SetText(row, 0, text);
    }
    list.SetTag(row, "moved");
    ListRows whole = list;
    whole.Sort(order);
    QCOMPARE(list.PlaceOf(row, order), place);
    QCOMPARE(list.Place(row, order), place);
    QCOMPARE(Shown(list), Shown(whole));
    QCOMPARE(list.Tag(place), QVariant("moved"));
  }

  // Many rows with many equal texts: every row changed to every kind of
  // text lands where the whole sort puts it, found with a few comparisons.
  void placingInLongListsWithManyEquals_data() {
    QTest::addColumn<bool>("descending");
    QTest::addColumn<bool>("tree");
    QTest::addColumn<bool>("numbers");
    for (bool numbers : {false, true}) {
      const char* by = numbers ? "by number" : "by text";
      QTest::addRow("ascending, %s", by) << false << false << numbers;
      QTest::addRow("descending, %s", by) << true << false << numbers;
      QTest::addRow("tree, ascending, %s", by) << false << true << numbers;
      QTest::addRow("tree, descending, %s", by) << true << true << numbers;
    }
  }
  void placingInLongListsWithManyEquals() {
    QFETCH(bool, descending);
    QFETCH(bool, tree);
    QFETCH(bool, numbers);
    QRandomGenerator random(51);
    const QStringList words = numbers ? QStringList{"1", "01", "2", "2.0", "10", "-", "x", "100"}
                                      : QStringList{"ash", "Ash", "birch", "BIRCH", "cedar", "elm", "fir", "oak"};
    ListRows list;
    for (int i = 0; i < 400; ++i) {
      const int depth = tree && i > 0 ? int(random.bounded(qMin(3, list.Depth(i - 1) + 2))) : 0;
      list.Insert(i, {words[random.bounded(words.size())], QString::number(i)}, depth);
    }
    const ListRows::Order order = numbers ? ListRows::Order{0, descending, nullptr, &CountedNumber}
                                          : ListRows::Order{0, descending, &Counted};
    list.Sort(order);
    for (int round = 0; round < 300; ++round) {
      const int row = int(random.bounded(list.Count()));
      list.SetText(row, 0, words[random.bounded(words.size())] + (round % 3 ? QString() : QStringLiteral("5")));
      ListRows whole = list;
      whole.Sort(order);
      gShownTexts = 0;
      const int place = list.Place(row, order);
      // Its own text, then at most 9 halvings of the 399 others for each end of its equals.
      if (!tree) QVERIFY2(gShownTexts <= 1 + 2 * 9, qPrintable(QString::number(gShownTexts)));
      QCOMPARE(Shown(list), Shown(whole));
      for (int r = 0; r < list.Count(); ++r) QCOMPARE(list.Text(r, 1), whole.Text(r, 1));
      QCOMPARE(whole.Text(place, 1), list.Text(place, 1));
    }
  }

  // The count of selected rows follows every change of the rows.
  void selectionFollowsTheRows() {
    ListRows rows = Make({"a", "b", "c", "d", "e"});
    QVERIFY(rows.SetSelected(1, true));
    QVERIFY(!rows.SetSelected(1, true));
    QVERIFY(rows.SetSelected(3, true));
    QCOMPARE(rows.SelectedCount(), 2);
    QCOMPARE(rows.SelectedRows(), (QVector<int>{1, 3}));
    rows.Insert(0, {"first"});
    QCOMPARE(rows.SelectedRows(), (QVector<int>{2, 4}));
    QVERIFY(rows.AnySelected(2, 3));
    QVERIFY(!rows.AnySelected(0, 2));
    rows.Remove(1, 3);  // "a" and the selected "b"
    QCOMPARE(rows.SelectedCount(), 1);
    QCOMPARE(rows.FirstSelected(), 2);
    QCOMPARE(rows.Text(2, 0), QStringLiteral("d"));
    rows.Sort({0, true, nullptr});
    QCOMPARE(Shown(rows), (QStringList{"first", "e", "d", "c"}));
    QCOMPARE(rows.FirstSelected(), 2);
    rows.SetText(2, 0, "zz");
    QCOMPARE(rows.Place(2, {0, true, nullptr}), 0);
    QCOMPARE(rows.FirstSelected(), 0);
    rows.ClearSelected();
    QCOMPARE(rows.SelectedCount(), 0);
    QCOMPARE(rows.FirstSelected(), -1);
    rows.SetSelected(0, true);
    rows.Clear();
    QCOMPARE(rows.SelectedCount(), 0);
  }
};

QTEST_GUILESS_MAIN(TestListRows)
#include "tst_listrows.moc"
