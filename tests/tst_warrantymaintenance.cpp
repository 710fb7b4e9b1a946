// An item's warranty and maintenance records as a user meets them: the two
// lists on the Warranty / Maintenance tab with their costs, total, stripes and
// widths; opening a record, starting a new one and deleting one; and saving
// records from the record window with their checks and messages.
#include <QtTest>

#include "ItemWindow.h"
#include "TestSupport.h"
#include "common/ProjectPictures.h"
#include "db/UserPrefs.h"
#include "records/winMaintenance.h"
#include "toolkit/EventLoop.h"

using namespace itemtests;
using testsupport::AppFixture;
using testsupport::Column;

namespace {

// Reads one column of every row, in list order.
QStringList Cells(toolkit::ListBox* list, int column) {
  QStringList out;
  for (int r = 0; r < list->ListCount(); ++r) out << list->Cell(r, column);
  return out;
}

// The argument is pasted into the SQL, so callers can pass "ListItems WHERE ..." as well as a
// plain table name.
int Count(const QString& table) { return Scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt(); }

// The canvas button pressed and released, the release away from it.
void PressAndRelease(toolkit::Canvas* button, QImage* whilePressed = nullptr) {
  // The press lands inside the button at (5,5) and the release at (200,90) outside it; the tests
  // then show the action still runs, so the button acts on release wherever it happens.
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
  // The backdrop is taken between press and release, so callers can check the pressed picture, and
  // after the call the released one.
  if (whilePressed) *whilePressed = button->Backdrop();
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(200, 90));
}

void DoubleClickRow(toolkit::ListBox* list, int row) {
  // The row is selected by a single click first; the double click then goes to the centre of
  // column 1 in viewport coordinates, where the list receives its mouse events.
  ClickRow(list, row);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->CellBounds(row, 1).center());
}

} // namespace

// Every test gets a new fixture with a started core, a fixed today of 14 July 2025 and two items.
// lamp_ holds the espresso machine's ID and chair_ the chair's, both as text. cleanup destroys the
// fixture so no window or database outlives its test.
class TestWarrantyMaintenance : public QObject {
  Q_OBJECT
  std::unique_ptr<AppFixture> fixture_;
  QString lamp_, chair_;

  // The main window with two items, the espresso machine chosen and its
  // Warranty / Maintenance tab shown.
  qelmar_Window* Open() {
    // The inventory list is refreshed because the items were added directly in the database;
    // without it Choose would find no row.
    qelmar_Window* w = OpenWindow();
    w->RefreshInventoryList(false);
    Choose(w, lamp_);
    // Page 2 of the item editor is the Warranty / Maintenance tab the lists live on.
    w->ItemEditor_TabPanel()->SetValue(2);
    return w;
  }

  void Choose(qelmar_Window* w, const QString& id) {
    // Finds the item's row by its ID text and clicks it. The check on ItemRecordID_String proves
    // the click changed the current item, not just the selection.
    const int row = RowWithText(w->InventoryList_Listbox(), id);
    QVERIFY(row >= 0);
    ClickRow(w->InventoryList_Listbox(), row);
    QCOMPARE(w->ItemRecordID_String, id);
  }

  void AddMaintenance(const QString& item, const QString& date, const QString& type, const QVariant& cost,
                      const QString& company = QString(), const QString& notes = QString()) {
    // The cost is a QVariant so tests can store text such as "abc" as well as numbers, exactly as
    // given.
    Exec(QStringLiteral("INSERT INTO Item_MaintenanceDetails(ItemID, MaintDate, MaintType, MaintCost, MaintCompany, "
                        "MaintDescription) VALUES (?, ?, ?, ?, ?, ?)"),
         {item, date, type, cost, company, notes});
  }

  void AddWarranty(const QString& item, const QString& company, const QString& expires,
                   const QString& type = QString(), const QString& notes = QString()) {
    // The policy number is always 'P-1' and the term '2 years', which warrantyColumns and
    // openWarranty expect.
    Exec(QStringLiteral("INSERT INTO Item_WarrantyDetails(ItemID, WarrantyCompany, WarrantyPolicyNumber, WarrantyType, "
                        "WarrantyTerm, WarrantyExpDate, WarrantyNotes) VALUES (?, ?, 'P-1', ?, '2 years', ?, ?)"),
         {item, company, type, expires, notes});
  }

  QStringList Messages() { return fixture_->Dialogs.MessageTexts(); }

  void Save(winMaintenance* r) {
    // Page 0 is maintenance and page 1 warranty; each page has its own save bar, and the one for
    // the page shown is clicked.
    ccSaveClose* bar = r->ppMaintenanceWarranty()->Value() == 0 ? r->ccSaveCloseMaintenance() : r->ccSaveCloseWarranty();
    QTest::mouseClick(bar->pbSave(), Qt::LeftButton);
  }

private Q_SLOTS:
  // US English fixes the grouping comma, the decimal point and M/D/Y dates used in every expected
  // text.
  void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
  void init() {
    fixture_ = std::make_unique<AppFixture>();
    QVERIFY(fixture_->StartCore());
    // A fixed today makes the expiry colour checks repeatable: 1/31/2019 is past, 7/14/2025 is
    // today.
    toolkit::SetToday(QDate(2025, 7, 14));
    AddItem(QStringLiteral("Espresso machine \"La Pavoni\""), {{"Category", "Kitchen"}, {"Location", "Kitchen"}});
    AddItem(QStringLiteral("Chair"), {{"Category", "Furniture"}});
    // LIKE avoids writing the name's double quotes into the SQL.
    lamp_ = Scalar(QStringLiteral("SELECT ID FROM Items WHERE ItemName LIKE 'Espresso%'"));
    chair_ = Scalar(QStringLiteral("SELECT ID FROM Items WHERE ItemName = 'Chair'"));
  }
  void cleanup() { fixture_.reset(); }

  // ---- the lists -----------------------------------------------------------------

