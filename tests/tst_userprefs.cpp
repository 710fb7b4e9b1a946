// The preference globals: what a new database loads into them, how colours
// read, what a missing row or a failed query leaves, and the date-input
// settings.
#include <QtTest>

#include "TestSupport.h"
#include "db/UserPrefs.h"
#include "db/mod_DB.h"

using testsupport::AppFixture;

namespace {

// Colours compare as "r,g,b" text so a failing QCOMPARE prints readable values and alpha plays no
// part.
QString rgb(const QColor& c) { return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue()); }

// The order of the seven globals is the order of the expected lists in dateSettingsRows_data.
QStringList dateInputs() {
  return {gDateInputManufacturedDate, gDateInputPurchaseDate,     gDateInputInsEffectiveDate,
          gDateInputInsExpirationDate, gDateInputMaintenanceDate, gDateInputAppraisalDate,
          gDateInputBirthdate};
}

} // namespace

// init resets the preference globals so each test sees only what it loads itself; cleanup drops
// the shared variables connection.
class TestUserPrefs : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void init() { ResetPreferenceGlobals(); }
  void cleanup() { mod_DB::gVariablesDB.reset(); }

  void aNewDatabaseLoadsTheSeededPreferences() {
    AppFixture app;
    QVERIFY(app.StartCore());
    QVERIFY(gShowHelpTags);
    QVERIFY(!gAutoUpdateCheck);
    QVERIFY(!gDeleteDocumentFile);
    // The seeded "&h96FF96" reads red, green, blue in that order, giving 150,255,150.
    QCOMPARE(rgb(gFocusColor), QString("150,255,150"));
    QCOMPARE(rgb(gLeftMenuSolidColor), QString("217,222,231"));
    QCOMPARE(rgb(gToolbarTopCapColor), QString("27,107,209"));
    QCOMPARE(rgb(gToolbarStartColor), QString("101,162,225"));
    QCOMPARE(rgb(gToolbarEndColor), QString("55,92,134"));
    QCOMPARE(rgb(gToolbarFontColor), QString("255,255,255"));
    QCOMPARE(rgb(gListboxRowColor), QString("226,235,250"));
    QCOMPARE(gInventoryListColumnWidths, QString("0,200,100,100,100,100,100,100,100,100,50,100,100,0,0,0,0,0"));
    QCOMPARE(gWarrantyListColumnWidths, QString("0,,150,125,100,100"));
    QCOMPARE(gMaintenanceListColumnWidths, QString("0,100,,200,100"));
    QCOMPARE(gDocumentsListColumnWidths, QString("0,125,200,200"));
    QCOMPARE(gContactListColumnWidths, QString("0,132,132,132,132,132,132"));
    QCOMPARE(gCurrencySymbol, QString("$"));

    // The date inputs wait for the main window.
    QCOMPARE(dateInputs(), QStringList(7, QString()));
    QVERIFY(!UsesPopupCalendar(gDateInputBirthdate));
    LoadDateSettings();
    QCOMPARE(dateInputs(), QStringList(7, "PopUp Calendar"));
    QVERIFY(UsesPopupCalendar(gDateInputBirthdate));
    QVERIFY(app.Dialogs.Shown().isEmpty());
  }

  // Either prefix is accepted and the digits may be lower case. With eight digits the last six
  // count: "&h0065A2E1" gives 101,162,225. Too few digits, no prefix or empty text fail with
  // black.
  void colourTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<bool>("ok");
    QTest::newRow("&c white") << "&cFFFFFF" << "255,255,255" << true;
    QTest::newRow("&h white") << "&hFFFFFF" << "255,255,255" << true;
    QTest::newRow("red, green, blue in order") << "&h96FF96" << "150,255,150" << true;
    QTest::newRow("lower-case digits") << "&c1b6bd1" << "27,107,209" << true;
    QTest::newRow("colour value with a leading byte") << "&h0065A2E1" << "101,162,225" << true;
    QTest::newRow("too short") << "&hFFFF" << "0,0,0" << false;
    QTest::newRow("no prefix") << "FFFFFF" << "0,0,0" << false;
    QTest::newRow("empty") << "" << "0,0,0" << false;
  }
  void colourTexts() {
    QFETCH(QString, text);
    QFETCH(QString, colour);
    QFETCH(bool, ok);
    // The flag starts at the opposite of the expected result, so the test proves ColorFromPrefText
    // writes it on both the success and the failure path.
    bool read = !ok;
    QCOMPARE(rgb(ColorFromPrefText(text, &read)), colour);
    QCOMPARE(read, ok);
  }

  void aWrittenColourReadsBackTheSame() {
    // The values include 0 and 254 so that a text shorter than two digits per channel, or a
    // swapped channel, would show in the round trip.
    for (const QColor& c : {QColor(150, 255, 150), QColor(0, 0, 0), QColor(1, 2, 254)})
      QCOMPARE(rgb(ColorFromPrefText(ColorToPrefText(c))), rgb(c));
  }

  void anEmptyUserPrefsTableLeavesTheGlobals() {
    AppFixture app;
    QVERIFY(app.StartCore());
    QVERIFY(mod_DB::qelmar->SQLExecute("delete from UserPrefs"));
    QVERIFY(mod_DB::qelmar->Commit());
    // Reset before loading, so what the globals hold afterwards comes from LoadUserPrefs alone;
    // with no row they keep the reset values and the currency stays "$".
    ResetPreferenceGlobals();
    LoadUserPrefs();
    QCOMPARE(gCurrencySymbol, QString("$"));
    QCOMPARE(rgb(gFocusColor), QString("0,0,0"));
    QVERIFY(gInventoryListColumnWidths.isEmpty());
    QVERIFY(!gShowHelpTags);
    QVERIFY(app.Dialogs.Shown().isEmpty());
  }

  void aFailedQueryShowsOnlyTheDatabaseMessage() {
    AppFixture app;
    QVERIFY(app.StartCore());
    // A UserPrefs with only ShowHelpTags and FocusColor: the query names ShowToolbar, so it fails
    // even though the row has values for the two columns present.
    QVERIFY(mod_DB::qelmar->SQLExecute("alter table UserPrefs rename to OldPrefs"));
    QVERIFY(mod_DB::qelmar->SQLExecute("create table UserPrefs (ID integer not null primary key, ShowHelpTags "
                                       "Boolean, FocusColor varchar)"));
    QVERIFY(mod_DB::qelmar->SQLExecute("insert into UserPrefs (ShowHelpTags, FocusColor) values ('True', '&hFFFFFF')"));
    QVERIFY(mod_DB::qelmar->Commit());
    ResetPreferenceGlobals();
    LoadUserPrefs();
    // The dialog shows the database text alone, with no prefix, and nothing from the row is
    // applied: ShowHelpTags stays false.
    QCOMPARE(app.Dialogs.MessageTexts(), QStringList{"no such column: ShowToolbar"});
    QVERIFY(!gShowHelpTags);
    QCOMPARE(rgb(gFocusColor), QString("0,0,0"));
    QCOMPARE(gCurrencySymbol, QString("$"));
  }

  // Names match regardless of letter case, a later row overwrites an earlier one for the same
  // input, and unknown names are ignored. "Warranty Expiration Date" and "Other" have no global.
  void dateSettingsRows_data() {
    QTest::addColumn<QStringList>("rows"); // name=type, in ID order
    QTest::addColumn<QStringList>("expected");
    const QString pop = "PopUp Calendar";
    QTest::newRow("names ignore letter case")
        << QStringList{"birthdate=Manual", "PURCHASE DATE=Manual"}
        << QStringList{"", "Manual", "", "", "", "", "Manual"};
    QTest::newRow("a later row wins")
        << QStringList{"Purchase Date=Manual", "Purchase Date=PopUp Calendar"}
        << QStringList{"", pop, "", "", "", "", ""};
    QTest::newRow("warranty expiration has no global")
        << QStringList{"Warranty Expiration Date=Manual", "Maintenance Date=Manual"}
        << QStringList{"", "", "", "", "Manual", "", ""};
    QTest::newRow("every name")
        << QStringList{"Manufactured Date=a", "Purchase Date=b", "Insurance Policy Effective Date=c",
                       "Insurance Policy Expiration Date=d", "Maintenance Date=e", "Appraisal Date=f",
                       "Birthdate=g", "Other=h"}
        << QStringList{"a", "b", "c", "d", "e", "f", "g"};
  }
  void dateSettingsRows() {
    QFETCH(QStringList, rows);
    QFETCH(QStringList, expected);
    AppFixture app;
    QVERIFY(app.StartCore());
    // The seeded rows go first so only the row's own settings are loaded; inputs without a row
    // stay empty.
    QVERIFY(mod_DB::qelmar->SQLExecute("delete from DateSettings"));
    for (const QString& row : rows) {
      const QStringList parts = row.split('=');
      QVERIFY(mod_DB::qelmar->SQLExecute(
          "insert into DateSettings (DateTextFieldName, DateInputType) values (?, ?)", {parts[0], parts[1]}));
    }
    QVERIFY(mod_DB::qelmar->Commit());
    LoadDateSettings();
    QCOMPARE(dateInputs(), expected);
  }

  void aMissingDateSettingsTableChangesNothing() {
    AppFixture app;
    QVERIFY(app.StartCore());
    gDateInputPurchaseDate = "Manual";
    // A missing table is not reported and leaves a value already set untouched.
    QVERIFY(mod_DB::qelmar->SQLExecute("drop table DateSettings"));
    QVERIFY(mod_DB::qelmar->Commit());
    LoadDateSettings();
    QCOMPARE(gDateInputPurchaseDate, QString("Manual"));
    QVERIFY(app.Dialogs.Shown().isEmpty());
  }
};

QTEST_MAIN(TestUserPrefs)
#include "tst_userprefs.moc"
