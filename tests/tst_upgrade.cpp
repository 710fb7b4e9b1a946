// The variables file pelto.kvxd and the schema upgrade: a new database records
// the current version, old databases are brought up to it once, and a failed
// step is reported and tried again at the next start.
#include <QtTest>

#include "TestSupport.h"
#include "app/AppGlobals.h"
#include "db/UserPrefs.h"
#include "db/mod_DB.h"

using testsupport::AppFixture;

namespace {

// The InventoryListColumnWidths value expected whenever the upgrade runs from version 2. In the
// rows of anOldDatabaseIsBroughtToTheCurrentVersionOnce_data, this value replaces even a saved
// "0,10,20". A start judged to be at version 3 keeps the saved widths instead. It equals the value
// a new database loads in tst_userprefs.
const QString kBlankInventoryWidths = "0, 200, 100, 100, 100, 100, 100, 100, 100, 100, 50, 100, 100, 0, 0, 0, 0, 0";

// UserPrefs as an early version had it: flags and colours only.
const char* const kOldUserPrefs =
    "Create Table UserPrefs (ID integer not null primary key, AutoUpdateCheck Boolean, ShowHelpTags Boolean, "
    "ShowToolbar Boolean, DeleteDocumentFile Boolean, FocusColor varchar, LeftMenuSolid_Color varchar, "
    "ToolbarTopCap_Color varchar, ToolbarStart_Color varchar, ToolbarEnd_Color varchar, ToolbarBottomCap_Color "
    "varchar, ToolbarFont_Color varchar, ListboxRow_Color varchar%1)";
// The single preferences row of the old layout. Its colour texts mix the &h and &c prefixes, both
// of which ColorFromPrefText accepts.
const char* const kOldPrefsRow =
    "Insert Into UserPrefs (AutoUpdateCheck, ShowHelpTags, ShowToolbar, DeleteDocumentFile, FocusColor, "
    "LeftMenuSolid_Color, ToolbarTopCap_Color, ToolbarStart_Color, ToolbarEnd_Color, ToolbarBottomCap_Color, "
    "ToolbarFont_Color, ListboxRow_Color) VALUES ('False', 'True', 'True', 'False', '&h96FF96', '&cD9DEE7', "
    "'&c1B6BD1', '&c65A2E1', '&c375C86', '&c4B76A2', '&cFFFFFF', '&cE2EBFA')";

// Picks the layout makeOldDatabase builds. Whether InventoryListColumnWidths exists is what the
// upgrade goes by when no readable version is stored. IndexInTheWay makes the CurrencySymbol step
// fail because an index of that name already exists.
enum Shape {
  Bare,          // no width or currency columns
  WithInventory, // InventoryListColumnWidths holding "0,10,20"
  IndexInTheWay, // Bare, and an index already named CurrencySymbol
};

// An old database: its own UserPrefs, and every other table as it is today
// but CurrencySymbol, which the upgrade adds.
void makeOldDatabase(const QString& folder, Shape shape) {
  // The folder may not exist yet for a new fixture, so it is made before the database file is
  // created in it.
  QDir().mkpath(folder);
  toolkit::SQLiteDatabase db;
  db.SetDatabaseFile(folder + "/vodu.kvd");
  QVERIFY(db.CreateDatabaseFile());
  QFile statements(STASHWISE_TEST_DATA "/create_statements.txt");
  QVERIFY(statements.open(QIODevice::ReadOnly | QIODevice::Text));
  // Each line of create_statements.txt is a table name and its statement separated by a tab;
  // chopped(1) drops the line's newline before splitting.
  while (!statements.atEnd()) {
    const QStringList parts = QString::fromUtf8(statements.readLine()).chopped(1).split('\t');
    // UserPrefs is skipped because the old form is built below, and CurrencySymbol is skipped
    // because adding it is a step of the upgrade under test.
    if (parts[0] != "UserPrefs" && parts[0] != "CurrencySymbol") QVERIFY(db.SQLExecute(parts[1]));
  }
  const bool inventory = shape == WithInventory;
  // %1 in kOldUserPrefs is filled with the extra column only for WithInventory, so Bare has no
  // width columns at all.
  QVERIFY(db.SQLExecute(QString(kOldUserPrefs).arg(inventory ? ", InventoryListColumnWidths varchar" : "")));
  QVERIFY(db.SQLExecute(kOldPrefsRow));
  if (inventory) QVERIFY(db.SQLExecute("update UserPrefs set InventoryListColumnWidths = ?", {"0,10,20"}));
  // The index lives on an unrelated table; only its name matters, since SQLite keeps table and
  // index names in one namespace.
  if (shape == IndexInTheWay) {
    QVERIFY(db.SQLExecute("create table Other (x varchar)"));
    QVERIFY(db.SQLExecute("create index CurrencySymbol on Other (x)"));
  }
  // Committed so that StartCore, opening the file with its own connection, sees the old schema and
  // rows.
  QVERIFY(db.Commit());
}

// Writes pelto.kvxd through the program's own routine: "<nofile>" writes
// nothing, "<norow>" leaves the table empty, anything else is the version.
void makeVariables(const QString& stored) {
  // With no pelto.kvxd at all, the upgrade has to judge the version from the main database's
  // columns.
  if (stored == "<nofile>") return;
  gAppIdentifier = "com.korvanta.stashwise";
  mod_DB::gDatabaseCreatedThisRun = true;
  // The update and delete below rely on the freshly opened file already holding the schema_version
  // row, which theVariablesTableIsAsCreated counts as the single row.
  auto db = mod_DB::OpenVariablesDatabase();
  QVERIFY(db);
  if (stored == "<norow>") QVERIFY(db->SQLExecute("delete from variables"));
  else QVERIFY(db->SQLExecute("update variables set value = ? where name = 'schema_version'", {stored}));
  QVERIFY(db->Commit());
  // Dropped so the next StartCore opens the file anew instead of reusing this connection.
  // gAppIdentifier is cleared after it so the start under test sets its own.
  mod_DB::gVariablesDB.reset();
  gAppIdentifier.clear();
}

using testsupport::Column;

// An empty array stands for a file that cannot be opened, so comparing against a missing file does
// not fail inside this helper.
QByteArray bytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Each test builds its own AppFixture. init clears the preference globals left by the previous
// test, and cleanup drops the shared gVariablesDB so no test reuses another's variables
// connection.
class TestUpgrade : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void init() { ResetPreferenceGlobals(); }
  void cleanup() { mod_DB::gVariablesDB.reset(); }

