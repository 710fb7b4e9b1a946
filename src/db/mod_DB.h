// The main database and the routines every window shares with it.
#pragma once

#include <QString>
#include <memory>

#include "toolkit/FolderItem.h"
#include "toolkit/SQLiteDatabase.h"

namespace mod_DB {

// The one connection to vodu.kvd, from opening to the end of the run.
inline std::shared_ptr<toolkit::SQLiteDatabase> qelmar;

// The application folder: the user's application-data folder, child named
// gAppIdentifier.
toolkit::FolderItem AppFolder();

// Creates qelmar, the application folder when missing, and the database file
// with its tables on the first start; connects on every other start. Returns
// false only when a missing file could not be created: the program must quit.
bool OpenDatabase();
// Creates the tables and seeded rows of a new database and commits them.
// Returns false when a statement failed: the first failure is reported and
// handed back to the caller.
bool CreateTables(int* failedCode = nullptr, QString* failedMessage = nullptr);
// "Documents", "Pictures" and "Pictures/Contacts" in the application folder.
void CreateDataFolders();

// Shows the error of qelmar's last operation, with the place text, and rolls
// back its open transaction when asked.
void ShowDatabaseError(bool rollback, const QString& place);
// The same report for a given code and message.
void ShowDatabaseError(int code, const QString& message, const QString& place);

// Brings the schema to the current version (see UpgradeSchema.cpp).
void UpgradeSchema();

} // namespace mod_DB

// Copies the UserPrefs row into the preference globals.
void LoadUserPrefs();
