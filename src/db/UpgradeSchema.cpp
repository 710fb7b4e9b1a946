// The variables file pelto.kvxd, which records the main database's schema
// version, and the upgrade that brings an older database to the current one.
#include <QDir>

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
void showVariablesError(const toolkit::SQLiteDatabase& db) {
  toolkit::MsgBox(QStringLiteral("Database Error: ") + QString::number(db.ErrorCode()) + QStringLiteral("\n\n") +
                  db.ErrorMessage());
}

// The columns of UserPrefs as the main database has them; empty when the
// table is missing.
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

// Reads a variable, telling apart a missing row from an empty value.
QString readVariable(const QString& name, bool* found) {
  *found = false;
  std::shared_ptr<toolkit::SQLiteDatabase> db = OpenVariablesDatabase();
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
  qelmar->Commit();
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
      if (hasColumn(userPrefsColumns(), QLatin1String(a.column))) continue;
      if (!runUpgradeStatement(a.sql)) return false;
    }
    return true;
  }
  case 4: {
    if (!hasColumn(userPrefsColumns(), QStringLiteral("CurrencySymbol")) &&
        !runUpgradeStatement("ALTER TABLE UserPrefs ADD COLUMN CurrencySymbol varchar default '$'"))
      return false;
    if (hasTable(QStringLiteral("CurrencySymbol"))) return true;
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
  const toolkit::FolderItem file = folder.Child(QStringLiteral("pelto.kvxd"));
  gVariablesDB->SetDatabaseFile(file.NativePath());

  if (file.Exists()) {
    if (gVariablesDB->Connect()) return gVariablesDB;
    showVariablesError(*gVariablesDB);
    return nullptr;
  }
  if (!gVariablesDB->CreateDatabaseFile()) {
    showVariablesError(*gVariablesDB);
    return nullptr;
  }
  // A database made in this start is at the current version; an older one
  // that lost its variables file is judged by its shape.
  const int version = gDatabaseCreatedThisRun ? kCurrentSchemaVersion : InferSchemaVersion();
  gVariablesDB->SQLExecute(
      QStringLiteral("create table variables (ID integer not null primary key, name varchar, value varchar) "));
  gVariablesDB->SQLExecute(QStringLiteral("insert into variables (name, value) values (?, ?)"),
                           {kSchemaVersion, QString::number(version)});
  gVariablesDB->Commit();
  return gVariablesDB;
}

QString GetVariable(const QString& name) {
  bool found = false;
  return readVariable(name, &found);
}

void UpgradeSchema() {
  // OpenDatabase has reported a database it could not open; an upgrade
  // against it would only record a version the file never reached.
  if (!qelmar || !qelmar->IsConnected()) return;

  bool found = false;
  bool readable = false;
  int version = readVariable(kSchemaVersion, &found).trimmed().toInt(&readable);
  if (readable && version == kCurrentSchemaVersion) return;
  if (!readable) version = InferSchemaVersion();

  for (int step = std::max(version, 0); step <= kCurrentSchemaVersion; ++step) {
    if (!runUpgradeStep(step)) return; // the stored version stays for the next start
    if (!qelmar->Commit()) {
      ShowDatabaseError(false, kUpgradePlace);
      return;
    }
    toolkit::YieldToEventLoop();
  }

  if (!gVariablesDB || !gVariablesDB->IsConnected()) return;
  if (found) {
    gVariablesDB->SQLExecute(QStringLiteral("UPDATE Variables SET value = ? Where name= 'schema_version'"),
                             {QString::number(kCurrentSchemaVersion)});
  } else {
    gVariablesDB->SQLExecute(QStringLiteral("insert into variables (name, value) values (?, ?)"),
                             {kSchemaVersion, QString::number(kCurrentSchemaVersion)});
  }
  gVariablesDB->Commit();
}

} // namespace mod_DB
