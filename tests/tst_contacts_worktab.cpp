// The Work tab's fields show the focus colour while focused; the company box's
// fields stay white.
#include <QtTest>

#include "TestSupport.h"
#include "db/UserPrefs.h"
#include "mainwindow/qelmar_Window.h"
#include "toolkit/Controls.h"

using testsupport::AppFixture;

class TestContactsWorkTab : public QObject {
  Q_OBJECT

  // The Work page of a shown contact (the page waits for one).
  static void showWorkPage(qelmar_Window* w) {
    w->MainPanel_PagePanel()->setProperty("Value", 1);
    w->ContactID_String = QStringLiteral("1");
    w->tpContacts()->setProperty("Value", 1);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
  }

private Q_SLOTS:
  void focusColour_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("coloured");
    for (const char* f : {"tfWorkTitle", "tfWorkDepartment", "tfWorkPhone", "tfWorkExtension", "tfWorkFax",
                          "tfWorkCell", "tfWorkEmail", "taWorkNotes"})
      QTest::newRow(f) << f << true;
    QTest::newRow("tfCompAddr1") << "tfCompAddr1" << false;
  }
  void focusColour() {
    QFETCH(QString, field);
    QFETCH(bool, coloured);
    AppFixture app;
    QVERIFY(app.StartCore());
    qelmar_Window* w = GetMainWindowInstance();
    showWorkPage(w);
    QWidget* target = testsupport::Find(w, field);
    QVERIFY(target);
    QVERIFY(target->isVisible());
    const QColor white(255, 255, 255);

    target->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(target->hasFocus());
    QCOMPARE(target->property("BackColor").value<QColor>(), coloured ? gFocusColor : white);
    QCOMPARE(gFocusColor, QColor(150, 255, 150));

    w->tfWorkTitle() == target ? w->tfWorkDepartment()->setFocus() : w->tfWorkTitle()->setFocus();
    QTRY_VERIFY(!target->hasFocus());
    QCOMPARE(target->property("BackColor").value<QColor>(), white);
  }
};

QTEST_MAIN(TestContactsWorkTab)
#include "tst_contacts_worktab.moc"