  void maintenanceCostsAndTotal() {
    AddMaintenance(lamp_, QStringLiteral("1/5/2024"), QStringLiteral("Descaling"), QStringLiteral("1234.5"));
    AddMaintenance(lamp_, QStringLiteral("2/5/2024"), QStringLiteral("Gasket"), QStringLiteral("10"));
    AddMaintenance(lamp_, QStringLiteral("3/5/2024"), QStringLiteral("Check"), QStringLiteral("abc"));
    AddMaintenance(chair_, QStringLiteral("4/5/2024"), QStringLiteral("Other item"), QStringLiteral("99"));
    qelmar_Window* w = Open();
    toolkit::ListBox* list = w->lbMaintenance();
    QCOMPARE(Cells(list, 3), (QStringList{"Descaling", "Gasket", "Check"}));
    // "abc" shows as 0.00 and adds nothing, so the total is 1234.5 + 10 = 1,244.50. The chair's 99
    // is left out because the list follows the chosen item.
    QCOMPARE(Cells(list, 4), (QStringList{"1,234.50", "10.00", "0.00"}));
    QCOMPARE(w->stTotlblMaintenanceCosts()->Text(), QStringLiteral("$1,244.50"));
    QCOMPARE(list->ColumnAlignment(4), int(toolkit::ListBox::AlignRight));
    // Column 0 holds the record ID; its zero width keeps it hidden.
    QCOMPARE(list->ColumnWidth(0), 0);
    QCOMPARE(list->RowHeight(), 18);
    QCOMPARE(w->lbWarranties()->RowHeight(), 18);

    // Another item: its own records; an item without any reads $0.00.
    Choose(w, chair_);
    QCOMPARE(Cells(list, 4), QStringList{"99.00"});
    Exec(QStringLiteral("DELETE FROM Item_MaintenanceDetails WHERE ItemID = ?"), {chair_});
    // The list does not follow the database on its own; after a direct DELETE it is refreshed, and
    // an empty list totals $0.00 rather than blank.
    w->RefreshMaintenanceList();
    QCOMPARE(list->ListCount(), 0);
    QCOMPARE(w->stTotlblMaintenanceCosts()->Text(), QStringLiteral("$0.00"));

    // Emptying: rows, message and total.
    w->RefreshInventoryList(false);
    Choose(w, lamp_);
    w->stMaintenanceMessage()->SetText(QStringLiteral("x"));
    // Clearing blanks the message and the total text, unlike an empty reload, which writes $0.00.
    w->ClearMaintenanceList();
    QCOMPARE(list->ListCount(), 0);
    QVERIFY(w->stMaintenanceMessage()->Text().isEmpty() && w->stTotlblMaintenanceCosts()->Text().isEmpty());
    QVERIFY(Messages().isEmpty());
  }

  // A failed select is reported; the rows stay and are not formatted again.
  void failedReloadKeepsTheRows() {
    AddMaintenance(lamp_, QStringLiteral("1/5/2024"), QStringLiteral("Descaling"), QStringLiteral("1234.5"));
    qelmar_Window* w = Open();
    // Renaming the table makes the reload's SELECT fail while the list still holds the earlier
    // rows.
    Exec(QStringLiteral("ALTER TABLE Item_MaintenanceDetails RENAME TO Gone"));
    w->RefreshMaintenanceList();
    QCOMPARE(Messages().size(), 1);
    QVERIFY(Messages().first().startsWith(QStringLiteral("Database Error: ")));
    QCOMPARE(Cells(w->lbMaintenance(), 4), QStringList{"1,234.50"});
    // The total is not recomputed on failure; it keeps the value from the last good load.
    QCOMPARE(w->stTotlblMaintenanceCosts()->Text(), QStringLiteral("$1,234.50"));
  }

  void warrantyColumns() {
    AddWarranty(lamp_, QStringLiteral("Acme Home Warranty"), QStringLiteral("2026-01-31"), QStringLiteral("Extended"),
                QStringLiteral("not shown"));
    qelmar_Window* w = Open();
    toolkit::ListBox* list = w->lbWarranties();
    QCOMPARE(list->ListCount(), 1);
    QCOMPARE(list->ColumnCount(), 6);
    QStringList row;
    // Columns 1 to 5 hold company, policy number, type, term and expiry; the notes are stored but
    // not shown.
    for (int c = 1; c < 6; ++c) row << list->Cell(0, c);
    QCOMPARE(row, (QStringList{"Acme Home Warranty", "P-1", "Extended", "2 years", "2026-01-31"}));
    QCOMPARE(list->ColumnWidth(0), 0);
  }

