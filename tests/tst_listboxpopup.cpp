// The list box with pop-up cells: the menu a type-99 cell offers and the
// MenuAction it raises, clicks on ordinary cells handed to the host, where the
// menu opens, and the arrow picture painted flush right on existing rows only.
#include <QtTest>

#include "TestSupport.h"
#include "common/ListBoxPopup.h"
#include "common/ProjectPictures.h"
#include "toolkit/ControlHost.h"
#include "toolkit/Graphics.h"

namespace {

// The two choices each pop-up cell of the fixture offers through its tag; the tests compare the
// menu's buttons against it, and "Manual" is also the value every such cell shows.
const QStringList kInputTypes{"Manual", "PopUp Calendar"};

// A shown window with the preferences' date list shape: three columns "0,,175",
// rows 20 high, no heading, no border, no vertical scroll bar, so the
// viewport is 410 x 160 and columns 1 and 2 are 235 and 175 wide.
struct Fixture {
  // Records each dialog and menu the list raises and answers menus as scripted through AnswerMenu;
  // declared before the window, so it is built first and destroyed last.
  testsupport::ScriptedResponder dialogs;
  QWidget window;
  // Made with the window as parent, so Qt deletes it with the window; the fixture never deletes it
  // itself.
  ListBoxPopup* list;
  Fixture() {
    window.resize(600, 400);
    window.move(100, 50);
    list = new ListBoxPopup(&window);
    list->setObjectName("lbDateSettings");
    list->SetBorder(false);
    list->SetScrollBarVertical(false);
    list->setGeometry(181, 73, 410, 160);
    list->SetColumnCount(3);
    // The empty middle entry gets what the fixed widths leave: 410 − 0 − 175 = 235, with column 0
    // taking no room at all.
    list->SetColumnWidths("0,,175");
    list->SetDefaultRowHeight(20);
    const QStringList names{"Purchase Date", "Manufactured Date", "Birth Date"};
    for (const QString& name : names) {
      // Each row gets a blank hidden column, its name, and "Manual" as the shown value of its
      // pop-up cell.
      list->AddRow({"", name, "Manual"});
      // Rows 0 to 2 are pop-up cells in column 2; a test that needs another pop-up cell sets its
      // type itself.
      list->SetCellType(list->LastIndex(), 2, ListBoxPopup::kPopupCellType);
      // Each pop-up cell's tag holds the strings its menu offers.
      list->SetCellTag(list->LastIndex(), 2, kInputTypes);
    }
    // Showing the window and waiting for its exposure brings the first paint, which the row height
    // tests rely on.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
  }
  // Paints the viewport onto a white image of the same size, so any pixel the list leaves undrawn
  // reads as pure white in the checks.
  QImage render() const {
    QImage img(list->viewport()->size(), QImage::Format_ARGB32);
    img.fill(Qt::white);
    list->viewport()->render(&img);
    return img;
  }
  // The point is in viewport coordinates: the cell's top-left corner plus the offset, 5 by 5 by
  // default, which lands inside a 20-high cell.
  void click(int row, int column, QPoint offset = QPoint(5, 5)) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->CellBounds(row, column).topLeft() + offset);
  }
};

// Whether the cell shows picMacCombo with its left edge at the cell's right
// edge less the width of picWinCombo (JPEG colours compared loosely).
bool showsArrow(const QImage& img, const QRect& cell) {
  const QImage mac = ProjectPictures::picMacCombo();
  const int left = cell.right() + 1 - ProjectPictures::picWinCombo().width();
  // Rows are compared only as far as both the picture and the cell reach, so a picture taller than
  // the cell is checked cut at the cell's height.
  for (int y = 0; y < qMin(mac.height(), cell.height()); ++y)
    for (int x = 0; x < mac.width(); ++x) {
      const QColor want = mac.pixelColor(x, y), got = img.pixelColor(left + x, cell.top() + y);
      // A channel may differ by up to 8, as JPEG decoding does not give exact colours; any larger
      // difference fails the match.
      if (qAbs(want.red() - got.red()) > 8 || qAbs(want.green() - got.green()) > 8 || qAbs(want.blue() - got.blue()) > 8)
        return false;
    }
  // A picture with no pixels leaves both loops empty and so counts as a match.
  return true;
}

