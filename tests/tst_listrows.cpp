// A list box's rows without the box: rows in and out, moved, sorted and one
// row placed where a sort puts it; what cells and rows carry beside their
// texts goes with them, and so does the selection.
#include <QRandomGenerator>
#include <QtTest>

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

} // namespace

class TestListRows : public QObject {
  Q_OBJECT

private Q_SLOTS:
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

  // The sort compares shown texts without regard to case; equal ones keep
  // their order; a tree is sorted level by level, children under their rows.
  void sorting_data() {
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QStringList>("sorted");
    QTest::newRow("case ignored, equals stay in order")
        << QStringList{"pear", "Apple", "b2", "apple", "B1", "APPLE"} << false
        << QStringList{"Apple", "apple", "APPLE", "B1", "b2", "pear"};
    QTest::newRow("descending, equals still in order")
        << QStringList{"pear", "Apple", "b2", "apple", "B1", "APPLE"} << true
        << QStringList{"pear", "b2", "B1", "Apple", "apple", "APPLE"};
    QTest::newRow("numbers and dates as texts")
        << QStringList{"1,234.50", "89.00", "", "10.00", "2024-01-05", "2023-12-31"} << false
        << QStringList{"", "1,234.50", "10.00", "2023-12-31", "2024-01-05", "89.00"};
    QTest::newRow("a tree, level by level")
        << QStringList{"zoo", ".z", ".a", "..q", "..b", ".m", "apple", ".y", ".x", "mid"} << false
        << QStringList{"apple", ".x", ".y", "mid", "zoo", ".a", "..b", "..q", ".m", ".z"};
  }
  void sorting() {
    QFETCH(QStringList, rows);
    QFETCH(bool, descending);
    QFETCH(QStringList, sorted);
    ListRows list = Make(rows);
    list.Sort({0, descending, nullptr});
    QCOMPARE(Shown(list), sorted);
    // Without a sort column nothing moves.
    list.Sort({-1, false, nullptr});
    QCOMPARE(Shown(list), sorted);
  }

  // A format is what the rows sort by.
  void sortingByAFormat() {
    ListRows rows = Make({"3", "20", "100"});
    rows.Sort({0, false, nullptr});
    QCOMPARE(Shown(rows), (QStringList{"100", "20", "3"}));
    rows.Sort({0, false, [](const QString& t) { return t.rightJustified(5, QLatin1Char('0')); }});
    QCOMPARE(Shown(rows), (QStringList{"3", "20", "100"}));
  }

  // A row whose text changed, or one added at the end, placed in a sorted
  // list ends where the whole sort puts it, ties included, and the others
  // keep their order.
  void placingEqualsTheWholeSort_data() {
    QTest::addColumn<QStringList>("rows");  // in order
    QTest::addColumn<bool>("descending");
    QTest::addColumn<int>("row");  // the row that changes; Count(): one added
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("place");
    const QStringList five{"a", "b", "b", "B", "c"};
    QTest::newRow("down past its equals") << five << false << 0 << "bb" << 3;
    QTest::newRow("down to its equals: before them") << five << false << 0 << "B" << 0;
    QTest::newRow("up past its equals") << five << false << 4 << "aa" << 1;
    QTest::newRow("up to its equals: after them") << five << false << 4 << "b" << 4;
    QTest::newRow("among its equals: stays") << five << false << 2 << "b" << 2;
    QTest::newRow("to the end") << five << false << 1 << "zz" << 4;
    QTest::newRow("to the start") << five << false << 3 << "" << 0;
    QTest::newRow("added: after its equals") << five << false << 5 << "b" << 4;
    QTest::newRow("added: first") << five << false << 5 << "0" << 0;
    QTest::newRow("descending, down") << QStringList{"c", "B", "b", "a"} << true << 0 << "A" << 2;
    QTest::newRow("descending, added") << QStringList{"c", "B", "b", "a"} << true << 4 << "b" << 3;
    QTest::newRow("one row") << QStringList{"x"} << false << 0 << "y" << 0;
    QTest::newRow("tree: a folder with its children")
        << QStringList{"a", ".k", "..z", "m", ".p", "t"} << false << 0 << "s" << 2;
    QTest::newRow("tree: a child among its own level")
        << QStringList{"a", ".k", ".q", "m", ".p", "t"} << false << 1 << "r" << 2;
    QTest::newRow("tree: added to a level") << QStringList{"a", "m", ".p", ".x"} << false << 4 << "q" << 3;
  }
  void placingEqualsTheWholeSort() {
    QFETCH(QStringList, rows);
    QFETCH(bool, descending);
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(int, place);
    ListRows list = Make(rows);
    const ListRows::Order order{0, descending, nullptr};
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
    QTest::newRow("ascending") << false << false;
    QTest::newRow("descending") << true << false;
    QTest::newRow("tree, ascending") << false << true;
    QTest::newRow("tree, descending") << true << true;
  }
  void placingInLongListsWithManyEquals() {
    QFETCH(bool, descending);
    QFETCH(bool, tree);
    QRandomGenerator random(51);
    const QStringList words{"ash", "Ash", "birch", "BIRCH", "cedar", "elm", "fir", "oak"};
    ListRows list;
    for (int i = 0; i < 400; ++i) {
      const int depth = tree && i > 0 ? int(random.bounded(qMin(3, list.Depth(i - 1) + 2))) : 0;
      list.Insert(i, {words[random.bounded(words.size())], QString::number(i)}, depth);
    }
    const ListRows::Order order{0, descending, &Counted};
    list.Sort(order);
    for (int round = 0; round < 300; ++round) {
      const int row = int(random.bounded(list.Count()));
      list.SetText(row, 0, words[random.bounded(words.size())] + (round % 3 ? QString() : QStringLiteral("x")));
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
