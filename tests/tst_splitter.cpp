// The splitter between the navigation list and the content panel: dragged
// with the mouse it moves the list's edge and the panel together, never below
// 200 pixels of list or 675 of panel; a pointer that stays where it grabbed
// moves nothing. Its cursor and its grey line. The window's resize handling:
// the list as tall as the window, the insurance and appraisal boxes sharing
// their tab.
#include <QtTest>

#include "TestSupport.h"
#include "db/UserPrefs.h"
#include "mainwindow/qelmar_Window.h"
#include "toolkit/Controls.h"
#include "toolkit/ListBox.h"
#include "toolkit/Locks.h"

using testsupport::AppFixture;

namespace {

// The left edge of `w` in the window's content coordinates.
int WindowLeft(qelmar_Window* window, QWidget* w) { return w->mapTo(window->Content(), QPoint(0, 0)).x(); }

} // namespace

class TestSplitter : public QObject {
  Q_OBJECT

  std::unique_ptr<AppFixture> fixture_;
  qelmar_Window* window_ = nullptr;
  toolkit::ListBox* nav_ = nullptr;
  toolkit::Canvas* splitter_ = nullptr;
  toolkit::PagePanel* panel_ = nullptr;

  // One drag: press where the splitter was grabbed, move the pointer to x
  // (in the splitter's coordinates at the press), release.
  void Drag(int x) {
    const QPoint grab(1, 100);
    QTest::mousePress(splitter_, Qt::LeftButton, {}, grab);
    QTest::mouseMove(splitter_, QPoint(x, 100));
    QTest::mouseRelease(splitter_, Qt::LeftButton, {}, QPoint(x, 100));
  }

private Q_SLOTS:
  void init() {
    fixture_ = std::make_unique<AppFixture>();
    QVERIFY(fixture_->StartCore());
    window_ = GetMainWindowInstance();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
    nav_ = window_->MainMenu_Listbox();
    splitter_ = window_->VerticalSplitter_Canvas();
    panel_ = window_->MainPanel_PagePanel();
    QVERIFY(nav_ && splitter_ && panel_);
    // The content panel as its open handler places it in the 990-wide window.
    toolkit::SetBounds(panel_, QRect(202, panel_->y(), 788, panel_->height()));
  }
  void cleanup() {
    fixture_.reset();
    window_ = nullptr;
  }

  void placedWhenOpened() {
    QCOMPARE(nav_->width(), 200);
    QCOMPARE(splitter_->geometry(), QRect(200, 1, 2, window_->Content()->height()));
    QVERIFY(splitter_->isVisible());
  }

  // Each row: pointer positions of successive drags, and the list's width after the last.
  void drag_data() {
    QTest::addColumn<QList<int>>("pointer");
    QTest::addColumn<int>("navWidth");
    QTest::newRow("pointer at the grab offset") << QList<int>{2} << 200;
    QTest::newRow("eight to the right") << QList<int>{10} << 208;
    QTest::newRow("left of the minimum list") << QList<int>{-40} << 200;
    QTest::newRow("one left of the grab at the minimum") << QList<int>{1} << 200;
    QTest::newRow("right up to the minimum panel") << QList<int>{500} << 313;
    QTest::newRow("out and back") << QList<int>{52, -46} << 202;
    QTest::newRow("back past the minimum list") << QList<int>{100, -300} << 200;
    QTest::newRow("at the panel limit, further right") << QList<int>{400, 30} << 313;
  }
  void drag() {
    QFETCH(QList<int>, pointer);
    QFETCH(int, navWidth);
    const int total = nav_->width() + splitter_->width() + panel_->width();
    const int tabsToPanel = WindowLeft(window_, window_->ItemEditor_TabPanel()) - panel_->x();
    const int tabsSlack = panel_->width() - window_->ItemEditor_TabPanel()->width();

    for (int x : pointer) Drag(x);

    QCOMPARE(nav_->width(), navWidth);
    // Edge to edge: the splitter starts where the list ends, the panel two
    // pixels further; together they still fill the window.
    QCOMPARE(splitter_->x(), nav_->width());
    QCOMPARE(splitter_->width(), 2);
    QCOMPARE(panel_->x(), splitter_->x() + 2);
    QCOMPARE(nav_->width() + splitter_->width() + panel_->width(), total);
    QVERIFY(panel_->width() >= 675);
    // The list's rows reach its right edge: no blank strip beside them.
    QCOMPARE(nav_->ColumnWidth(0), nav_->width());
    const QImage rows = nav_->viewport()->grab().toImage();
    const int right = rows.width() - 2;
    QCOMPARE(rows.pixelColor(right, nav_->CellBounds(0, 0).center().y()), gLeftMenuSolidColor);
    QCOMPARE(rows.pixelColor(right, rows.height() - 3), gLeftMenuSolidColor);
    // The item editor moves and narrows with the panel.
    QCOMPARE(WindowLeft(window_, window_->ItemEditor_TabPanel()) - panel_->x(), tabsToPanel);
    QCOMPARE(panel_->width() - window_->ItemEditor_TabPanel()->width(), tabsSlack);
  }