// One MenuAction as received: the cell's row and column and the item chosen, invalid when nothing
// was picked.
struct Action {
  int row, column;
  QVariant item;
};

} // namespace

class TestListBoxPopup : public QObject {
  Q_OBJECT

private Q_SLOTS:
  // Clears the resources folder setting and drops any pictures already loaded, so each test loads
  // the pop-up pictures again under the same setting.
  void init() {
    ProjectPictures::SetResourcesFolder(QString());
    ProjectPictures::ForgetLoadedPictures();
  }
  // The same reset after each test undoes a test that pointed the pictures at another folder.
  void cleanup() { init(); }

  // Only a tag that is a non-empty string list or variant list yields a menu; an empty list, an
  // invalid tag or a lone string yield none, yet each row still expects one MenuAction.
  void popupCellOffersTheTagsStrings_data() {
    QTest::addColumn<QVariant>("tag");
    QTest::addColumn<int>("answer");  // menu index the user picks, -1 dismisses
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QVariant>("item");
    QTest::addColumn<bool>("menuShown");
    QTest::newRow("second choice") << QVariant(kInputTypes) << 1 << kInputTypes << QVariant("PopUp Calendar") << true;
    QTest::newRow("first choice") << QVariant(kInputTypes) << 0 << kInputTypes << QVariant("Manual") << true;
    QTest::newRow("dismissed") << QVariant(kInputTypes) << -1 << kInputTypes << QVariant() << true;
    // Picking index 2 chooses the empty third entry, which must come back as a valid but empty
    // value, unlike a dismissed menu's invalid one.
    QTest::newRow("list of values") << QVariant(QVariantList{"Receipt", "Manual", ""}) << 2
                                   << QStringList{"Receipt", "Manual", ""} << QVariant("") << true;
    QTest::newRow("empty array") << QVariant(QStringList()) << 0 << QStringList() << QVariant() << false;
    QTest::newRow("no array in the tag") << QVariant() << 0 << QStringList() << QVariant() << false;
    QTest::newRow("a lone string") << QVariant("Manual") << 0 << QStringList() << QVariant() << false;
  }

  void popupCellOffersTheTagsStrings() {
    QFETCH(QVariant, tag);
    QFETCH(int, answer);
    QFETCH(QStringList, offered);
    QFETCH(QVariant, item);
    QFETCH(bool, menuShown);
    Fixture f;
    // Replaces row 1's tag with the one under test; the cell keeps its pop-up type from the
    // fixture.
    f.list->SetCellTag(1, 2, tag);
    QList<Action> actions;
    connect(f.list, &ListBoxPopup::MenuAction, f.list,
            [&](int row, int column, const QVariant& chosen) { actions.append({row, column, chosen}); });
    int hostClicks = 0;
    connect(f.list, &toolkit::ListBox::CellClick, f.list, [&](int, int, int, int, bool*) { ++hostClicks; });

    // Scripted before the click, since the menu is shown and answered while the click is handled.
    f.dialogs.AnswerMenu(answer);
    f.click(1, 2);

    const auto menus = f.dialogs.Shown();
    QCOMPARE(menus.size(), menuShown ? 1 : 0);
    if (menuShown) {
      QCOMPARE(menus[0].What, toolkit::DialogRecord::Kind::PopupMenu);
      QCOMPARE(menus[0].Buttons, offered);
    }
    // Exactly one MenuAction per click, whether a menu was shown, dismissed or never built.
    QCOMPARE(actions.size(), 1);
    QCOMPARE(actions[0].row, 1);
    QCOMPARE(actions[0].column, 2);
    // Validity and text are compared apart, so an empty string chosen from the menu is told from a
    // dismissed menu.
    QCOMPARE(actions[0].item.isValid(), item.isValid());
    QCOMPARE(actions[0].item.toString(), item.toString());
    // The list never writes the cell itself, and the host's click is not raised.
    QCOMPARE(f.list->Cell(1, 2), QString("Manual"));
    QCOMPARE(hostClicks, 0);
    // The click on a pop-up cell does not select its row either.
    QCOMPARE(f.list->ListIndex(), -1);
  }

