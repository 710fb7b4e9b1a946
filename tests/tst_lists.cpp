// The lists as a person sees them: every row's text readable on its
// background, in the list box alone and in the main window's inventory and
// navigation lists; a fill paints the list once, however often the loop
// gives the event loop a turn; entries and folder names holding commas stay
// whole; the save's feedback line fits its label. Pictures of the main window
// with a realistic inventory.
#include <QtTest>

#include "ItemWindow.h"
#include "SampleData.h"
#include "TestSupport.h"
#include "common/ccSaveClose.h"
#include "db/UserPrefs.h"
#include "toolkit/EventLoop.h"
#include "toolkit/Graphics.h"
#include "toolkit/SQLiteDatabase.h"

using namespace itemtests;
using testsupport::AppFixture;
using testsupport::SaveScreen;

namespace {

// Pixels of `rect` that differ clearly from `background`: the text's ink.
int Ink(const QImage& image, const QRect& rect, const QColor& background) {
  int n = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (qAbs(c.red() - background.red()) + qAbs(c.green() - background.green()) +
              qAbs(c.blue() - background.blue()) > 120)
        ++n;
    }
  return n;
}

// The pixel of `rect` nearest to `colour` is within a small distance of it.
bool HasColour(const QImage& image, const QRect& rect, const QColor& colour) {
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) + qAbs(c.blue() - colour.blue()) < 40)
        return true;
    }
  return false;
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
  explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
  int Paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++Paints;
    return false;
  }
};

// `rows` records of 18 text fields, as a select returns them.
toolkit::RecordSet Records(int rows) {
  QStringList columns;
  for (int c = 0; c < 18; ++c) columns << QStringLiteral("F%1").arg(c);
  QVector<QVector<toolkit::DatabaseField>> data;
  for (int r = 0; r < rows; ++r) {
    QVector<toolkit::DatabaseField> row;
    for (int c = 0; c < 18; ++c) {
      const QString text = QStringLiteral("Row %1 · cell %2").arg(r).arg(c);
      row << toolkit::DatabaseField(columns[c], toolkit::DatabaseField::Type::Text, text, text);
    }
    data << row;
  }
  return toolkit::RecordSet(columns, data);
}

int RowOf(toolkit::ListBox* list, const QString& text) { return RowWithText(list, text); }

QRect TextBand(toolkit::ListBox* list, int row, int column) {
  return list->CellBounds(row, column).adjusted(2, 2, -2, -2);
}

} // namespace

class TestLists : public QObject {
  Q_OBJECT
  std::unique_ptr<AppFixture> fixture_;

  qelmar_Window* Window() {
    qelmar_Window* w = OpenWindow();
    if (!QTest::qWaitForWindowExposed(w)) return nullptr;
    QApplication::processEvents();
    return w;
  }

private Q_SLOTS:
  void init() {
    // The routines behind the seams are the program's own (each fixture puts
    // them back when it ends).
    fixture_ = std::make_unique<AppFixture>();
    QVERIFY(fixture_->StartCore());
    QVERIFY(sampledata::AddShowcaseItems());
  }
  void cleanup() {
    fixture_.reset();
    toolkit::SetYieldInterval(-1);
  }

  // ---- text on its background ----------------------------------------------------------

