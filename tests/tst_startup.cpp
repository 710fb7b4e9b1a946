// Start-up: the application folder, the new database with its tables and
// seeded rows, the data folders, the database error report, the interface
// strings, and the single-instance rule (with real processes).
#include <QtTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "TestSupport.h"
#include "app/AppGlobals.h"
#include "app/qelmar_Application.h"
#include "common/mod_TranslateStrings.h"
#include "db/UserPrefs.h"
#include "db/mod_DB.h"
#include "mainwindow/qelmar_Window.h"
#include "toolkit/InstanceLock.h"
#include "toolkit/ListBox.h"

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

// Every file and folder under `folder` with its bytes: what a start must
// leave as it found it.
QMap<QString, QByteArray> contents(const QString& folder) {
  QMap<QString, QByteArray> out;
  QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile f(path);
    // A pipe is never opened: that would wait for a writer.
    out.insert(QDir(folder).relativeFilePath(path),
               it.fileInfo().isDir()     ? QByteArray("<folder>")
               : !it.fileInfo().isFile() ? QByteArray("<special>")
                                         : (f.open(QIODevice::ReadOnly) ? f.readAll() : "?"));
  }
  return out;
}

QByteArray noise(int size) {
  QByteArray out(size, 0);
  QRandomGenerator gen(18);
  for (char& c : out) c = char(gen.bounded(256));
  return out;
}

void writeFile(const QString& path, const QByteArray& data) {
  QFile f(path);
  QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
  QCOMPARE(f.write(data), qint64(data.size()));
}

QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An SQLite file of its own, keyed when `key` is given.
void makeDatabase(const QString& path, const QStringList& statements, const QByteArray& key = {}) {
  toolkit::SQLiteDatabase db;
  db.SetDatabaseFile(path);
  db.SetEncryptionKey(key);
  QVERIFY(db.CreateDatabaseFile());
  for (const QString& sql : statements) QVERIFY2(db.SQLExecute(sql), qPrintable(db.ErrorMessage()));
  QVERIFY(db.Commit());
}

// A start and a quit, leaving a whole inventory and its variables file.
void makeInventory(AppFixture& app) {
  QVERIFY(app.StartCore());
  app.StopCore();
  app.Dialogs.Clear();
}

// The one message a start showed, message and explanation together.
QString onlyMessage(const AppFixture& app) {
  const auto& shown = app.Dialogs.Shown();
  if (shown.size() != 1) return QStringLiteral("%1 dialogs shown").arg(shown.size());
  return shown[0].Text + QStringLiteral(" | ") + shown[0].Explanation;
}

QString quoted(const QString& path) { return QString::fromUtf8("\u201C") + path + QString::fromUtf8("\u201D"); }

// Starts the core with no file allowed to grow past `limit` bytes, as on a
// full disk: a write past it fails instead of ending the process.
bool StartsWithFilesLimitedTo(AppFixture& app, rlim_t limit) {
  struct sigaction quiet {}, old {};
  quiet.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &quiet, &old);
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  small.rlim_cur = limit;
  const bool limited = setrlimit(RLIMIT_FSIZE, &small) == 0;
  const bool started = limited && app.StartCore();
  setrlimit(RLIMIT_FSIZE, &saved);
  sigaction(SIGXFSZ, &old, nullptr);
  return started || !limited;
}

// The test program started as a child: "--end-at <step>" starts the core
// on the home it is given and ends itself (SIGKILL) at that step of writing
// the variables file, as a power cut or a kill would; "--hold-lock <file>"
// holds the database file locked, as another program working with it does,
// and says "locked" once it does, until its input closes.
const char* const kEndAt = "--end-at";
const char* const kHoldLock = "--hold-lock";

mod_DB::WholeFileStep gEndAt = mod_DB::WholeFileStep::Made;

int StartAndEndAt(mod_DB::WholeFileStep step) {
  gEndAt = step;
  testsupport::ScriptedResponder dialogs;
  mod_DB::SetWholeFileObserver([](mod_DB::WholeFileStep reached, const QString& path) {
    if (reached == gEndAt && path.endsWith(QLatin1String("/pelto.kvxd"))) ::kill(::getpid(), SIGKILL);
  });
  InitFileTypeSets();
  CreateApplicationObject();
  return CurrentApp()->Event_Open() ? 0 : 2;
}