  void hostWritesTheChoiceAndTheMenuIsBuiltAnew() {
    Fixture f;
    // The host plays the part of the program: it writes a valid choice into the cell and ignores a
    // dismissal.
    connect(f.list, &ListBoxPopup::MenuAction, f.list, [&](int row, int column, const QVariant& chosen) {
      if (chosen.isValid()) f.list->SetCell(row, column, chosen.toString());
    });
    f.dialogs.AnswerMenu(1);
    f.click(0, 2);
    QCOMPARE(f.list->Cell(0, 2), QString("PopUp Calendar"));
    // Changing the tag after the first menu shows that the next menu is built from the tag as it
    // is at the time of the click.
    f.list->SetCellTag(0, 2, QStringList{"Manual"});
    f.dialogs.AnswerMenu(-1);
    f.click(0, 2);
    // The second menu offers only the new tag's string, and the dismissal leaves the value the
    // first choice wrote.
    QCOMPARE(f.dialogs.Shown().last().Buttons, QStringList{"Manual"});
    QCOMPARE(f.list->Cell(0, 2), QString("PopUp Calendar"));
  }

  void ordinaryCellClickReachesTheHost_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<bool>("hostTakes");
    QTest::newRow("name cell, host declines") << 1 << 1 << QPoint(17, 9) << false;
    // Offset (0, 19) is the cell's top-left pixel column and its last pixel row, inside a row 20
    // high.
    QTest::newRow("name cell, host takes") << 2 << 1 << QPoint(0, 19) << true;
    QTest::newRow("typed cell of another type") << 0 << 2 << QPoint(40, 3) << false;
  }

  void ordinaryCellClickReachesTheHost() {
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QPoint, offset);
    QFETCH(bool, hostTakes);
    Fixture f;
    // Row 0's column 2 becomes an ordinary typed cell, so a click there must go to the host like
    // any other cell.
    f.list->SetCellType(0, 2, 3);  // not a pop-up cell any more
    QList<QList<int>> clicks;
    connect(f.list, &toolkit::ListBox::CellClick, f.list, [&](int r, int c, int x, int y, bool* handled) {
      // The x and y the host receives are compared against the click offset, so they are relative
      // to the cell's top-left corner.
      clicks << QList<int>{r, c, x, y};
      *handled = hostTakes;
    });
    int menuActions = 0;
    connect(f.list, &ListBoxPopup::MenuAction, f.list, [&] { ++menuActions; });
    f.click(row, column, offset);
    // Exactly one CellClick is raised, carrying the cell and the offset within it.
    QCOMPARE(clicks, (QList<QList<int>>{{row, column, offset.x(), offset.y()}}));
    QCOMPARE(menuActions, 0);
    QVERIFY(f.dialogs.Shown().isEmpty());
    // The host's answer decides whether the list goes on to select the row.
    QCOMPARE(f.list->ListIndex(), hostTakes ? -1 : row);
  }

  // The expected point is the cell's left edge and its bottom edge in list coordinates: column 2
  // starts at 235, column 1 at 0 since column 0 is 0 wide, and y = (row − scroll + 1) × 20.
  void menuOpensAtTheCell_data() {
    QTest::addColumn<int>("scroll");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QPoint>("inList");  // expected place inside the list
    QTest::newRow("first row, column 2") << 0 << 0 << 2 << QPoint(235, 20);
    QTest::newRow("third row") << 0 << 2 << 2 << QPoint(235, 60);
    QTest::newRow("column 1 starts at the left edge") << 0 << 1 << 1 << QPoint(0, 40);
    // Scrolled by 3, row 5 is the third visible row, so its bottom edge lies at 20 × 3 = 60.
    QTest::newRow("scrolled by 3") << 3 << 5 << 2 << QPoint(235, 20 * (5 - 3 + 1));
  }

  void menuOpensAtTheCell() {
    QFETCH(int, scroll);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QPoint, inList);
    Fixture f;
    // Twenty more rows make 23 in all, enough to scroll by 3 within a viewport that shows 8 rows.
    for (int i = 0; i < 20; ++i) f.list->AddRow({"", QString::number(i), "Manual"});
    // The target cell is made a pop-up cell, as the added rows, row 5 among them, have no pop-up
    // cells of their own.
    f.list->SetCellType(row, column, ListBoxPopup::kPopupCellType);
    f.list->SetCellTag(row, column, kInputTypes);
    f.render();  // the first paint measures the row height
    QCOMPARE(f.list->MyRowHeight(), 20);
    f.list->SetScrollPosition(scroll);
    // GetCellX and GetCellY give the point in list coordinates, taking the scroll position into
    // account.
    QCOMPARE(f.list->GetCellX(column), inList.x());
    QCOMPARE(f.list->GetCellY(row), inList.y());
    f.click(row, column);
    QCOMPARE(f.dialogs.Shown().size(), 1);
    // The menu's position is the same point mapped to global screen coordinates.
    QCOMPARE(f.list->LastMenuPosition(), f.list->mapToGlobal(inList));
  }

  void rowHeightIsMeasuredOnceAtTheFirstPaint() {
    // Never shown and so never painted: the row height stays unmeasured.
    ListBoxPopup unpainted;
    unpainted.SetDefaultRowHeight(20);
    for (int i = 0; i < 3; ++i) unpainted.AddRow({"x"});
    QCOMPARE(unpainted.MyRowHeight(), 0);
    // With no measured height yet, any row's y comes out as 0.
    QCOMPARE(unpainted.GetCellY(2), 0);  // not measured yet: the list's top

    Fixture f;  // shown, so painted once
    QCOMPARE(f.list->MyRowHeight(), 20);
    QCOMPARE(f.list->GetCellY(2), 60);
    // A new default row height after the first paint does not change the measured height;
    // MyRowHeight keeps the 20 measured at that paint.
    f.list->SetDefaultRowHeight(30);
    f.render();
    QCOMPARE(f.list->MyRowHeight(), 20);
  }

  void arrowIsFlushRightOnExistingRowsOnly() {
    Fixture f;
    const QImage mac = ProjectPictures::picMacCombo();
    const QImage win = ProjectPictures::picWinCombo();
    QVERIFY2(!mac.isNull() && !win.isNull(), "the pop-up pictures are in the resources folder");
    // Row 1's pop-up cell is taken over by the host.
    connect(f.list, &toolkit::ListBox::CellBackgroundPaint, f.list,
            [&](toolkit::Graphics&, int row, int, bool* handled) { *handled = (row == 1); });
    const QImage img = f.render();
    const QRect cell0 = f.list->CellBounds(0, 2);
    QCOMPARE(cell0.width(), 175);

    // Checks the arrow picture in the rendered image at the flush-right place within the given
    // cell.
    auto matchesArrow = [&](const QRect& cell) { return showsArrow(img, cell); };
    // True when the strip of the arrow's width at the cell's right end is all white, with no arrow
    // and no text in it.
    auto blank = [&](const QRect& cell) {
      for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.right() - win.width() + 1; x <= cell.right(); ++x)
          if (img.pixelColor(x, y) != QColor(Qt::white)) return false;
      return true;
    };
    QVERIFY(matchesArrow(cell0));
    QVERIFY(matchesArrow(f.list->CellBounds(2, 2)));
    QVERIFY(!matchesArrow(f.list->CellBounds(1, 2)));  // the host painted it
    // Rows 3 to 7 lie within the 160-high viewport but past the three existing rows, so they must
    // get no arrow.
    for (int row = 3; row < 8; ++row) QVERIFY2(blank(f.list->CellBounds(row, 2)), qPrintable(QString::number(row)));
    // Ordinary cells get no arrow.
    QVERIFY(blank(f.list->CellBounds(0, 1)));
  }

  void longValueIsCutBeforeTheArrow() {
    Fixture f;
    f.list->SetCell(0, 2, "A value much too long to fit into its pop-up cell at all");
    const QImage img = f.render();
    const QRect cell = f.list->CellBounds(0, 2);
    // The arrow's left edge, from which the text must stay clear.
    const int arrowLeft = cell.right() + 1 - ProjectPictures::picWinCombo().width();
    // The text fills the room before the arrow, and the arrow is untouched by it.
    int rightmost = -1;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
      for (int x = cell.left(); x < arrowLeft; ++x)
        if (img.pixelColor(x, y).lightness() < 100) rightmost = qMax(rightmost, x);
    // The text must reach to within 30 pixels of the arrow, so it is cut near the arrow rather
    // than much earlier.
    QVERIFY(rightmost > arrowLeft - 30);
    QVERIFY(showsArrow(img, cell));
    testsupport::SaveScreen(&f.window, QStringLiteral("listboxpopup-long-value"));
  }

  void layoutTablesMakeItByKind() {
    QWidget parent;
    // Builds the control from its kind name alone, the way a layout table would make it.
    QWidget* made = toolkit::MakeControl(ListBoxPopup::Kind(), &parent);
    auto* list = qobject_cast<ListBoxPopup*>(made);
    QVERIFY(list);
    // QObject::setProperty returns true only for a property declared with Q_PROPERTY, so these
    // checks prove that both names are real properties of the list.
    QVERIFY(list->setProperty("MyRowHeight", 0));
    QVERIFY(list->setProperty("ColumnWidths", "0,,175"));
    QCOMPARE(list->ColumnWidths(), QString("0,,175"));
  }

  void textPaintNeverReachesTheHost() {
    Fixture f;
    int textPaints = 0;
    // Counts every CellTextPaint the list raises while it paints itself.
    connect(f.list, &toolkit::ListBox::CellTextPaint, f.list, [&](toolkit::Graphics&, int, int, int, int, bool*) { ++textPaints; });
    f.render();
    QCOMPARE(textPaints, 0);
  }

  void missingPicturesDrawNoArrow() {
    // A temporary folder that stays empty, so no picture can be found in it.
    QTemporaryDir empty;
    ProjectPictures::SetResourcesFolder(empty.path());
    // The pictures already loaded are dropped, so the next access looks in the empty folder.
    ProjectPictures::ForgetLoadedPictures();
    Fixture f;
    QVERIFY(ProjectPictures::picMacCombo().isNull());
    f.list->SetCell(0, 2, "A value much too long to fit into its pop-up cell at all");
    const QImage img = f.render();
    const QRect cell = f.list->CellBounds(0, 2);
    // Nothing but the text: the cell's right end stays white.
    for (int y = cell.top(); y <= cell.bottom(); ++y)
      for (int x = cell.right() - 1; x <= cell.right(); ++x) QCOMPARE(img.pixelColor(x, y), QColor(Qt::white));
    f.dialogs.AnswerMenu(0);
    f.click(0, 2);
    // Without the pictures the cell still opens its menu.
    QCOMPARE(f.dialogs.Shown().size(), 1);
  }
};

QTEST_MAIN(TestListBoxPopup)
#include "tst_listboxpopup.moc"