  // A background handler fills with its own colour; the text is drawn in the
  // list's text colour unless the text handler picks another.
  void textColourIsNotTheFillColour_data() {
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<bool>("handlerDrawsAll");  // the background handler returns true
    QTest::addColumn<QColor>("textColour");     // set by the text handler; invalid: none
    QTest::newRow("stripe, list goes on") << QColor(237, 243, 254) << false << QColor();
    QTest::newRow("white, list goes on") << QColor(Qt::white) << false << QColor();
    QTest::newRow("handler paints all") << QColor(217, 222, 231) << true << QColor();
    QTest::newRow("text handler's colour") << QColor(217, 222, 231) << true << QColor(200, 0, 0);
  }
  void textColourIsNotTheFillColour() {
    QFETCH(QColor, fill);
    QFETCH(bool, handlerDrawsAll);
    QFETCH(QColor, textColour);
    toolkit::ListBox list;
    list.resize(320, 120);
    list.SetColumnCount(2);
    list.SetColumnWidths(QStringLiteral("180,*"));
    for (const QString& name : {QStringLiteral("Cast-iron skillet \"Gusseisen\""), QStringLiteral("Wok, carbon steel"),
                                QStringLiteral("Säilytyslaatikot")})
      list.AddRow({name, QStringLiteral("Kitchen")});
    connect(&list, &toolkit::ListBox::CellBackgroundPaint,
            [&](toolkit::Graphics& g, int, int, bool* handled) {
              g.SetForeColor(fill);
              g.FillRect(0, 0, g.Width(), g.Height());
              *handled = handlerDrawsAll;
            });
    if (textColour.isValid())
      connect(&list, &toolkit::ListBox::CellTextPaint,
              [&](toolkit::Graphics& g, int, int, int, int, bool*) { g.SetForeColor(textColour); });
    list.SetListIndex(2);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    const QImage shot = list.viewport()->grab().toImage();
    for (int row : {0, 1}) {
      QVERIFY2(Ink(shot, TextBand(&list, row, 0), fill) > 30, qPrintable(QStringLiteral("row %1").arg(row)));
      const QColor expected = textColour.isValid() ? textColour : list.palette().color(QPalette::Text);
      QVERIFY(HasColour(shot, TextBand(&list, row, 0), expected));
    }
    // The background stays the handler's.
    QCOMPARE(shot.pixelColor(list.CellBounds(0, 1).right() - 2, list.CellBounds(0, 1).top() + 1), fill);
  }

  // The main window with a realistic inventory: every unselected row of the
  // inventory list and of an open folder shows its text; the selection keeps
  // its own look.
  void windowListsShowEveryRow() {
    gListboxRowColor = QColor(237, 243, 254);
    qelmar_Window* w = Window();
    QVERIFY(w);
    toolkit::ListBox* items = w->InventoryList_Listbox();
    toolkit::ListBox* nav = w->MainMenu_Listbox();
    QCOMPARE(items->ListCount(), 30);
    nav->SetExpanded(RowOf(nav, QStringLiteral(" Category")), true);
    items->SetListIndex(2);
    items->setFocus();
    QCOMPARE(items->ScrollPosition(), 0);
    QApplication::processEvents();

    const QImage list = items->viewport()->grab().toImage();
    for (int row = 0; row < 8; ++row) {
      if (row == 2) continue;
      const QColor background = row % 2 == 0 ? gListboxRowColor : QColor(Qt::white);
      QVERIFY2(Ink(list, TextBand(items, row, 1), background) > 30, qPrintable(items->Cell(row, 1)));
      QVERIFY2(Ink(list, TextBand(items, row, 2), background) > 20, qPrintable(items->Cell(row, 2)));
    }
    // The chosen row: the list's selection colour behind its text.
    const QColor highlight = items->palette().color(QPalette::Highlight);
    const QColor chosen = list.pixelColor(items->CellBounds(2, 1).right() - 2, items->CellBounds(2, 1).top() + 1);
    QVERIFY(chosen == highlight || chosen == QColor(212, 212, 212));

    const QImage menu = nav->viewport()->grab().toImage();
    int children = 0;
    for (int row = 0; row < nav->ListCount(); ++row) {
      if (nav->RowIsFolder(row)) continue;
      ++children;
      QVERIFY2(Ink(menu, TextBand(nav, row, 0), gLeftMenuSolidColor) > 20, qPrintable(nav->Cell(row, 0)));
    }
    QCOMPARE(children, sampledata::Categories().size());

    SaveScreen(w, QStringLiteral("lists-mainwindow"));
    SaveScreen(nav, QStringLiteral("lists-navigation-open-folder"));
    SaveScreen(items, QStringLiteral("lists-inventory-selected-row"));
  }

  // ---- fills paint once ---------------------------------------------------------------

  // Every turn of the event loop runs (interval 0), as a slow machine would
  // have them: the list still paints only when the fill is done.
  void fillPaintsOnce() {
    toolkit::SetYieldInterval(0);
    toolkit::ListBox list;
    list.resize(600, 300);
    list.SetColumnCount(18);
    list.AddRow({QStringLiteral("Select an item from the list on the left.")});
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QApplication::processEvents();
    PaintCounter counter(list.viewport());
    toolkit::RecordSet records = Records(2000);
    mod_DB::FillListbox(&list, records);
    QApplication::processEvents();
    QCOMPARE(list.ListCount(), 2000);
    QCOMPARE(list.Cell(1999, 17), QStringLiteral("Row 1999 · cell 17"));
    QVERIFY2(counter.Paints >= 1 && counter.Paints <= 3, qPrintable(QString::number(counter.Paints)));
  }

