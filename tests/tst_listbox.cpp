// The list box: its width text, headings, folders that open and close by code
// as by hand, selection events, per-cell and per-row values, cell-relative
// paint and click events, and reordering rows by dragging.
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QtTest>

#include "toolkit/Graphics.h"
#include "toolkit/ListBox.h"
#include "toolkit/ShortFills.h"

using toolkit::ListBox;

namespace {

// A shown window holding one list whose viewport is exactly 500 x 300 (no
// border, no vertical scroll bar), so widths and positions are known.
struct Fixture {
  QWidget window;
  ListBox* list;
  Fixture() {
    window.resize(600, 400);
    list = new ListBox(&window);
    list->setObjectName("lbTest");
    list->SetBorder(false);
    list->SetScrollBarVertical(false);
    list->setGeometry(10, 10, 500, 300);
    list->SetDefaultRowHeight(20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
  }
  QStringList column0() const {
    QStringList out;
    for (int i = 0; i < list->ListCount(); ++i) out << list->Cell(i, 0);
    return out;
  }
  QImage render() const {
    QImage img(list->viewport()->size(), QImage::Format_ARGB32);
    img.fill(Qt::white);
    list->viewport()->render(&img);
    return img;
  }
};

// Runs the event loop until nothing is pending, repaints included.
void settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

void sendLeave(QWidget* w) {
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(w, &leave);
}

} // namespace

class TestListBox : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void widthText_data() {
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("widths");
    // Each row gives a column count, a width text and the widths expected in the 500 pixel
    // viewport. Fixed entries are kept and a blank entry takes what they leave: in the first row
    // 0+150+125+100+100 = 475, so the blank second column gets 25; in the second row 0+100+200+100
    // = 400 leaves 100 for the blank third.
    QTest::newRow("warranty list: hidden id, automatic second") << 6 << "0,,150,125,100,100" << QList<int>{0, 25, 150, 125, 100, 100};
    QTest::newRow("maintenance list: automatic third") << 5 << "0,100,,200,100" << QList<int>{0, 100, 100, 200, 100};
    QTest::newRow("blanks around entries") << 3 << "25, 150 ,125" << QList<int>{25, 150, 125};
    QTest::newRow("tree: second column hidden") << 2 << "180,0" << QList<int>{180, 0};
    // The trailing comma makes no fifth entry; the four fixed widths total 525 and are kept as
    // given.
    QTest::newRow("trailing comma") << 4 << "0,125,200,200," << QList<int>{0, 125, 200, 200};
    // With no text the 500 pixels are split three ways: 166 for each of the first two columns, and
    // the last column takes the 168 left, so the columns fill the width exactly.
    QTest::newRow("nothing given: equal shares") << 3 << "" << QList<int>{166, 166, 168};
    // One entry for three columns: the missing entries behave as blanks and share 500 - 100 = 400
    // as 200 and 200.
    QTest::newRow("fewer entries than columns") << 3 << "100" << QList<int>{100, 200, 200};
    // 50% of 500 is 250. The other 250 is split by weight 2:1 into 166.67 and 83.33; the first is
    // rounded down to 166 and the last gets the remaining 84.
    QTest::newRow("percent and weighted shares") << 3 << "50%,2*,*" << QList<int>{250, 166, 84};
    // Fixed widths that total 700 stay as given and are not squeezed into the 500 pixels.
    QTest::newRow("fixed wider than the list") << 2 << "400,300" << QList<int>{400, 300};
  }

  // The width text must read back unchanged, blanks and spaces included, through both the getter
  // and the Qt property. ColumnWidth gives the computed pixels.
  void widthText() {
    QFETCH(int, columns);
    QFETCH(QString, text);
    QFETCH(QList<int>, widths);
    Fixture f;
    f.list->SetColumnCount(columns);
    // Set through the property system, as a property list would set it, so the property and the
    // setter are both checked against the same text.
    f.list->setProperty("ColumnWidths", text);
    QCOMPARE(f.list->ColumnWidths(), text);
    QCOMPARE(f.list->property("ColumnWidths").toString(), text);
    QList<int> actual;
    for (int c = 0; c < columns; ++c) actual << f.list->ColumnWidth(c);
    QCOMPARE(actual, widths);
  }

  // A column of width 0 raises no paint or click events but keeps its data.
  void hiddenColumnIsNeitherPaintedNorClicked() {
    Fixture f;
    f.list->SetColumnCount(3);
    // Widths are 0, 100 and a blank that takes the remaining 400, so column 1 spans x 0 to 99 and
    // column 2 starts at 100.
    f.list->SetColumnWidths("0,100,");
    f.list->AddRow({"7", "Kitchen", "Chair"});
    QSet<int> painted;
    connect(f.list, &ListBox::CellBackgroundPaint, f.list,
            [&](toolkit::Graphics&, int, int column, bool*) { painted.insert(column); });
    QList<int> clicked;
    connect(f.list, &ListBox::CellClick, f.list, [&](int, int column, int, int, bool*) { clicked << column; });
    // Rendering raises CellBackgroundPaint for each shown cell; the zero-width column 0 must raise
    // none.
    f.render();
    QCOMPARE(painted, (QSet<int>{1, 2}));
    // x = 0 is the left edge of both the hidden column and column 1, and the click must go to
    // column 1. x = 150 falls in column 2.
    QTest::mouseClick(f.list->viewport(), Qt::LeftButton, {}, QPoint(0, 5));
    QTest::mouseClick(f.list->viewport(), Qt::LeftButton, {}, QPoint(150, 5));
    QCOMPARE(clicked, (QList<int>{1, 2}));
    QCOMPARE(f.list->Cell(0, 0), QString("7"));  // the hidden cell keeps its text
  }

  void widthTextChangesOnlyWhenTheUserResizes() {
    Fixture f;
    f.list->SetColumnCount(3);
    f.list->SetHasHeading(true);
    // With a heading, the tab-separated initial value supplies the heading texts instead of a row.
    f.list->SetInitialValue("ID\tName\tPlace");
    f.list->SetColumnsResizable(true);
    // The blank entry, here a single space, is the automatic column: 500 - 0 - 150 = 350 pixels.
    f.list->SetColumnWidths("0, ,150");
    f.list->AddRow({"1", "a", "b"});
    QWidget* vp = f.list->viewport();

    // Pointer moves, leaving the list and clicking rows write nothing.
    QTest::mouseMove(vp, QPoint(100, 40));
    // A click on the first data row, just below the heading, selects it; neither this nor the move
    // or the leave may rewrite the width text.
    QTest::mouseClick(vp, Qt::LeftButton, {}, QPoint(100, f.list->HeaderHeight() + 5));
    sendLeave(f.list);
    // The space is still there exactly as given, so nothing has normalised the text.
    QCOMPARE(f.list->ColumnWidths(), QString("0, ,150"));

    // Dragging the border between the name and the place columns 30 pixels left.
    const int border = f.list->ColumnLeft(2);
    // Column 2 starts at 0 + 350 = 350, the border it shares with column 1. Pressing there at y =
    // 5, inside the heading, grabs that border.
    QCOMPARE(border, 350);
    QTest::mousePress(vp, Qt::LeftButton, {}, QPoint(border, 5));
    QTest::mouseMove(vp, QPoint(border - 30, 5));
    QTest::mouseRelease(vp, Qt::LeftButton, {}, QPoint(border - 30, 5));
    // After the drag column 1 is 350 - 30 = 320, and its blank entry is replaced by that fixed
    // number. Columns 0 and 2 keep their entries.
    QCOMPARE(f.list->ColumnWidths(), QString("0,320,150"));
    QCOMPARE(f.list->ColumnWidth(1), 320);

    // Without ColumnsResizable the same drag leaves the text alone.
    f.list->SetColumnsResizable(false);
    // The text is reset to its blank form, so the check below shows the drag wrote nothing.
    f.list->SetColumnWidths("0,,150");
    QTest::mousePress(vp, Qt::LeftButton, {}, QPoint(border, 5));
    QTest::mouseMove(vp, QPoint(border - 30, 5));
    QTest::mouseRelease(vp, Qt::LeftButton, {}, QPoint(border - 30, 5));
    QCOMPARE(f.list->ColumnWidths(), QString("0,,150"));
  }

