// The window layer: controls made from layout rows land where their window
// coordinates say, follow their parent's edges by their locks, show only with
// their page, take the focus in TabIndex order, and hand their events to the
// window's <Name>_<Event> handlers.
#include <QtTest>
#include <stdexcept>

#include "TestSupport.h"
#include "toolkit/ControlHost.h"
#include "toolkit/Controls.h"
#include "toolkit/Window.h"

using toolkit::ControlDef;
using toolkit::PropertyList;

namespace {

constexpr int kNoSet = toolkit::kNoControlSet;

// Name, Index, rectangle, locks ("LTRB" letters), parent and page.
PropertyList Head(const QString& name, int left, int top, int width, int height, const QString& locks = "LT",
                  const QString& parent = "", int page = 0, int index = kNoSet) {
  return {{"Name", name},
          {"Index", index},
          {"Left", left},
          {"Top", top},
          {"Width", width},
          {"Height", height},
          {"LockLeft", locks.contains('L')},
          {"LockTop", locks.contains('T')},
          {"LockRight", locks.contains('R')},
          {"LockBottom", locks.contains('B')},
          {"InitialParent", parent},
          {"TabPanelIndex", page}};
}

// A window with a tab panel (three tabs) whose second page holds a group box,
// as the main window's insurance box; and whatever rows a test adds.
class TestWindow : public toolkit::Window {
  Q_OBJECT
public:
  explicit TestWindow(QList<ControlDef> extra = {}, bool build = true) : extra_(std::move(extra)) {
    if (build) Build();
  }

  void Layout() override {
    ApplyWindowSettings({{"Placement", 0}, {"Width", 600}, {"Height", 450}, {"Title", ""}, {"Visible", false},
                         {"MacProcID", 0}, {"Composite", true}});
  }
  void CreateControls() override {
    CreateControlsFrom({
        {"TabPanel",
         Head("tpMain", 20, 40, 560, 400, "LTRB") + PropertyList{{"TabIndex", 1}, {"TabDefinition", "One\rTwo\rThree"}, {"Value", 0}},
         {"Open", "Change"}},
        {"GroupBox", Head("gbBox", 30, 80, 300, 300, "LTRB", "tpMain", 2) + PropertyList{{"Caption", "Box"}}, {"Open"}},
        {"TextField", Head("tfInBox", 227, 329, 80, 22, "LT", "gbBox", 2), {"Open"}},
        {"TextField", Head("tfPageOne", 40, 90, 100, 22, "LT", "tpMain", 1), {}},
    });
    CreateControlsFrom(extra_);
  }
  void Event_Open() override { log << "window Open"; }

  QStringList log;
  int textChanges = 0;
  int drags = 0;
  int ups = 0;
  bool takePress = true;
  QWidget* lastControl = nullptr;

public Q_SLOTS:
  void tpMain_Open(QWidget*) { log << "tpMain Open"; }
  void gbBox_Open(QWidget*) { log << "gbBox Open"; }
  void tfInBox_Open(QWidget*) { log << "tfInBox Open"; }
  void tpMain_Change(QWidget* c) {
    lastControl = c;
    log << "tpMain Change";
  }
  void tfName_TextChange(QWidget* c) {
    lastControl = c;
    ++textChanges;
  }
  // Consumes "x": it never reaches the field.
  bool tfName_KeyDown(QWidget*, const QString& key) { return key == QLatin1String("x"); }
  bool cvPad_MouseDown(QWidget*, int x, int y) {
    log << QStringLiteral("down %1,%2").arg(x).arg(y);
    return takePress;
  }
  void cvPad_MouseDrag(QWidget*, int, int) { ++drags; }
  void cvPad_MouseUp(QWidget*, int x, int y) {
    ++ups;
    log << QStringLiteral("up %1,%2").arg(x).arg(y);
  }
  void cvPad_Paint(QWidget*, toolkit::Graphics& g, const QList<QRect>& areas) {
    log << QStringLiteral("paint %1x%2 %3").arg(g.Width()).arg(g.Height()).arg(areas.isEmpty() ? "none" : "areas");
  }
  void pbBoom_Action(QWidget*) { throw std::runtime_error("the shelf fell over"); }
  void pbAfter_Action(QWidget*) { log << "after"; }

private:
  QList<ControlDef> extra_;
};

QRect InWindow(const TestWindow& w, QWidget* c) { return QRect(c->mapTo(&w, QPoint(0, 0)), c->size()); }

} // namespace

