// The variables file pelto.kvxd, which records the main database's schema
// version, and the upgrade that brings an older database to the current one.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "db/mod_DB.h"
#include "toolkit/Dialogs.h"
#include "toolkit/EventLoop.h"

#ifndef STASHWISE_VARIABLES_KEY
#error "STASHWISE_VARIABLES_KEY must be set by the build"
#endif

namespace mod_DB {

namespace {

const QString kSchemaVersion = QStringLiteral("schema_version");
const QString kUpgradePlace = QStringLiteral("mod_DB.UpgradeSchema");

// The variables file reports its own failures, without a place text.
void showVariablesError(int code, const QString& message) {
  toolkit::MsgBox(QStringLiteral("Database Error: ") + QString::number(code) + QStringLiteral("\n\n") + message);
}

void showVariablesError(const toolkit::SQLiteDatabase& db) { showVariablesError(db.ErrorCode(), db.ErrorMessage()); }

// The columns of UserPrefs as the main database has them; empty when the
// table is missing or the select fails (qelmar's error then says which).
QStringList userPrefsColumns() {
  if (!qelmar || !qelmar->IsConnected()) return {};
  return qelmar->SQLSelect(QStringLiteral("select * from UserPrefs limit 0")).Columns();
}

bool hasColumn(const QStringList& columns, const QString& name) { return columns.contains(name, Qt::CaseInsensitive); }

bool hasTable(const QString& name) {
  return qelmar
      ->SQLSelect(QStringLiteral("select name from sqlite_master where type = 'table' and lower(name) = lower(?)"),
                  {name})
      .RecordCount() > 0;
}

// After a look at the database's shape: false, once reported, when it failed.
bool lookedAt() {
  if (!qelmar->Error()) return true;
  ShowDatabaseError(false, kUpgradePlace);
  return false;
}

// The variables file's writes: false, once reported in its own form, when one
// failed.
bool variablesWritten(toolkit::SQLiteDatabase& db, bool ok) {
  if (ok) return true;
  showVariablesError(db);
  db.Rollback();
  return false;
}

// Why the connected variables file cannot serve, with every page of it read:
// no variables table, or a part that fails to read (damage past the first
// page shows only there). Empty when it can.
QString variablesProblem(toolkit::SQLiteDatabase& db) {
  const bool hasVariables =
      db.SQLSelect(QStringLiteral("select name from sqlite_master where type = 'table' and lower(name) = 'variables'"))
          .RecordCount() > 0;
  if (db.Error()) return db.ErrorMessage();
  if (!hasVariables) return QStringLiteral("it holds no version");
  db.SQLSelect(QStringLiteral("select name, value from variables"));
  if (db.Error()) return db.ErrorMessage();
  const toolkit::RecordSet check = db.SQLSelect(QStringLiteral("pragma quick_check"));
  if (db.Error()) return db.ErrorMessage();
  const QString verdict = check.AtEOF() ? QString() : check.IdxField(1).StringValue();
  if (verdict.compare(QLatin1String("ok"), Qt::CaseInsensitive) != 0)
    return QStringLiteral("database disk image is malformed");
  return {};
}

QString variablesPath() { return AppFolder().Child(QStringLiteral("pelto.kvxd")).NativePath(); }

// The connection OpenVariablesDatabase made, while it still serves the file
// of this application folder; otherwise the file opened (and checked) anew.
// The key setup is slow by design: a start that reads the version and then
// records it pays for it once.
std::shared_ptr<toolkit::SQLiteDatabase> variablesConnection() {
  if (gVariablesDB && gVariablesDB->IsConnected() && gVariablesDB->DatabaseFile() == variablesPath() &&
      QFileInfo::exists(gVariablesDB->DatabaseFile()))
    return gVariablesDB;
  return OpenVariablesDatabase();
}

// Reads a variable, telling apart a missing row from an empty value; on the
// file opened anew, or with `reuse` on the connection at hand.
QString readVariable(const QString& name, bool* found, bool reuse = false) {
  *found = false;
  std::shared_ptr<toolkit::SQLiteDatabase> db = reuse ? variablesConnection() : OpenVariablesDatabase();
  if (!db || !db->Connect()) return {};
  toolkit::RecordSet rs = db->SQLSelect(QStringLiteral("select value from variables where name = ?"), {name});
  QString value;
  if (!rs.AtEOF()) {
    *found = true;
    value = rs.Field(QStringLiteral("value")).StringValue();
  }
  rs.Close();
  return value;
}

// One upgrade statement. False when it failed: the failure is shown, what the
// step did so far is committed, and the upgrade stops there.
bool runUpgradeStatement(const char* sql) {
  if (qelmar->SQLExecute(QString::fromUtf8(sql))) return true;
  ShowDatabaseError(false, kUpgradePlace);
  // Said once above; should even the step's earlier work not reach the
  // file, it is undone and the step runs again at the next start.
  if (!qelmar->Commit()) qelmar->Rollback();
  return false;
}

// The statements of one step. A statement whose column or table is there
// already would change nothing and is passed over. Step 2 sets the saved
// inventory widths of a version-2 database; a database that has the columns of
// step 3 went through step 2 before, and one without the inventory column gets
// it, with these widths, from step 3. Step 4 seeds the currency rows only into
// the table it has just created.
bool runUpgradeStep(int step) {
  switch (step) {
  case 2: {
    const QStringList columns = userPrefsColumns();
    if (!lookedAt()) return false;
    if (!hasColumn(columns, QStringLiteral("InventoryListColumnWidths")) ||
        hasColumn(columns, QStringLiteral("WarrantyListColumnWidths")))
      return true;
    return runUpgradeStatement("Update UserPrefs Set InventoryListColumnWidths = '0, 200, 100, 100, 100, 100, 100, "
                               "100, 100, 100, 50, 100, 100, 0, 0, 0, 0, 0'");
  }
  case 3: {
    struct Addition {
      const char* column;
      const char* sql;
    };
    const Addition additions[] = {
        {"InventoryListColumnWidths",
         "ALTER TABLE UserPrefs ADD COLUMN InventoryListColumnWidths varchar default '0, 200, 100, 100, 100, 100, "
         "100, 100, 100, 100, 50, 100, 100, 0, 0, 0, 0, 0'"},
        {"WarrantyListColumnWidths",
         "ALTER TABLE UserPrefs ADD COLUMN WarrantyListColumnWidths varchar default '0,,150,125,100,100'"},
        {"MaintenanceListColumnWidths",
         "ALTER TABLE UserPrefs ADD COLUMN MaintenanceListColumnWidths varchar default '0,100,,200,100'"},
        {"DocumentsListColumnWidths",
         "ALTER TABLE UserPrefs ADD COLUMN DocumentsListColumnWidths varchar default '0,125,200,200'"},
        {"ContactListColumnWidths",
         "ALTER TABLE UserPrefs ADD COLUMN ContactListColumnWidths varchar default '0,132,132,132,132,132,132'"},
    };
    for (const Addition& a : additions) {
      const QStringList columns = userPrefsColumns();
      if (!lookedAt()) return false;
      if (hasColumn(columns, QLatin1String(a.column))) continue;
      if (!runUpgradeStatement(a.sql)) return false;
    }
    return true;
  }
  case 4: {
    const QStringList columns = userPrefsColumns();
    if (!lookedAt()) return false;
    if (!hasColumn(columns, QStringLiteral("CurrencySymbol")) &&
        !runUpgradeStatement("ALTER TABLE UserPrefs ADD COLUMN CurrencySymbol varchar default '$'"))
      return false;
    const bool tableThere = hasTable(QStringLiteral("CurrencySymbol"));
    if (!lookedAt()) return false;
    if (tableThere) return true;
    return runUpgradeStatement("Create Table CurrencySymbol ( ID integer not null primary key, CurrencyString "
                               "varchar, CurrencySymbol varchar)") &&
           runUpgradeStatement("Insert Into CurrencySymbol (CurrencyString, CurrencySymbol) Select 'USD', '$' "
                               "UNION ALL Select 'GBP', '\xC2\xA3'");
  }
  default: return true;
  }
}

} // namespace

int InferSchemaVersion() {
  const QStringList columns = userPrefsColumns();
  if (hasColumn(columns, QStringLiteral("CurrencySymbol"))) return 4;
  if (hasColumn(columns, QStringLiteral("InventoryListColumnWidths"))) return 3;
  return 2;
}

std::shared_ptr<toolkit::SQLiteDatabase> OpenVariablesDatabase() {
  gVariablesDB = std::make_shared<toolkit::SQLiteDatabase>();
  const toolkit::FolderItem folder = AppFolder();
  if (!folder.Exists()) {
    if (!toolkit::SpecialFolder::ApplicationData().Exists())
      QDir().mkpath(toolkit::SpecialFolder::ApplicationData().NativePath());
    folder.CreateAsFolder(/*privateFolder=*/true);
  }
  gVariablesDB->SetEncryptionKey(QByteArrayLiteral(STASHWISE_VARIABLES_KEY));
  const QString path = variablesPath();
  const toolkit::FolderItem file = folder.Child(QStringLiteral("pelto.kvxd"));
  gVariablesDB->SetDatabaseFile(path);

  if (file.Exists()) {
    // A pipe or a device is not opened at all: reading it could wait forever.
    QString reason = NotARegularFile(path);
    if (reason.isEmpty()) {
      if (!gVariablesDB->Connect()) reason = gVariablesDB->ErrorMessage();
      else if ((reason = variablesProblem(*gVariablesDB)).isEmpty()) return gVariablesDB;
    }
    // What the file holds can be had again from the main database's shape:
    // keep the unreadable file under a new name and write a new one.
    gVariablesDB->Close();
    const QString aside = AsideName(path);
    if (!QFile::rename(path, aside)) {
      showVariablesError(*gVariablesDB);
      return nullptr;
    }
    ShowVariablesFileMovedAside(path, reason, aside);
  }
  // A database made in this start is at the current version; an older one
  // that lost its variables file is judged by its shape.
  const int version = gDatabaseCreatedThisRun ? kCurrentSchemaVersion : InferSchemaVersion();
  toolkit::SQLiteDatabase& db = *gVariablesDB;
  const auto fill = [&db, version](int* code, QString* message) {
    const bool written =
        db.SQLExecute(
            QStringLiteral("create table variables (ID integer not null primary key, name varchar, value varchar) ")) &&
        db.SQLExecute(QStringLiteral("insert into variables (name, value) values (?, ?)"),
                      {kSchemaVersion, QString::number(version)}) &&
        db.Commit();
    if (!written) {
      *code = db.ErrorCode();
      *message = db.ErrorMessage();
      db.Rollback();
    }
    return written;
  };
  // Written under another name and renamed into place once complete: a
  // start that ends part-way leaves no empty or half-made file under this
  // name, and the next start makes it again.
  int code = 0;
  QString message;
  if (!BuildWholeFile(db, path, fill, &code, &message)) {
    showVariablesError(code, message);
    return nullptr;
  }
  if (!db.Connect()) {
    showVariablesError(db);
    return nullptr;
  }
  return gVariablesDB;
}

QString GetVariable(const QString& name) {
  bool found = false;
  return readVariable(name, &found);
}

bool CheckSchemaVersion() {
  // A database made in this start is at the current version, whatever an
  // earlier variables file says.
  if (gDatabaseCreatedThisRun || !qelmar || !qelmar->IsConnected()) return true;
  bool found = false;
  bool readable = false;
  const int version = readVariable(kSchemaVersion, &found).trimmed().toInt(&readable);
  if (!readable || version <= kCurrentSchemaVersion) return true;
  ShowNewerSchemaVersion(qelmar->DatabaseFile(), version);
  return false;
}

void UpgradeSchema() {
  // OpenDatabase has reported a database it could not open; an upgrade
  // against it would only record a version the file never reached.
  if (!qelmar || !qelmar->IsConnected()) return;

  bool found = false;
  bool readable = false;
  // CheckSchemaVersion has just opened and checked the file in this start.
  int version = readVariable(kSchemaVersion, &found, /*reuse=*/true).trimmed().toInt(&readable);
  if (readable && version == kCurrentSchemaVersion) return;

  if (!gDatabaseCreatedThisRun) {
    // A newer version's data is never written over (CheckSchemaVersion has
    // stopped the start already).
    if (readable && version > kCurrentSchemaVersion) return;
    if (!readable) version = InferSchemaVersion();
    for (int step = std::max(version, 0); step <= kCurrentSchemaVersion; ++step) {
      if (!runUpgradeStep(step)) return; // the stored version stays for the next start
      if (!qelmar->Commit()) {
        ShowDatabaseError(false, kUpgradePlace);
        return;
      }
      toolkit::YieldToEventLoop();
    }
  }

  if (!gVariablesDB || !gVariablesDB->IsConnected()) return;
  toolkit::SQLiteDatabase& db = *gVariablesDB;
  const QString current = QString::number(kCurrentSchemaVersion);
  const bool ok = found ? db.SQLExecute(QStringLiteral("UPDATE Variables SET value = ? Where name= 'schema_version'"),
                                        {current})
                        : db.SQLExecute(QStringLiteral("insert into variables (name, value) values (?, ?)"),
                                        {kSchemaVersion, current});
  if (variablesWritten(db, ok)) variablesWritten(db, db.Commit());
}

} // namespace mod_DB