  void aFreshStartRecordsTheCurrentVersionInAnEncryptedFile() {
    AppFixture app;
    QVERIFY(app.StartCore());
    const QString variables = app.Home.AppFolder() + "/pelto.kvxd";
    QVERIFY(QFileInfo::exists(app.Home.AppFolder() + "/vodu.kvd"));
    QVERIFY(QFileInfo::exists(variables));
    // The first 16 bytes are compared against the standard SQLite header; a plain database file
    // would begin with it.
    QVERIFY(bytes(variables).size() >= 16);
    QVERIFY(bytes(variables).left(16) != QByteArray("SQLite format 3\0", 16));

    toolkit::SQLiteDatabase plain;
    plain.SetDatabaseFile(variables);
    // Without the key, a plain connection cannot open the variables file.
    QVERIFY(!plain.Connect());

    // "4" is the version a new database records; every upgrade test below expects the same value
    // after a successful start.
    QCOMPARE(mod_DB::GetVariable("schema_version"), QString("4"));
    QCOMPARE(Column("select CurrencyString || ' ' || CurrencySymbol from CurrencySymbol order by ID"),
             (QStringList{"USD $", QString::fromUtf8("GBP \xC2\xA3")}));
    QVERIFY(app.Dialogs.Shown().isEmpty());
    // Neither creating nor seeding may leave a transaction open on qelmar.
    QVERIFY(!mod_DB::qelmar->InTransaction());
  }