class TestWindowLayer : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void init() { dialogs_ = std::make_unique<testsupport::ScriptedResponder>(); }
  void cleanup() { dialogs_.reset(); }

  // Controls are found by name (and set member) as they are now: a control
  // made anew, renamed or given another member index is found as such.
  void findingFollowsMadeAndRenamedControls() {
    TestWindow w({{"TextField", Head("tfA", 20, 10, 80, 22), {}},
                  {"Label", Head("lblSet", 120, 10, 80, 20) + PropertyList{{"Index", 0}}, {}},
                  {"Label", Head("lblSet", 220, 10, 80, 20) + PropertyList{{"Index", 1}}, {}}});
    QWidget* first = w.FindControl("tfA");
    QVERIFY(first);
    QCOMPARE(w.FindControl("tfA"), first);
    delete first;
    QCOMPARE(w.FindControl("tfA"), nullptr);
    QWidget* again = w.CreateControl({"TextField", Head("tfA", 20, 40, 80, 22), {}});
    QCOMPARE(w.FindControl("tfA"), again);

    w.ApplyTo(again, {{"Name", "tfB"}});
    QCOMPARE(w.FindControl("tfA"), nullptr);
    QCOMPARE(w.FindControl("tfB"), again);
    again->setObjectName("tfC");  // renamed behind the host's back
    QCOMPARE(w.FindControl("tfB"), nullptr);
    QCOMPARE(w.FindControl("tfC"), again);

    QWidget* member1 = w.FindControl("lblSet", 1);
    QVERIFY(member1 && member1 != w.FindControl("lblSet", 0));
    w.ApplyTo(member1, {{"Index", 2}});
    QCOMPARE(w.FindControl("lblSet", 1), nullptr);
    QCOMPARE(w.FindControl("lblSet", 2), member1);
  }

  void windowCoordinatesThroughPanelAndBox() {
    TestWindow w;
    auto* tf = w.Control<toolkit::TextField>("tfInBox");
    auto* gb = w.Control<toolkit::GroupBox>("gbBox");
    auto* tp = w.Control<toolkit::TabPanel>("tpMain");
    QVERIFY(tf && gb && tp);
    QCOMPARE(gb->parentWidget(), tp->Page(1));
    QCOMPARE(tf->parentWidget(), gb);
    // Before the window is ever shown, and after.
    QCOMPARE(InWindow(w, tf), QRect(227, 329, 80, 22));
    QCOMPARE(InWindow(w, gb), QRect(30, 80, 300, 300));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.Content()->size(), QSize(600, 450));
    QCOMPARE(InWindow(w, tf), QRect(227, 329, 80, 22));
  }

  // Each lock combination, for a control on the window and for one in the
  // group box on the second (hidden) page; the window grows by 100 x 50, and
  // the panel and box, locked on all sides, grow with it.
  void locksWhenTheWindowGrows_data() {
    QTest::addColumn<QString>("locks");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("expected");
    const QRect onWindow(400, 10, 50, 20);
    const QRect inBox(100, 200, 50, 20);
    const int dx = 100, dy = 50;
    for (int bits = 0; bits < 16; ++bits) {
      QString locks;
      if (bits & 1) locks += 'L';
      if (bits & 2) locks += 'T';
      if (bits & 4) locks += 'R';
      if (bits & 8) locks += 'B';
      for (const QString& parent : {QStringLiteral(""), QStringLiteral("gbBox")}) {
        QRect r = parent.isEmpty() ? onWindow : inBox;
        const bool l = bits & 1, t = bits & 2, right = bits & 4, b = bits & 8;
        if (l && right) r.setWidth(r.width() + dx);
        else if (right) r.translate(dx, 0);
        if (t && b) r.setHeight(r.height() + dy);
        else if (b) r.translate(0, dy);
        QTest::addRow("%s on %s", locks.isEmpty() ? "none" : qPrintable(locks),
                      parent.isEmpty() ? "window" : "box")
            << locks << parent << r;
      }
    }
  }

  void locksWhenTheWindowGrows() {
    QFETCH(QString, locks);
    QFETCH(QString, parent);
    QFETCH(QRect, expected);
    const QRect start = parent.isEmpty() ? QRect(400, 10, 50, 20) : QRect(100, 200, 50, 20);
    TestWindow w({{"Canvas",
                   Head("cvLocked", start.x(), start.y(), start.width(), start.height(), locks, parent,
                        parent.isEmpty() ? 0 : 2),
                   {}}});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* c = w.Control<toolkit::Canvas>("cvLocked");
    QCOMPARE(InWindow(w, c), start);
    w.resize(w.width() + 100, w.height() + 50);
    QTRY_COMPARE(w.Content()->size(), QSize(700, 500));
    QCOMPARE(InWindow(w, c), expected);
    // A resize made while hidden is followed too.
    w.hide();
    w.resize(w.width() - 100, w.height() - 50);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_COMPARE(w.Content()->size(), QSize(600, 450));
    QCOMPARE(InWindow(w, c), start);
  }

  void pagesShowOnlyTheirControls() {
    TestWindow w({{"PagePanel", Head("ppModes", 10, 10, 100, 25) + PropertyList{{"PanelCount", 2}, {"Value", 1}}, {}},
                  {"Label", Head("stFirst", 10, 10, 90, 20, "LT", "ppModes", 1), {}},
                  {"Label", Head("stSecond", 10, 10, 90, 20, "LT", "ppModes", 2), {}}});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* tp = w.Control<toolkit::TabPanel>("tpMain");
    auto* pageOne = w.FindControl("tfPageOne");
    auto* inBox = w.FindControl("tfInBox");
    QVERIFY(pageOne->isVisible());
    QVERIFY(!inBox->isVisible());

    // Chosen by code.
    tp->SetValue(1);
    QVERIFY(!pageOne->isVisible());
    QVERIFY(inBox->isVisible());
    QCOMPARE(w.log.count("tpMain Change"), 1);
    QCOMPARE(w.lastControl, tp);

    // Chosen by clicking the third tab: Change reaches the handler.
    QTest::mouseClick(tp->Tabs(), Qt::LeftButton, {}, tp->Tabs()->tabRect(2).center());
    QCOMPARE(tp->Value(), 2);
    QVERIFY(!inBox->isVisible());
    QCOMPARE(w.log.count("tpMain Change"), 2);

    // A page panel starts on the page its settings give.
    QVERIFY(!w.FindControl("stFirst")->isVisible());
    QVERIFY(w.FindControl("stSecond")->isVisible());
    w.Control<toolkit::PagePanel>("ppModes")->SetValue(0);
    QVERIFY(w.FindControl("stFirst")->isVisible());
    QVERIFY(!w.FindControl("stSecond")->isVisible());
  }

  // Rows created out of order; the box's fields come at the box's place.
  void tabOrderFollowsTabIndex() {
    const auto field = [](const QString& name, int left, int top, int tab, const QString& parent = "") {
      return ControlDef{"TextField", Head(name, left, top, 60, 22, "LT", parent) + PropertyList{{"TabIndex", tab}, {"TabStop", true}}, {}};
    };
    TestWindow w({field("tfLast", 10, 10, 3), field("tfFirst", 80, 10, 0),
                  {"GroupBox", Head("gbOrder", 10, 0, 580, 38) + PropertyList{{"TabIndex", 2}}, {}},
                  field("tfBoxSecond", 150, 10, 1, "gbOrder"), field("tfBoxFirst", 220, 10, 0, "gbOrder"),
                  field("tfSkipped", 290, 10, 1)});
    // Left out of the keyboard order.
    w.ApplyTo(w.FindControl("tfSkipped"), {{"TabStop", false}});
    w.UpdateTabOrder();
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));

    w.FindControl("tfFirst")->setFocus();
    QStringList walk{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 6 && walk.size() < 5; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      // Whether the tabs themselves take the focus is the platform's choice.
      if (QApplication::focusWidget()->objectName() != QLatin1String("_tabs"))
        walk << QApplication::focusWidget()->objectName();
    }
    // The tab panel (TabIndex 1) comes second with the field on its page shown
    // (the box on the hidden page is passed by); the group box (TabIndex 2)
    // brings its fields in their own order.
    QCOMPARE(walk, (QStringList{"tfFirst", "tfPageOne", "tfBoxFirst", "tfBoxSecond", "tfLast"}));
  }

  void eventsReachTheirHandlers() {
    TestWindow w({{"TextField", Head("tfName", 10, 10, 120, 22), {"TextChange", "KeyDown"}},
                  {"Canvas", Head("cvPad", 200, 10, 100, 80), {"MouseDown", "MouseDrag", "MouseUp", "Paint"}}});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* tf = w.Control<toolkit::TextField>("tfName");

    QTest::keyClicks(tf, "boxes");
    QCOMPARE(tf->Text(), QStringLiteral("boes"));  // "x" was consumed by the handler
    QCOMPARE(w.textChanges, 4);
    QCOMPARE(w.lastControl, tf);
    tf->SetText("set by code");
    QCOMPARE(w.textChanges, 5);

    // A taken press: MouseDrag and MouseUp follow, in the canvas's coordinates.
    auto* cv = w.Control<toolkit::Canvas>("cvPad");
    QTest::mousePress(cv, Qt::LeftButton, {}, QPoint(5, 6));
    QTest::mouseMove(cv, QPoint(20, 30));
    QTest::mouseRelease(cv, Qt::LeftButton, {}, QPoint(20, 30));
    QVERIFY(w.log.contains("down 5,6"));
    QVERIFY(w.log.contains("up 20,30"));
    QCOMPARE(w.ups, 1);
    QVERIFY(w.drags >= 1);
    // A press not taken: no MouseUp.
    w.takePress = false;
    QTest::mouseClick(cv, Qt::LeftButton, {}, QPoint(7, 7));
    QCOMPARE(w.ups, 1);

    cv->repaint();
    QVERIFY2(w.log.contains("paint 100x80 areas"), qPrintable(w.log.join('|')));
  }

  void controlsOpenBeforeTheWindow() {
    TestWindow w;
    QCOMPARE(w.log, (QStringList{"tpMain Open", "gbBox Open", "tfInBox Open", "window Open"}));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.log.size(), 4);
  }

  void missingHandlerIsReported() {
    TestWindow w;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no handler tfInBox_LostFocus"));
    QVERIFY(!w.HookEvent(w.FindControl("tfInBox"), "LostFocus"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("has no event Sparkle"));
    QVERIFY(!w.HookEvent(w.FindControl("tfInBox"), "Sparkle"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unknown control kind Gizmo"));
    QVERIFY(!w.CreateControl({"Gizmo", Head("gzNothing", 0, 0, 10, 10), {}}));
  }

  void exceptionInAHandlerIsShownAndTheWindowGoesOn() {
    TestWindow w({{"PushButton", Head("pbBoom", 10, 10, 80, 22) + PropertyList{{"Caption", "Boom"}}, {"Action"}},
                  {"PushButton", Head("pbAfter", 100, 10, 80, 22) + PropertyList{{"Caption", "After"}}, {"Action"}}});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::mouseClick(w.FindControl("pbBoom"), Qt::LeftButton);
    QCOMPARE(dialogs_->MessageTexts().size(), 1);
    QVERIFY(dialogs_->MessageTexts().first().contains("the shelf fell over"));
    QTest::mouseClick(w.FindControl("pbAfter"), Qt::LeftButton);
    QVERIFY(w.log.contains("after"));
  }

  void lookupByNameIndexAndKind() {
    TestWindow w({{"Label", Head("lblEmail", 10, 10, 50, 20, "LT", "", 0, 0) + PropertyList{{"Text", "first"}}, {}},
                  {"Label", Head("lblEmail", 10, 40, 50, 20, "LT", "", 0, 1) + PropertyList{{"Text", "second"}}, {}}});
    auto* first = w.Control<toolkit::Label>("lblEmail", 0);
    auto* second = w.Control<toolkit::Label>("lblEmail", 1);
    QVERIFY(first && second && first != second);
    QCOMPARE(first->Text(), QStringLiteral("first"));
    QCOMPARE(second->property("index"), QVariant(1));
    QCOMPARE(w.Control<toolkit::Label>("lblEmail", 2), nullptr);
    // The no-set mark leaves the index unset; the kind must match.
    QVERIFY(!w.FindControl("tfInBox")->property("index").isValid());
    QCOMPARE(w.Control<toolkit::Label>("tfInBox"), nullptr);
    QVERIFY(w.Control<toolkit::TextField>("tfInBox"));
    QCOMPARE(w.FindControl("tfInBox")->objectName(), QStringLiteral("tfInBox"));
  }

  void settingsReachTheControl() {
    TestWindow w({{"TextField",
                   Head("tfSettings", 10, 10, 100, 22) +
                       PropertyList{{"Text", "hello"}, {"Alignment", 3}, {"CueText", "type here"}, {"LimitText", 4},
                                    {"AutomaticallyCheckSpelling", false}, {"UseFocusRing", true},
                                    {"HelpTag", "a tip"}, {"Bold", true}, {"Enabled", false}},
                   {}},
                  {"CheckBox", Head("chkOn", 10, 40, 100, 22) + PropertyList{{"Caption", "On"}, {"Value", true}}, {}},
                  {"Label", Head("stHidden", 10, 70, 100, 22) + PropertyList{{"Text", "a\rb"}, {"Visible", false}}, {}}});
    auto* tf = w.Control<toolkit::TextField>("tfSettings");
    QCOMPARE(tf->Text(), QStringLiteral("hell"));  // the limit, set after the text, cuts it
    QCOMPARE(tf->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(tf->placeholderText(), QStringLiteral("type here"));
    QCOMPARE(tf->maxLength(), 4);
    QCOMPARE(tf->toolTip(), QStringLiteral("a tip"));
    QVERIFY(tf->font().bold());
    QVERIFY(!tf->isEnabled());
    // Settings with no meaning here are kept.
    QCOMPARE(tf->property("AutomaticallyCheckSpelling"), QVariant(false));
    QCOMPARE(tf->property("UseFocusRing"), QVariant(true));
    QCOMPARE(w.property("MacProcID"), QVariant(0));
    QVERIFY(w.Control<toolkit::CheckBox>("chkOn")->isChecked());
    auto* st = w.Control<toolkit::Label>("stHidden");
    QVERIFY(st->isHidden());
    QCOMPARE(st->text(), QStringLiteral("a\nb"));
    QCOMPARE(st->Text(), QStringLiteral("a\rb"));
  }

private:
  std::unique_ptr<testsupport::ScriptedResponder> dialogs_;
};

QTEST_MAIN(TestWindowLayer)
#include "tst_windowlayer.moc"
