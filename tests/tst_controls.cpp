// The controls a pane is filled and emptied through: set to what they already
// show, they are not drawn again (a navigation choice empties every pane);
// set to anything else, they are, with what goes with the change.
#include <QtTest>

#include "toolkit/Controls.h"

namespace {

// Counts the paint events a widget gets.
class Paints : public QObject {
public:
  int count = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++count;
    return false;
  }
};

void Settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

} // namespace

class TestControls : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void settingWhatAControlShowsDrawsNothing() {
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    struct Case {
      const char* name;
      std::function<QWidget*(QWidget*)> make;  // the control, in the state the case starts from
      std::function<void(QWidget*)> set;
      int drawn;  // 1 drawn again, 0 not, -1 either
      std::function<bool(QWidget*)> holds;  // what the control holds afterwards
    };
    const auto field = [](QWidget* w) { return static_cast<toolkit::TextField*>(w); };
    const QList<Case> cases{
        {"an empty field emptied", [](QWidget* p) { return new toolkit::TextField(p); },
         [&](QWidget* w) { field(w)->SetText(QString()); }, 0,
         [&](QWidget* w) { return field(w)->Text().isEmpty(); }},
        {"a field emptied", [](QWidget* p) {
           auto* f = new toolkit::TextField(p);
           f->SetText(QStringLiteral("Kitchen mixer"));
           return f;
         },
         [&](QWidget* w) { field(w)->SetText(QString()); }, 1,
         [&](QWidget* w) { return field(w)->Text().isEmpty(); }},
        // Typed empty: what the field holds does not change, its undo history does.
        {"a field typed empty, emptied", [](QWidget* p) {
           auto* f = new toolkit::TextField(p);
           f->setFocus();
           QTest::keyClicks(f, QStringLiteral("ab"));
           QTest::keyClick(f, Qt::Key_Backspace);
           QTest::keyClick(f, Qt::Key_Backspace);
           return f;
         },
         [&](QWidget* w) { field(w)->SetText(QString()); }, -1,
         [&](QWidget* w) { return !field(w)->isUndoAvailable() && !field(w)->isModified(); }},
        {"a clear box cleared", [](QWidget* p) { return new toolkit::CheckBox(p); },
         [](QWidget* w) { static_cast<toolkit::CheckBox*>(w)->SetValue(false); }, 0,
         [](QWidget* w) { return !static_cast<toolkit::CheckBox*>(w)->Value(); }},
        {"a clear box ticked", [](QWidget* p) { return new toolkit::CheckBox(p); },
         [](QWidget* w) { static_cast<toolkit::CheckBox*>(w)->SetValue(true); }, 1,
         [](QWidget* w) { return static_cast<toolkit::CheckBox*>(w)->Value(); }},
        {"an empty picture place emptied", [](QWidget* p) { return new toolkit::Canvas(p); },
         [](QWidget* w) { static_cast<toolkit::Canvas*>(w)->SetBackdrop(QImage()); }, 0,
         [](QWidget* w) { return static_cast<toolkit::Canvas*>(w)->Backdrop().isNull(); }},
        {"a picture place emptied", [&](QWidget* p) {
           auto* c = new toolkit::Canvas(p);
           c->SetBackdrop(picture);
           return c;
         },
         [](QWidget* w) { static_cast<toolkit::Canvas*>(w)->SetBackdrop(QImage()); }, 1,
         [](QWidget* w) { return static_cast<toolkit::Canvas*>(w)->Backdrop().isNull(); }},
    };
    for (const Case& c : cases) {
      QWidget window;
      window.resize(200, 60);
      QWidget* control = c.make(&window);
      control->setGeometry(10, 10, 150, 30);
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      Settle();
      Paints paints;
      control->installEventFilter(&paints);
      c.set(control);
      Settle();
      if (c.drawn >= 0) QVERIFY2((paints.count > 0) == (c.drawn == 1), c.name);
      QVERIFY2(c.holds(control), c.name);
    }
  }

  // A box's value changed by code is announced, once; set again, it is not.
  void aBoxAnnouncesOnlyChanges() {
    toolkit::CheckBox box;
    int actions = 0;
    connect(&box, &toolkit::CheckBox::Action, [&] { ++actions; });
    box.SetValue(true);
    box.SetValue(true);
    box.SetValue(false);
    QCOMPARE(actions, 2);
  }
};

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