  void panelLimitWinsOverListLimit() {
    // A panel already at its minimum with a list below its own: the list
    // cannot grow, and the panel keeps 675.
    toolkit::SetBounds(panel_, QRect(202, panel_->y(), 675, panel_->height()));
    Drag(-20);
    QCOMPARE(panel_->width(), 675);
    QCOMPARE(nav_->width(), 200);
    toolkit::SetBounds(panel_, QRect(202, panel_->y(), 660, panel_->height()));
    Drag(2);
    QCOMPARE(panel_->width(), 675); // the panel takes back its minimum
    QCOMPARE(nav_->width(), 185);
  }

  void cursorAndLine() {
    Q_EMIT splitter_->MouseEnter();
    QCOMPARE(splitter_->cursor().shape(), Qt::SplitHCursor);
    Q_EMIT splitter_->MouseExit();
    QCOMPARE(splitter_->cursor().shape(), Qt::ArrowCursor);

    // One grey line from the top-left pixel down to the bottom row; the
    // canvas paints nothing else.
    const QImage shot = splitter_->grab().toImage();
    const QColor grey(175, 175, 175);
    const int bottom = shot.height() - 1;
    QCOMPARE(shot.height(), splitter_->height());
    QCOMPARE(shot.pixelColor(0, 0), grey);
    QVERIFY(shot.pixelColor(0, bottom) == grey || shot.pixelColor(1, bottom) == grey);
    QVERIFY(shot.pixelColor(1, 0) != grey);
  }

  // The tab panel's width decides the two boxes; a half pixel is dropped.
  void resizeSharesTheTab_data() {
    QTest::addColumn<int>("tabWidth");
    QTest::addColumn<int>("boxWidth");
    QTest::newRow("780") << 780 << 370;
    QTest::newRow("781") << 781 << 370;
    QTest::newRow("1001") << 1001 << 480;
  }
  void resizeSharesTheTab() {
    QFETCH(int, tabWidth);
    QFETCH(int, boxWidth);
    window_->ApplyWindowSettings({{"MaxWidth", 1500}, {"MaxHeight", 900}});
    auto* tabs = window_->ItemEditor_TabPanel();
    toolkit::SetBounds(tabs, QRect(tabs->x(), tabs->y(), tabWidth, tabs->height()));
    toolkit::GroupBox* insurance = window_->gbInsurance();
    toolkit::GroupBox* appraisal = window_->gbAppraisal();
    const QRect insuranceBefore = insurance->geometry();
    const int appraisalTop = appraisal->y();

    // Only taller: the tab panel keeps its width.
    window_->resize(window_->width(), window_->height() + 40);
    QTRY_COMPARE(window_->Content()->height(), 640);
    QCOMPARE(tabs->width(), tabWidth);

    QCOMPARE(insurance->width(), boxWidth);
    QCOMPARE(appraisal->width(), boxWidth);
    QCOMPARE(appraisal->x(), insurance->x() + boxWidth + 17);
    // Nothing else of the boxes changes.
    QCOMPARE(insurance->x(), insuranceBefore.x());
    QCOMPARE(insurance->y(), insuranceBefore.y());
    QCOMPARE(insurance->height(), insuranceBefore.height());
    QCOMPARE(appraisal->y(), appraisalTop);
    // The navigation list is as tall as the window.
    QCOMPARE(nav_->height(), 640);
  }

  void widerWindowWidensTheBoxes() {
    window_->ApplyWindowSettings({{"MaxWidth", 1500}, {"MaxHeight", 900}});
    auto* tabs = window_->ItemEditor_TabPanel();
    toolkit::SetBounds(tabs, QRect(tabs->x(), tabs->y(), 780, tabs->height()));
    window_->resize(window_->width() + 200, window_->height());
    QTRY_COMPARE(tabs->width(), 980);
    QCOMPARE(window_->gbInsurance()->width(), 470);
    QCOMPARE(window_->gbAppraisal()->width(), 470);
    QCOMPARE(window_->gbAppraisal()->x(), window_->gbInsurance()->x() + 487);
    QCOMPARE(nav_->height(), window_->Content()->height());
  }
};

QTEST_MAIN(TestSplitter)
#include "tst_splitter.moc"
