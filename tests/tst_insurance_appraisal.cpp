// The insurance and appraisal boxes of the item editor, driven as a user
// does: choosing an item, typing into the boxes, pressing Save and the delete
// buttons, and answering the dialogs that follow.
#include <QtTest>

#include "ItemWindow.h"
#include "TestSupport.h"
#include "common/Numbers.h"
#include "common/ProjectPictures.h"
#include "common/winPopupCal.h"
#include "db/UserPrefs.h"
#include "toolkit/DateValue.h"
#include "toolkit/EventLoop.h"

using namespace itemtests;
using testsupport::AppFixture;

namespace {

// What tells the two boxes apart, by the names of their controls, table and
// list.
struct Box {
  // Company, Amount, Save and Delete are object names that Control looks up in the window. Table,
  // CompanyColumn and AmountColumn are put into SQL text with arg(). List is the ListName of the
  // company entries and also ends the "<Create ...>" row. Kind is matched in the delete
  // confirmation and the no-item message. The last three are exact message texts that the tests
  // expect.
  QString Company, Amount, Save, Delete, Table, CompanyColumn, AmountColumn, List, Kind, NotNumeric, SaveFailed,
      DeleteFailed;
};

// Only the exact string "insurance" selects the insurance names; every other name, "appraisal"
// included, falls through to the appraisal set below.
Box BoxNamed(const QString& name) {
  if (name == QLatin1String("insurance"))
    return {"cbx_InsuranceCompany", "tfInsCoverage", "pbSaveInsurance", "cvDeleteInsuranceInfo",
            "Item_InsuranceDetails", "InsuranceCompany", "InsCoverage", "Insurer", "insurance information",
            "Coverage field must be numeric.", "Could not save insurance information.",
            "Could not delete Insurance information."};
  // The brace lists fill the members in declaration order, so they must keep the order of the
  // fields in Box.
  return {"cbx_AppraisalCompany", "tfAppraisedValue", "pbSaveAppraisal", "cvDeleteAppraisalInfo",
          "Item_AppraisalDetails", "AppraisalCompany", "AppraisedValue", "Appraiser", "appraisal information",
          "Appraised value field must be numeric.", "Could not save appraisal information.",
          "Could not delete appraisal information."};
}

// This is the shared _data function for tests that run once per box. Its row values are the two
// strings that BoxNamed tells apart.
void BothBoxes() {
  QTest::addColumn<QString>("box");
  QTest::newRow("insurance") << "insurance";
  QTest::newRow("appraisal") << "appraisal";
}

// Used for COUNT(*) queries, which return one number, so that the row counts can be compared as
// ints.
int Count(const QString& sql, const QVariantList& values = {}) { return Scalar(sql, values).toInt(); }

} // namespace

// Each test gets a new AppFixture in init and drops it in cleanup. A test opens the main window
// itself through OpenWindow or OpenOn, and every helper below works on that window.
class TestInsuranceAppraisal : public QObject {
  Q_OBJECT
  std::unique_ptr<AppFixture> fixture_;
  // Set by each test that opens the window, and cleared in cleanup. It is a plain pointer and is
  // never deleted here.
  qelmar_Window* w_ = nullptr;

  // The main window with the named item (added first) chosen in the list.
  void OpenOn(const QString& item, const QVariantMap& columns = {}) {
    // The item is added before the window opens, so the list refresh that follows includes it.
    AddItem(item, columns);
    w_ = OpenWindow();
    w_->RefreshInventoryList(false);
    // Picks the row whose column 1 shows the item's name, which works wherever the item sorts in
    // the list.
    ClickRow(w_->InventoryList_Listbox(), RowWithText(w_->InventoryList_Listbox(), item, 1));
    // A saved box needs this ID; saveWithoutItemRefused shows that a save is refused while it is
    // empty.
    QVERIFY(!w_->ItemRecordID_String.isEmpty());
  }
  QString ItemID(const QString& name) {
    // Item names are unique within each test, so the name finds one item. The ID is kept as text
    // to match ItemRecordID_String and to be bound as a parameter.
    return Scalar(QStringLiteral("SELECT ID FROM Items WHERE ItemName = ?"), {name});
  }
  template <typename T = QWidget>
  T* Control(const QString& name) {
    // A missing control aborts the whole run with qFatal. QVERIFY cannot be used here, because it
    // returns without a value on failure, and this function returns a pointer.
    T* c = testsupport::Find<T>(w_, name);
    if (!c) qFatal("no control %s", qPrintable(name));
    return c;
  }
  // Clicks at (5, 5), which lies inside every control pressed here, the small delete canvases
  // included.
  void Press(const QString& button) { QTest::mouseClick(Control(button), Qt::LeftButton, {}, QPoint(5, 5)); }
  // The texts of the dialogs the fixture has recorded since it was made or last cleared.
  QStringList Messages() const { return fixture_->Dialogs.MessageTexts(); }
  QString Field(const Box& b, const QString& column, const QString& item) {
    // Fixed table and column names of the boxes.
    return Scalar(QStringLiteral("SELECT %1 FROM %2 WHERE ItemID = ?").arg(column, b.Table), {ItemID(item)});
  }

private Q_SLOTS:
  // Each test gets a new fixture, so dialog texts and records from earlier tests are not carried
  // over; the row counts below depend on this.
  void init() {
    fixture_ = std::make_unique<AppFixture>();
    QVERIFY(fixture_->StartCore());
    // The expected amounts below are written with "$", so the symbol is fixed for every test.
    gCurrencySymbol = QStringLiteral("$");
  }
  void cleanup() {
    fixture_.reset();
    w_ = nullptr;
    // Clears the date that some tests fix, so the next test does not inherit it.
    toolkit::SetToday(QDate());
  }

  // ---- loading ----------------------------------------------------------------------

