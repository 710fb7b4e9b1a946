// The main database and the routines every window shares with it.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QList>
#include <functional>
#include <memory>

#include "toolkit/FolderItem.h"
#include "toolkit/SQLiteDatabase.h"

class QWidget;
namespace toolkit {
class ListBox;
}

namespace mod_DB {

// The one connection to vodu.kvd, from opening to the end of the run.
inline std::shared_ptr<toolkit::SQLiteDatabase> qelmar;

// True when OpenDatabase made vodu.kvd in this start (a new database is at the
// current schema version).
inline bool gDatabaseCreatedThisRun = false;

// The application folder: the user's application-data folder, child named
// gAppIdentifier.
toolkit::FolderItem AppFolder();

// Creates qelmar, the application folder when missing, and the database file
// with its tables on the first start; connects on every other start. Returns
// false when the program must quit: the application folder cannot be used, a
// missing file could not be created (said once, naming the folder and the
// reason; the incomplete file and a folder made in this start are removed),
// or the existing file is no usable inventory or another program holds it
// locked (said once, the file left as it was). A file that can only be read
// is said and opened.
bool OpenDatabase();
// Creates the tables and seeded rows of a new database and commits them.
// Returns false when a statement or the commit failed: the first failure is
// handed back to a caller that asks for it, and reported otherwise.
bool CreateTables(int* failedCode = nullptr, QString* failedMessage = nullptr);
// "Documents", "Pictures" and "Pictures/Contacts" in the application folder.
void CreateDataFolders();

// Makes the SQLite file `path` whole or not at all, as both database files
// are made: `db` creates it as `path` + ".new", `fill` writes and commits what
// it holds (false, with SQLite's code and message, when it could not), and
// only then does it take its name, the folder synced. What an earlier start
// cut short left under the building name goes first; something there that is
// no regular file (a folder, a pipe, a link) is moved aside and said, never
// opened. False, with the code and message of the failure, when the file
// could not be made: nothing of it is left then. `db` is left closed, set to
// `path`.
bool BuildWholeFile(toolkit::SQLiteDatabase& db, const QString& path,
                    const std::function<bool(int* code, QString* message)>& fill, int* failedCode,
                    QString* failedMessage);
// The points of BuildWholeFile a test may end the program at: the building
// file made and still empty, and the building file complete but not yet
// given its name.
enum class WholeFileStep { Made, Written };
using WholeFileObserver = void (*)(WholeFileStep step, const QString& path);
void SetWholeFileObserver(WholeFileObserver observer);

// Runs one statement that is a user action of its own and commits it. A
// failure is reported with the place text and rolled back; answers false.
bool ExecuteAndCommit(const QString& sql, const QVariantList& values, const QString& place = QString());
// Commits qelmar's open transaction. A failed commit is reported as a
// database error with the place text and rolled back; answers false then, and
// the caller shows nothing as stored.
[[nodiscard]] bool CommitOrReport(const QString& place = QString());
// The rows that qelmar's last insert, update or delete changed; -1 when that
// cannot be read. An update of a row deleted meanwhile changes none.
int ChangedRows();
// An update that changed no row because its row was deleted meanwhile: rolls
// back and says "Could not update <kind> information." and that the <kind>
// no longer exists, so nothing was updated (kind: "item", "contact").
void ReportRowGone(const QString& kind);
// The list editor's and the contacts' three-line report of qelmar's last
// failure ("qelmar.ErrorCode = ", "qelmar.ErrorMessage = ", then
// `closingLine`, such as "Could not update record."), followed by a rollback.
void ReportRecordFailure(const QString& closingLine, QWidget* parent = nullptr);

// Shows the error of qelmar's last operation, with the place text, and rolls
// back its open transaction when asked.
void ShowDatabaseError(bool rollback, const QString& place);
// The same report for a given code and message.
void ShowDatabaseError(int code, const QString& message, const QString& place);

// --- What start-up finds wrong, said once (StartupChecks.cpp) ---
// Each message names the file or folder; a problem that ends the start says
// that nothing was changed.

// A path as the messages name it: native separators, between quotes.
QString QuotedPath(const QString& path);
// A message dialog titled "Stashwise": a stop icon when the program quits
// after it, a caution icon otherwise.
void ShowStartupProblem(const QString& message, const QString& explanation, bool quitting);
// Why the folder cannot hold the program's files (it must be a folder in which
// files can be created); empty when it can.
QString FolderProblem(const QString& path);
void ShowFolderProblem(const QString& path, const QString& reason);
// Why qelmar's existing file cannot be used as the main database (a folder, an
// empty file, no database, cut off, another program's tables, tables missing);
// empty when it can, and qelmar is then connected. Changes nothing.
QString MainDatabaseProblem();
void ShowMainDatabaseProblem(const QString& path, const QString& reason);
// True for SQLite's codes of a file that another connection holds locked
// (SQLITE_BUSY, SQLITE_LOCKED).
bool LockedElsewhere(int errorCode);
// Another program holds the inventory file locked: the program quits.
void ShowMainDatabaseInUse(const QString& path);
void ShowMainDatabaseReadOnly(const QString& path);
void ShowMainDatabaseNotFound(const QString& path);
// The first start could not make the inventory in `folder` (a full disk,
// for one): the program quits.
void ShowInventoryNotCreated(const QString& folder, const QString& reason);
// Why a path that exists is no regular file, in plain words ("it is a named
// pipe, not a regular file"); empty for a regular file, a folder or nothing.
QString NotARegularFile(const QString& path);
void ShowVariablesFileMovedAside(const QString& path, const QString& reason, const QString& newPath);
// A free name beside `path` for a file or folder moved aside: for
// "pelto.kvxd" "pelto-unreadable.kvxd", then "pelto-unreadable-2.kvxd" and so on.
QString AsideName(const QString& path);
// Something that is no regular file stood at `path`, the name under which a
// new file is built, and was moved aside as `newPath`.
void ShowBuildingNameMovedAside(const QString& path, const QString& reason, const QString& newPath);
void ShowNewerSchemaVersion(const QString& path, int version);
// The list of the file moves of an interrupted category rename (in the
// application folder) could not be read, for `reason`; it was moved aside as
// `newPath`, or could not be when that is empty. The start goes on.
void ShowPendingMovesUnreadable(const QString& path, const QString& reason, const QString& newPath);

// --- The variables file pelto.kvxd and the schema upgrade (UpgradeSchema.cpp) ---

// The schema version that CreateTables builds and UpgradeSchema reaches.
constexpr int kCurrentSchemaVersion = 4;

// The connection of the last OpenVariablesDatabase.
inline std::shared_ptr<toolkit::SQLiteDatabase> gVariablesDB;

// Opens pelto.kvxd with the program's key, creating it whole (and the
// application folder) when missing. A new file records the current version when the main
// database was created in this start, and otherwise the version the main
// database's shape shows. Shows "Database Error: " and returns nothing when
// the file cannot be opened or created.
std::shared_ptr<toolkit::SQLiteDatabase> OpenVariablesDatabase();
// The value of the named variable; empty when there is none or the file
// cannot be opened. Opens the file anew at every call.
QString GetVariable(const QString& name);
// The version the main database's UserPrefs table shows: 4 with the column
// CurrencySymbol, 3 with InventoryListColumnWidths, otherwise 2.
int InferSchemaVersion();
// False, after saying so, when the variables file records a version newer
// than this program's: the program must quit without writing anything.
bool CheckSchemaVersion();
// Brings the main database to the current schema version and records it.
void UpgradeSchema();

// --- Shared quoting and dialog routines (mod_DB_Routines.cpp) ---

// Trimmed, each single quote doubled: ready to stand between quotes in SQL.
QString EscapeSQL(const QString& text);
// True when an item of that ID is stored; otherwise says `refusal`, or, when
// that is empty, that a warranty or maintenance record cannot be saved
// without one. Every routine that writes a row of an item (a warranty, a
// maintenance record, a picture, a document, the default picture) asks first,
// whichever way it was called, and names the tab it is done from.
bool RecordHasStoredItem(const QString& itemID, const QString& refusal = QString());
// "Confirm Delete": true when the user chose the delete button.
bool ConfirmDelete(const QString& kindOfThing);
// False, after listing the empty ones in "Missing Information", when any of
// the controls is empty; names[i] is the name shown for controls[i].
bool CheckMandatoryFields(const QList<QWidget*>& controls, const QStringList& names);
// Trims the field's text and, when what is left is no date, says so and puts
// the focus on the field with its text selected. A blank field is left alone.
// Takes a single-line text field (a QLineEdit).
void ValidateDateField(QWidget* textField);
// Empties the list box and adds one row per record from the record set's
// current row to its end, field n in column n - 1; sorts the list when it has a
// sort column. The record set is left at its end, not closed.
void FillListbox(toolkit::ListBox* listBox, toolkit::RecordSet& records);
// The same from a reader, its rows going straight into the list's cells.
// Returns the rows added, or -1 when the list was left as it was (no list,
// or the first step failed). A failure later leaves the rows read so far;
// the reader's Failed() and the connection's error tell.
int FillListbox(toolkit::ListBox* listBox, toolkit::RowReader& rows);
// Red for a date before today, black otherwise (and for a text that is no date).
QColor ExpirationDateColor(const QString& dateText);

// --- List entries (mod_DB_ListEntry.cpp) ---
// Each routine that inserts commits at once, so an entry stays even when the
// user action that added it later rolls back. AddNewEntity and
// AddComboValueToList, which also refill the main window's pop-ups, are in
// mainwindow/ListEntryPopups.h.

// The ID, in decimal digits, of the entry AddNewEntity added last; empty until
// the first one succeeds.
inline QString gNewListItemID;

// True when the list holds the entry (trimmed), compared with letter case.
// A failed select answers false.
bool ListItemExists(const QString& listName, const QString& entry);
// True when the list holds the entry (trimmed) in any letter case, folded by
// the program's rule. A failed select answers false.
bool ListHoldsIgnoringCase(const QString& listName, const QString& entry);
// Inserts the entry (trimmed) into the list and commits. A failed insert or
// commit is reported with `place` and rolled back, and answers false. On
// success `newID` gets the new row's ID.
bool InsertListEntry(const QString& listName, const QString& entry, const QString& place, qint64* newID = nullptr);
// AddNewEntity without the refill: adds the entry (trimmed), commits and sets
// gNewListItemID. False, with nothing stored, for an entry that is empty once
// trimmed or a failed insert (reported and rolled back).
bool StoreNewEntity(const QString& listName, const QString& entry, QString* newID = nullptr);
// Gives the entry of that ID its empty address row and commits. Nothing is
// written for an ID that is not a number. False when nothing was written.
bool AddEntityLocation(const QString& listItemID);
// The same for the entry that the last AddNewEntity added; nothing when that
// call failed or its entry already got its address row here.
bool AddEntityLocation();

} // namespace mod_DB

// Copies the UserPrefs row into the preference globals (db/UserPrefs.h).
void LoadUserPrefs();
