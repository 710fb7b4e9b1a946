// The Save/Close bar in a shown window: its buttons, their captions and
// roles, Return and Escape, and its place when the window grows.
#include <QtTest>

#include "TestSupport.h"
#include "common/ccSaveClose.h"
#include "toolkit/Controls.h"
#include "toolkit/Window.h"

namespace {

// A host with one bar; it counts the bar's events.
class Host : public toolkit::Window {
  Q_OBJECT
public:
  // The initializer list sets the bar's size and the Continue flag before Build() runs in the
  // body, so CreateControls, which reads barW_ and barH_, sees the size given here.
  Host(int width, int height, bool saveReadsContinue = false) : barW_(width), barH_(height), continue_(saveReadsContinue) {
    Build();
  }
  void Layout() override { ApplyWindowSettings({{"Width", 600}, {"Height", 400}, {"Visible", false}}); }
  void CreateControls() override {
    // Left and top are unlocked and right and bottom locked, so the bar keeps its distance to the
    // lower right corner. The slots below are named after the control's Name joined to these two
    // event names.
    CreateControlsFrom({{ccSaveClose::Kind(),
                         {{"Name", "ccSaveClose1"},
                          {"Index", toolkit::kNoControlSet},
                          {"Left", 370},
                          {"Top", 350},
                          {"Width", barW_},
                          {"Height", barH_},
                          {"LockLeft", false},
                          {"LockTop", false},
                          {"LockRight", true},
                          {"LockBottom", true},
                          {"InitialParent", ""},
                          {"TabPanelIndex", 0},
                          {"TabIndex", 0},
                          {"TabStop", true}},
                         {"SaveIt", "CloseIt"}}});
  }
  // Opens after the bar: a caption set here is the one that shows.
  void Event_Open() override {
    // Runs only for a host made with saveReadsContinue. The test at 131 reads "Continue" here
    // without showing the window, while Close keeps its own caption.
    if (continue_) Bar()->pbSave()->SetCaption("Continue");
  }
  // Looks the bar up by the Name given in CreateControls; the tests check that the result is not
  // null before they use it.
  ccSaveClose* Bar() const { return Control<ccSaveClose>("ccSaveClose1"); }

  // Public counters that the tests read after each key or click. They start at zero for each Host.
  int saves = 0;
  int closes = 0;
  // The widget passed with the last SaveIt event; the test at 103 expects it to be the bar itself.
  QWidget* sender = nullptr;

public Q_SLOTS:
  void ccSaveClose1_SaveIt(QWidget* bar) {
    sender = bar;
    ++saves;
  }
  // Only counts; the widget passed with CloseIt is ignored.
  void ccSaveClose1_CloseIt(QWidget*) { ++closes; }

private:
  int barW_, barH_;
  bool continue_;
};

// Gives a button's rectangle in the bar's own coordinates. For example, Close at (0,0,100,22) and
// Save at (112,0,100,22) leave a 12-pixel gap, and their outer edges span the default 212 width.
QRect InBar(const ccSaveClose* bar, QWidget* b) { return QRect(b->mapTo(bar, QPoint(0, 0)), b->size()); }

} // namespace

class TestSaveCloseBar : public QObject {
  Q_OBJECT
private Q_SLOTS:
  // Each test gets a fresh responder, made here and destroyed in cleanup.
  void init() { dialogs_ = std::make_unique<testsupport::ScriptedResponder>(); }
  void cleanup() { dialogs_.reset(); }

  void aBarByItself() {
    ccSaveClose bar;
    QCOMPARE(bar.size(), QSize(212, 22));
    QVERIFY(bar.pbSave() && bar.pbClose());
    QCOMPARE(InBar(&bar, bar.pbClose()), QRect(0, 0, 100, 22));
    QCOMPARE(InBar(&bar, bar.pbSave()), QRect(112, 0, 100, 22));
    // Before it opens the buttons hold the layout's caption keys.
    QCOMPARE(bar.pbSave()->Caption(), QStringLiteral("kSave"));
    // Opening swaps the caption keys for the shown captions. After it, Save starts disabled while
    // Close stays enabled.
    bar.RaiseOpen();
    QCOMPARE(bar.pbSave()->Caption(), QStringLiteral("&Save"));
    QCOMPARE(bar.pbClose()->Caption(), QStringLiteral("Close"));
    QVERIFY(!bar.pbSave()->isEnabled());
    QVERIFY(bar.pbClose()->isEnabled());
    QVERIFY(bar.pbSave()->Default() && !bar.pbSave()->Cancel());
    QVERIFY(bar.pbClose()->Cancel() && !bar.pbClose()->Default());
  }