  // An item's stored amounts as each box shows them; decimals beyond two are
  // kept so that an unchanged save stores the same number.
  void amountShown_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    // 1234.5 gains grouping and two decimals: "$1,234.50".
    QTest::newRow("coverage") << "insurance" << "1234.5" << "$1,234.50";
    QTest::newRow("coverage millions") << "insurance" << "1234567.5" << "$1,234,567.50";
    // The two boxes differ below one. Coverage shows "$.50" and "$.00" with no leading zero, while
    // the appraised value shows "$0.50" and "$0.00".
    QTest::newRow("coverage below one") << "insurance" << "0.5" << "$.50";
    QTest::newRow("coverage empty") << "insurance" << "" << "$.00";
    // 12.345 is shown with all three decimals rather than rounded to "$12.35", so that the save
    // below stores 12.345 again.
    QTest::newRow("coverage three decimals") << "insurance" << "12.345" << "$12.345";
    QTest::newRow("value") << "appraisal" << "1234.5" << "$1,234.50";
    QTest::newRow("value below one") << "appraisal" << "0.5" << "$0.50";
    QTest::newRow("value empty") << "appraisal" << "" << "$0.00";
  }
  void amountShown() {
    QFETCH(QString, box);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    const Box b = BoxNamed(box);
    // Piano is the only item, so row 0 below is Piano.
    AddItem(QStringLiteral("Piano"));
    Exec(QStringLiteral("INSERT INTO %1(ItemID, %2, %3) VALUES (?, 'Acme', ?)").arg(b.Table, b.CompanyColumn, b.AmountColumn),
         {ItemID(QStringLiteral("Piano")), stored});
    w_ = OpenWindow();
    w_->RefreshInventoryList(false);
    ClickRow(w_->InventoryList_Listbox(), 0);
    QCOMPARE(Control<toolkit::TextField>(b.Amount)->Text(), shown);
    // Saved unchanged, the number stays the number it was.
    Press(b.Save);
    QVERIFY2(Messages().isEmpty(), qPrintable(Messages().join('|')));
    // Compared as numbers through Numbers::Val, so a stored "1234.50" counts the same as the
    // original "1234.5".
    QCOMPARE(Numbers::Val(Field(b, b.AmountColumn, QStringLiteral("Piano"))), Numbers::Val(stored));
  }

  // A record chosen, the currency symbol changed, the box saved unchanged:
  // the amount shows the new symbol, and every column stays as it was stored.
  void currencySymbolChangedAfterTheItemWasChosen_data() { BothBoxes(); }
  void currencySymbolChangedAfterTheItemWasChosen() {
    QFETCH(QString, box);
    const Box b = BoxNamed(box);
    AddItem(QStringLiteral("Piano"));
    const QString piano = ItemID(QStringLiteral("Piano"));
    if (box == QLatin1String("insurance"))
      Exec(QStringLiteral("INSERT INTO Item_InsuranceDetails(ItemID, InsuranceCompany, InsPolicyNumber, "
                          "InsPolicyEffectiveDate, InsPolicyExpirationDate, InsCoverage, InsPolicyNotes) "
                          "VALUES (?, 'Acme', 'P-7', '2024-01-05', '2030-01-05', '1234.5', 'Stored \"as is\"')"),
           {piano});
    else
      Exec(QStringLiteral("INSERT INTO Item_AppraisalDetails(ItemID, AppraisalCompany, AppraisalDate, AppraisedValue, "
                          "AppraisalNotes) VALUES (?, 'Acme', '2024-01-05', '1234.5', 'Stored \"as is\"')"),
           {piano});
    // The stored rows are captured before the window opens. They include notes with quotes and
    // ISO-style dates, and every column must come back unchanged after the save.
    const QStringList before = StoredRows(b.Table);
    w_ = OpenWindow();
    w_->RefreshInventoryList(false);
    ClickRow(w_->InventoryList_Listbox(), 0);
    QCOMPARE(Control<toolkit::TextField>(b.Amount)->Text(), QStringLiteral("$1,234.50"));
    // The symbol is changed while the record is already shown, so the text in the field still
    // carries the old "$".
    ChooseCurrencySymbol(QStringLiteral("£"));
    QCOMPARE(Control<toolkit::TextField>(b.Amount)->Text(), QStringLiteral("£1,234.50"));
    Press(b.Save);
    QVERIFY2(Messages().isEmpty(), qPrintable(Messages().join('|')));
    // Even though the field showed "£1,234.50" when saved, the row still equals the one captured
    // before.
    QCOMPARE(StoredRows(b.Table), before);
    // Typed anew with the new symbol, the amount is taken as typed.
    Control<toolkit::TextField>(b.Amount)->SetText(QStringLiteral("£2,000.25"));
    Press(b.Save);
    QVERIFY2(Messages().isEmpty(), qPrintable(Messages().join('|')));
    // "£2,000.25" loses the new symbol and the grouping comma, and is stored as "2000.25".
    QCOMPARE(Field(b, b.AmountColumn, QStringLiteral("Piano")), QStringLiteral("2000.25"));
  }

  // The insurance record fills every field; a stored insurer that its list
  // lacks is still shown; the expiry date is red once it has passed.
  void insuranceLoaded_data() {
    QTest::addColumn<int>("daysFromToday");
    QTest::addColumn<QColor>("colour");
    // Today is fixed at 2024-06-15 below. An expiry of 2024-06-14 is red, and one of 2024-06-15 is
    // black, so red means strictly past.
    QTest::newRow("expired yesterday") << -1 << QColor(Qt::red);
    QTest::newRow("expires today") << 0 << QColor(Qt::black);
  }
  void insuranceLoaded() {
    QFETCH(int, daysFromToday);
    QFETCH(QColor, colour);
    toolkit::SetToday(QDate(2024, 6, 15));
    // The expiry is written in the short date format that the field displays, so the later text
    // comparison is exact.
    const QString expiry = toolkit::ShortDateText(QDate(2024, 6, 15).addDays(daysFromToday));
    AddItem(QStringLiteral("Piano"));
    Exec(QStringLiteral("INSERT INTO ListItems(ListName, ListItem) VALUES ('Insurer', 'Acme Mutual')"));
    // The stored insurer is "acme mutual" in lower case. Shown as "Acme Mutual" with a list row
    // chosen, it is matched to its list entry regardless of case and displayed in the list's
    // spelling.
    Exec(QStringLiteral("INSERT INTO Item_InsuranceDetails(ItemID, InsuranceCompany, InsPolicyNumber, "
                        "InsPolicyEffectiveDate, InsPolicyExpirationDate, InsCoverage, InsPolicyNotes) "
                        "VALUES (?, 'acme mutual', 'P-1', '1/2/2020', ?, '1234.5', 'Bob''s note')"),
         {ItemID(QStringLiteral("Piano")), expiry});
    w_ = OpenWindow();
    w_->RefreshInventoryList(false);
    ClickRow(w_->InventoryList_Listbox(), 0);
    QCOMPARE(w_->cbx_InsuranceCompany()->Text(), QStringLiteral("Acme Mutual"));
    QVERIFY(w_->cbx_InsuranceCompany()->ListIndex() >= 0);
    QCOMPARE(w_->tfInsPolicyNumber()->Text(), QStringLiteral("P-1"));
    QCOMPARE(w_->tfInsCoverage()->Text(), QStringLiteral("$1,234.50"));
    QCOMPARE(w_->tfInsEffectiveDate()->Text(), QStringLiteral("1/2/2020"));
    QCOMPARE(w_->tfInsExpirationDate()->Text(), expiry);
    QCOMPARE(w_->tfInsExpirationDate()->TextColor(), colour);
    // In the SQL, the doubled quote in 'Bob''s note' stands for one apostrophe.
    QCOMPARE(w_->taInsPolicyNotes()->Text(), QStringLiteral("Bob's note"));
    // The record ID that the box keeps is the ID of the single stored insurance row.
    QCOMPARE(w_->Item_InsuranceDetails_RecordID_String,
             Scalar(QStringLiteral("SELECT ID FROM Item_InsuranceDetails")));

    // Clearing also takes the red away, so a date typed next is not red.
    w_->ClearInsuranceFields();
    QCOMPARE(w_->tfInsExpirationDate()->TextColor(), QColor(Qt::black));
    QVERIFY(w_->cbx_InsuranceCompany()->Text().isEmpty());
    QVERIFY(w_->Item_InsuranceDetails_RecordID_String.isEmpty());

    // An insurer no longer in the list is shown with no row chosen.
    Exec(QStringLiteral("DELETE FROM ListItems WHERE ListName = 'Insurer'"));
    // The insurer list is reloaded after its entries were deleted, then the record is loaded again
    // for row 0.
    w_->LoadInsurer_PM();
    w_->GetItemInsuranceInfo(w_->InventoryList_Listbox(), 0);
    QCOMPARE(w_->cbx_InsuranceCompany()->ListIndex(), -1);
    // With no list row to match, the stored text is shown as stored, without being recased.
    QCOMPARE(w_->cbx_InsuranceCompany()->Text(), QStringLiteral("acme mutual"));
  }

  // ---- saving -----------------------------------------------------------------------

  // A new company joins its list; the record is inserted for the item, then
  // updated by a second save, also without a navigation filter.
  void saveInsertsThenUpdates_data() { BothBoxes(); }
  void saveInsertsThenUpdates() {
    QFETCH(QString, box);
    const Box b = BoxNamed(box);
    OpenOn(QStringLiteral("Piano"));
    // The company is typed rather than chosen, which makes it a new list entry.
    TypeInto(Control<toolkit::ComboBox>(b.Company), QStringLiteral("Acme Mutual"));
    TypeInto(Control<toolkit::TextField>(b.Amount), QStringLiteral("$1,234.50"));
    Press(b.Save);
    QVERIFY2(Messages().isEmpty(), qPrintable(Messages().join('|')));
    // The save leaves no transaction open.
    QVERIFY(!mod_DB::qelmar->InTransaction());
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM ListItems WHERE ListName = ? AND ListItem = 'Acme Mutual'"),
                   {b.List}),
             1);
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(b.Table)), 1);
    QCOMPARE(Field(b, b.CompanyColumn, QStringLiteral("Piano")), QStringLiteral("Acme Mutual"));
    // "$1,234.50" is stored as "1234.50": the symbol and the grouping comma go, and the decimals
    // stay as typed.
    QCOMPARE(Field(b, b.AmountColumn, QStringLiteral("Piano")), QStringLiteral("1234.50"));
    auto* company = Control<toolkit::ComboBox>(b.Company);
    QCOMPARE(company->List(company->ListIndex()), QStringLiteral("Acme Mutual"));
    // After the new entry joins the list, the "<Create ...>" row is still the last one.
    QCOMPARE(company->List(company->ListCount() - 1), QStringLiteral("<Create %1>").arg(b.List));

    // Without a filter nothing reloads: the cleaned amount stays, and the
    // second save updates the same record.
    QCOMPARE(Control<toolkit::TextField>(b.Amount)->Text(), QStringLiteral("1234.50"));
    Control<toolkit::TextField>(b.Amount)->SetText(QStringLiteral("99"));
    Press(b.Save);
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(b.Table)), 1);
    QCOMPARE(Field(b, b.AmountColumn, QStringLiteral("Piano")), QStringLiteral("99"));
    // The company is still listed once, so the second save did not add it again.
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM ListItems WHERE ListName = ?"), {b.List}), 1);
  }

  // Every field of the insurance record is stored trimmed, its quotes as
  // typed; a name with an apostrophe joins its list once however often it is
  // saved.
  void insuranceFieldsStored() {
    OpenOn(QStringLiteral("Piano"));
    // Both insurance date fields are set to manual input, so typing into them opens no calendar.
    // calendarKey shows that the calendar swallows the typed key.
    gDateInputInsEffectiveDate = gDateInputInsExpirationDate = QStringLiteral("Manual");
    // Page 1 of the item editor holds the two boxes, as in fieldFocusAndMoneyCheck and
    // pictureOfTheTab.
    w_->ItemEditor_TabPanel()->SetValue(1);
    // The company is typed with spaces around it and an apostrophe inside, which tests both
    // trimming and quoting.
    TypeInto(w_->cbx_InsuranceCompany(), QStringLiteral(" Lloyd's "));
    TypeInto(w_->tfInsPolicyNumber(), QStringLiteral("N° 'A-7' "));
    const QString effective = toolkit::ShortDateText(QDate(2024, 1, 2));
    TypeInto(w_->tfInsEffectiveDate(), effective);
    TypeInto(w_->tfInsExpirationDate(), QStringLiteral("2024-12-31"));
    TypeInto(w_->tfInsCoverage(), QStringLiteral("$2,000"));
    w_->taInsPolicyNotes()->SetText(QStringLiteral("Zoë's \"grand\" piano"));
    w_->pbSaveInsurance()->click();
    QVERIFY2(Messages().isEmpty(), qPrintable(Messages().join('|')));
    // A second save of the same record must update it; the count of 1 below checks this, along
    // with a single "Lloyd's" list entry.
    w_->pbSaveInsurance()->click();
    QVERIFY2(Messages().isEmpty(), qPrintable(Messages().join('|')));
    // Expected row: " Lloyd's " becomes "Lloyd's" and the policy number loses its trailing space.
    // The effective date and "2024-12-31" are stored as typed, "$2,000" becomes "2000", and the
    // notes keep their quotes.
    QCOMPARE(Scalar(QStringLiteral("SELECT ItemID || '|' || InsuranceCompany || '|' || InsPolicyNumber || '|' || "
                                   "InsPolicyEffectiveDate || '|' || InsPolicyExpirationDate || '|' || InsCoverage "
                                   "|| '|' || InsPolicyNotes FROM Item_InsuranceDetails")),
             w_->ItemRecordID_String + QStringLiteral("|Lloyd's|N° 'A-7'|") + effective +
                 QStringLiteral("|2024-12-31|2000|Zoë's \"grand\" piano"));
    QCOMPARE(testsupport::Column(QStringLiteral("SELECT ListItem FROM ListItems WHERE ListName = 'Insurer'")),
             QStringList{"Lloyd's"});
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM Item_InsuranceDetails")), 1);
  }

  // The checks that stop a save, with their messages, and what stays unwritten.
  void saveRefused_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<bool>("amountEmptied");
    // An empty company with a valid amount shows the missing-fields dialog, and the amount "5"
    // stays in its field.
    QTest::newRow("insurance, no insurer") << "insurance" << "" << "5" << false;
    QTest::newRow("appraisal, no appraiser") << "appraisal" << "" << "5" << false;
    // Removing "$" still leaves "12abc", which is not a number, so the field is emptied and
    // focused.
    QTest::newRow("insurance, coverage no number") << "insurance" << "New Co" << "$12abc" << true;
    // Two decimal points make "1.2.3" refused even without a currency symbol.
    QTest::newRow("appraisal, value no number") << "appraisal" << "New Co" << "1.2.3" << true;
  }
  void saveRefused() {
    QFETCH(QString, box);
    QFETCH(QString, company);
    QFETCH(QString, amount);
    QFETCH(bool, amountEmptied);
    const Box b = BoxNamed(box);
    OpenOn(QStringLiteral("Piano"));
    // SetText is used rather than typing, so only the save's own checks are tested, not the checks
    // made on leaving the field.
    Control<toolkit::ComboBox>(b.Company)->SetText(company);
    auto* amountField = Control<toolkit::TextField>(b.Amount);
    amountField->SetText(amount);
    Press(b.Save);
    QCOMPARE(fixture_->Dialogs.Shown().size(), 1);
    const toolkit::DialogRecord shown = fixture_->Dialogs.Shown().first();
    if (company.isEmpty()) {
      QCOMPARE(shown.Title, QStringLiteral("Missing Information"));
      QCOMPARE(shown.Text, QStringLiteral("Missing mandatory fields"));
      // The missing-fields explanation ends with the name of the box's list, which is "Insurer" or
      // "Appraiser" here.
      QVERIFY(shown.Explanation.endsWith(QStringLiteral("These fields include:\n\n     - ") + b.List));
    } else {
      QCOMPARE(shown.Text, b.NotNumeric);
    }
    QCOMPARE(amountField->Text(), amountEmptied ? QString() : amount);
    if (amountEmptied) QVERIFY(amountField->hasFocus());
    // A refused save writes nothing at all: no record, and no "New Co" entry in the list.
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(b.Table)), 0);
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM ListItems WHERE ListItem = 'New Co'")), 0);
  }

  // An unreadable date is warned about; the record is saved with the text.
  void unreadableDateSavedAsTyped() {
    OpenOn(QStringLiteral("Piano"));
    w_->cbx_AppraisalCompany()->SetText(QStringLiteral("Vera"));
    // The text is padded with spaces; the stored value "next spring" shows that it is trimmed
    // before saving.
    w_->tfAppraisalDate()->SetText(QStringLiteral(" next spring "));
    w_->pbSaveAppraisal()->click();
    // Exactly one warning is shown, and the save still goes ahead with the trimmed text.
    QCOMPARE(Messages().size(), 1);
    QVERIFY(Messages().first().startsWith(QStringLiteral("That is not a valid date format.")));
    QCOMPARE(Scalar(QStringLiteral("SELECT AppraisalDate FROM Item_AppraisalDetails")), QStringLiteral("next spring"));
  }

  // No stored item is open (none chosen, or a new one not saved yet): the
  // save is refused, so no record belongs to no item.
  void saveWithoutItemRefused_data() { BothBoxes(); }
  void saveWithoutItemRefused() {
    QFETCH(QString, box);
    const Box b = BoxNamed(box);
    w_ = OpenWindow();
    // No item has been chosen after the window opens, so the item ID is empty.
    QVERIFY(w_->ItemRecordID_String.isEmpty());
    Control<toolkit::ComboBox>(b.Company)->SetText(QStringLiteral("New Co"));
    Press(b.Save);
    QCOMPARE(Messages().size(), 1);
    // The message names the box's kind and asks for the new item to be saved first.
    QVERIFY2(Messages().first().contains(b.Kind) && Messages().first().contains(QStringLiteral("save the new item")),
             qPrintable(Messages().first()));
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(b.Table)), 0);
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM ListItems WHERE ListItem = 'New Co'")), 0);
  }

  // Whichever statement of a save fails, it is reported and the whole save
  // rolled back: no record, and no new company in its list.
  void failedSaveRolledBack_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("failing");
    QTest::newRow("insurance record") << "insurance" << "Item_InsuranceDetails";
    QTest::newRow("insurer list entry") << "insurance" << "ListItems";
    QTest::newRow("appraisal record") << "appraisal" << "Item_AppraisalDetails";
    QTest::newRow("appraiser list entry") << "appraisal" << "ListItems";
  }
  void failedSaveRolledBack() {
    QFETCH(QString, box);
    QFETCH(QString, failing);
    const Box b = BoxNamed(box);
    OpenOn(QStringLiteral("Piano"));
    // The trigger aborts every insert into the chosen table. For ListItems the new company's entry
    // fails; otherwise the record itself fails.
    Exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'disk full'); END")
             .arg(failing));
    Control<toolkit::ComboBox>(b.Company)->SetText(QStringLiteral("New Co"));
    Press(b.Save);
    const QStringList texts = Messages();
    // Two dialogs are shown: the database error carrying the trigger's text, and then the box's
    // own failure message.
    QCOMPARE(texts.size(), 2);
    QVERIFY2(texts[0].startsWith(QStringLiteral("Database Error: ")) && texts[0].contains(QStringLiteral("disk full")),
             qPrintable(texts[0]));
    QCOMPARE(texts[1], b.SaveFailed);
    QVERIFY(!mod_DB::qelmar->InTransaction());
    // Whichever insert failed, both the record and the list entry are absent, so a single rollback
    // covers the whole save.
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(b.Table)), 0);
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM ListItems WHERE ListItem = 'New Co'")), 0);
    // The typed company is left in the box after the failure.
    QCOMPARE(Control<toolkit::ComboBox>(b.Company)->Text(), QStringLiteral("New Co"));
  }

  // With a navigation entry chosen, a save reloads the box from the database.
  void filteredSaveReloads() {
    // The item is given a Location, so the navigation list offers "Kitchen" under " Location".
    // That heading is found by its text, leading space included.
    OpenOn(QStringLiteral("Piano"), {{"Location", "Kitchen"}});
    toolkit::ListBox* menu = w_->MainMenu_Listbox();
    menu->SetExpanded(RowWithText(menu, QStringLiteral(" Location")), true);
    ClickRow(menu, RowWithText(menu, QStringLiteral("Kitchen")), 0);
    // Choosing the filter refreshes the inventory list, so the item is chosen again through row 0.
    ClickRow(w_->InventoryList_Listbox(), 0);
    TypeInto(w_->cbx_InsuranceCompany(), QStringLiteral("Acme"));
    w_->tfInsCoverage()->SetText(QStringLiteral("1234.5"));
    w_->pbSaveInsurance()->click();
    QVERIFY(Messages().isEmpty());
    // Typed as "1234.5" and shown after the save as "$1,234.50". saveInsertsThenUpdates, by
    // contrast, keeps the cleaned "1234.50" when no filter is chosen.
    QCOMPARE(w_->tfInsCoverage()->Text(), QStringLiteral("$1,234.50"));
    QCOMPARE(w_->Item_InsuranceDetails_RecordID_String, Scalar(QStringLiteral("SELECT ID FROM Item_InsuranceDetails")));
    QCOMPARE(w_->cbx_InsuranceCompany()->Text(), QStringLiteral("Acme"));
  }

  // ---- deleting ---------------------------------------------------------------------

  // Nothing shown: nothing to delete. Cancelled: nothing changes. Confirmed:
  // every record of the item goes and the box is empty.
  void deleteRecord_data() { BothBoxes(); }
  void deleteRecord() {
    QFETCH(QString, box);
    const Box b = BoxNamed(box);
    // There are two records for Piano and one for Other, so the delete can be seen to act on the
    // chosen item's records only.
    AddItem(QStringLiteral("Other"));
    AddItem(QStringLiteral("Piano"));
    for (const char* item : {"Piano", "Piano", "Other"})
      Exec(QStringLiteral("INSERT INTO %1(ItemID, %2) VALUES (?, 'Acme')").arg(b.Table, b.CompanyColumn),
           {ItemID(QString::fromLatin1(item))});
    w_ = OpenWindow();
    w_->RefreshInventoryList(false);
    auto* company = Control<toolkit::ComboBox>(b.Company);

    // No item is chosen yet, so the delete only says there is nothing to delete.
    Press(b.Delete);
    QCOMPARE(Messages(), QStringList{"There's nothing to delete."});
    // The first dialog is cleared, so the later Shown() list holds only the two delete
    // confirmations.
    fixture_->Dialogs.Clear();

    ClickRow(w_->InventoryList_Listbox(), RowWithText(w_->InventoryList_Listbox(), QStringLiteral("Piano"), 1));
    QCOMPARE(company->Text(), QStringLiteral("Acme"));
    // The cancelled confirmation leaves all three records and the shown company as they were.
    fixture_->Dialogs.AnswerButton(toolkit::MessageDialog::Button::Cancel);
    Press(b.Delete);
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(b.Table)), 3);
    QCOMPARE(company->Text(), QStringLiteral("Acme"));

    // This press is expected to be confirmed, and it removes both of Piano's records.
    Press(b.Delete);
    const QList<toolkit::DialogRecord> shown = fixture_->Dialogs.Shown();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[1].Title, QStringLiteral("Confirm Delete"));
    QCOMPARE(shown[1].Text, QStringLiteral("Are you sure you want to delete the selected %1?").arg(b.Kind));
    QCOMPARE(shown[1].Explanation, QStringLiteral("This action cannot be undone."));
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ItemID = ?").arg(b.Table), {ItemID("Piano")}), 0);
    // Other's record remains: the delete selects rows by the item's ID, not by the single record
    // shown.
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(b.Table)), 1);
    QVERIFY(company->Text().isEmpty());
    QVERIFY(Control<toolkit::TextField>(b.Amount)->Text().isEmpty());
    // After the delete, focus goes to the emptied company box.
    QVERIFY(company->hasFocus());
    QVERIFY(!mod_DB::qelmar->InTransaction());
  }

  void failedDeleteReported_data() { BothBoxes(); }
  void failedDeleteReported() {
    QFETCH(QString, box);
    const Box b = BoxNamed(box);
    AddItem(QStringLiteral("Piano"));
    Exec(QStringLiteral("INSERT INTO %1(ItemID, %2) VALUES (?, 'Acme')").arg(b.Table, b.CompanyColumn),
         {ItemID("Piano")});
    // The trigger aborts every delete on the box's table, so the confirmed delete fails.
    Exec(QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON %1 BEGIN SELECT RAISE(ABORT, 'locked'); END").arg(b.Table));
    w_ = OpenWindow();
    w_->RefreshInventoryList(false);
    ClickRow(w_->InventoryList_Listbox(), 0);
    Press(b.Delete);
    const QStringList texts = Messages();
    QCOMPARE(texts.size(), 3);  // the confirmation, the error, what failed
    QVERIFY(texts[1].startsWith(QStringLiteral("Database Error: ")));
    // The last message is the box's own delete-failure text, shown after the database error.
    QCOMPARE(texts[2], b.DeleteFailed);
    QCOMPARE(Count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(b.Table)), 1);
    // The record stays, and so does the shown company, so the box still matches the database.
    QCOMPARE(Control<toolkit::ComboBox>(b.Company)->Text(), QStringLiteral("Acme"));
    QVERIFY(!mod_DB::qelmar->InTransaction());
  }

  // ---- the company pop-ups, the info buttons and the delete buttons' faces --------

  void companyRowsAndListEditor_data() { BothBoxes(); }
  void companyRowsAndListEditor() {
    QFETCH(QString, box);
    const Box b = BoxNamed(box);
    // Two entries in the box's list, plus the "<Create ...>" row, give three rows.
    Exec(QStringLiteral("INSERT INTO ListItems(ListName, ListItem) VALUES (?, 'Zeta'), (?, 'Ålborg Ins')"),
         {b.List, b.List});
    w_ = OpenWindow();
    auto* company = Control<toolkit::ComboBox>(b.Company);
    QCOMPARE(company->ListCount(), 3);
    QCOMPARE(company->List(1), QStringLiteral("Ålborg Ins"));
    // Each row's tag holds the ListItems ID of its entry, as text.
    QCOMPARE(company->RowTag(1).toString(),
             Scalar(QStringLiteral("SELECT ID FROM ListItems WHERE ListItem = 'Ålborg Ins'")));
    QCOMPARE(company->List(2), QStringLiteral("<Create %1>").arg(b.List));
    // Opening the window requests no list editor.
    QCOMPARE(testsupport::TakeListEditor(), QString());

    company->SetListIndex(2);
    // Choosing "<Create ...>" asks for the list editor with "Parent" and 0, and the chosen row
    // returns to -1 so the box does not keep it.
    QCOMPARE(testsupport::TakeListEditor(), QStringLiteral("%1|Parent|0").arg(b.List));
    QCOMPARE(company->ListIndex(), -1);
    company->SetListIndex(0);  // an ordinary row opens nothing
    QCOMPARE(testsupport::TakeListEditor(), QString());

    const QString info = box == QLatin1String("insurance") ? "bbInsuranceCompanyInfo" : "bbAppraisalCompanyInfo";
    company->SetText(QStringLiteral("Zeta "));
    Control<toolkit::BevelButton>(info)->click();
    // The info button passes the company text untrimmed ("Zeta "), while a text of only spaces
    // opens nothing.
    QCOMPARE(testsupport::TakeListEditor(), QStringLiteral("%1|Zeta |0").arg(b.List));
    company->SetText(QStringLiteral("   "));
    Control<toolkit::BevelButton>(info)->click();
    QCOMPARE(testsupport::TakeListEditor(), QString());
  }

  // The delete buttons are dark while pressed and light again on release.
  void deleteButtonFaces_data() { BothBoxes(); }
  void deleteButtonFaces() {
    QFETCH(QString, box);
    w_ = OpenWindow();
    // The delete buttons are canvases, and the backdrop picture is their face.
    auto* canvas = Control<toolkit::Canvas>(BoxNamed(box).Delete);
    QCOMPARE(canvas->Backdrop(), ProjectPictures::picDeleteLite());
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(canvas->Backdrop(), ProjectPictures::picDeleteDark());
    // The release outside the canvas still restores the light face and still runs the delete, as
    // the message below shows.
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(50, 50));  // released outside
    QCOMPARE(canvas->Backdrop(), ProjectPictures::picDeleteLite());
    QCOMPARE(Messages(), QStringList{"There's nothing to delete."});
  }

  void helpTags_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("tag");
    QTest::newRow("insurance delete") << "cvDeleteInsuranceInfo" << "Delete insurance information.";
    QTest::newRow("insurance save") << "pbSaveInsurance" << "Save insurance information.";
    QTest::newRow("insurer info") << "bbInsuranceCompanyInfo" << "View insurance company information'";
    QTest::newRow("appraisal delete") << "cvDeleteAppraisalInfo" << "Delete appraisal informaiton.";
    QTest::newRow("appraisal save") << "pbSaveAppraisal" << "Save appraisal information.";
    QTest::newRow("appraiser info") << "bbAppraisalCompanyInfo" << "View appraisal company information.";
  }
  // The text of each help tag is compared exactly.
  void helpTags() {
    QFETCH(QString, control);
    QFETCH(QString, tag);
    w_ = OpenWindow();
    QWidget* c = Control(control);
    // The tag is turned on first and then off. The second pass shows that each entry sets or
    // clears the tooltip again, rather than keeping the first one.
    for (bool on : {true, false}) {
      gShowHelpTags = on;
      QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
      QApplication::sendEvent(c, &enter);
      QCOMPARE(c->toolTip(), on ? tag : QString());
    }
  }

  // ---- the fields ---------------------------------------------------------------------

  // Each date field opens the calendar by its own date-input setting.
  void calendarKey_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("opens");
    QTest::newRow("effective, calendar") << "tfInsEffectiveDate" << "PopUp Calendar" << true;
    QTest::newRow("expiration, calendar") << "tfInsExpirationDate" << "PopUp Calendar" << true;
    QTest::newRow("appraisal, calendar") << "tfAppraisalDate" << "PopUp Calendar" << true;
    QTest::newRow("appraisal, manual") << "tfAppraisalDate" << "Manual" << false;
  }
  void calendarKey() {
    QFETCH(QString, field);
    QFETCH(QString, setting);
    QFETCH(bool, opens);
    w_ = OpenWindow();
    // Only the field's own setting asks for the calendar.
    gDateInputInsEffectiveDate = field == QLatin1String("tfInsEffectiveDate") ? setting : QStringLiteral("Manual");
    gDateInputInsExpirationDate = field == QLatin1String("tfInsExpirationDate") ? setting : QStringLiteral("Manual");
    gDateInputAppraisalDate = field == QLatin1String("tfAppraisalDate") ? setting : QStringLiteral("Manual");
    bool shown = false;
    // The calendar is modal, so it is answered from the fixture's modal hook: it is recorded as
    // shown and closed with its Close button.
    fixture_->Dialogs.OnModal([&](QWidget* modal) {
      auto* cal = qobject_cast<winPopupCal*>(modal);
      shown = cal != nullptr;
      if (cal) QTest::mouseClick(cal->pbClose(), Qt::LeftButton);
    });
    auto* f = Control<toolkit::TextField>(field);
    TypeInto(f, QStringLiteral("7"));
    QCOMPARE(shown, opens);
    // When the calendar opens, the typed "7" is not kept in the field; with manual input it stays.
    QCOMPARE(f->Text(), opens ? QString() : QStringLiteral("7"));
  }

  // Focus colours, and the money check on leaving the amount fields.
  void fieldFocusAndMoneyCheck_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("message");
    // A leading "$" is removed on leaving: "$12.5" becomes "12.5", and so does a trailing one in
    // "12.5$".
    QTest::newRow("coverage with symbol") << "tfInsCoverage" << "$12.5" << "12.5" << "";
    // A "$" between digits is not removed, so "1$2" is refused: the field is emptied, the message
    // is shown and focus goes back to it.
    QTest::newRow("coverage refused") << "tfInsCoverage" << "1$2" << "" << "This field must be numeric.";
    QTest::newRow("coverage with symbol after") << "tfInsCoverage" << "12.5$" << "12.5" << "";
    QTest::newRow("value refused") << "tfAppraisedValue" << "abc" << "" << "This field must be numeric.";
    // The policy number and the appraisal date are not checked for money, so their text stays as
    // typed.
    QTest::newRow("policy number") << "tfInsPolicyNumber" << "abc" << "abc" << "";
    QTest::newRow("appraisal date") << "tfAppraisalDate" << "x" << "x" << "";
  }
  void fieldFocusAndMoneyCheck() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, left);
    QFETCH(QString, message);
    // The focus colour is set before the window opens, so every field uses it.
    gFocusColor = QColor(0xFF, 0xF0, 0xC0);
    OpenOn(QStringLiteral("Piano"));
    gDateInputAppraisalDate = QStringLiteral("Manual");
    w_->ItemEditor_TabPanel()->SetValue(1);
    auto* f = Control<toolkit::TextField>(field);
    TypeInto(f, typed);
    QCOMPARE(f->BackColor(), gFocusColor);
    // Moving focus to the notes is what triggers the check on leaving the field.
    w_->taInsPolicyNotes()->setFocus();
    QCOMPARE(f->Text(), left);
    QCOMPARE(Messages().join("|"), message);
    if (message.isEmpty()) {
      QCOMPARE(f->BackColor(), QColor(Qt::white));
      // The field has left focus and is white again, and the notes now carry the focus colour.
      QCOMPARE(w_->taInsPolicyNotes()->BackColor(), gFocusColor);
    } else {
      QVERIFY(f->hasFocus());  // sent back to the refused field
    }
  }

  // ---- the contact form's company box and the insurers' summary --------------------

  void companyBoxListsEntities() {
    Exec(QStringLiteral("INSERT INTO ListItems(ListName, ListItem) VALUES ('Insurer', 'Acme'), ('Category', 'Toys')"));
    w_ = OpenWindow();
    QStringList rows;
    for (int i = 0; i < w_->cbx_ContactCompany()->ListCount(); ++i) rows << w_->cbx_ContactCompany()->List(i);
    QVERIFY(rows.contains(QStringLiteral("Acme")));
    // The contact company box offers the "Insurer" entry but not the "Category" one.
    QVERIFY(!rows.contains(QStringLiteral("Toys")));
    // Unlike the insurer and appraiser boxes, this box has no "<Create ...>" row at the end.
    QVERIFY(!rows.last().startsWith(QStringLiteral("<Create")));
    const int acme = int(rows.indexOf(QStringLiteral("Acme")));
    QCOMPARE(w_->cbx_ContactCompany()->RowTag(acme).toString(),
             Scalar(QStringLiteral("SELECT ID FROM ListItems WHERE ListItem = 'Acme'")));
    QCOMPARE(w_->cbx_ContactCompany()->ListIndex(), -1);
    // A failed select leaves the box empty and says nothing.
    Exec(QStringLiteral("ALTER TABLE Lists RENAME TO Lists_away"));
    w_->LoadCompany_CBX();
    QCOMPARE(w_->cbx_ContactCompany()->ListCount(), 0);
    QVERIFY(Messages().isEmpty());
    // The table is given its old name back once the failure has been checked.
    Exec(QStringLiteral("ALTER TABLE Lists_away RENAME TO Lists"));
  }

  void insurersSummary() {
    // Piano costs 100 with quantity 2, so its subtotal is 100 × 2 = 200. Harp is under Acme.
    AddItem(QStringLiteral("Piano"), {{"Price", "100"}, {"Quantity", "2"}});
    AddItem(QStringLiteral("Harp"), {{"Price", "50"}, {"Quantity", "1"}});
    Exec(QStringLiteral("INSERT INTO Item_InsuranceDetails(ItemID, InsuranceCompany) VALUES (?, 'Zed'), (?, 'Acme')"),
         {ItemID("Piano"), ItemID("Harp")});
    w_ = OpenWindow();
    w_->Get_Insurer();
    // A single message is expected, for Zed, naming Piano with the subtotal 200; Acme and Harp get
    // none.
    QCOMPARE(Messages(), QStringList{"Zed\nPiano   subTotal:  200"});
  }

  // ---- the picture --------------------------------------------------------------------

  void pictureOfTheTab() {
    toolkit::SetToday(QDate(2024, 6, 15));
    // The names and notes below carry quotes, apostrophes, accented letters and long texts, so the
    // saved screenshot shows how the boxes lay them out.
    AddItem(QStringLiteral("Flügel \"Konzert\" grand piano"));
    const QString id = ItemID(QStringLiteral("Flügel \"Konzert\" grand piano"));
    Exec(QStringLiteral("INSERT INTO ListItems(ListName, ListItem) VALUES ('Insurer', 'Lloyd''s Société Générale "
                        "d''Assurances Mutuelles'), ('Appraiser', 'Åsa Øberg Fine Instruments & Co.')"));
    Exec(QStringLiteral("INSERT INTO Item_InsuranceDetails(ItemID, InsuranceCompany, InsPolicyNumber, "
                        "InsPolicyEffectiveDate, InsPolicyExpirationDate, InsCoverage, InsPolicyNotes) VALUES (?, "
                        "'Lloyd''s Société Générale d''Assurances Mutuelles', 'POL-2024-000123-ÄÖ', '6/1/2023', ?, '1234567.5', 'Covers \"all risks\" at home; rider for transport to the "
                        "concert hall. Renewal was due last week.')"),
         {id, toolkit::ShortDateText(QDate(2024, 6, 14))});
    Exec(QStringLiteral("INSERT INTO Item_AppraisalDetails(ItemID, AppraisalCompany, AppraisalDate, AppraisedValue, "
                        "AppraisalNotes) VALUES (?, 'Åsa Øberg Fine Instruments & Co.', '3/15/2024', '98765.4', "
                        "'Soundboard in excellent order; keys re-covered in 2019. Valued at today''s market.')"),
         {id});
    w_ = OpenWindow();
    w_->RefreshInventoryList(false);
    ClickRow(w_->InventoryList_Listbox(), 0);
    w_->ItemEditor_TabPanel()->SetValue(1);
    const QImage shot = testsupport::SaveScreen(w_->ItemEditor_TabPanel(), QStringLiteral("records-insurance-appraisal"));
    QVERIFY(!shot.isNull());
    QCOMPARE(w_->tfInsExpirationDate()->TextColor(), QColor(Qt::red));
    // 1234567.5 is shown as "$1,234,567.50", and 98765.4 below as "$98,765.40".
    QCOMPARE(w_->tfInsCoverage()->Text(), QStringLiteral("$1,234,567.50"));
    QCOMPARE(w_->tfAppraisedValue()->Text(), QStringLiteral("$98,765.40"));
    // The expiry date's text is drawn in red.
    const QImage field = shot.copy(QRect(w_->tfInsExpirationDate()->mapTo(w_->ItemEditor_TabPanel(), QPoint(0, 0)),
                                         w_->tfInsExpirationDate()->size()));
    // The field's rectangle is cropped from the panel's screenshot after mapping it to panel
    // coordinates. The search stops at the first pixel with red above 180 and both green and blue
    // below 90.
    bool red = false;
    for (int y = 0; y < field.height() && !red; ++y)
      for (int x = 0; x < field.width() && !red; ++x) {
        const QColor c = field.pixelColor(x, y);
        red = c.red() > 180 && c.green() < 90 && c.blue() < 90;
      }
    QVERIFY(red);
  }
};

QTEST_MAIN(TestInsuranceAppraisal)
#include "tst_insurance_appraisal.moc"