  void theVariablesTableIsAsCreated() {
    AppFixture app;
    QVERIFY(app.StartCore());
    auto db = mod_DB::OpenVariablesDatabase();
    QVERIFY(db);
    // Compares the exact CREATE text stored in sqlite_master, so any change to the column names,
    // types or spacing fails here.
    auto rs = db->SQLSelect("select sql from sqlite_master where name = 'variables'");
    QCOMPARE(rs.IdxField(1).StringValue(),
             QString("CREATE TABLE variables (ID integer not null primary key, name varchar, value varchar)"));
    QCOMPARE(db->SQLSelect("select count(*) from variables").IdxField(1).IntegerValue(), 1);
  }

  // The name holds a quote, so GetVariable must bind or escape it. The two lookups that follow
  // show that matching is exact: a missing character or a leading space finds nothing.
  void getVariableQuotesItsName() {
    AppFixture app;
    QVERIFY(app.StartCore());
    QVERIFY(mod_DB::gVariablesDB->SQLExecute("insert into variables (name, value) values (?, ?)", {"it's", "yes"}));
    QVERIFY(mod_DB::gVariablesDB->Commit());
    QCOMPARE(mod_DB::GetVariable("it's"), QString("yes"));
    QCOMPARE(mod_DB::GetVariable("its"), QString());
    QCOMPARE(mod_DB::GetVariable(" schema_version"), QString());
  }

  // Each row gives a layout, what pelto.kvxd says, and the widths expected afterwards. When the
  // file, its row or a numeric value is missing, the layout decides. Bare counts as version 2 and
  // gets the blank widths. WithInventory counts as version 3 and keeps "0,10,20".
  void anOldDatabaseIsBroughtToTheCurrentVersionOnce_data() {
    QTest::addColumn<int>("shape");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("inventoryWidths");
    QTest::newRow("version 2") << int(Bare) << "2" << kBlankInventoryWidths;
    QTest::newRow("version 2 with inventory widths") << int(WithInventory) << "2" << kBlankInventoryWidths;
    QTest::newRow("version 3 keeps inventory widths") << int(WithInventory) << "3" << "0,10,20";
    QTest::newRow("no variables file, shape of 2") << int(Bare) << "<nofile>" << kBlankInventoryWidths;
    QTest::newRow("no variables file, shape of 3") << int(WithInventory) << "<nofile>" << "0,10,20";
    QTest::newRow("no version row") << int(WithInventory) << "<norow>" << "0,10,20";
    QTest::newRow("version not a number") << int(WithInventory) << "three" << "0,10,20";
  }
  void anOldDatabaseIsBroughtToTheCurrentVersionOnce() {
    QFETCH(int, shape);
    QFETCH(QString, stored);
    QFETCH(QString, inventoryWidths);
    AppFixture app;
    makeOldDatabase(app.Home.AppFolder(), Shape(shape));
    makeVariables(stored);

    QVERIFY(app.StartCore());
    QCOMPARE(app.Dialogs.MessageTexts(), QStringList());
    QCOMPARE(mod_DB::GetVariable("schema_version"), QString("4"));
    // The concatenation checks every added column in one string: the four other width lists with
    // their seeded values (empty entries included) and the default currency "$".
    QCOMPARE(Column("select InventoryListColumnWidths || '|' || WarrantyListColumnWidths || '|' || "
                    "MaintenanceListColumnWidths || '|' || DocumentsListColumnWidths || '|' || "
                    "ContactListColumnWidths || '|' || CurrencySymbol from UserPrefs"),
             QStringList{inventoryWidths +
                         "|0,,150,125,100,100|0,100,,200,100|0,125,200,200|0,132,132,132,132,132,132|$"});
    // hex() shows the stored bytes: "$" is 24, and the pound sign is C2A3 in UTF-8. A change of
    // encoding in the seeded rows fails here.
    QCOMPARE(Column("select CurrencyString || ' ' || hex(CurrencySymbol) from CurrencySymbol order by ID"),
             (QStringList{"USD 24", "GBP C2A3"}));
    // The globals must be loaded from the upgraded row, not from the layout before the upgrade.
    QCOMPARE(gInventoryListColumnWidths, inventoryWidths);
    QCOMPARE(gCurrencySymbol, QString("$"));
    QVERIFY(!mod_DB::qelmar->InTransaction());

    // Once at the current version, a start changes neither file.
    app.StopCore();
    mod_DB::gVariablesDB.reset();
    const QByteArray main = bytes(app.Home.AppFolder() + "/vodu.kvd");
    const QByteArray variables = bytes(app.Home.AppFolder() + "/pelto.kvxd");
    QVERIFY(app.StartCore());
    app.StopCore();
    mod_DB::gVariablesDB.reset();
    // Byte equality across a second start shows the upgrade writes nothing, not even the version,
    // once the stored value is current.
    QCOMPARE(bytes(app.Home.AppFolder() + "/vodu.kvd"), main);
    QCOMPARE(bytes(app.Home.AppFolder() + "/pelto.kvxd"), variables);
    QCOMPARE(app.Dialogs.MessageTexts(), QStringList());
  }