  // The inventory list's reload (the rows, then the price pass) in the shown
  // window paints a few times, not once per row or cell.
  void inventoryReloadPaintsAFewTimes() {
    QVERIFY(sampledata::AddGeneratedItems(2000));
    qelmar_Window* w = Window();
    QVERIFY(w);
    toolkit::SetYieldInterval(0);
    toolkit::ListBox* items = w->InventoryList_Listbox();
    PaintCounter counter(items->viewport());
    w->RefreshInventoryList(false);
    QApplication::processEvents();
    QCOMPARE(items->ListCount(), 2030);
    QCOMPARE(items->Cell(0, 10), QStringLiteral("649.00"));
    QVERIFY2(counter.Paints >= 1 && counter.Paints <= 3, qPrintable(QString::number(counter.Paints)));
  }

  // ---- commas ---------------------------------------------------------------------------

  void entryWithCommaIsOneEntry() {
    qelmar_Window* w = Window();
    QVERIFY(w);
    toolkit::ListBox* nav = w->MainMenu_Listbox();
    toolkit::ListBox* items = w->InventoryList_Listbox();
    nav->SetExpanded(RowOf(nav, QStringLiteral(" Category")), true);
    QCOMPARE(RowOf(nav, QStringLiteral("Pots")), -1);
    QCOMPARE(RowOf(nav, QStringLiteral(" Pans")), -1);
    const int row = RowOf(nav, QStringLiteral("Pots, Pans"));
    QVERIFY(row >= 0);
    ClickRow(nav, row, 0);
    QStringList listed;
    for (int r = 0; r < items->ListCount(); ++r) listed << items->Cell(r, 1);
    listed.sort();
    QCOMPARE(listed, (QStringList{"Cast-iron skillet, 28 cm", "Copper saucepan set (5 pieces)", "Dutch oven 5.5 l",
                                  "Pressure cooker", "Wok, carbon steel"}));
    QVERIFY(fixture_->Dialogs.MessageTexts().isEmpty());
  }

  // A main list whose name holds a comma stays open across a save, as the
  // other open folder does; the confirmation fits its label.
  void saveKeepsFolderWithCommaOpen() {
    Exec(QStringLiteral("INSERT INTO Lists (ListName, MainList) VALUES ('Rooms, Halls', 1)"));
    Exec(QStringLiteral("INSERT INTO ListItems (ListName, ListItem) VALUES ('Rooms, Halls', 'Hall')"));
    qelmar_Window* w = Window();
    QVERIFY(w);
    toolkit::ListBox* nav = w->MainMenu_Listbox();
    toolkit::ListBox* items = w->InventoryList_Listbox();
    nav->SetExpanded(RowOf(nav, QStringLiteral(" Rooms, Halls")), true);
    nav->SetExpanded(RowOf(nav, QStringLiteral(" Location")), true);
    ClickRow(items, 4);
    TypeInto(w->tfItemName(), QStringLiteral(" (attic)"));
    QTest::mouseClick(w->ccSaveClose1()->pbSave(), Qt::LeftButton);

    QCOMPARE(w->lblItemFeedback()->Text(), QStringLiteral("Item updated"));
    QVERIFY(nav->Expanded(RowOf(nav, QStringLiteral(" Rooms, Halls"))));
    QVERIFY(nav->Expanded(RowOf(nav, QStringLiteral(" Location"))));
    QVERIFY(RowOf(nav, QStringLiteral("Hall")) >= 0);

    // The confirmation's letters, descenders included, lie inside the label.
    toolkit::Label* label = w->lblItemFeedback();
    const QFontMetrics metrics(label->font());
    QVERIFY2(metrics.height() <= label->height(),
             qPrintable(QStringLiteral("%1 > %2").arg(metrics.height()).arg(label->height())));
    QVERIFY(metrics.horizontalAdvance(label->Text()) < label->width());
    SaveScreen(w, QStringLiteral("lists-after-save"));
    QVERIFY2(fixture_->Dialogs.MessageTexts().isEmpty(), qPrintable(fixture_->Dialogs.MessageTexts().join('|')));
  }
};

QTEST_MAIN(TestLists)
#include "tst_lists.moc"