int HoldLock(const QString& path) {
  toolkit::SQLiteDatabase db;
  db.SetDatabaseFile(path);
  if (!db.Connect()) return 2;
  // In this mode a write's lock lasts until the connection closes.
  if (!db.SQLExecute(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"))) return 3;
  if (!db.SQLExecute(QStringLiteral("update UserPrefs set ID = ID")) || !db.Commit()) return 4;
  std::fputs("locked\n", stdout);
  std::fflush(stdout);
  char c = 0;
  while (std::fread(&c, 1, 1, stdin) == 1) {
  }
  return 0;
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

  // A main database that cannot serve as the inventory, or data of a newer
  // version: one message naming the file and what is wrong, the start ends,
  // and no byte of the folder changes (no table is created in it either).
  void aFileThatCannotServeIsNamedOnceAndLeftAsItWas_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("said");
    QTest::newRow("empty") << "empty" << "the file is empty.";
    QTest::newRow("random bytes")
        << "random" << "the file is damaged, or it is not an inventory file (file is encrypted or is not a database).";
    QTest::newRow("truncated") << "truncated" << "the file is shorter than the data it should hold";
    QTest::newRow("cut inside its header") << "header" << "the file is damaged (database disk image is malformed).";
    QTest::newRow("another program's database")
        << "foreign" << "it is not an inventory file: it holds none of an inventory's tables";
    QTest::newRow("a table missing") << "incomplete" << "the file is incomplete: the table Images is missing.";
    QTest::newRow("a folder") << "folder" << "it is a folder, not a file.";
    QTest::newRow("inventory is a FIFO") << "fifo" << "it is a named pipe, not a regular file.";
    QTest::newRow("newer version") << "newer" << "was last used by a newer version of Stashwise.";
  }
  void aFileThatCannotServeIsNamedOnceAndLeftAsItWas() {
    QFETCH(QString, damage);
    QFETCH(QString, said);
    AppFixture app;
    makeInventory(app);
    const QString folder = app.Home.AppFolder();
    const QString inventory = folder + "/vodu.kvd";
    const QByteArray whole = readFile(inventory);
    if (damage == "empty") writeFile(inventory, {});
    else if (damage == "random") writeFile(inventory, noise(8192));
    else if (damage == "truncated") writeFile(inventory, whole.left(whole.size() / 2));
    else if (damage == "header") writeFile(inventory, whole.left(60));
    else if (damage == "foreign") {
      QVERIFY(QFile::remove(inventory));
      makeDatabase(inventory, {"create table tracks (id integer primary key, title text)",
                               "insert into tracks (title) values ('Caf\u00e9 \"Bleu\"')"});
    } else if (damage == "incomplete") {
      makeDatabase(inventory + ".tmp", {});
      QVERIFY(QFile::remove(inventory + ".tmp"));
      toolkit::SQLiteDatabase db;
      db.SetDatabaseFile(inventory);
      QVERIFY(db.Connect());
      QVERIFY(db.SQLExecute("drop table Images"));
      QVERIFY(db.Commit());
    } else if (damage == "folder") {
      QVERIFY(QFile::remove(inventory));
      QVERIFY(QDir().mkpath(inventory));
      writeFile(inventory + "/inside.txt", "kept");
    } else if (damage == "fifo") {
      QVERIFY(QFile::remove(inventory));
      QCOMPARE(mkfifo(QFile::encodeName(inventory).constData(), 0600), 0);
    } else if (damage == "newer") {
      gAppIdentifier = "com.korvanta.stashwise";
      auto variables = mod_DB::OpenVariablesDatabase();
      gAppIdentifier.clear();
      QVERIFY(variables);
      QVERIFY(variables->SQLExecute("update variables set value = '7' where name = 'schema_version'"));
      QVERIFY(variables->Commit());
      mod_DB::gVariablesDB.reset();
    }
    const auto before = contents(folder);

    QVERIFY(!app.StartCore());
    const QString message = onlyMessage(app);
    QVERIFY2(message.contains(quoted(inventory)), qPrintable(message));
    QVERIFY2(message.contains(said), qPrintable(message));
    QVERIFY2(message.contains("Stashwise has not changed the file and will now quit."), qPrintable(message));
    QCOMPARE(app.Dialogs.Shown().first().IconKind, toolkit::MessageDialog::Icon::Stop);
    if (damage == "newer") QVERIFY(message.contains("Its data is at version 7, and this version of Stashwise reads data up to version 4."));
    app.StopCore();
    QCOMPARE(contents(folder), before);
  }

  // The variables file holds only the schema version, which the inventory's
  // shape gives again: an unreadable one is kept under a new name, said once
  // naming both, and written anew; the inventory is not touched.
  void anUnreadableVariablesFileIsMovedAsideAndWrittenAgain_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("empty") << "empty" << "(it holds no version)";
    QTest::newRow("garbage") << "garbage" << "(file is encrypted or is not a database)";
    QTest::newRow("not encrypted") << "plain" << "(file is encrypted or is not a database)";
    QTest::newRow("another key") << "key" << "(file is encrypted or is not a database)";
    QTest::newRow("a folder") << "folder" << "(unable to open database file)";
    QTest::newRow("variables file damaged inside") << "inside" << "(database disk image is malformed)";
  }
  void anUnreadableVariablesFileIsMovedAsideAndWrittenAgain() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    AppFixture app;
    makeInventory(app);
    const QString folder = app.Home.AppFolder();
    const QString variables = folder + "/pelto.kvxd";
    const QString aside = folder + "/pelto-unreadable.kvxd";
    const QString variablesTable = "create table variables (ID integer not null primary key, name varchar, value varchar)";
    const QByteArray written = readFile(variables);
    QVERIFY(QFile::remove(variables));
    if (kind == "empty") writeFile(variables, {});
    else if (kind == "inside") {
      // The first page, which names the tables, reads; the page of the
      // variables behind it does not.
      QVERIFY(written.size() > 1024);
      writeFile(variables, written.left(1024) + noise(int(written.size()) - 1024));
    }
    else if (kind == "garbage") writeFile(variables, noise(4096));
    else if (kind == "plain") makeDatabase(variables, {variablesTable, "insert into variables (name, value) values ('schema_version', '4')"});
    else if (kind == "key")
      makeDatabase(variables, {variablesTable, "insert into variables (name, value) values ('schema_version', '4')"},
                   "abcdefghijklmnopqrst");
    else if (kind == "folder") QVERIFY(QDir().mkpath(variables));
    const QByteArray original = readFile(variables);
    const QByteArray inventory = readFile(folder + "/vodu.kvd");

    QVERIFY(app.StartCore());
    const QString message = onlyMessage(app);
    QVERIFY2(message.contains(QStringLiteral("The file %1 could not be read %2. It was moved aside as %3, and a new one was written.")
                                  .arg(quoted(variables), reason, quoted(aside))),
             qPrintable(message));
    QVERIFY2(message.contains("Your inventory in " + quoted(folder + "/vodu.kvd") + " is not affected."), qPrintable(message));
    QCOMPARE(QFileInfo(aside).isDir(), kind == "folder");
    QCOMPARE(readFile(aside), original);
    QCOMPARE(mod_DB::GetVariable("schema_version"), QString("4"));
    app.StopCore();
    QCOMPARE(readFile(folder + "/vodu.kvd"), inventory);

    // Said once: the next start reads the new file.
    app.Dialogs.Clear();
    QVERIFY(app.StartCore());
    QCOMPARE(app.Dialogs.Shown().size(), 0);
    // A second unreadable file takes the next free name.
    app.StopCore();
    writeFile(variables, noise(100));
    QVERIFY(app.StartCore());
    QVERIFY(onlyMessage(app).contains(quoted(folder + "/pelto-unreadable-2.kvxd")));
    QCOMPARE(readFile(aside), original);
  }

  // The first start cannot write the new inventory (the disk fills up while
  // it is written): one message naming the folder and the reason, the start
  // ends, and nothing half-made stays; with room again the next start makes
  // the inventory without a word.
  void aFirstStartOnAFullDiskSaysSoOnceAndLeavesNothing() {
    AppFixture app;
    const QString folder = app.Home.AppFolder();
    {
      // No file of this process may grow past four pages from here on.
      QVERIFY(!StartsWithFilesLimitedTo(app, 4096));
    }
    const QString message = onlyMessage(app);
    QVERIFY2(message.startsWith("Stashwise could not create its inventory in the folder " + quoted(folder) + ": "),
             qPrintable(message));
    QVERIFY2(message.contains("Make room on the disk"), qPrintable(message));
    QCOMPARE(app.Dialogs.Shown().first().IconKind, toolkit::MessageDialog::Icon::Stop);
    for (const char* left : {"vodu.kvd", "vodu.kvd-journal", "pelto.kvxd", "Documents", "Pictures"})
      QVERIFY2(!QFileInfo::exists(folder + "/" + left), left);
    app.StopCore();

    app.Dialogs.Clear();
    QVERIFY(app.StartCore());
    QCOMPARE(app.Dialogs.Shown().size(), 0);
    QCOMPARE(count("UserPrefs"), 1);
    QCOMPARE(count("ListItems"), 23);  // every seeded entry, once
  }

  // A creation that fails keeps nothing of itself: run again on a whole
  // database it fails at its first statement, says so once, and adds none of
  // the seeded rows that follow.
  void aFailedCreationIsReportedOnceAndKeepsNothing() {
    AppFixture app;
    QVERIFY(app.StartCore());
    app.Dialogs.Clear();
    QVERIFY(!mod_DB::CreateTables());
    QCOMPARE(app.Dialogs.MessageTexts(),
             QStringList{"Database Error: 1\ntable UserPrefs already exists\n\nmod_DB.CreateTables"});
    QVERIFY(!mod_DB::qelmar->InTransaction());
    QCOMPARE(count("UserPrefs"), 1);
    QCOMPARE(count("ListItems"), 23);
  }

  // The first start's creation of the inventory ends part-way: the disk
  // fills up (said once, the start ends), or the program itself is ended
  // while it writes the file. Either way no half-made inventory is left for
  // the next start to take for one: with room again, it makes a whole one
  // without a word.
  void aCreationCutShortLeavesNoHalfMadeInventory_data() {
    QTest::addColumn<bool>("killed");        // the program ends, rather than being told the disk is full
    QTest::addColumn<int>("fileSizeLimit");  // the bytes any file of the start may reach
    QTest::newRow("disk full early") << false << 12 * 1024;
    QTest::newRow("disk full late") << false << 64 * 1024;
    QTest::newRow("program ends early") << true << 4 * 1024;
    QTest::newRow("program ends late") << true << 64 * 1024;
  }
  void aCreationCutShortLeavesNoHalfMadeInventory() {
    QFETCH(bool, killed);
    QFETCH(int, fileSizeLimit);
    AppFixture app;
    const QString folder = app.Home.AppFolder();
    if (killed) {
      // The program itself, started with the limit: the write past it ends
      // the process (SIGXFSZ) in the middle of making the inventory.
      QProcess first;
      first.setProcessEnvironment(QProcessEnvironment::systemEnvironment());  // with the fixture's home
      first.setChildProcessModifier([fileSizeLimit] {
        signal(SIGXFSZ, SIG_DFL);
        rlimit small{};
        getrlimit(RLIMIT_FSIZE, &small);
        small.rlim_cur = rlim_t(fileSizeLimit);
        setrlimit(RLIMIT_FSIZE, &small);
      });
      first.start(STASHWISE_EXE, {});
      QVERIFY(first.waitForStarted(-1));
      if (!first.waitForFinished(120000)) {
        first.kill();
        first.waitForFinished(-1);
        QFAIL("the start was not ended by the file size limit");
      }
      QCOMPARE(first.exitStatus(), QProcess::CrashExit);
      QCOMPARE(first.exitCode(), int(SIGXFSZ));
      // It was ended while it wrote the inventory.
      QVERIFY(!QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
    } else {
      QVERIFY(!StartsWithFilesLimitedTo(app, rlim_t(fileSizeLimit)));
      const QString message = onlyMessage(app);
      QVERIFY2(message.startsWith("Stashwise could not create its inventory in the folder " + quoted(folder) + ": "),
               qPrintable(message));
      app.StopCore();
      app.Dialogs.Clear();
    }
    QVERIFY(!QFileInfo::exists(folder + "/vodu.kvd"));

    QVERIFY(app.StartCore());
    QCOMPARE(app.Dialogs.Shown().size(), 0);
    QCOMPARE(count("UserPrefs"), 1);
    QCOMPARE(count("ListItems"), 23);
    QCOMPARE(count("Items"), 0);
    QCOMPARE(mod_DB::GetVariable("schema_version"), QString("4"));
    app.StopCore();
    // Nothing of the cut-short creation is left beside it.
    QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    QCOMPARE(left, QStringList({"pelto.kvxd", "vodu.kvd"}));
  }

  // The name under which a new database file is built is taken by
  // something that is no file of a start cut short: it is moved aside
  // unopened (a pipe would wait for a writer) and said once, naming both,
  // and the start goes on to make the file.
  void somethingInTheWayOfANewFileIsMovedAside_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("aside");
    QTest::newRow("a folder as the new inventory")
        << "vodu.kvd.new" << "folder" << "it is a folder, not a file" << "vodu.kvd-unreadable.new";
    QTest::newRow("a pipe as the new inventory")
        << "vodu.kvd.new" << "fifo" << "it is a named pipe, not a regular file" << "vodu.kvd-unreadable.new";
    QTest::newRow("a pipe as the new inventory's journal") << "vodu.kvd.new-journal" << "fifo"
                                                           << "it is a named pipe, not a regular file"
                                                           << "vodu.kvd-unreadable.new-journal";
    QTest::newRow("a folder as the new variables file")
        << "pelto.kvxd.new" << "folder" << "it is a folder, not a file" << "pelto.kvxd-unreadable.new";
  }
  void somethingInTheWayOfANewFileIsMovedAside() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, said);
    QFETCH(QString, aside);
    AppFixture app;
    const QString folder = app.Home.AppFolder();
    if (name.startsWith("pelto")) {
      makeInventory(app);
      QVERIFY(QFile::remove(folder + "/pelto.kvxd"));
    }
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + "/" + name;
    if (kind == "folder") {
      QVERIFY(QDir().mkpath(path));
      writeFile(path + "/inside.txt", "kept");
    } else {
      QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }

    QVERIFY(app.StartCore());
    const QString message = onlyMessage(app);
    QVERIFY2(message.startsWith(QStringLiteral("%1 was in the way of a new file (%2). It was moved aside as %3.")
                                    .arg(quoted(path), said, quoted(folder + "/" + aside))),
             qPrintable(message));
    QCOMPARE(app.Dialogs.Shown().first().IconKind, toolkit::MessageDialog::Icon::Caution);
    // Moved as it was, and nothing left under the building names.
    struct stat st {};
    QCOMPARE(::lstat(QFile::encodeName(folder + "/" + aside).constData(), &st), 0);
    QVERIFY(kind == "folder" ? S_ISDIR(st.st_mode) : S_ISFIFO(st.st_mode));
    if (kind == "folder") QCOMPARE(readFile(folder + "/" + aside + "/inside.txt"), QByteArray("kept"));
    for (const char* left : {"vodu.kvd.new", "vodu.kvd.new-journal", "pelto.kvxd.new", "pelto.kvxd.new-journal"})
      QVERIFY2(::lstat(QFile::encodeName(folder + "/" + left).constData(), &st) != 0, left);
    QCOMPARE(count("ListItems"), 23);
    QCOMPARE(mod_DB::GetVariable("schema_version"), QString("4"));

    // Said once.
    app.StopCore();
    app.Dialogs.Clear();
    QVERIFY(app.StartCore());
    QCOMPARE(app.Dialogs.Shown().size(), 0);
  }

  // A start ended while it writes the variables file (the inventory is
  // there): the file is built under another name and takes its own only
  // when complete, so the variables file is whole or missing, and the next
  // start makes it again without a word about an empty or unreadable one.
  void aVariablesFileCutShortIsMadeAgainWithoutAWord_data() {
    QTest::addColumn<int>("step");  // where the start is ended; -1: by the file size limit while it writes
    QTest::newRow("the new file made, nothing in it yet") << int(mod_DB::WholeFileStep::Made);
    QTest::newRow("the new file written, before it takes its name") << int(mod_DB::WholeFileStep::Written);
    QTest::newRow("ended while it writes (a full disk's limit)") << -1;
  }
  void aVariablesFileCutShortIsMadeAgainWithoutAWord() {
    QFETCH(int, step);
    AppFixture app;
    const QString folder = app.Home.AppFolder();
    const QString variables = folder + "/pelto.kvxd";
    QProcess first;
    first.setProcessEnvironment(QProcessEnvironment::systemEnvironment());  // with the fixture's home
    first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (step >= 0) {
      // The very first start, ended at that step of the variables file.
      first.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kEndAt), QString::number(step)});
    } else {
      // The program itself on an inventory that lost its variables file: no
      // file may reach past one page, so the variables file's second page
      // ends it.
      makeInventory(app);
      QVERIFY(QFile::remove(variables));
      first.setChildProcessModifier([] {
        signal(SIGXFSZ, SIG_DFL);
        rlimit small{};
        getrlimit(RLIMIT_FSIZE, &small);
        small.rlim_cur = 1024;
        setrlimit(RLIMIT_FSIZE, &small);
      });
      first.start(STASHWISE_EXE, {});
    }
    QVERIFY(first.waitForStarted(-1));
    if (!first.waitForFinished(120000)) {
      first.kill();
      first.waitForFinished(-1);
      QFAIL("the start was not ended");
    }
    QCOMPARE(first.exitStatus(), QProcess::CrashExit);
    QCOMPARE(first.exitCode(), step >= 0 ? int(SIGKILL) : int(SIGXFSZ));
    QVERIFY(QFileInfo::exists(folder + "/vodu.kvd"));
    // It was ended while it wrote the variables file, which has no name yet.
    QVERIFY(QFileInfo::exists(variables) || QFileInfo::exists(variables + ".new"));
    QVERIFY(!QFileInfo::exists(variables));

    QVERIFY(app.StartCore());
    QCOMPARE(app.Dialogs.Shown().size(), 0);
    QCOMPARE(mod_DB::GetVariable("schema_version"), QString("4"));
    QCOMPARE(count("ListItems"), 23);
    app.StopCore();
    QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    left.sort();
    QCOMPARE(left, QStringList({"pelto.kvxd", "vodu.kvd"}));
  }

  // Another program holds the inventory locked (it writes to the file, or
  // keeps it to itself): the start says that another program is using it
  // and to close that program, not that the file is damaged, and changes
  // nothing; once the other program lets go, the start goes on as always.
  void anInventoryLockedByAnotherProgramIsSaidSo() {
    AppFixture app;
    makeInventory(app);
    const QString folder = app.Home.AppFolder();
    const QString inventory = folder + "/vodu.kvd";
    QProcess holder;
    holder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    holder.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kHoldLock), inventory});
    QVERIFY(holder.waitForStarted(-1));
    QTRY_VERIFY_WITH_TIMEOUT(holder.canReadLine() || holder.state() != QProcess::Running, 60000);
    QCOMPARE(holder.readLine(), QByteArray("locked\n"));
    const auto before = contents(folder);

    QVERIFY(!app.StartCore());
    const QString message = onlyMessage(app);
    QCOMPARE(message, QStringLiteral("Stashwise cannot open the inventory file %1: another program is using it. | "
                                     "That program holds the file locked while it works with it. Stashwise has not "
                                     "changed the file and will now quit. Close the other program, then start "
                                     "Stashwise again.")
                          .arg(quoted(inventory)));
    QCOMPARE(app.Dialogs.Shown().first().IconKind, toolkit::MessageDialog::Icon::Stop);
    app.StopCore();
    QCOMPARE(contents(folder), before);

    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(60000));
    QCOMPARE(holder.exitCode(), 0);
    app.Dialogs.Clear();
    QVERIFY(app.StartCore());
    QCOMPARE(app.Dialogs.Shown().size(), 0);
    QCOMPARE(count("ListItems"), 23);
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

  // Whatever a lock file holds, only a running holder keeps a start out, and
  // that start ends without a word; a lock nobody holds is taken over.
  void onlyALiveCopyKeepsAStartOut_data() {
    QTest::addColumn<QString>("lock");
    QTest::addColumn<bool>("starts");
    QTest::newRow("empty") << "empty" << true;
    QTest::newRow("garbage") << "garbage" << true;
    QTest::newRow("another machine's") << "foreign" << true;
    QTest::newRow("stale, of a process gone") << "stale" << true;
    QTest::newRow("a live copy's") << "live" << false;
  }
  void onlyALiveCopyKeepsAStartOut() {
    QFETCH(QString, lock);
    QFETCH(bool, starts);
    AppFixture app;
    const QString lockFile = app.Home.DataHome() + "/.com.korvanta.stashwise.lock";
    toolkit::InstanceLock live("com.korvanta.stashwise");
    if (lock == "empty") writeFile(lockFile, {});
    else if (lock == "garbage") writeFile(lockFile, noise(300));
    else if (lock == "foreign") writeFile(lockFile, "4242\nstashwise\nfar-away-host\n");
    else if (lock == "stale") {
      QProcess gone;
      gone.start("true", {});
      QVERIFY(gone.waitForFinished());
      writeFile(lockFile, QByteArray::number(gone.processId()) + "\nstashwise\n" +
                              QSysInfo::machineHostName().toUtf8() + "\n");
    } else if (lock == "live") QVERIFY(live.TryEnter());
    const QByteArray before = readFile(lockFile);

    QCOMPARE(app.StartCore(), starts);
    QCOMPARE(app.Dialogs.Shown().size(), 0);
    QCOMPARE(readFile(lockFile), before);
    QCOMPARE(QFileInfo::exists(app.Home.AppFolder()), starts);
    if (starts) {
      toolkit::InstanceLock other("com.korvanta.stashwise");
      QCOMPARE(other.Enter(), toolkit::InstanceLock::Outcome::HeldElsewhere);
    }
  }

  // A data folder that cannot take files: said once, naming the folder, and
  // the start ends (never silently, as when another copy runs).
  void anUnusableFolderIsNamed_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("said");
    QTest::newRow("data folder is a file") << "data file" << ": not a directory.";
    QTest::newRow("data folder read-only") << "data read-only" << ": permission denied.";
    QTest::newRow("application folder is a file") << "app file" << ": it is a file, not a folder.";
    QTest::newRow("application folder read-only")
        << "app read-only" << ": no file can be created in it (permission denied).";
  }
  void anUnusableFolderIsNamed() {
    QFETCH(QString, where);
    QFETCH(QString, said);
    AppFixture app;
    const bool data = where.startsWith("data");
    const QString folder = data ? app.Home.DataHome() : app.Home.AppFolder();
    if (where.endsWith("file")) {
      QDir(folder).removeRecursively();
      writeFile(folder, "not a folder");
    } else {
      QVERIFY(QDir().mkpath(folder));
      QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    }
    bool started = true;
    {
      testsupport::PermissionsBind bind;
      started = app.StartCore();
    }
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!started);
    const QString message = onlyMessage(app);
    QVERIFY2(message.startsWith("Stashwise cannot use its data folder " + quoted(folder) + said), qPrintable(message));
    QCOMPARE(QDir(app.Home.AppFolder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
  }

  // An inventory that can only be read is said at start, and the program
  // runs; a change that cannot be saved is reported when it is tried.
  void aReadOnlyInventoryIsSaidAtStart() {
    AppFixture app;
    makeInventory(app);
    const QString inventory = app.Home.AppFolder() + "/vodu.kvd";
    const QByteArray before = readFile(inventory);
    QVERIFY(QFile::setPermissions(inventory, QFile::ReadOwner));
    testsupport::PermissionsBind bind;

    QVERIFY(app.StartCore());
    QCOMPARE(onlyMessage(app), "The inventory file " + quoted(inventory) +
                                   " can only be read: changes you make cannot be saved. | Stashwise opens your "
                                   "inventory for viewing. To make changes, quit Stashwise, allow writing to the "
                                   "file and its folder, and start Stashwise again.");
    QCOMPARE(app.Dialogs.Shown().first().IconKind, toolkit::MessageDialog::Icon::Caution);
    QCOMPARE(gCurrencySymbol, QString("$"));

    OpenDefaultWindow();
    auto* w = qobject_cast<qelmar_Window*>(GetMainWindowInstance());
    QVERIFY(w);
    app.Dialogs.Clear();
    w->InventoryList_Listbox()->SetColumnWidths("0,250,100,100,100,100,100,100,100,100,50,100,100,0,0,0,0,0");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w->InventoryList_Listbox(), &leave);
    QApplication::sendEvent(w->InventoryList_Listbox(), &leave);
    QCOMPARE(app.Dialogs.MessageTexts(), QStringList{"Database Error: 8\nattempt to write a readonly database\n\n"});
    app.StopCore();
    QFile::setPermissions(inventory, QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(readFile(inventory), before);
  }

  // The variables file is there, the inventory is not: that is said before a
  // new, empty inventory is made in its place.
  void aMissingInventoryIsSaidBeforeANewOneIsMade() {
    AppFixture app;
    makeInventory(app);
    const QString inventory = app.Home.AppFolder() + "/vodu.kvd";
    QVERIFY(QFile::remove(inventory));
    struct Watch : toolkit::Responder {
      QString path;
      QList<bool> existed;
      toolkit::DialogAnswer Respond(const toolkit::DialogRecord&) override {
        existed << QFileInfo::exists(path);
        return {};
      }
      void DriveModal(QWidget*) override {}
    } watch;
    watch.path = inventory;
    toolkit::SetResponder(&watch);
    const bool started = app.StartCore();
    toolkit::SetResponder(&app.Dialogs);
    QVERIFY(started);
    QCOMPARE(watch.existed, QList<bool>{false});
    QCOMPARE(mod_DB::GetVariable("schema_version"), QString("4"));
    QCOMPARE(Column("select count(*) from ListItems"), QStringList{"23"});
    app.StopCore();

    // And what it says, through the recording responder.
    QVERIFY(QFile::remove(inventory));
    QVERIFY(app.StartCore());
    QCOMPARE(onlyMessage(app),
             "The inventory file " + quoted(inventory) +
                 " was not found. | The folder still holds the rest of Stashwise's data, so the inventory file may "
                 "have been moved, renamed or deleted. Stashwise now starts a new, empty inventory there. To use "
                 "your earlier inventory instead, quit Stashwise and put that file back in this folder as "
                 "\u201Cvodu.kvd\u201D.");
  }

  // A second copy started while one runs quits at once, without a word,
  // and leaves every file as it was; once the first copy is gone, a new one
  // starts. The first copy starts on a whole inventory, so it writes nothing
  // once it has made the one missing folder: the folder tells that it holds
  // the lock and is past its writes, however slowly it starts.
  void aSecondCopyQuitsAndTouchesNothing() {
    AppFixture app;
    makeInventory(app);
    const QString contactsFolder = app.Home.AppFolder() + "/Pictures/Contacts";
    QVERIFY(QDir(contactsFolder).removeRecursively());
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();  // with the fixture's home

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(STASHWISE_EXE, {});
    QVERIFY(first.waitForStarted(-1));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(contactsFolder).isDir() || first.state() != QProcess::Running, 120000);
    QCOMPARE(first.state(), QProcess::Running);
    const QStringList before = snapshot(app.Home.AppFolder());

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(STASHWISE_EXE, {});
    QVERIFY(second.waitForFinished(-1));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(snapshot(app.Home.AppFolder()), before);
    QCOMPARE(first.state(), QProcess::Running);

    first.kill();
    QVERIFY(first.waitForFinished(-1));

    // With the first copy gone, a new one takes the lock and starts: it makes
    // the folder again and keeps running.
    QVERIFY(QDir(contactsFolder).removeRecursively());
    QProcess third;
    third.setProcessEnvironment(env);
    third.start(STASHWISE_EXE, {});
    QVERIFY(third.waitForStarted(-1));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(contactsFolder).isDir() || third.state() != QProcess::Running, 120000);
    QCOMPARE(third.state(), QProcess::Running);
    third.kill();
    third.waitForFinished(-1);
  }
};

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.value(1) == QLatin1String(kEndAt)) return StartAndEndAt(mod_DB::WholeFileStep(args.value(2).toInt()));
  if (args.value(1) == QLatin1String(kHoldLock)) return HoldLock(args.value(2));
  TestStartup test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}
#include "tst_startup.moc"