  // A current database whose stored version reads as an older one: 2, 0, or empty. The steps must
  // notice what is already there. They must not add CurrencySymbol rows twice or disturb the
  // widths.
  void stepsAreNotRepeatedOnADatabaseThatHasThem_data() {
    QTest::addColumn<QString>("stored");
    QTest::newRow("version 2") << "2";
    QTest::newRow("version 0") << "0";
    QTest::newRow("empty") << "";
  }
  void stepsAreNotRepeatedOnADatabaseThatHasThem() {
    QFETCH(QString, stored);
    AppFixture app;
    QVERIFY(app.StartCore());
    // No WHERE clause is needed because the table holds only the schema_version row.
    QVERIFY(mod_DB::gVariablesDB->SQLExecute("update variables set value = ?", {stored}));
    QVERIFY(mod_DB::gVariablesDB->Commit());
    app.StopCore();

    QVERIFY(app.StartCore());
    QCOMPARE(app.Dialogs.MessageTexts(), QStringList());
    QCOMPARE(mod_DB::GetVariable("schema_version"), QString("4"));
    QCOMPARE(Column("select count(*) from CurrencySymbol"), QStringList{"2"});
    QCOMPARE(Column("select InventoryListColumnWidths from UserPrefs"),
             QStringList{"0,200,100,100,100,100,100,100,100,100,50,100,100,0,0,0,0,0"});
  }

  // The message is the code, the database text, a blank line and the routine's name. The columns
  // of step 3 stay in UserPrefs even though step 4 failed, so each step commits on its own.
  void aFailedStepIsReportedAndTriedAgain_data() {
    QTest::addColumn<int>("shape");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("columnsKept");
    QTest::newRow("step 4 fails after step 3")
        << int(IndexInTheWay)
        << "Database Error: 1\nthere is already an index named CurrencySymbol\n\nmod_DB.UpgradeSchema"
        << QStringList{"InventoryListColumnWidths", "WarrantyListColumnWidths", "MaintenanceListColumnWidths",
                       "DocumentsListColumnWidths", "ContactListColumnWidths", "CurrencySymbol"};
  }
  void aFailedStepIsReportedAndTriedAgain() {
    QFETCH(int, shape);
    QFETCH(QString, message);
    QFETCH(QStringList, columnsKept);
    AppFixture app;
    makeOldDatabase(app.Home.AppFolder(), Shape(shape));
    makeVariables("2");

    QVERIFY(app.StartCore());
    QVERIFY(!app.Dialogs.MessageTexts().isEmpty());
    QCOMPARE(app.Dialogs.MessageTexts().first(), message);
    // The version is not raised to 3 although step 3 succeeded; it stays at the stored value while
    // any step fails.
    QCOMPARE(mod_DB::GetVariable("schema_version"), QString("2"));
    QVERIFY(!mod_DB::qelmar->InTransaction());
    const QStringList columns = mod_DB::qelmar->SQLSelect("select * from UserPrefs limit 0").Columns();
    for (const QString& c : columnsKept) QVERIFY2(columns.contains(c), qPrintable(c));

    // The next start meets the same fault and says so again.
    app.StopCore();
    app.Dialogs.Clear();
    QVERIFY(app.StartCore());
    // The second start gets the same message, not a duplicate-column error, so rerunning step 3
    // over its own columns passes.
    QCOMPARE(app.Dialogs.MessageTexts().value(0), message);
    QCOMPARE(mod_DB::GetVariable("schema_version"), QString("2"));
  }