  // Striped rows, the selection drawn over them, and a picture of the tab.
  void stripesAndPicture() {
    // A light blue differs from white, so the stripe test can tell the two apart.
    gListboxRowColor = QColor(0xE8, 0xF0, 0xFF);
    const QStringList companies{"Acme Home Warranty & Sons", "Brücke Versicherung \"Plus\"", "O'Neil Appliance Care"};
    for (int i = 0; i < 3; ++i) {
      AddWarranty(lamp_, companies[i], i == 0 ? QStringLiteral("1/31/2019") : QStringLiteral("12/31/2027"),
                  QStringLiteral("Extended parts & labour"));
      // Costs 1234.5, 2469 and 3703.5 with non-ASCII types and long notes check that formatting
      // and drawing hold up with such text.
      AddMaintenance(lamp_, QStringLiteral("%1/14/2025").arg(i + 1), QStringLiteral("Entkalkung ä%1").arg(i),
                     QString::number(1234.5 * (i + 1)), QString(),
                     QStringLiteral("Descaled the boiler and replaced the group gasket, \"as new\" (visit %1)").arg(i + 1));
    }
    qelmar_Window* w = Open();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    toolkit::ListBox* list = w->lbMaintenance();
    const QImage grab = testsupport::SaveScreen(list, QStringLiteral("records-maintenance-list"));
    // The grab covers the whole list, so cell coordinates are shifted by the viewport's offset; 60
    // pixels into column 1 stays clear of the cell's left edge.
    const int x = list->CellBounds(0, 1).left() + 60 + list->viewport()->x();
    auto background = [&](int row) {
      // Two pixels above the cell's bottom is below most text, so the pixel is the row's
      // background.
      return grab.pixelColor(x, list->viewport()->y() + list->CellBounds(row, 1).bottom() - 2);
    };
    // Rows 0 and 2 get the stripe colour and row 1 stays white.
    QCOMPARE(background(0), gListboxRowColor);
    QCOMPARE(background(1), QColor(255, 255, 255));
    QCOMPARE(background(2), gListboxRowColor);
    // The text of every row is drawn dark over its stripe.
    for (int row = 0; row < 3; ++row) {
      const QRect cell = list->CellBounds(row, 2).translated(list->viewport()->pos());
      int dark = 0;
      for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) dark += qGray(grab.pixel(x, y)) < 100;
      QVERIFY2(dark > 20, qPrintable(QString::number(row)));
    }
    testsupport::SaveScreen(w->ItemEditor_TabPanel(), QStringLiteral("records-warranty-maintenance-tab"));
    // Selecting a warranty row before the last picture shows the selection drawn over its stripe.
    ClickRow(w->lbWarranties(), 1);
    testsupport::SaveScreen(w->ItemEditor_TabPanel(), QStringLiteral("records-warranty-selected"));
  }

  // Widths are written once, on leaving a list whose columns changed.
  void columnWidths_data() {
    QTest::addColumn<bool>("warranty");
    QTest::newRow("warranty list") << true;
    QTest::newRow("maintenance list") << false;
  }
  void columnWidths() {
    QFETCH(bool, warranty);
    qelmar_Window* w = Open();
    toolkit::ListBox* list = warranty ? w->lbWarranties() : w->lbMaintenance();
    const QString column = warranty ? QStringLiteral("WarrantyListColumnWidths")
                                    : QStringLiteral("MaintenanceListColumnWidths");
    // A reference, so later reads see what the leave handler writes into the global.
    const QString& global = warranty ? gWarrantyListColumnWidths : gMaintenanceListColumnWidths;
    const QString stored = Scalar(QStringLiteral("SELECT %1 FROM UserPrefs").arg(column));
    QEvent leave(QEvent::Leave);
    // A leave with unchanged widths must not write anything; the stored text stays as read before.
    QApplication::sendEvent(list, &leave);
    QCOMPARE(Scalar(QStringLiteral("SELECT %1 FROM UserPrefs").arg(column)), stored);
    // Changed widths are written on the next leave, both to UserPrefs and to the global.
    list->SetColumnWidths(QStringLiteral("0,120,,150,90,80"));
    QApplication::sendEvent(list, &leave);
    QCOMPARE(Scalar(QStringLiteral("SELECT %1 FROM UserPrefs").arg(column)), QStringLiteral("0,120,,150,90,80"));
    QCOMPARE(global, QStringLiteral("0,120,,150,90,80"));
    // The single-entry text "0" does not replace the global; it keeps the last written widths.
    list->SetColumnWidths(QStringLiteral("0"));
    QApplication::sendEvent(list, &leave);
    QCOMPARE(global, QStringLiteral("0,120,,150,90,80"));
    QVERIFY(!mod_DB::qelmar->InTransaction());
  }

  // ---- deleting ----------------------------------------------------------------------

  void deleteRecords() {
    AddWarranty(lamp_, QStringLiteral("Acme"), QStringLiteral("2026-01-31"));
    AddWarranty(lamp_, QStringLiteral("Brücke"), QStringLiteral("2026-01-31"));
    AddMaintenance(lamp_, QStringLiteral("1/5/2024"), QStringLiteral("Only"), QStringLiteral("5"));
    qelmar_Window* w = Open();
    // With no row selected, the delete button is hidden.
    QVERIFY(w->cvDeleteWarrantyItem()->isHidden());

    // Nothing selected.
    w->cvDeleteWarrantyItem()->show();
    PressAndRelease(w->cvDeleteWarrantyItem());
    QCOMPARE(Messages(), QStringList{"Nothing was selected to delete."});

    // The delete button follows the selection; a refused confirmation keeps
    // the record.
    ClickRow(w->lbWarranties(), 1);
    QVERIFY(!w->cvDeleteWarrantyItem()->isHidden());
    fixture_->Dialogs.Clear();
    // The confirmation is answered Cancel, so the record must stay.
    fixture_->Dialogs.AnswerButton(toolkit::MessageDialog::Button::Cancel);
    QImage pressed;
    PressAndRelease(w->cvDeleteWarrantyItem(), &pressed);
    // The dark picture shows while pressed and the light one after release.
    QCOMPARE(pressed, ProjectPictures::picDeleteDark());
    QCOMPARE(w->cvDeleteWarrantyItem()->Backdrop(), ProjectPictures::picDeleteLite());
    QCOMPARE(Messages(), QStringList{"Are you sure you want to delete the selected warranty record?"});
    QCOMPARE(Count(QStringLiteral("Item_WarrantyDetails")), 2);

    // Confirmed: that record goes, the list follows, the button hides.
    PressAndRelease(w->cvDeleteWarrantyItem());
    QCOMPARE(Column(QStringLiteral("SELECT WarrantyCompany FROM Item_WarrantyDetails")), QStringList{"Acme"});
    QCOMPARE(Cells(w->lbWarranties(), 1), QStringList{"Acme"});
    QVERIFY(w->cvDeleteWarrantyItem()->isHidden());
    // The delete leaves no transaction open.
    QVERIFY(!mod_DB::qelmar->InTransaction());

    // The only maintenance record: the list empties and the total reads $0.00.
    ClickRow(w->lbMaintenance(), 0);
    PressAndRelease(w->cvDeleteMaintenanceItem());
    QCOMPARE(w->lbMaintenance()->ListCount(), 0);
    QCOMPARE(w->stTotlblMaintenanceCosts()->Text(), QStringLiteral("$0.00"));
    QCOMPARE(Count(QStringLiteral("Item_MaintenanceDetails")), 0);
  }

  void failedDeleteKeepsEverything() {
    AddMaintenance(lamp_, QStringLiteral("1/5/2024"), QStringLiteral("Kept"), QStringLiteral("5"));
    // The trigger aborts every delete on the table, so the delete statement fails after the
    // confirmation.
    Exec(QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON Item_MaintenanceDetails BEGIN "
                        "SELECT RAISE(ABORT, 'kept by the test'); END"));
    qelmar_Window* w = Open();
    ClickRow(w->lbMaintenance(), 0);
    PressAndRelease(w->cvDeleteMaintenanceItem());
    // Two dialogs: the confirmation, then the error carrying the trigger's text.
    QCOMPARE(Messages().size(), 2);
    QVERIFY(Messages().last().contains(QStringLiteral("kept by the test")));
    QCOMPARE(Count(QStringLiteral("Item_MaintenanceDetails")), 1);
    // The selection stays on the kept row.
    QCOMPARE(w->lbMaintenance()->ListIndex(), 0);
    QVERIFY(!mod_DB::qelmar->InTransaction());
  }

  // ---- opening records ----------------------------------------------------------------

  void openWarranty_data() {
    QTest::addColumn<QString>("expires");
    QTest::addColumn<QColor>("color");
    // An expiry before today shows red; today itself, an ISO date and text that is no date show
    // black.
    QTest::newRow("expired") << "1/31/2019" << QColor(255, 0, 0);
    QTest::newRow("today") << "7/14/2025" << QColor(0, 0, 0);
    QTest::newRow("later") << "2030-01-01" << QColor(0, 0, 0);
    QTest::newRow("no date") << "lifetime" << QColor(0, 0, 0);
  }
  void openWarranty() {
    QFETCH(QString, expires);
    QFETCH(QColor, color);
    // 'Other Co' is entry 0 and 'ACME Home' entry 1. The stored 'Acme Home' finds entry 1
    // regardless of letter case and shows the list's spelling, as the type 'extended' shows as
    // 'Extended'.
    Exec(QStringLiteral("INSERT INTO ListItems(ListName, ListItem) VALUES ('Warranty Company', 'Other Co'), "
                        "('Warranty Company', 'ACME Home'), ('Warranty Type', 'Extended')"));
    AddWarranty(lamp_, QStringLiteral("Acme Home"), expires, QStringLiteral("extended"), QStringLiteral("Keep \"box\""));
    qelmar_Window* w = Open();
    DoubleClickRow(w->lbWarranties(), 0);
    winMaintenance* r = ExistingMaintenanceWindow();
    QVERIFY(r && r->isVisible());
    QCOMPARE(r->ppMaintenanceWarranty()->Value(), 1);
    QCOMPARE(r->windowTitle(), QStringLiteral("Korvanta LLC Warranty"));
    QCOMPARE(r->tfWarrantyExpDate()->Text(), expires);
    QCOMPARE(r->tfWarrantyExpDate()->TextColor(), color);
    QCOMPARE(r->cbxWarrantyCompany()->ListIndex(), 1);
    QCOMPARE(r->cbxWarrantyCompany()->Text(), QStringLiteral("ACME Home"));
    QCOMPARE(r->cbxWarrantyType()->Text(), QStringLiteral("Extended"));
    QCOMPARE(r->tfWarrantyTerm()->Text(), QStringLiteral("2 years"));
    QCOMPARE(r->tfWarrantyPolicyNumber()->Text(), QStringLiteral("P-1"));
    QCOMPARE(r->taWarrantyNotes()->Text(), QStringLiteral("Keep \"box\""));
    // The label is the category, five spaces and the item name.
    QCOMPARE(r->lblItemName1()->Text(), QStringLiteral("Kitchen:     Espresso machine \"La Pavoni\""));
    QCOMPARE(r->WarrantyRecordID_String, Scalar(QStringLiteral("SELECT ID FROM Item_WarrantyDetails")));
  }

  // A maintenance row opened while the warranty page shows: the page and the
  // title follow; the cost shows as an amount; a record deleted meanwhile
  // copies nothing.
  void openMaintenance() {
    Exec(QStringLiteral("INSERT INTO ListItems(ListName, ListItem) VALUES ('Service Location', 'Garage d''Été')"));
    AddMaintenance(lamp_, QStringLiteral("7/1/2025"), QStringLiteral("Unlisted type"), QStringLiteral("1234.5"),
                   QStringLiteral("garage d'été"), QStringLiteral("Descaled"));
    AddMaintenance(lamp_, QStringLiteral("7/2/2025"), QStringLiteral("Second"), QStringLiteral("1234.567"));
    qelmar_Window* w = Open();
    // The warranty page is shown first, so the check below proves opening a maintenance row
    // switches the page and the title.
    GetMaintenanceWindowInstance()->ppMaintenanceWarranty()->SetValue(1);
    DoubleClickRow(w->lbMaintenance(), 0);
    winMaintenance* r = ExistingMaintenanceWindow();
    QCOMPARE(r->ppMaintenanceWarranty()->Value(), 0);
    QCOMPARE(r->windowTitle(), QStringLiteral("Korvanta LLC Maintenance History"));
    QCOMPARE(r->tfMaintenanceDate()->Text(), QStringLiteral("7/1/2025"));
    // The stored 1234.5 shows as a currency amount with the symbol, grouping and two decimals.
    QCOMPARE(r->tfMaintenanceCost()->Text(), QStringLiteral("$1,234.50"));
    QCOMPARE(r->cbxServiceLocation()->Text(), QStringLiteral("Garage d'Été"));
    // A type not in the list leaves the index at -1 but keeps the stored text.
    QCOMPARE(r->cbxMaintenanceType()->ListIndex(), -1);
    QCOMPARE(r->cbxMaintenanceType()->Text(), QStringLiteral("Unlisted type"));
    QCOMPARE(r->taMaintenanceNotes()->Text(), QStringLiteral("Descaled"));
    QCOMPARE(r->lblItemName()->Text(), QStringLiteral("Kitchen:     Espresso machine \"La Pavoni\""));

    // A cost with more decimals keeps them.
    DoubleClickRow(w->lbMaintenance(), 1);
    QCOMPARE(r->tfMaintenanceCost()->Text(), QStringLiteral("$1,234.567"));

    // Column 0 of the row holds the record's ID.
    const QString first = w->lbMaintenance()->Cell(0, 0);
    Exec(QStringLiteral("DELETE FROM Item_MaintenanceDetails WHERE ID = ?"), {first});
    DoubleClickRow(w->lbMaintenance(), 0);
    // The window keeps the record opened last, the second one, and no message appears.
    QCOMPARE(r->tfMaintenanceDate()->Text(), QStringLiteral("7/2/2025"));
    QVERIFY(Messages().isEmpty());
  }

  // A cost shows in the record window as the item's tab shows the total of
  // that one cost: a sign stands before the currency symbol.
  void costShowsItsSignBeforeTheSymbol_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("shown");
    // The sign goes before the symbol, and -0.005 keeps all three decimals rather than rounding to
    // -$0.01.
    QTest::newRow("negative") << QVariant(-3) << "-$3.00";
    QTest::newRow("negative, thousands") << QVariant(-1234.5) << "-$1,234.50";
    QTest::newRow("negative, more decimals") << QVariant(-0.005) << "-$0.005";
    QTest::newRow("positive") << QVariant(3) << "$3.00";
  }
  void costShowsItsSignBeforeTheSymbol() {
    QFETCH(QVariant, stored);
    QFETCH(QString, shown);
    AddMaintenance(lamp_, QStringLiteral("7/1/2025"), QStringLiteral("Refund"), stored);
    qelmar_Window* w = Open();
    QCOMPARE(w->stTotlblMaintenanceCosts()->Text(), shown);
    DoubleClickRow(w->lbMaintenance(), 0);
    winMaintenance* r = ExistingMaintenanceWindow();
    QCOMPARE(r->tfMaintenanceCost()->Text(), shown);
    QVERIFY(Messages().isEmpty());
  }

  // A maintenance record opened, the currency symbol changed, the record
  // saved unchanged: the cost and the total show the new symbol, and every
  // column stays as it was stored.
  void currencySymbolChangedAfterTheRecordWasOpened() {
    // The cost is stored as the number 1234.567, so the saved row can be compared value for value.
    AddMaintenance(lamp_, QStringLiteral("7/1/2025"), QStringLiteral("Descaling"), 1234.567,
                   QStringLiteral("Garage"), QStringLiteral("Stored \"as is\""));
    const QStringList before = StoredRows(QStringLiteral("Item_MaintenanceDetails"));
    qelmar_Window* w = Open();
    DoubleClickRow(w->lbMaintenance(), 0);
    winMaintenance* r = ExistingMaintenanceWindow();
    QCOMPARE(r->tfMaintenanceCost()->Text(), QStringLiteral("$1,234.567"));
    // Changing the symbol updates both the open record window and the item's total.
    ChooseCurrencySymbol(QStringLiteral("£"));
    QCOMPARE(r->tfMaintenanceCost()->Text(), QStringLiteral("£1,234.567"));
    QCOMPARE(w->stTotlblMaintenanceCosts()->Text(), QStringLiteral("£1,234.567"));
    Save(r);
    QVERIFY2(Messages().isEmpty(), qPrintable(Messages().join('|')));
    QCOMPARE(r->stMessage()->Text(), QStringLiteral("Record updated successfully"));
    // Saving after the change stores nothing new: neither the symbol nor a rounded cost reaches
    // the row.
    QCOMPARE(StoredRows(QStringLiteral("Item_MaintenanceDetails")), before);
  }

  // The add buttons start an empty record of their kind for the current
  // item, whatever the window showed before; the other page keeps its own.
  void addStartsAnEmptyRecord() {
    AddWarranty(lamp_, QStringLiteral("Acme"), QStringLiteral("1/31/2019"));
    AddMaintenance(lamp_, QStringLiteral("7/1/2025"), QStringLiteral("Descaling"), QStringLiteral("5"));
    qelmar_Window* w = Open();
    // Both pages are filled with records first, so the test can show that adding on one page
    // leaves the other alone.
    DoubleClickRow(w->lbWarranties(), 0);
    DoubleClickRow(w->lbMaintenance(), 0);
    winMaintenance* r = ExistingMaintenanceWindow();
    const QString warrantyID = r->WarrantyRecordID_String;
    // A leftover message from an earlier save must be cleared by the add.
    r->stMessage()->SetText(QStringLiteral("Record updated successfully"));

    QImage pressed;
    PressAndRelease(w->cvAddMaintenanceItem(), &pressed);
    QCOMPARE(pressed, ProjectPictures::picAddDark());
    QCOMPARE(w->cvAddMaintenanceItem()->Backdrop(), ProjectPictures::picAddLite());
    QCOMPARE(r->ppMaintenanceWarranty()->Value(), 0);
    QVERIFY(r->MaintenanceRecordID_String.isEmpty());
    QCOMPARE(r->MaintenanceItemID_String, lamp_);
    for (const QString& text : {r->tfMaintenanceDate()->Text(), r->tfMaintenanceCost()->Text(),
                                r->taMaintenanceNotes()->Text(), r->cbxMaintenanceType()->Text(),
                                r->cbxServiceLocation()->Text(), r->stMessage()->Text()})
      QVERIFY2(text.isEmpty(), qPrintable(text));
    // The last entry of the type list is the create entry.
    QCOMPARE(r->cbxMaintenanceType()->List(r->cbxMaintenanceType()->ListCount() - 1),
             QStringLiteral("<Create Maintenance Type>"));
    QCOMPARE(r->WarrantyRecordID_String, warrantyID);

    PressAndRelease(w->cvAddWarrantyItem());
    QCOMPARE(r->ppMaintenanceWarranty()->Value(), 1);
    QVERIFY(r->WarrantyRecordID_String.isEmpty());
    QVERIFY(r->tfWarrantyExpDate()->Text().isEmpty());
    // The colour goes back to black after the expired 1/31/2019 warranty had turned it red.
    QCOMPARE(r->tfWarrantyExpDate()->TextColor(), QColor(0, 0, 0));
    QCOMPARE(r->windowTitle(), QStringLiteral("Korvanta LLC Warranty"));
    QCOMPARE(r->lblItemName1()->Text(), QStringLiteral("Kitchen:     Espresso machine \"La Pavoni\""));
  }

  // Without a stored item the add buttons say so and open nothing.
  void addNeedsAStoredItem() {
    // No item is chosen, so the window has no current item.
    qelmar_Window* w = OpenWindow();
    w->ItemEditor_TabPanel()->SetValue(2);
    fixture_->Dialogs.Clear();  // the tab's own word on showing without an item
    PressAndRelease(w->cvAddMaintenanceItem());
    QCOMPARE(Messages(), QStringList{"Choose a saved item in the inventory list before adding a maintenance record."});
    // The refusal opens no record window.
    QVERIFY(!ExistingMaintenanceWindow());
  }

  void helpTags_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("tag");
    QTest::newRow("add warranty") << "cvAddWarrantyItem" << "Add warranty information";
    QTest::newRow("delete warranty") << "cvDeleteWarrantyItem" << "Delete warranty record.";
    QTest::newRow("add maintenance") << "cvAddMaintenanceItem" << "Add maintenance record";
    QTest::newRow("delete maintenance") << "cvDeleteMaintenanceItem" << "Delete maintenance record.";
  }
  void helpTags() {
    QFETCH(QString, button);
    QFETCH(QString, tag);
    qelmar_Window* w = Open();
    QWidget* b = testsupport::Find(w, button);
    // Help tags are set on entering the button: the tag appears when gShowHelpTags is true, and
    // the tooltip is cleared when it is false.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    gShowHelpTags = true;
    QApplication::sendEvent(b, &enter);
    QCOMPARE(b->toolTip(), tag);
    gShowHelpTags = false;
    QApplication::sendEvent(b, &enter);
    QCOMPARE(b->toolTip(), QString());
  }

  // ---- saving maintenance records -------------------------------------------------------

  void saveMaintenanceAddsThenUpdates() {
    qelmar_Window* w = Open();
    PressAndRelease(w->cvAddMaintenanceItem());
    winMaintenance* r = ExistingMaintenanceWindow();
    // Typing is only delivered once the record window is active.
    QVERIFY(QTest::qWaitForWindowActive(r));
    TypeInto(r->tfMaintenanceDate(), QStringLiteral("7/14/2025"));
    TypeInto(r->cbxMaintenanceType(), QStringLiteral("Entkalkung"));
    // The symbol and grouping are stripped on save, so "$1,234.50" is stored as 1234.5.
    TypeInto(r->tfMaintenanceCost(), QStringLiteral("$1,234.50"));
    r->cbxServiceLocation()->SetText(QStringLiteral("Garage d'Été"));
    TypeInto(r->taMaintenanceNotes(), QStringLiteral("Boiler 'descaled'"));
    Save(r);
    QVERIFY2(Messages().isEmpty(), qPrintable(Messages().join(QLatin1Char('|'))));
    QCOMPARE(Column(QStringLiteral("SELECT ItemID || '|' || MaintDate || '|' || MaintType || '|' || MaintCost || '|' "
                                   "|| MaintCompany || '|' || MaintDescription FROM Item_MaintenanceDetails")),
             QStringList{lamp_ + QStringLiteral("|7/14/2025|Entkalkung|1234.5|Garage d'Été|Boiler 'descaled'")});
    // A type not yet listed is added to the 'Maintenance Type' list.
    QCOMPARE(Column(QStringLiteral("SELECT ListItem FROM ListItems WHERE ListName = 'Maintenance Type' AND ListItem = "
                                   "'Entkalkung'")),
             QStringList{"Entkalkung"});
    QCOMPARE(r->stMessage()->Text(), QStringLiteral("Record added successfully"));
    // After saving, the cost field shows the plain amount without symbol or grouping.
    QCOMPARE(r->tfMaintenanceCost()->Text(), QStringLiteral("1234.50"));
    QCOMPARE(Cells(w->lbMaintenance(), 3), QStringList{"Entkalkung"});
    QCOMPARE(w->stTotlblMaintenanceCosts()->Text(), QStringLiteral("$1,234.50"));
    QVERIFY(!mod_DB::qelmar->InTransaction());

    // "$1,000,000" is stored as 1000000 and the list shows it grouped with two decimals.
    r->tfMaintenanceCost()->SetText(QStringLiteral("$1,000,000"));
    Save(r);
    QCOMPARE(r->stMessage()->Text(), QStringLiteral("Record updated successfully"));
    QCOMPARE(Count(QStringLiteral("Item_MaintenanceDetails")), 1);
    QCOMPARE(Scalar(QStringLiteral("SELECT MaintCost FROM Item_MaintenanceDetails")), QStringLiteral("1000000"));
    QCOMPARE(Cells(w->lbMaintenance(), 4), QStringList{"1,000,000.00"});
    // Saving the same type again does not list it twice.
    QCOMPARE(Count(QStringLiteral("ListItems WHERE ListItem = 'Entkalkung'")), 1);
    // The warranty page's message is its own.
    QVERIFY(r->stMessage1()->Text().isEmpty());
  }

  void maintenanceChecks_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("cost");
    QTest::addColumn<QString>("message");  // empty: saved
    QTest::addColumn<QString>("storedCost");
    // An empty cost is saved empty. Letters are refused and clear the field. A missing date or
    // type is refused. An unreadable date is reported but the record is still saved with the date
    // as typed.
    QTest::newRow("empty cost") << "7/14/2025" << "Check" << "" << "" << "";
    QTest::newRow("letters") << "7/14/2025" << "Check" << "abc" << "Cost field must be numeric." << "";
    QTest::newRow("no date") << "" << "Check" << "1" << "Missing mandatory fields" << "";
    QTest::newRow("no type") << "7/14/2025" << "" << "1" << "Missing mandatory fields" << "";
    QTest::newRow("unreadable date") << "someday" << "Check" << "2" << "That is not a valid date format." << "2";
  }
  void maintenanceChecks() {
    QFETCH(QString, date);
    QFETCH(QString, type);
    QFETCH(QString, cost);
    QFETCH(QString, message);
    QFETCH(QString, storedCost);
    qelmar_Window* w = Open();
    PressAndRelease(w->cvAddMaintenanceItem());
    winMaintenance* r = ExistingMaintenanceWindow();
    r->tfMaintenanceDate()->SetText(date);
    r->cbxMaintenanceType()->SetText(type);
    r->tfMaintenanceCost()->SetText(cost);
    Save(r);
    // Every message except the date-format one means nothing was stored.
    const bool refused = !message.isEmpty() && message != QLatin1String("That is not a valid date format.");
    if (message.isEmpty()) QVERIFY(Messages().isEmpty());
    else QVERIFY2(Messages().first().startsWith(message), qPrintable(Messages().first()));
    QCOMPARE(Count(QStringLiteral("Item_MaintenanceDetails")), refused ? 0 : 1);
    if (!refused) {
      QCOMPARE(Scalar(QStringLiteral("SELECT MaintCost FROM Item_MaintenanceDetails")), storedCost);
      QCOMPARE(Scalar(QStringLiteral("SELECT MaintDate FROM Item_MaintenanceDetails")), date);
    }
    if (message.startsWith(QLatin1String("Missing"))) {
      // The explanation lists each missing field as "- Date" or "- Type", and only those actually
      // empty.
      const QString names = fixture_->Dialogs.Shown().first().Explanation;
      QCOMPARE(names.contains(QStringLiteral("- Date")), date.isEmpty());
      QCOMPARE(names.contains(QStringLiteral("- Type")), type.isEmpty());
    }
    if (cost == QLatin1String("abc")) QVERIFY(r->tfMaintenanceCost()->Text().isEmpty());
  }

  // ---- saving warranty records ----------------------------------------------------------

  void saveWarrantyAddsThenUpdates() {
    qelmar_Window* w = Open();
    PressAndRelease(w->cvAddWarrantyItem());
    winMaintenance* r = ExistingMaintenanceWindow();
    // The padding and quotes check what is trimmed and what is escaped on save.
    r->cbxWarrantyCompany()->SetText(QStringLiteral("  O'Neil Care  "));
    r->cbxWarrantyType()->SetText(QStringLiteral("Parts 'n' labour "));
    r->tfWarrantyPolicyNumber()->SetText(QStringLiteral(" PN-'7' "));
    r->tfWarrantyTerm()->SetText(QStringLiteral("3 years"));
    r->taWarrantyNotes()->SetText(QStringLiteral("Keep the \"receipt\"; it's needed"));
    Save(r);
    const QString row = QStringLiteral("SELECT ItemID || '|' || WarrantyCompany || '|' || WarrantyType || '|' || "
                                       "WarrantyPolicyNumber || '|' || WarrantyTerm || '|' || WarrantyExpDate || '|' || "
                                       "WarrantyNotes FROM Item_WarrantyDetails");
    // The company and type are stored untrimmed, while the policy number loses its spaces. The
    // empty field is the expiry date, which was never filled.
    const QStringList expected{lamp_ + QStringLiteral("|  O'Neil Care  |Parts 'n' labour |PN-'7'|3 years||Keep the "
                                                      "\"receipt\"; it's needed")};
    QCOMPARE(Column(row), expected);
    QCOMPARE(r->stMessage1()->Text(), QStringLiteral("Record added successfully"));
    QVERIFY(r->stMessage()->Text().isEmpty());
    // The new company: one entry, trimmed, with one empty address row.
    const QString company = Scalar(QStringLiteral("SELECT ID FROM ListItems WHERE ListName = 'Warranty Company' AND "
                                                  "ListItem = 'O''Neil Care'"));
    QVERIFY(!company.isEmpty());
    // The only EntityLocation row belongs to the new company.
    QCOMPARE(Column(QStringLiteral("SELECT ListItemID FROM EntityLocation")), QStringList{company});
    // The new type is not added.
    QCOMPARE(Count(QStringLiteral("ListItems WHERE ListName = 'Warranty Type'")), 0);
    QCOMPARE(Cells(w->lbWarranties(), 1), QStringList{"  O'Neil Care  "});

    // A second save updates the same row and adds neither a list entry nor a location.
    Save(r);
    QCOMPARE(Column(row), expected);
    QCOMPARE(r->stMessage1()->Text(), QStringLiteral("Record updated successfully"));
    QCOMPARE(Count(QStringLiteral("Item_WarrantyDetails")), 1);
    QCOMPARE(Count(QStringLiteral("EntityLocation")), 1);
  }

  void warrantyNeedsACompany() {
    qelmar_Window* w = Open();
    PressAndRelease(w->cvAddWarrantyItem());
    winMaintenance* r = ExistingMaintenanceWindow();
    r->tfWarrantyTerm()->SetText(QStringLiteral("1 year"));
    Save(r);
    QCOMPARE(Messages(), QStringList{"Missing mandatory fields"});
    // The explanation names the company as the missing field, indented.
    QVERIFY(fixture_->Dialogs.Shown().first().Explanation.endsWith(QStringLiteral("     - Warranty Company")));
    QCOMPARE(Count(QStringLiteral("Item_WarrantyDetails")), 0);
  }

  // ---- where a record is filed ------------------------------------------------------------

  // A record stays with the item it was opened for, whichever item the main
  // window shows when it is saved.
  void recordStaysWithItsItem() {
    AddWarranty(lamp_, QStringLiteral("Acme"), QStringLiteral("2026-01-31"));
    qelmar_Window* w = Open();
    // The warranty record is opened for the lamp before the add, so both pages belong to the lamp.
    DoubleClickRow(w->lbWarranties(), 0);
    PressAndRelease(w->cvAddMaintenanceItem());
    winMaintenance* r = ExistingMaintenanceWindow();
    r->tfMaintenanceDate()->SetText(QStringLiteral("7/14/2025"));
    r->cbxMaintenanceType()->SetText(QStringLiteral("Check"));
    // The chair is chosen before saving, yet both saves below file under the lamp.
    Choose(w, chair_);
    Save(r);
    // Switching to the warranty page and changing the term updates the lamp's existing warranty.
    r->ppMaintenanceWarranty()->SetValue(1);
    r->tfWarrantyTerm()->SetText(QStringLiteral("5 years"));
    Save(r);
    QCOMPARE(Column(QStringLiteral("SELECT ItemID FROM Item_MaintenanceDetails")), QStringList{lamp_});
    QCOMPARE(Column(QStringLiteral("SELECT ItemID || WarrantyTerm FROM Item_WarrantyDetails")),
             QStringList{lamp_ + QStringLiteral("5 years")});
    // The chair's lists stay empty.
    QCOMPARE(w->lbMaintenance()->ListCount(), 0);
    QCOMPARE(w->lbWarranties()->ListCount(), 0);
  }

  // A window without a stored item refuses to save; so does one whose item
  // was deleted meanwhile.
  void saveNeedsAStoredItem() {
    OpenWindow();
    // The window is made without any item chosen.
    winMaintenance* r = GetMaintenanceWindowInstance();
    r->tfMaintenanceDate()->SetText(QStringLiteral("7/14/2025"));
    r->cbxMaintenanceType()->SetText(QStringLiteral("Check"));
    Save(r);
    QCOMPARE(Messages().size(), 1);
    QVERIFY(Messages().first().startsWith(QStringLiteral("This record belongs to no saved item")));
    // An item ID that does not exist is refused too, with a second message, and no status text is
    // set.
    r->MaintenanceItemID_String = QStringLiteral("999");
    Save(r);
    QCOMPARE(Messages().size(), 2);
    QCOMPARE(Count(QStringLiteral("Item_MaintenanceDetails")), 0);
    QVERIFY(r->stMessage()->Text().isEmpty());
  }

  // Updating a record deleted meanwhile says so; the next Save adds it.
  void updateOfADeletedRecord_data() {
    QTest::addColumn<bool>("warranty");
    QTest::newRow("maintenance") << false;
    QTest::newRow("warranty") << true;
  }
  void updateOfADeletedRecord() {
    QFETCH(bool, warranty);
    AddWarranty(lamp_, QStringLiteral("Acme"), QStringLiteral("2026-01-31"));
    AddMaintenance(lamp_, QStringLiteral("7/1/2025"), QStringLiteral("Check"), QStringLiteral("5"));
    const QString table = warranty ? QStringLiteral("Item_WarrantyDetails") : QStringLiteral("Item_MaintenanceDetails");
    qelmar_Window* w = Open();
    DoubleClickRow(warranty ? w->lbWarranties() : w->lbMaintenance(), 0);
    winMaintenance* r = ExistingMaintenanceWindow();
    // Removes the opened record's row, so the save's update has no row to change.
    Exec(QStringLiteral("DELETE FROM %1").arg(table));
    Save(r);
    QCOMPARE(Messages().size(), 1);
    QVERIFY(Messages().first().startsWith(QStringLiteral("This record was deleted after it was opened")));
    QCOMPARE(Count(table), 0);
    QVERIFY((warranty ? r->stMessage1() : r->stMessage())->Text().isEmpty());
    // The second save inserts a new row and the list shows it.
    Save(r);
    QCOMPARE(Count(table), 1);
    QCOMPARE((warranty ? r->stMessage1() : r->stMessage())->Text(), QStringLiteral("Record added successfully"));
    QCOMPARE((warranty ? w->lbWarranties() : w->lbMaintenance())->ListCount(), 1);
  }

  // A statement the database rejects is reported and rolled back; the new
  // list value stays, the message and record ID stay as they were.
  void rejectedSave() {
    // The trigger aborts every insert on the table, so the save's statement fails.
    Exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Item_MaintenanceDetails BEGIN "
                        "SELECT RAISE(ABORT, 'refused by the test'); END"));
    qelmar_Window* w = Open();
    PressAndRelease(w->cvAddMaintenanceItem());
    winMaintenance* r = ExistingMaintenanceWindow();
    r->tfMaintenanceDate()->SetText(QStringLiteral("7/14/2025"));
    r->cbxMaintenanceType()->SetText(QStringLiteral("Brand new type"));
    Save(r);
    QCOMPARE(Messages().size(), 1);
    QVERIFY(Messages().first().contains(QStringLiteral("refused by the test")));
    // The failure leaves no transaction open on qelmar.
    QVERIFY(!mod_DB::qelmar->InTransaction());
    QCOMPARE(Count(QStringLiteral("Item_MaintenanceDetails")), 0);
    QCOMPARE(Count(QStringLiteral("ListItems WHERE ListItem = 'Brand new type'")), 1);
    QVERIFY(r->MaintenanceRecordID_String.isEmpty());
    QVERIFY(r->stMessage()->Text().isEmpty());
  }
};

QTEST_MAIN(TestWarrantyMaintenance)
#include "tst_warrantymaintenance.moc"