  void headings() {
    Fixture f;
    f.list->SetColumnCount(5);
    // Applied in either order, as property lists may give them.
    f.list->setProperty("InitialValue", "ID\tDate\tDescription\tType\tCost\t");
    // HasHeading is still off, so there is no heading area and there are no heading texts yet.
    QCOMPARE(f.list->HeaderHeight(), 0);
    QCOMPARE(f.list->Heading(0), QString());
    // Turning HasHeading on afterwards takes the headings from the initial value set earlier.
    f.list->setProperty("HasHeading", true);
    QCOMPARE(f.list->Heading(0), QString("ID"));
    QCOMPARE(f.list->Heading(4), QString("Cost"));
    QCOMPARE(f.list->ListCount(), 0);  // the heading line is no row

    f.list->SetHeading(2, "What");
    QCOMPARE(f.list->Heading(2), QString("What"));
    // Column -1 sets every heading at once from one tab-separated text, making column 1 "Sign",
    // and Heading(-1) returns that text whole.
    f.list->SetHeading(-1, " \tSign\tSymbol");
    QCOMPARE(f.list->Heading(1), QString("Sign"));
    QCOMPARE(f.list->Heading(-1), QString(" \tSign\tSymbol"));

    // Rows start below the heading.
    f.list->AddRow({"1"});
    QVERIFY(f.list->HeaderHeight() > 0);
    QCOMPARE(f.list->CellBounds(0, 0).top(), f.list->HeaderHeight());
    // One pixel above the heading's bottom is no row. The first pixel below it is row 0, which is
    // where CellBounds puts the row's top.
    QCOMPARE(f.list->RowFromXY(10, f.list->HeaderHeight() - 1), -1);
    QCOMPARE(f.list->RowFromXY(10, f.list->HeaderHeight()), 0);
  }

  void clickingAHeadingSorts() {
    Fixture f;
    f.list->SetColumnCount(2);
    f.list->SetHasHeading(true);
    f.list->SetInitialValue("A\tB");
    for (const QString s : {"pear", "Apple", "fig"}) f.list->AddRow({s, ""});
    QList<int> pressed;
    connect(f.list, &ListBox::HeaderPressed, f.list, [&](int c, bool*) { pressed << c; });
    // With no width text the two columns share 500 pixels as 250 each, so (20, 5) lies in the
    // heading of column 0.
    QTest::mouseClick(f.list->viewport(), Qt::LeftButton, {}, QPoint(20, 5));
    // The first click puts the rows in ascending order and the second click on the same heading
    // reverses it. HeaderPressed reports column 0 for each click.
    QCOMPARE(f.column0(), (QStringList{"Apple", "fig", "pear"}));
    QTest::mouseClick(f.list->viewport(), Qt::LeftButton, {}, QPoint(20, 5));
    QCOMPARE(f.column0(), (QStringList{"pear", "fig", "Apple"}));
    QCOMPARE(pressed, (QList<int>{0, 0}));
  }

  // One row put in its place in a sorted list: the list ends as a whole
  // sort leaves it, and the chosen row and the last added row stay the rows
  // they were; ScrollToRow scrolls the least that shows a row.
  void sortRowPlacesOneRowAndScrollToRowShowsIt() {
    Fixture f;  // 15 rows in view
    f.list->SetColumnCount(1);
    // The texts run from "row 00" to "row 39". The numbers are padded to two digits so that text
    // order matches number order.
    for (int i = 0; i < 40; ++i) f.list->AddRow({QStringLiteral("row %1").arg(i, 2, 10, QLatin1Char('0'))});
    f.list->SetSortedColumn(0);
    f.list->SetColumnSortDirection(0, ListBox::SortDescending);
    // Descending order puts row 39 at index 0, so index 5 holds row 34, the row chosen next.
    f.list->Sort();
    QCOMPARE(f.list->Cell(5, 0), QStringLiteral("row 34"));
    f.list->SetListIndex(5);
    int changes = 0;
    connect(f.list, &ListBox::Change, f.list, [&] { ++changes; });
    // Saves the order, sorts the whole list and reports whether that changed anything. True means
    // the single-row placement already left the list fully sorted.
    auto wholeSort = [&] {
      const QStringList placed = f.column0();
      f.list->Sort();
      return placed == f.column0();
    };

    // "row 00a" sorts between row 01 and row 00 in descending text order. Of the other 39 rows, 38
    // come before it (row 39 down to row 01, without row 34), so SortRow moves it from 5 to 38.
    f.list->SetCell(5, 0, QStringLiteral("row 00a"));
    QCOMPARE(f.list->SortRow(5), 38);
    QVERIFY(wholeSort());
    // The selection follows the moved row to 38. Because the chosen row is the same row, no Change
    // is raised.
    QCOMPARE(f.list->ListIndex(), 38);
    QCOMPARE(f.list->SelCount(), 1);
    QCOMPARE(changes, 0);  // the same row is chosen

    // AddRow appends at the end and returns the new index, 40, without putting the row in sort
    // order.
    const int added = f.list->AddRow({QStringLiteral("row 20a")});
    QCOMPARE(added, 40);
    // The rows that sort before "row 20a" are row 39 down to row 21, less row 34, which makes 18.
    // The row lands at 18 and LastIndex follows it there.
    QCOMPARE(f.list->SortRow(added), 18);
    QVERIFY(wholeSort());
    QCOMPARE(f.list->LastIndex(), 18);
    // Inserting at 18 pushed the chosen "row 00a" from 38 to 39, and ListIndex moved with it.
    QCOMPARE(f.list->Cell(f.list->ListIndex(), 0), QStringLiteral("row 00a"));
    f.list->SetSortedColumn(-1);
    // With no sorted column SortRow leaves the row in place and returns its own index.
    QCOMPARE(f.list->SortRow(3), 3);

    QCOMPARE(f.list->ScrollPosition(), 0);
    f.list->ScrollToRow(39);
    // Row 39 lies below the 15 rows in view, so the top moves just far enough to show it at the
    // bottom: 39 - 15 + 1 = 25.
    QCOMPARE(f.list->ScrollPosition(), 39 - 15 + 1);
    f.list->ScrollToRow(2);
    // Row 2 lies above a view that starts at 25, so it becomes the top row.
    QCOMPARE(f.list->ScrollPosition(), 2);
    f.list->ScrollToRow(16);
    // With the top at 2, rows 2 to 16 are in view. Row 16 is already shown, so nothing scrolls.
    QCOMPARE(f.list->ScrollPosition(), 2);
  }