  void anUnreadableVariablesFileIsWrittenAgainFromTheShape() {
    AppFixture app;
    makeOldDatabase(app.Home.AppFolder(), WithInventory);
    QFile foreign(app.Home.AppFolder() + "/pelto.kvxd");
    QVERIFY(foreign.open(QIODevice::WriteOnly));
    // 2048 bytes of 'z' are neither a SQLite file nor readable with the key.
    foreign.write(QByteArray(2048, 'z'));
    foreign.close();

    QVERIFY(app.StartCore());
    QCOMPARE(app.Dialogs.Shown().size(), 1);
    QVERIFY(app.Dialogs.Shown().first().Text.contains("could not be read (file is encrypted or is not a database)"));
    // The unreadable file is kept aside byte for byte under pelto-unreadable.kvxd before a new
    // variables file is written.
    QCOMPARE(bytes(app.Home.AppFolder() + "/pelto-unreadable.kvxd"), QByteArray(2048, 'z'));
    // The shape says version 3: the later steps ran, the saved widths stayed.
    QCOMPARE(Column("select InventoryListColumnWidths || '|' || CurrencySymbol from UserPrefs"),
             QStringList{"0,10,20|$"});
    QCOMPARE(Column("select count(*) from CurrencySymbol"), QStringList{"2"});
    QCOMPARE(mod_DB::GetVariable("schema_version"), QString("4"));
  }

  // Writing the version can fail too (the file can only be read): said in the
  // variables file's own form, and the steps run again at the next start
  // without repeating what they did.
  void aVersionThatCannotBeWrittenIsReported() {
    AppFixture app;
    makeOldDatabase(app.Home.AppFolder(), WithInventory);
    makeVariables("3");
    const QString variables = app.Home.AppFolder() + "/pelto.kvxd";
    // Read-only for the owner, so writing the new version fails while the upgrade steps on the
    // main database still run.
    QVERIFY(QFile::setPermissions(variables, QFile::ReadOwner));
    {
      testsupport::PermissionsBind bind;
      QVERIFY(app.StartCore());
    }
    // Write access is given back before the next start, which must succeed in writing the version.
    QFile::setPermissions(variables, QFile::ReadOwner | QFile::WriteOwner);
    // SQLite result code 8 is the read-only error; the message carries no routine name.
    QCOMPARE(app.Dialogs.MessageTexts(), QStringList{"Database Error: 8\n\nattempt to write a readonly database"});
    QCOMPARE(mod_DB::GetVariable("schema_version"), QString("3"));

    app.StopCore();
    app.Dialogs.Clear();
    QVERIFY(app.StartCore());
    QCOMPARE(app.Dialogs.MessageTexts(), QStringList());
    QCOMPARE(mod_DB::GetVariable("schema_version"), QString("4"));
    // One row with "0,10,20" shows that the rerun steps neither reset the saved widths nor added
    // rows.
    QCOMPARE(Column("select InventoryListColumnWidths || '|' || count(*) from UserPrefs"), QStringList{"0,10,20|1"});
    QCOMPARE(Column("select count(*) from CurrencySymbol"), QStringList{"2"});
  }

  void anUnconnectedMainDatabaseIsNotUpgraded() {
    AppFixture app;
    QDir().mkpath(app.Home.AppFolder());
    QFile foreign(app.Home.AppFolder() + "/vodu.kvd");
    QVERIFY(foreign.open(QIODevice::WriteOnly));
    foreign.write(QByteArray(2048, 'z'));
    foreign.close();
    // The start fails on the unreadable main database. No variables file is created, so the
    // upgrade is never reached, and a single dialog reports the fault.
    QVERIFY(!app.StartCore());
    QVERIFY(!QFileInfo::exists(app.Home.AppFolder() + "/pelto.kvxd"));
    QCOMPARE(app.Dialogs.Shown().size(), 1);
  }
};

QTEST_MAIN(TestUpgrade)
#include "tst_upgrade.moc"