  void returnSavesOnlyOnceEnabledAndEscapeCloses() {
    Host w(212, 24);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    ccSaveClose* bar = w.Bar();
    QVERIFY(bar);

    // Save is still disabled here, so neither Return nor a mouse click counts a save.
    QTest::keyClick(&w, Qt::Key_Return);
    QCOMPARE(w.saves, 0);
    QTest::mouseClick(bar->pbSave(), Qt::LeftButton);
    QCOMPARE(w.saves, 0);

    bar->pbSave()->setEnabled(true);
    QTest::keyClick(&w, Qt::Key_Return);
    QCOMPARE(w.saves, 1);
    QCOMPARE(w.sender, bar);
    // Keypad Enter counts as a second save, just as Return does.
    QTest::keyClick(&w, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(w.saves, 2);
    QCOMPARE(w.closes, 0);

    QTest::keyClick(&w, Qt::Key_Escape);
    QCOMPARE(w.closes, 1);
    QCOMPARE(w.saves, 2);

    // From a text field with the focus, Return still reaches the bar.
    auto* tf = static_cast<toolkit::TextField*>(
        w.CreateControl({"TextField", {{"Name", "tfAny"}, {"Left", 10}, {"Top", 10}, {"Width", 100}, {"Height", 22}}, {}}));
    // The text field can only take the focus once the window is active.
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    tf->setFocus();
    QTest::keyClick(tf, Qt::Key_Return);
    QCOMPARE(w.saves, 3);
    QTest::keyClick(tf, Qt::Key_Escape);
    QCOMPARE(w.closes, 2);

    // Disabled again: Return does nothing.
    bar->pbSave()->setEnabled(false);
    QTest::keyClick(&w, Qt::Key_Return);
    QCOMPARE(w.saves, 3);
  }

  void theHostsOpenHandlerHasTheLastWord() {
    Host w(213, 22, true);
    QCOMPARE(w.Bar()->pbSave()->Caption(), QStringLiteral("Continue"));
    QCOMPARE(w.Bar()->pbClose()->Caption(), QStringLiteral("Close"));
  }

  void saveComesFirstInTheKeyboardOrder() {
    Host w(212, 22);
    // Tab reaches Save before Close, the reverse of their left-to-right order.
    QCOMPARE(w.Bar()->pbSave()->nextInFocusChain(), w.Bar()->pbClose());
  }

  // The bar follows the window's lower right corner; its buttons keep their
  // places and sizes inside a bar the host made wider or taller.
  void barFollowsTheCornerButtonsStay_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // Each row is the default 212 by 22 bar made one or more pixels wider or taller by the host.
    QTest::newRow("212 x 24") << 212 << 24;
    QTest::newRow("213 x 22") << 213 << 22;
    QTest::newRow("212 x 25") << 212 << 25;
  }

  void barFollowsTheCornerButtonsStay() {
    QFETCH(int, width);
    QFETCH(int, height);
    Host w(width, height);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    ccSaveClose* bar = w.Bar();
    QCOMPARE(QRect(bar->mapTo(&w, QPoint()), bar->size()), QRect(370, 350, width, height));
    // Growing by 80 by 40 turns the 600 by 400 content into 680 by 440 and moves the bar from
    // (370,350) to (450,390).
    w.resize(w.width() + 80, w.height() + 40);
    QTRY_COMPARE(w.Content()->size(), QSize(680, 440));
    QCOMPARE(QRect(bar->mapTo(&w, QPoint()), bar->size()), QRect(450, 390, width, height));
    QCOMPARE(InBar(bar, bar->pbClose()), QRect(0, 0, 100, 22));
    QCOMPARE(InBar(bar, bar->pbSave()), QRect(112, 0, 100, 22));
  }

private:
  std::unique_ptr<testsupport::ScriptedResponder> dialogs_;
};

QTEST_MAIN(TestSaveCloseBar)
#include "tst_savecloseBar.moc"