  void foldersOpenAndCloseByCodeAndByHand() {
    Fixture f;
    f.list->SetHierarchical(true);
    f.list->SetColumnCount(1);
    QStringList log;
    // The handler fills a folder as it opens. The folder's second cell, beyond the single column,
    // lists its children separated by commas. Rows added inside this handler appear right after
    // the folder, one level deeper, as the checks below show.
    connect(f.list, &ListBox::ExpandRow, f.list, [&](int row) {
      log << QString("expand %1").arg(row);
      for (const QString& piece : f.list->Cell(row, 1).split(',', Qt::SkipEmptyParts)) {
        f.list->AddRow({piece});
        // Each child is tagged with its folder's name. LastIndex points to the row just added.
        f.list->SetRowTag(f.list->LastIndex(), f.list->Cell(row, 0));
      }
    });
    connect(f.list, &ListBox::CollapseRow, f.list, [&](int row) { log << QString("collapse %1").arg(row); });
    // Rows are now Location (0), Category (1) and Loose (2). Only the first two are folders.
    f.list->AddFolder({"Location", "Kitchen,Garage"});
    // The folder's own tag, checked later to show it survives closing.
    f.list->SetRowTag(0, "Parent");
    f.list->AddFolder({"Category", "Tools"});
    f.list->AddRow({"Loose"});
    QVERIFY(f.list->RowIsFolder(0));
    QVERIFY(!f.list->RowIsFolder(2));
    QVERIFY(!f.list->Expanded(0));

    // Opening by code raises ExpandRow once. Kitchen and Garage are inserted at 1 and 2, which
    // pushes Category to 3 and Loose to 4.
    f.list->SetExpanded(0, true);
    QCOMPARE(log, QStringList{"expand 0"});
    QCOMPARE(f.column0(), (QStringList{"Location", "Kitchen", "Garage", "Category", "Loose"}));
    QCOMPARE(f.list->RowDepth(1), 1);
    QCOMPARE(f.list->RowTag(2).toString(), QString("Location"));
    QCOMPARE(f.list->LastIndex(), 2);

    f.list->SetExpanded(0, true);  // already open: nothing happens
    f.list->SetExpanded(4, true);  // not a folder
    QCOMPARE(log.size(), 1);

    // By hand: a click on the triangle of the folder at row 3.
    QTest::mouseClick(f.list->viewport(), Qt::LeftButton, {}, QPoint(8, 3 * 20 + 10));
    QCOMPARE(log.last(), QString("expand 3"));
    QVERIFY(f.list->Expanded(3));
    QCOMPARE(f.column0(), (QStringList{"Location", "Kitchen", "Garage", "Category", "Tools", "Loose"}));
    QCOMPARE(f.list->ListIndex(), -1);  // the triangle does not select

    // Closing removes the children and raises CollapseRow; a selected child
    // going away is a selection change.
    int changes = 0;
    connect(f.list, &ListBox::Change, f.list, [&] { ++changes; });
    // Row 2 is the child "Garage"; choosing it raises the first Change.
    f.list->SetListIndex(2);
    QCOMPARE(changes, 1);
    // Closing folder 0 removes Kitchen and Garage. The chosen row goes with them, so ListIndex
    // drops to -1 and a second Change is raised.
    f.list->SetExpanded(0, false);
    QCOMPARE(log.last(), QString("collapse 0"));
    QCOMPARE(f.column0(), (QStringList{"Location", "Category", "Tools", "Loose"}));
    QCOMPARE(changes, 2);
    QCOMPARE(f.list->ListIndex(), -1);
    QCOMPARE(f.list->RowTag(0).toString(), QString("Parent"));

    // The keyboard opens and closes the selected folder too.
    f.list->SetListIndex(0);
    f.list->setFocus();
    QTest::keyClick(f.list, Qt::Key_Right);
    QCOMPARE(log.last(), QString("expand 0"));
    QTest::keyClick(f.list, Qt::Key_Left);
    QCOMPARE(log.last(), QString("collapse 0"));
  }

  void foldersOpenedInsideAnExpandHandlerNest() {
    Fixture f;
    f.list->SetHierarchical(true);
    // "+A" holds the folder "+B" and the row "a2"; "+B" holds b1 and b2. A leading '+' marks a
    // name to be added as a folder.
    const QHash<QString, QStringList> children{{"+A", {"+B", "a2"}}, {"+B", {"b1", "b2"}}};
    connect(f.list, &ListBox::ExpandRow, f.list, [&](int row) {
      for (const QString& name : children.value(f.list->Cell(row, 0))) {
        if (name.startsWith('+')) {
          const int child = f.list->AddFolder({name});
          // Opening the new folder here runs this same handler again for +B. Its rows must land
          // under +B before the outer call goes on to add a2.
          f.list->SetExpanded(child, true);
        } else {
          f.list->AddRow({name});
        }
      }
    });
    f.list->AddFolder({"+A"});
    f.list->AddRow({"after"});
    f.list->SetExpanded(0, true);
    // b1 and b2 sit under +B ahead of a2, at depth 2, so the inner handler's rows went to the
    // inner folder.
    QCOMPARE(f.column0(), (QStringList{"+A", "+B", "b1", "b2", "a2", "after"}));
    QList<int> depths;
    for (int i = 0; i < f.list->ListCount(); ++i) depths << f.list->RowDepth(i);
    QCOMPARE(depths, (QList<int>{0, 1, 2, 2, 1, 0}));
    // Closing +B removes only its own children.
    f.list->SetExpanded(1, false);
    QCOMPARE(f.column0(), (QStringList{"+A", "+B", "a2", "after"}));
    // Closing +A removes every row below it up to "after", the next row at depth 0.
    f.list->SetExpanded(0, false);
    QCOMPARE(f.column0(), (QStringList{"+A", "after"}));
  }

  void selectionByCodeRaisesChangeAtOnce() {
    Fixture f;
    for (const QString s : {"a", "b", "c", "d"}) f.list->AddRow({s});
    QList<int> seen;  // ListIndex as each Change handler saw it
    // Records ListIndex inside each handler, so the list shows that the selection was already
    // updated when Change fired.
    connect(f.list, &ListBox::Change, f.list, [&] { seen << f.list->ListIndex(); });

    f.list->SetListIndex(1);
    QCOMPARE(seen, QList<int>{1});
    f.list->setProperty("ListIndex", 1);  // unchanged: no event
    QCOMPARE(seen, QList<int>{1});
    f.list->SetSelected(3, true);  // single selection: replaces
    QCOMPARE(seen, (QList<int>{1, 3}));
    QVERIFY(!f.list->Selected(1));
    QCOMPARE(f.list->SelCount(), 1);
    // Row 3 becomes row 2 and the selection moves with it. Nothing is raised because the chosen
    // row is unchanged.
    f.list->RemoveRow(0);  // an unselected row: no event, the selection moves up
    QCOMPARE(seen.size(), 2);
    QCOMPARE(f.list->ListIndex(), 2);
    // Clearing the list drops the selection, which raises Change with ListIndex -1, and LastIndex
    // returns to -1.
    f.list->DeleteAllRows();
    QCOMPARE(seen, (QList<int>{1, 3, -1}));
    QCOMPARE(f.list->ListIndex(), -1);
    QCOMPARE(f.list->ListCount(), 0);
    QCOMPARE(f.list->LastIndex(), -1);
  }

  void selectionByHand() {
    Fixture f;
    for (const QString s : {"a", "b", "c", "d"}) f.list->AddRow({s});
    int changes = 0;
    connect(f.list, &ListBox::Change, f.list, [&] { ++changes; });
    QWidget* vp = f.list->viewport();
    // The middle of row r: rows are 20 high with no heading, and x = 50 lies in the only column.
    auto rowPoint = [&](int row) { return QPoint(50, row * 20 + 10); };

    QTest::mouseClick(vp, Qt::LeftButton, {}, rowPoint(1));
    QCOMPARE(f.list->ListIndex(), 1);
    // The four rows end at y = 79, so y = 250 is empty space, and a click there clears the
    // selection.
    QTest::mouseClick(vp, Qt::LeftButton, {}, QPoint(50, 250));  // below the last row
    QCOMPARE(f.list->ListIndex(), -1);
    QCOMPARE(changes, 2);

    // With RequiresSelection set, the click on empty space below keeps row 2 chosen.
    f.list->SetRequiresSelection(true);
    QTest::mouseClick(vp, Qt::LeftButton, {}, rowPoint(2));
    QTest::mouseClick(vp, Qt::LeftButton, {}, QPoint(50, 250));
    QCOMPARE(f.list->ListIndex(), 2);

    // SelectionType 1 allows several rows. Ctrl adds row 0 to row 2, and Shift then extends the
    // selection through row 3, so all four rows are chosen.
    f.list->setProperty("SelectionType", 1);
    QTest::mouseClick(vp, Qt::LeftButton, Qt::ControlModifier, rowPoint(0));
    QCOMPARE(f.list->SelCount(), 2);
    QTest::mouseClick(vp, Qt::LeftButton, Qt::ShiftModifier, rowPoint(3));
    QCOMPARE(f.list->SelCount(), 4);
    // Ctrl on a chosen row drops it from the selection, and ListIndex then reads 0.
    QTest::mouseClick(vp, Qt::LeftButton, Qt::ControlModifier, rowPoint(1));
    QVERIFY(!f.list->Selected(1));
    QCOMPARE(f.list->ListIndex(), 0);

    f.list->setFocus();
    // Returning to single selection leaves one row chosen, and Down moves from row 0 to row 1.
    f.list->SetSelectionType(0);
    QCOMPARE(f.list->SelCount(), 1);
    QTest::keyClick(f.list, Qt::Key_Down);
    QCOMPARE(f.list->ListIndex(), 1);
  }

