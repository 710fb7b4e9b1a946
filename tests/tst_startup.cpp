// Start-up: the application folder, the new database with its tables and
// seeded rows, the data folders, the database error report, the interface
// strings, and the single-instance rule (with real processes).
#include <QtTest>

#include "TestSupport.h"
#include "app/AppGlobals.h"
#include "app/qelmar_Application.h"
#include "common/mod_TranslateStrings.h"
#include "db/mod_DB.h"
#include "mainwindow/qelmar_Window.h"
#include "toolkit/InstanceLock.h"

using testsupport::AppFixture;

namespace {

using testsupport::Column;

qint64 count(const QString& table) {
  return mod_DB::qelmar->SQLSelect(QStringLiteral("select count(*) from ") + table).IdxField(1).IntegerValue();
}

// A file listing with sizes and times, to prove a run touched nothing.
QStringList snapshot(const QString& folder) {
  QStringList out;
  QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    it.next();
    const QFileInfo fi = it.fileInfo();
    out << QStringLiteral("%1 %2 %3").arg(fi.filePath()).arg(fi.size()).arg(fi.lastModified().toMSecsSinceEpoch());
  }
  out.sort();
  return out;
}

} // namespace

class TestStartup : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void firstStartCreatesTheApplicationFolder() {
    AppFixture app;
    QVERIFY(app.StartCore());
    QCOMPARE(gAppIdentifier, QString("com.korvanta.stashwise"));
    QCOMPARE(gPathSeparator, QString("/"));
    const QString folder = app.Home.AppFolder();
    for (const char* item : {"vodu.kvd", "Documents", "Pictures", "Pictures/Contacts"})
      QVERIFY2(QFileInfo::exists(folder + "/" + item), item);
    QCOMPARE(QFileInfo(folder).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther),
             QFileDevice::Permissions());
    QVERIFY(app.Dialogs.Shown().isEmpty());

    OpenDefaultWindow();
    QVERIFY(qobject_cast<qelmar_Window*>(GetMainWindowInstance()));
    QCOMPARE(GetMainWindowInstance(), GetMainWindowInstance());
  }

  void createStatementsAreStoredAsWritten_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("statement");
    QFile f(STASHWISE_TEST_DATA "/create_statements.txt");
    QVERIFY(f.open(QIODevice::ReadOnly | QIODevice::Text));
    while (!f.atEnd()) {
      const QStringList parts = QString::fromUtf8(f.readLine()).chopped(1).split('\t');
      QTest::newRow(qPrintable(parts[0])) << parts[0] << parts[1];
    }
  }
  void createStatementsAreStoredAsWritten() {
    QFETCH(QString, table);
    QFETCH(QString, statement);
    AppFixture app;
    QVERIFY(app.StartCore());
    // SQLite keeps the text as given but for its first two words, which it
    // stores as "CREATE TABLE".
    QVERIFY(statement.startsWith("Create Table"));
    QCOMPARE(Column(QStringLiteral("select sql from sqlite_master where type = 'table' and name = '%1'").arg(table)),
             QStringList{"CREATE TABLE" + statement.mid(12)});
  }

  void newDatabaseHoldsTheSeededRows() {
    AppFixture app;
    QVERIFY(app.StartCore());
    QCOMPARE(Column("select name from sqlite_master where type = 'table' order by rowid").size(), 18);

    const QStringList prefs = {"False", "True", "True", "False", "&h96FF96", "&cD9DEE7", "&c1B6BD1", "&c65A2E1",
                               "&c375C86", "&c4B76A2", "&cFFFFFF", "&cE2EBFA",
                               "0,200,100,100,100,100,100,100,100,100,50,100,100,0,0,0,0,0", "0,,150,125,100,100",
                               "0,100,,200,100", "0,125,200,200", "0,132,132,132,132,132,132", "$"};
    auto rs = mod_DB::qelmar->SQLSelect("select * from UserPrefs");
    QCOMPARE(rs.RecordCount(), 1);
    QCOMPARE(rs.Field("ID").IntegerValue(), 1);
    for (int i = 0; i < prefs.size(); ++i) QCOMPARE(rs.IdxField(i + 2).StringValue(), prefs[i]);

    QCOMPARE(Column("select ID || ' ' || CurrencyString || ' ' || CurrencySymbol from CurrencySymbol order by ID"),
             (QStringList{"1 USD $", QString::fromUtf8("2 GBP \xC2\xA3")}));
    QCOMPARE(Column("select hex(CurrencySymbol) from CurrencySymbol where ID = 2"), QStringList{"C2A3"});
    QCOMPARE(Column("select DateTextFieldName || '=' || DateInputType from DateSettings order by ID"),
             (QStringList{"Manufactured Date=PopUp Calendar", "Purchase Date=PopUp Calendar",
                          "Insurance Policy Effective Date=PopUp Calendar",
                          "Insurance Policy Expiration Date=PopUp Calendar",
                          "Warranty Expiration Date=PopUp Calendar", "Maintenance Date=PopUp Calendar",
                          "Appraisal Date=PopUp Calendar", "Birthdate=PopUp Calendar"}));
    QCOMPARE(Column("select ListName || ' ' || Entity || MainList || EditorList || ' ' || ifnull(ListDesc, 'null') "
                    "from Lists order by ID"),
             (QStringList{"Location 011 null", "Category 011 null", "Condition 011 null", "Status 011 null",
                          "Manufacturer 111 null", "Merchant 111 null", "Insurer 101 null", "Appraiser 101 null",
                          "Service Location 101 null", "Maintenance Type 001 null", "Warranty Company 101 null",
                          "Warranty Type 001 null", "Contact Group 001 null", "Document Type 001 null",
                          "Misc 000 null"}));
    QCOMPARE(Column("select ListName from Lists WHERE MainList = 1"),
             (QStringList{"Location", "Category", "Condition", "Status", "Manufacturer", "Merchant"}));
    QCOMPARE(Column("select ListName from Lists Where EditorList = 1").size(), 14);
    QCOMPARE(Column("select ID || ':' || ListItem || '/' || ListName from ListItems order by ID"),
             (QStringList{"1:Kitchen/Location", "2:Living Room/Location", "3:Dining Room/Location",
                          "4:Family Room/Location", "5:Master Bedroom/Location", "6:Basement/Location",
                          "7:Attic/Location", "8:Garage/Location", "9:Appliances/Category",
                          "10:Electronics/Category", "11:Furniture/Category", "12:New/Condition",
                          "13:Used/Condition", "14:Reconditioned/Condition", "15:In use/Status",
                          "16:Out for repair/Status", "17:In storage/Status", "18:Manual/Document Type",
                          "19:Policy/Document Type", "20:Receipt/Document Type", "21:Friends/Contact Group",
                          "22:Family/Contact Group", "23:Business/Contact Group"}));
    for (const char* empty : {"Items", "EntityLocation", "Item_MaintenanceDetails", "Item_WarrantyDetails",
                              "Item_InsuranceDetails", "Item_AppraisalDetails", "Contacts", "ContactGroups",
                              "ContactImages", "Estate", "Donations", "Images", "Documents"})
      QVERIFY2(count(empty) == 0, empty);
    QVERIFY(!mod_DB::qelmar->InTransaction());
  }

  void aSecondStartNeverReseeds() {
    AppFixture app;
    QVERIFY(app.StartCore());
    QVERIFY(mod_DB::qelmar->SQLExecute("delete from ListItems where ListItem = ?", {"Garage"}));
    QVERIFY(mod_DB::qelmar->Commit());
    app.StopCore();
    QVERIFY(QDir(app.Home.AppFolder() + "/Pictures").removeRecursively());

    QVERIFY(app.StartCore());
    QCOMPARE(count("ListItems"), 22);
    QCOMPARE(count("UserPrefs"), 1);
    QVERIFY(QFileInfo(app.Home.AppFolder() + "/Pictures/Contacts").isDir());
  }

  void anExistingFileIsOnlyConnected() {
    AppFixture app;
    QDir().mkpath(app.Home.AppFolder());
    QFile empty(app.Home.AppFolder() + "/vodu.kvd");
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QVERIFY(app.StartCore());
    QCOMPARE(Column("select name from sqlite_master where type = 'table' and name = 'Items'"), QStringList());
  }

  void aForeignFileIsReportedAndTheStartGoesOn() {
    AppFixture app;
    QDir().mkpath(app.Home.AppFolder());
    QFile foreign(app.Home.AppFolder() + "/vodu.kvd");
    QVERIFY(foreign.open(QIODevice::WriteOnly));
    foreign.write(QByteArray(2048, 'z'));
    foreign.close();
    QVERIFY(app.StartCore());
    QVERIFY(!app.Dialogs.MessageTexts().isEmpty());
    QCOMPARE(app.Dialogs.MessageTexts().first(),
             QString("Database Error: 26\nfile is encrypted or is not a database\n\nmod_DB.OpenDatabase"));
    QVERIFY(QFileInfo(app.Home.AppFolder() + "/Pictures/Contacts").isDir());
  }

  void aFailedCreationIsReportedOnceAndTheRestIsKept() {
    AppFixture app;
    QVERIFY(app.StartCore());
    app.Dialogs.Clear();
    // Running the creation again fails at its first statement; the seeded
    // rows it adds further on still reach the file.
    QVERIFY(!mod_DB::CreateTables());
    QCOMPARE(app.Dialogs.MessageTexts(),
             QStringList{"Database Error: 1\ntable UserPrefs already exists\n\nmod_DB.CreateTables"});
    QVERIFY(!mod_DB::qelmar->InTransaction());
    QCOMPARE(count("UserPrefs"), 2);
  }

  void databaseErrorReport_data() {
    QTest::addColumn<bool>("rollback");
    QTest::addColumn<QString>("place");
    QTest::addColumn<qint64>("rowsLeft");
    QTest::newRow("no place, kept") << false << QString() << qint64(1);
    QTest::newRow("place, rolled back") << true << QString("mod_DB.AddNewEntity, Could not create new list item")
                                        << qint64(0);
  }
  void databaseErrorReport() {
    QFETCH(bool, rollback);
    QFETCH(QString, place);
    QFETCH(qint64, rowsLeft);
    AppFixture app;
    QVERIFY(app.StartCore());
    QVERIFY(mod_DB::qelmar->SQLExecute("insert into Estate (ContactID, ItemID) values (?, ?)", {"1", "2"}));
    QVERIFY(!mod_DB::qelmar->SQLExecute("insert into Nowhere values (1)"));
    mod_DB::ShowDatabaseError(rollback, place);
    QCOMPARE(app.Dialogs.MessageTexts(), QStringList{"Database Error: 1\nno such table: Nowhere\n\n" + place});
    QCOMPARE(app.Dialogs.Shown().first().What, toolkit::DialogRecord::Kind::MessageBox);
    QCOMPARE(count("Estate"), rowsLeft);
  }

  void interfaceStrings_data() {
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("english");
    namespace T = mod_TranslateStrings;
    QTest::newRow("kSave") << T::kSave() << "&Save";
    QTest::newRow("kDelete") << T::kDelete() << "&Delete";
    QTest::newRow("KImages") << T::KImages() << "Images";
    QTest::newRow("kInsuranceAppraisal") << T::kInsuranceAppraisal() << "Insurance / Appraisal";
    QTest::newRow("kBrandManufacturer") << T::kBrandManufacturer() << "Brand or Manufacturer";
    QTest::newRow("kNotes") << T::kNotes() << "Notes";
  }
  void interfaceStrings() {
    QFETCH(QString, actual);
    QFETCH(QString, english);
    QCOMPARE(actual, english);
  }

  void aTranslationReplacesTheDefaultByKey() {
    struct Translator : QTranslator {
      QString translate(const char* context, const char* source, const char*, int) const override {
        if (QByteArray(context) == "mod_TranslateStrings" && QByteArray(source) == "mod_TranslateStrings.KImages")
          return QStringLiteral("Bilder");
        return {};
      }
      bool isEmpty() const override { return false; }
    } translator;
    QCoreApplication::installTranslator(&translator);
    QCOMPARE(mod_TranslateStrings::KImages(), QString("Bilder"));
    QCOMPARE(mod_TranslateStrings::kSave(), QString("&Save"));
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(mod_TranslateStrings::KImages(), QString("Images"));
  }

  void theLockIsTakenOnceAndReleasedByItsHolderOnly() {
    testsupport::TempHome home;
    toolkit::InstanceLock first("com.korvanta.stashwise");
    toolkit::InstanceLock second("com.korvanta.stashwise");
    QVERIFY(first.TryEnter());
    QVERIFY(!second.TryEnter());
    second.Release();
    QVERIFY(first.Held());
    QVERIFY(!second.TryEnter());
    first.Release();
    QVERIFY(second.TryEnter());
  }

  void aSecondCopyQuitsAndTouchesNothing() {
    testsupport::TempHome home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.Path());
    env.insert("XDG_DATA_HOME", home.DataHome());

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(STASHWISE_EXE, {});
    QVERIFY(first.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(home.AppFolder() + "/Pictures/Contacts").isDir(), 20000);
    QTest::qWait(500); // let the first copy finish opening
    QCOMPARE(first.state(), QProcess::Running);
    const QStringList before = snapshot(home.AppFolder());

    QProcess second;
    second.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    second.start(STASHWISE_EXE, {});
    QVERIFY(second.waitForFinished(10000));
    QVERIFY(clock.elapsed() < 10000);
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(snapshot(home.AppFolder()), before);
    QCOMPARE(first.state(), QProcess::Running);

    first.kill();
    QVERIFY(first.waitForFinished(5000));

    // With the first copy gone, a new one starts and keeps running.
    QProcess third;
    third.setProcessEnvironment(env);
    third.start(STASHWISE_EXE, {});
    QVERIFY(third.waitForStarted());
    QVERIFY(!third.waitForFinished(2000));
    third.kill();
    third.waitForFinished(5000);
  }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