  // Each key that moves through the rows chooses the row it lands on, shows
  // it and raises Change once, as the arrows do; a key that stays on the
  // chosen row raises nothing. 40 rows, 15 in sight (300 / 20).
  void keysChooseRows_data() {
    QTest::addColumn<int>("from");  // -1: no row chosen
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("row");
    QTest::newRow("Home") << 20 << int(Qt::Key_Home) << 0 << 0;
    QTest::newRow("Home, none chosen") << -1 << int(Qt::Key_Home) << 0 << 0;
    QTest::newRow("End") << 3 << int(Qt::Key_End) << 0 << 39;
    QTest::newRow("Ctrl+End") << 3 << int(Qt::Key_End) << int(Qt::ControlModifier) << 39;
    QTest::newRow("Ctrl+Home") << 30 << int(Qt::Key_Home) << int(Qt::ControlModifier) << 0;
    // Page Down moves by the 15 rows in view: 3 + 15 = 18. From 30 it would reach 45, so it stops
    // at the last row, 39.
    QTest::newRow("Page Down") << 3 << int(Qt::Key_PageDown) << 0 << 18;
    QTest::newRow("Page Down near the end") << 30 << int(Qt::Key_PageDown) << 0 << 39;
    // With nothing chosen, Page Down goes to 14, the last row of the first page, and Page Up goes
    // to row 0.
    QTest::newRow("Page Down, none chosen") << -1 << int(Qt::Key_PageDown) << 0 << 14;
    // Page Up gives 20 - 15 = 5. From 10 it would give -5, so it stops at row 0.
    QTest::newRow("Page Up") << 20 << int(Qt::Key_PageUp) << 0 << 5;
    QTest::newRow("Page Up near the start") << 10 << int(Qt::Key_PageUp) << 0 << 0;
    QTest::newRow("Page Up, none chosen") << -1 << int(Qt::Key_PageUp) << 0 << 0;
    QTest::newRow("Down") << 7 << int(Qt::Key_Down) << 0 << 8;
    QTest::newRow("Up") << 7 << int(Qt::Key_Up) << 0 << 6;
    // In these two rows the key leaves the selection where it was, so the test expects no Change.
    QTest::newRow("End on the last row") << 39 << int(Qt::Key_End) << 0 << 39;
    QTest::newRow("Home on the first row") << 0 << int(Qt::Key_Home) << 0 << 0;
  }
  void keysChooseRows() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, row);
    Fixture f;
    for (int i = 0; i < 40; ++i) f.list->AddRow({QString::number(i)});
    // A from of -1 leaves no row chosen before the key is pressed.
    f.list->SetListIndex(from);
    f.list->setFocus();
    QList<int> seen;
    // Connected after SetListIndex, so only Change events raised by the key are recorded.
    connect(f.list, &ListBox::Change, f.list, [&] { seen << f.list->ListIndex(); });
    QTest::keyClick(f.list, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(f.list->ListIndex(), row);
    QCOMPARE(f.list->SelCount(), 1);
    // One Change when the chosen row moves, none when the key lands on the row already chosen.
    QCOMPARE(seen, row == from ? QList<int>() : QList<int>{row});
    // The row must lie among the 15 rows that start at the top row; on failure the message gives
    // that top row.
    const int top = f.list->ScrollPosition();
    QVERIFY2(row >= top && row < top + 15, qPrintable(QString::number(top)));
  }

  void valuesStayWithTheirCellsAndRows() {
    Fixture f;
    f.list->SetColumnCount(1);  // cells beyond the column count are kept
    f.list->AddRow({"a", "hidden a"});
    f.list->AddRow({"b"});
    f.list->AddRow({"c"});
    // Tags and types belong to single cells: column 0 of row 1 gets a string list tag, and column
    // 2, which has no text, gets a type.
    f.list->SetCellTag(1, 0, QStringList{"Manual", "PopUp Calendar"});
    f.list->SetCellType(1, 2, 99);
    f.list->SetCellTag(2, 3, 42);
    f.list->SetRowTag(2, "Parent");
    f.list->SetCellBold(2, 0, true);
    f.list->SetCellCheck(2, 1, true);

    QCOMPARE(f.list->Cell(0, 1), QString("hidden a"));
    QCOMPARE(f.list->CellType(1, 2), 99);
    // A cell never given a type reads 0, and one never given a tag reads an invalid QVariant.
    QCOMPARE(f.list->CellType(1, 1), 0);
    QCOMPARE(f.list->CellTag(1, 1), QVariant());
    QCOMPARE(f.list->Cell(1, 2), QString());  // typed but empty

    // Removing a row moves the later rows' values up with them.
    f.list->RemoveRow(0);
    QCOMPARE(f.list->CellTag(0, 0).toStringList(), (QStringList{"Manual", "PopUp Calendar"}));
    QCOMPARE(f.list->CellType(0, 2), 99);
    QCOMPARE(f.list->CellTag(1, 3).toInt(), 42);
    QCOMPARE(f.list->RowTag(1).toString(), QString("Parent"));
    QVERIFY(f.list->CellBold(1, 0));
    QVERIFY(f.list->CellCheck(1, 1));
    QVERIFY(!f.list->CellBold(0, 0));

    // Inserting moves them down; the new row has none.
    f.list->InsertRow(0, {"new"});
    // InsertRow sets LastIndex to the inserted row, as AddRow does for the row it appends.
    QCOMPARE(f.list->LastIndex(), 0);
    QCOMPARE(f.list->List(0), QString("new"));
    QCOMPARE(f.list->RowTag(0), QVariant());
    QCOMPARE(f.list->RowTag(2).toString(), QString("Parent"));
    QCOMPARE(f.list->CellType(1, 2), 99);

    // Out of range reads give nothing and writes are ignored.
    QCOMPARE(f.list->Cell(9, 0), QString());
    f.list->SetCell(9, 0, "x");
    f.list->SetRowTag(-1, "x");
    QCOMPARE(f.list->ListCount(), 3);
  }

  // A row's texts read back as they were given, whichever way they came in
  // and however one of them is changed later; a row is found by a cell's
  // exact text.
  void cellTextsReadBackAsGiven_data() {
    // Each case is one row's cell texts. They cover characters beyond the basic plane, empty
    // strings, line breaks and tabs, and a row with no cells at all.
    QTest::addColumn<QStringList>("cells");
    QTest::newRow("plain") << QStringList{"17", "Lamp", "1234.5"};
    QTest::newRow("empty cells") << QStringList{"", "x", "", ""};
    QTest::newRow("non-ASCII and quotes") << QStringList{"Caf\u00e9 \"Oslo\"", "\u2013", "\U0001F600 ok"};
    QTest::newRow("line breaks and tabs") << QStringList{"a\nb", "\tc", "d\r\n"};
    QTest::newRow("no cell") << QStringList();
  }
  void cellTextsReadBackAsGiven() {
    QFETCH(QStringList, cells);
    // An unparented list that is never shown; these checks need only its data.
    ListBox list;
    list.AddRow(cells);
    QVector<QByteArray> utf8;
    for (const QString& c : cells) utf8 << c.toUtf8();
    // Views into the UTF-8 buffers. utf8 keeps the buffers alive while AddRowUtf8 reads them.
    QVector<QByteArrayView> views(utf8.begin(), utf8.end());
    list.AddRowUtf8(views.constData(), int(views.size()));
    // Row 0 came in as QStrings and row 1 as UTF-8, and both must read back alike. The two columns
    // past the last cell read empty, which is also what QStringList::value gives out of range.
    for (int row = 0; row < 2; ++row)
      for (int c = 0; c < cells.size() + 2; ++c) QCOMPARE(list.Cell(row, c), cells.value(c));

    // One cell changed, one added past the end: the others stay.
    list.SetCell(1, 1, QStringLiteral("changed \u00fc"));
    // Setting a cell two past the end leaves cells size and size + 1 unset; they read empty, as
    // does late + 1.
    const int late = cells.size() + 2;
    list.SetCell(1, late, QStringLiteral("late"));
    for (int c = 0; c <= late + 1; ++c)
      QCOMPARE(list.Cell(1, c), c == 1      ? QStringLiteral("changed \u00fc")
                                : c == late ? QStringLiteral("late")
                                            : cells.value(c));
    // The first argument is the column searched. Column 1 of row 1 now differs from row 0, so each
    // row is found by its own text.
    QCOMPARE(list.FindRow(1, QStringLiteral("changed \u00fc")), 1);
    QCOMPARE(list.FindRow(1, cells.value(1)), 0);
    QCOMPARE(list.FindRow(0, QStringLiteral("nowhere")), -1);
  }

  // A column shown through a format shows, sorts and is found by the
  // formatted text, unless it is ordered by a value; the texts it was given
  // come back when the format goes.
  void aColumnShownThroughAFormat() {
    ListBox list;
    list.SetColumnCount(2);
    for (const char* price : {"1234.5", "", "89"}) list.AddRow({QStringLiteral("item"), QString::fromLatin1(price)});
    // The format maps the text a cell was given to the text it shows: an empty text becomes
    // "none", and any other text is wrapped in angle brackets.
    list.SetColumnTextFormat(1, [](const QString& text) {
      return text.isEmpty() ? QStringLiteral("none") : QStringLiteral("<%1>").arg(text);
    });
    // Cell returns the formatted text, and FindRow matches the formatted text, not the given one.
    QCOMPARE(list.Cell(0, 1), QStringLiteral("<1234.5>"));
    QCOMPARE(list.Cell(1, 1), QStringLiteral("none"));
    QCOMPARE(list.FindRow(1, QStringLiteral("<89>")), 2);
    QCOMPARE(list.FindRow(1, QStringLiteral("89")), -1);
    list.SetSortedColumn(1);
    // Without a sort value the order follows the shown text. '<' sorts before 'n', and "<1234.5>"
    // comes before "<89>" character by character.
    list.Sort();
    QCOMPARE(list.Cell(0, 1), QStringLiteral("<1234.5>"));
    QCOMPARE(list.Cell(1, 1), QStringLiteral("<89>"));
    QCOMPARE(list.Cell(2, 1), QStringLiteral("none"));
    // Ordered by a value, the column reads it from the texts the cells were
    // given, whatever they show; a cell without one goes last either way.
    list.SetColumnSortValue(1, [](const QString& text, double* value) {
      bool ok = false;
      *value = text.toDouble(&ok);
      return ok;
    });
    list.Sort();
    // By value 89 < 1234.5, so this order differs from the text order above.
    QCOMPARE(list.Cell(0, 1), QStringLiteral("<89>"));
    QCOMPARE(list.Cell(1, 1), QStringLiteral("<1234.5>"));
    QCOMPARE(list.Cell(2, 1), QStringLiteral("none"));
    // Descending swaps the two numbers, but the row with no value still goes last.
    list.SetColumnSortDirection(1, ListBox::SortDescending);
    list.Sort();
    QCOMPARE(list.Cell(0, 1), QStringLiteral("<1234.5>"));
    QCOMPARE(list.Cell(2, 1), QStringLiteral("none"));
    // With the format removed, row 1, which holds the 89 after the descending sort, shows its
    // given text again.
    list.SetColumnTextFormat(1, nullptr);
    QCOMPARE(list.Cell(1, 1), QStringLiteral("89"));
  }

  void cellClickIsCellRelative_data() {
    QTest::addColumn<bool>("heading");
    QTest::addColumn<int>("scroll");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    // The click's offset from the cell's top-left corner; CellClick must report it as x and y.
    QTest::addColumn<QPoint>("offset");
    QTest::newRow("first cell") << false << 0 << 0 << 0 << QPoint(3, 4);
    QTest::newRow("third column") << false << 0 << 2 << 2 << QPoint(10, 19);
    QTest::newRow("under a heading") << true << 0 << 1 << 1 << QPoint(0, 0);
    // With the top at row 5, row 7 is the third row in view.
    QTest::newRow("scrolled down") << false << 5 << 7 << 1 << QPoint(99, 12);
    QTest::newRow("scrolled, heading") << true << 3 << 4 << 2 << QPoint(50, 7);
  }

  void cellClickIsCellRelative() {
    QFETCH(bool, heading);
    QFETCH(int, scroll);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QPoint, offset);
    Fixture f;
    f.list->SetColumnCount(3);
    // Column 0 spans x 0 to 99, column 1 spans 100 to 249, and column 2 takes the remaining 250
    // pixels.
    f.list->SetColumnWidths("100,150,");
    f.list->SetHasHeading(heading);
    f.list->SetInitialValue("A\tB\tC");
    for (int i = 0; i < 40; ++i) f.list->AddRow({QString::number(i), "x", "y"});
    // ScrollPosition counts rows: it is the index of the top row in view.
    f.list->SetScrollPosition(scroll);
    QCOMPARE(f.list->ScrollPosition(), scroll);

    QList<QList<int>> clicks;
    bool take = true;
    // Records each click. Setting *handled to true takes the click away from the list.
    connect(f.list, &ListBox::CellClick, f.list, [&](int r, int c, int x, int y, bool* handled) {
      clicks << QList<int>{r, c, x, y};
      *handled = take;
    });
    // CellBounds is in viewport coordinates and allows for the heading and the scroll, so adding
    // the offset hits the chosen cell.
    const QPoint at = f.list->CellBounds(row, column).topLeft() + offset;
    QTest::mouseClick(f.list->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(clicks, (QList<QList<int>>{{row, column, offset.x(), offset.y()}}));
    QCOMPARE(f.list->ListIndex(), -1);  // a taken click does not select

    // A click that is not taken selects the clicked row.
    take = false;
    QTest::mouseClick(f.list->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(f.list->ListIndex(), row);
  }

  void cellPaintHasACellSizedSurface() {
    Fixture f;
    f.list->SetColumnCount(2);
    // Column 0 is 120 wide and column 1 takes the other 380.
    f.list->SetColumnWidths("120,");
    f.list->SetHasHeading(true);
    f.list->SetInitialValue("A\tB");
    f.list->AddRow({"one", "two"});
    f.list->AddRow({"three", "four"});
    QSet<int> rowsPainted;
    QSize surface;
    // The handler's surface belongs to the cell, with 0,0 at the cell's top left. That is why
    // filling from 0,0 covers exactly cell 1,1.
    connect(f.list, &ListBox::CellBackgroundPaint, f.list, [&](toolkit::Graphics& g, int row, int column, bool* handled) {
      rowsPainted.insert(row);
      if (row == 1 && column == 1) {
        surface = QSize(g.Width(), g.Height());
        g.SetForeColor(Qt::red);
        g.FillRect(0, 0, g.Width(), g.Height());
        *handled = true;
      }
    });
    QList<QPoint> proposed;
    // The handler gets a proposed text position. A colour set here is used for the list's text,
    // and *handled suppresses the text entirely.
    connect(f.list, &ListBox::CellTextPaint, f.list, [&](toolkit::Graphics& g, int row, int column, int x, int y, bool* handled) {
      if (row == 0 && column == 1) proposed << QPoint(x, y);
      if (row == 0 && column == 0) g.SetForeColor(QColor(0, 0, 255));  // the list draws in it
      if (row == 1 && column == 0) *handled = true;                      // no text at all
    });
    const QImage img = f.render();
    // The surface is exactly one column wide and one row high.
    QCOMPARE(surface, QSize(f.list->ColumnWidth(1), f.list->RowHeight()));
    const QRect red = f.list->CellBounds(1, 1);
    // The red fill reaches both corners of the cell and stops there, as the pixels one to the left
    // and one below show.
    QCOMPARE(img.pixelColor(red.topLeft()), QColor(Qt::red));
    QCOMPARE(img.pixelColor(red.bottomRight()), QColor(Qt::red));
    QVERIFY(img.pixelColor(red.topLeft() - QPoint(1, 0)) != QColor(Qt::red));
    QVERIFY(img.pixelColor(red.bottomLeft() + QPoint(0, 1)) != QColor(Qt::red));
    // Empty rows below the last row are painted too.
    QVERIFY(rowsPainted.contains(2));
    QVERIFY(rowsPainted.contains(5));
    // The proposed text place lies inside the cell, on a baseline.
    QCOMPARE(proposed.size(), 1);
    // x is a small left margin under 20, and y lies inside the row height, as a baseline below the
    // cell's top would.
    QVERIFY(proposed[0].x() > 0 && proposed[0].x() < 20);
    QVERIFY(proposed[0].y() > 0 && proposed[0].y() < f.list->RowHeight());

    // Counts the pixels in a rectangle of the rendered image that pass a colour test.
    auto countColour = [&](const QRect& r, auto pred) {
      int n = 0;
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += pred(img.pixelColor(x, y)) ? 1 : 0;
      return n;
    };
    auto bluish = [](const QColor& c) { return c.blue() > 150 && c.red() < 120 && c.green() < 120; };
    auto dark = [](const QColor& c) { return c.lightness() < 100; };
    // The blue set in the text handler shows only in cell 0,0. Cell 0,1 has ordinary dark text,
    // and cell 1,0, whose text was suppressed, has no dark pixel at all.
    QVERIFY(countColour(f.list->CellBounds(0, 0), bluish) > 5);
    QCOMPARE(countColour(f.list->CellBounds(0, 1), bluish), 0);
    QVERIFY(countColour(f.list->CellBounds(0, 1), dark) > 5);
    QCOMPARE(countColour(f.list->CellBounds(1, 0), dark), 0);
  }

  void dragReordering_data() {
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("handlerMoves");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("toY");  // pointer y of the drop inside the list
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QList<int>>("reported");
    // From row 0, y = 55 lies in the lower half of row 2, so "a" drops below "c" and the reported
    // new position is 2.
    QTest::newRow("down, below the third row") << true << false << 0 << 2 * 20 + 15 << QStringList{"b", "c", "a", "d"} << QList<int>{2};
    // y = 5 lies in the upper half of row 0, so row 3 moves to the front, position 0.
    QTest::newRow("up, above the first row") << true << false << 3 << 5 << QStringList{"d", "a", "b", "c"} << QList<int>{0};
    // The four rows end at y = 79, so a drop at y = 200 puts row 1 last.
    QTest::newRow("past the last row") << true << false << 1 << 200 << QStringList{"a", "c", "d", "b"} << QList<int>{3};
    // y = 25 is inside row 1 itself, so the order stays and no event is raised.
    QTest::newRow("onto itself") << true << false << 1 << 20 + 5 << QStringList{"a", "b", "c", "d"} << QList<int>{};
    // The event is raised, but the handler claims it, so the list leaves its rows where they are.
    QTest::newRow("handler takes it") << true << true << 0 << 2 * 20 + 15 << QStringList{"a", "b", "c", "d"} << QList<int>{2};
    QTest::newRow("not enabled") << false << false << 0 << 2 * 20 + 15 << QStringList{"a", "b", "c", "d"} << QList<int>{};
  }

  void dragReordering() {
    QFETCH(bool, enabled);
    QFETCH(bool, handlerMoves);
    QFETCH(int, from);
    QFETCH(int, toY);
    QFETCH(QStringList, order);
    QFETCH(QList<int>, reported);
    Fixture f;
    f.list->setProperty("EnableDragReorder", enabled);
    for (const QString s : {"a", "b", "c", "d"}) {
      f.list->AddRow({s});
      // Each row's tag is its text in capitals, so the final loop can check that tags moved with
      // their rows.
      f.list->SetRowTag(f.list->LastIndex(), s.toUpper());
    }
    QList<int> positions;
    // parentRow is -1 because every row here is at the top level.
    connect(f.list, &ListBox::DragReorderRows, f.list, [&](int newPosition, int parentRow, bool* handled) {
      QCOMPARE(parentRow, -1);
      positions << newPosition;
      *handled = handlerMoves;
    });
    QWidget* vp = f.list->viewport();
    const QPoint start(50, from * 20 + 10);
    QTest::mousePress(vp, Qt::LeftButton, {}, start);
    // A short first move toward the drop starts the drag before the pointer goes to the drop
    // point.
    QTest::mouseMove(vp, start + QPoint(0, toY > start.y() ? 8 : -8));
    QTest::mouseMove(vp, QPoint(50, toY));
    QTest::mouseRelease(vp, Qt::LeftButton, {}, QPoint(50, toY));
    QCOMPARE(f.column0(), order);
    QCOMPARE(positions, reported);
    // Every row's tag still matches its text, so rows moved whole.
    for (int i = 0; i < f.list->ListCount(); ++i) QCOMPARE(f.list->RowTag(i).toString(), f.list->Cell(i, 0).toUpper());
  }

  // A vertical scroll bar shown only when needed comes with the rows that
  // overflow the view and goes with them; the view's width follows.
  void scrollBarComesAndGoesWithTheRows() {
    Fixture f;
    f.list->SetScrollBarVertical(true);
    f.list->SetAutoHideScrollbars(true);
    // QTRY_VERIFY keeps running the event loop, since the bar may be shown or hidden only after
    // queued events run.
    QTRY_VERIFY(!f.list->verticalScrollBar()->isVisible());
    // The viewport's width with no bar shown: the full 500.
    const int fullWidth = f.list->viewport()->width();
    for (int i = 0; i < 40; ++i) f.list->AddRow(QStringList{QStringLiteral("row %1").arg(i)});
    // 40 rows of 20 need 800 pixels against 300 in view, so the bar appears and takes width from
    // the viewport.
    QTRY_VERIFY(f.list->verticalScrollBar()->isVisible());
    QVERIFY(f.list->viewport()->width() < fullWidth);
    // Asked for 40, the top row stops at 25, which puts the last row at the bottom of the view.
    f.list->SetScrollPosition(40);
    QCOMPARE(f.list->ScrollPosition(), 40 - 15);  // the last row at the bottom
    f.list->DeleteAllRows();
    // With no rows left the bar hides again and the viewport regains its full width.
    QTRY_VERIFY(!f.list->verticalScrollBar()->isVisible());
    QCOMPARE(f.list->viewport()->width(), fullWidth);
  }

  // Filling the list again repaints the scroll bar whose range changed and
  // leaves the other (and what lies under both) alone.
  void refillRepaintsOnlyTheScrollBarThatChanged() {
    Fixture f;
    f.list->SetScrollBarVertical(true);
    f.list->SetScrollbarHorizontal(true);
    f.list->SetAutoHideScrollbars(false);
    f.list->SetColumnCount(2);
    // Two columns of 400 are wider than the 500 pixel view, so the horizontal bar has a range that
    // the refills below leave unchanged.
    f.list->SetColumnWidths(QStringLiteral("400,400"));
    auto fill = [&](int rows) {
      // The Fill object spans the whole refill and ends with the lambda's scope, after the last
      // row is added.
      ListBox::Fill hold(f.list);
      f.list->DeleteAllRows();
      for (int i = 0; i < rows; ++i) f.list->AddRow(QStringList{QStringLiteral("row %1").arg(i), QStringLiteral("b")});
    };
    fill(40);
    // Lets the first fill's repaints finish before any counting starts.
    settle();
    // Counts paint events on one scroll bar. Returning false passes each event on, so the bar
    // still paints.
    struct PaintCounter : QObject {
      int paints = 0;
      bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
      }
    } vertical, horizontal;
    f.list->verticalScrollBar()->installEventFilter(&vertical);
    f.list->horizontalScrollBar()->installEventFilter(&horizontal);
    // 60 rows change the vertical range, so that bar must repaint; the horizontal range stays the
    // same.
    fill(60);
    QTRY_VERIFY(vertical.paints > 0);
    settle();
    QCOMPARE(horizontal.paints, 0);
    vertical.paints = 0;
    // Filling the same 60 rows again changes neither range, so neither bar may repaint.
    fill(60);
    settle();
    QCOMPARE(vertical.paints, 0);
    QCOMPARE(horizontal.paints, 0);
  }

  // Cell texts are laid out once and kept; a new font lays them out again.
  void cellTextFollowsTheListFont() {
    Fixture f;
    f.list->AddRow(QStringList{QStringLiteral("Grandfather clock")});
    // The rightmost dark pixel in the first row's 20 pixel band shows how far the text reaches.
    auto rightmostInk = [&] {
      const QImage img = f.render();
      int right = -1;
      for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < 20; ++y)
          if (img.pixelColor(x, y).lightness() < 128) right = qMax(right, x);
      return right;
    };
    const int small = rightmostInk();
    QVERIFY(small > 20);
    QFont bigger = f.list->font();
    // At 1.6 times the point size the text must reach more than 10 pixels further, which shows it
    // was laid out again in the new font.
    bigger.setPointSizeF(bigger.pointSizeF() * 1.6);
    f.list->setFont(bigger);
    QVERIFY(rightmostInk() > small + 10);
  }

  // The program's style draws tab panel frames in short bands and scroll
  // bars in short pieces; every pixel is the one the platform style
  // draws, over a background of many colours, pressed and hovered parts
  // included, at many lengths.
  void shortBandsDrawWhatThePlatformStyleDraws() {
    // Plain Fusion is the reference. ShortFillStyle wraps a second Fusion instance, and both must
    // produce identical images.
    std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    toolkit::ShortFillStyle banded(QStyleFactory::create(QStringLiteral("Fusion")));
    // Draws onto a gradient with translucent red over the left half, so any pixel that is drawn or
    // blended differently changes the image.
    auto draw = [](QStyle* style, const QSize& size, const std::function<void(QStyle*, QPainter*)>& paint) {
      QImage img(size, QImage::Format_ARGB32_Premultiplied);
      QPainter p(&img);
      p.fillRect(img.rect(), QLinearGradient(0, 0, size.width(), size.height()));
      p.fillRect(QRect(0, 0, size.width() / 2, size.height()), QColor(255, 0, 0, 90));
      paint(style, &p);
      return img;
    };
    // Tab panel frames of several heights, each compared pixel for pixel with the plain style's
    // frame.
    for (const int length : {14, 95, 96, 186, 191, 400, 977}) {
      QStyleOptionTabWidgetFrame frame;
      frame.rect = QRect(3, 26, 300, length);
      frame.shape = QTabBar::RoundedNorth;
      frame.tabBarSize = QSize(120, 24);
      frame.lineWidth = 1;
      frame.state = QStyle::State_Enabled;
      auto paint = [&](QStyle* style, QPainter* p) {
        p->setClipRect(QRect(0, 20, 310, length));  // a clip of its own stays
        style->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, p);
      };
      QCOMPARE(draw(&banded, QSize(310, length + 40), paint), draw(plain.get(), QSize(310, length + 40), paint));
    }

    // Scroll bars drawn as their widgets draw them.
    struct Bar {
      Qt::Orientation orientation;
      int length, value;
      QStyle::SubControl active;
      QStyle::State state;
    };
    const QStyle::State on = QStyle::State_Enabled;
    // Fixed cases cover hovered and pressed parts, a disabled bar, short bars and horizontal bars.
    QList<Bar> bars = {
        {Qt::Vertical, 600, 500, QStyle::SC_ScrollBarAddLine, on | QStyle::State_MouseOver},
        {Qt::Vertical, 47, 10, QStyle::SC_None, on},
        {Qt::Vertical, 95, 10, QStyle::SC_None, QStyle::State_None},
        {Qt::Vertical, 96, 10, QStyle::SC_ScrollBarSubLine, on | QStyle::State_Sunken},
        {Qt::Horizontal, 774, 4000, QStyle::SC_ScrollBarSlider, on | QStyle::State_MouseOver},
        {Qt::Horizontal, 200, 10000, QStyle::SC_None, on},
    };
    // The slider everywhere along bars of a list's heights, its corners
    // across the bands' edges too.
    for (const int length : {120, 186, 600})
      for (int value = 0; value <= 10000; value += 250)
        bars << Bar{Qt::Vertical, length, value, QStyle::SC_ScrollBarSlider,
                    value % 500 ? on | QStyle::State_Sunken : on};
    // Each bar gets a real QScrollBar of its size. The option is initialised from it, and both
    // styles are passed it as the widget.
    for (const Bar& bar : bars) {
      QScrollBar widget(bar.orientation);
      widget.resize(bar.orientation == Qt::Vertical ? QSize(14, bar.length) : QSize(bar.length, 14));
      QStyleOptionSlider option;
      option.initFrom(&widget);
      option.orientation = bar.orientation;
      // Horizontal bars also need State_Horizontal in the option's state.
      option.state = bar.state | (bar.orientation == Qt::Horizontal ? QStyle::State_Horizontal : QStyle::State_None);
      option.minimum = 0;
      option.maximum = 10000;
      option.sliderPosition = option.sliderValue = bar.value;
      option.pageStep = 200;
      option.singleStep = 1;
      option.subControls = QStyle::SC_All;
      option.activeSubControls = bar.active;
      auto paint = [&](QStyle* style, QPainter* p) {
        style->drawComplexControl(QStyle::CC_ScrollBar, &option, p, &widget);
      };
      QCOMPARE(draw(&banded, widget.size(), paint), draw(plain.get(), widget.size(), paint));
    }
  }

  // Bands are copied into place only where the copy is exactly what drawing
  // would give; otherwise nothing is drawn and the caller draws as usual.
  void bandsAreCopiedOnlyWhereTheCopyIsExact() {
    const QRect rect(2, 3, 30, 200);
    // Covers every pixel of the rectangle with an opaque gradient, then blends a translucent
    // outline onto it.
    auto opaque = [&](QPainter* p) {
      p->fillRect(rect, QLinearGradient(rect.left(), 0, rect.right(), 0));
      p->setPen(QColor(0, 0, 0, 60));
      p->drawRect(rect.adjusted(1, 1, -2, -2));
    };
    // White over the top part and translucent blue over the lower part, so some pixels depend on
    // what lies beneath them.
    auto translucent = [&](QPainter* p) {
      p->fillRect(rect.adjusted(0, 0, 0, -50), Qt::white);
      p->fillRect(rect.adjusted(0, 100, 0, 0), QColor(0, 0, 255, 100));
    };
    // Fills only the top 100 rows of the rectangle and leaves the rest to the background.
    auto halfCovered = [&](QPainter* p) { p->fillRect(rect.adjusted(0, 0, 0, -100), Qt::darkGreen); };
    struct Case {
      const char* name;
      std::function<void(QPainter*)> draw;
      std::function<void(QPainter*)> setUp;
      bool copied;
    };
    const QList<Case> cases = {
        {"opaque", opaque, {}, true},
        {"moved by whole pixels", opaque, [](QPainter* p) { p->translate(4, 7); }, true},
        {"moved by part of a pixel", opaque, [](QPainter* p) { p->translate(0.5, 0); }, false},
        {"scaled", opaque, [](QPainter* p) { p->scale(2, 2); }, false},
        {"half opacity", opaque, [](QPainter* p) { p->setOpacity(0.5); }, false},
        {"clipped", opaque, [](QPainter* p) { p->setClipRect(0, 0, 20, 100); }, false},
        {"another composition", opaque,
         [](QPainter* p) { p->setCompositionMode(QPainter::CompositionMode_Multiply); }, false},
        {"drawn in a translucent colour", translucent, {}, false},
        {"leaving part of the rectangle empty", halfCovered, {}, false},
    };
    for (const Case& c : cases) {
      auto render = [&](bool bands, bool* copied) {
        QImage img(60, 260, QImage::Format_ARGB32_Premultiplied);
        // An orange background, so any pixel that shows through or blends differently changes the
        // image.
        img.fill(QColor(200, 120, 40));
        QPainter p(&img);
        if (c.setUp) c.setUp(&p);
        // DrawOpaqueInBands reports whether it drew. When it did not, the usual drawing runs, and
        // either way the image must equal the result of drawing directly.
        const bool done = bands && toolkit::DrawOpaqueInBands(&p, rect, c.draw);
        if (copied) *copied = done;
        if (!done) c.draw(&p);
        return img;
      };
      bool copied = false;
      const QImage viaBands = render(true, &copied);
      // Whether the bands were used must match the case's expectation, and the case name is given
      // on failure.
      QVERIFY2(copied == c.copied, c.name);
      QVERIFY2(viaBands == render(false, nullptr), c.name);
    }
  }

  // A text too wide for its cell is cut to the cell as it is now: narrower,
  // wider and whole again; a bold cell is laid out in the bold font.
  void cutTextFollowsTheCellWidthAndStyle() {
    Fixture f;
    f.list->SetColumnCount(2);
    f.list->AddRow(QStringList{QStringLiteral("Grandfather clock from the hall"), QString()});
    auto rightmostInk = [&] {
      const QImage img = f.render();
      // The rows of pixels of row 0 under the heading, leaving out the row's first and last lines.
      const int top = f.list->HeaderHeight() + 1, bottom = top + f.list->RowHeight() - 2;
      int right = -1;
      for (int x = 0; x < img.width(); ++x)
        for (int y = top; y < bottom; ++y)
          if (img.pixelColor(x, y).lightness() < 128) right = qMax(right, x);
      return right;
    };
    // Column 0 is 300 wide, which holds the whole text; column 1 takes the rest.
    f.list->SetColumnWidths(QStringLiteral("300,*"));
    const int whole = rightmostInk();
    QVERIFY(whole > 120);
    // Narrower, narrower still, then wider: at each width the text must end inside the column and
    // within 30 pixels of its right edge, so the cut follows the current width.
    for (const int width : {90, 60, 120}) {
      f.list->SetColumnWidths(QStringLiteral("%1,*").arg(width));
      const int cut = rightmostInk();
      QVERIFY2(cut < width && cut > width - 30, qPrintable(QStringLiteral("%1 in %2").arg(cut).arg(width)));
    }
    f.list->SetColumnWidths(QStringLiteral("300,*"));
    // Back at 300 the text is drawn whole, ending exactly where it first did.
    QCOMPARE(rightmostInk(), whole);
    f.list->SetCellBold(0, 0, true);
    // Bold glyphs are wider, so the bold text reaches further.
    QVERIFY(rightmostInk() > whole);
    // A cell that is not bold draws plain also when the list's font is bold,
    // as every other text of a list cell does.
    f.list->SetCellBold(0, 0, false);
    QFont bold = f.list->font();
    bold.setBold(true);
    // Reaching exactly as far as before shows the cell's text is still drawn plain under a bold
    // list font.
    f.list->setFont(bold);
    QCOMPARE(rightmostInk(), whole);
  }

  // A thin line along x or y is filled as a rectangle where that gives the
  // pen's very pixels, and left to the pen everywhere else: what the program
  // draws with Graphics::DrawLine is always the pen's line.
  void thinLinesAreFilledOnlyWhereTheFillIsThePensLine() {
    struct Case {
      const char* name;
      QLine line;
      QColor colour;
      std::function<void(QPainter*)> setUp;
      bool filled;
    };
    const QColor grey(120, 130, 140);
    const auto none = [](QPainter*) {};
    const QList<Case> cases{
        {"across", QLine(3, 5, 40, 5), grey, none, true},
        {"across, drawn leftwards", QLine(40, 6, 3, 6), grey, none, true},
        {"down", QLine(7, 2, 7, 35), grey, none, true},
        {"up", QLine(8, 35, 8, 2), grey, none, true},
        {"a single point", QLine(9, 9, 9, 9), grey, none, true},
        {"past the surface's edges", QLine(-5, 12, 80, 12), grey, none, true},
        {"moved by whole pixels, clipped", QLine(0, 0, 30, 0), grey,
         [](QPainter* p) {
           p->translate(4, 7);
           p->setClipRect(10, -2, 12, 5);
         },
         true},
        {"at half opacity", QLine(2, 20, 50, 20), grey, [](QPainter* p) { p->setOpacity(0.5); }, true},
        {"slanting", QLine(2, 2, 30, 20), grey, none, false},
        {"translucent", QLine(2, 22, 50, 22), QColor(20, 200, 90, 120), none, true},
        {"antialiased", QLine(2, 24, 50, 24), grey,
         [](QPainter* p) { p->setRenderHint(QPainter::Antialiasing); }, false},
        {"moved by part of a pixel", QLine(2, 26, 50, 26), grey, [](QPainter* p) { p->translate(0.5, 0.5); },
         false},
        {"scaled", QLine(2, 4, 20, 4), grey, [](QPainter* p) { p->scale(2, 2); }, false},
    };
    // A background of many colours, so a blend gone another way shows.
    QImage background(60, 40, QImage::Format_ARGB32_Premultiplied);
    // Hue and value vary with x and y, so nearly every pixel differs from its neighbours.
    for (int y = 0; y < background.height(); ++y)
      for (int x = 0; x < background.width(); ++x)
        background.setPixelColor(x, y, QColor::fromHsv((x * 11 + y * 7) % 360, 150, 90 + (x + y) % 160));
    // Draws one case onto a copy of the background after the case's painter set-up.
    const auto draw = [&](const Case& c, const std::function<void(QPainter&)>& line) {
      QImage img = background;
      QPainter p(&img);
      c.setUp(&p);
      line(p);
      p.end();
      return img;
    };
    for (const Case& c : cases) {
      const auto pen = [&](QPainter& p) {
        // The reference line: a 1 pixel solid pen with a square cap, drawn by QPainter.
        p.setPen(QPen(c.colour, 1, Qt::SolidLine, Qt::SquareCap));
        p.drawLine(c.line);
      };
      const QImage byPen = draw(c, pen);
      bool filled = false;
      const QImage byFill = draw(c, [&](QPainter& p) {
        // FillThinLine reports whether it filled. If it did, the image must equal the pen's; if
        // not, the background must be untouched.
        filled = toolkit::FillThinLine(p, c.line.x1(), c.line.y1(), c.line.x2(), c.line.y2(), c.colour);
      });
      QVERIFY2(filled == c.filled, c.name);
      QVERIFY2(byFill == (filled ? byPen : background), c.name);
      const QImage byGraphics = draw(c, [&](QPainter& p) {
        // Graphics over the same painter, sized 60 by 40 like the image. Its DrawLine must give
        // the pen's image in every case.
        toolkit::Graphics g(&p, 60, 40);
        g.SetForeColor(c.colour);
        g.DrawLine(c.line.x1(), c.line.y1(), c.line.x2(), c.line.y2());
      });
      QVERIFY2(byGraphics == byPen, c.name);
    }
  }

  void graphicsShortensTextWithAnEllipsis() {
    QImage img(200, 30, QImage::Format_ARGB32);
    img.fill(Qt::white);
    {
      // The inner block ends the Graphics object before the image's pixels are read.
      toolkit::Graphics g(&img);
      QCOMPARE(g.Width(), 200);
      const QString text = "A rather long document type name";
      QVERIFY(g.StringWidth(text) > 60);
      // Draws at x 0 with the baseline at 20, within 60 pixels; the last argument asks for an
      // ellipsis.
      g.DrawString(text, 0, 20, 60, true);
    }
    int rightmostInk = -1;
    for (int x = 0; x < img.width(); ++x)
      for (int y = 0; y < img.height(); ++y)
        if (img.pixelColor(x, y).lightness() < 128) rightmostInk = qMax(rightmostInk, x);
    // Ink beyond 20 shows text was drawn, and ink stopping before 60 shows it was shortened.
    QVERIFY(rightmostInk > 20);
    QVERIFY(rightmostInk < 60);
  }

  void graphicsDrawsPicturesScaled_data() {
    QTest::addColumn<QRect>("dest");  // width/height -1: the picture's own size
    QTest::addColumn<QRect>("covered");
    // A width and height of -1 draw the 8 by 4 picture at its own size, covering x 5 to 12 and y 6
    // to 9.
    QTest::newRow("own size") << QRect(5, 6, -1, -1) << QRect(5, 6, 8, 4);
    QTest::newRow("scaled up") << QRect(2, 3, 16, 12) << QRect(2, 3, 16, 12);
    QTest::newRow("scaled down") << QRect(0, 0, 4, 2) << QRect(0, 0, 4, 2);
  }

  void graphicsDrawsPicturesScaled() {
    QFETCH(QRect, dest);
    QFETCH(QRect, covered);
    QImage picture(8, 4, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QImage img(40, 30, QImage::Format_ARGB32);
    img.fill(Qt::white);
    {
      toolkit::Graphics g(&img);
      g.DrawPicture(picture, dest.x(), dest.y(), dest.width(), dest.height());
      g.DrawPicture(QImage(), 0, 0, 10, 10);  // nothing to draw, no harm
    }
    // Every pixel must be red exactly inside the covered rectangle and not red anywhere else.
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        QCOMPARE(img.pixelColor(x, y) == QColor(Qt::red), covered.contains(x, y));
  }
};

// QTEST_MAIN provides main, creates the QApplication the widgets need and runs every test slot.
QTEST_MAIN(TestListBox)
#include "tst_listbox.moc"
