/*
 * Opens or creates the program's main SQLite database, builds its tables and seeded rows, and
 * holds the error-reporting and commit helpers that windows share through mod_DB::qelmar.
 * OpenDatabase prepares the application folder, then either creates a new file or checks the one
 * it finds. A new file is made through CreateWholeDatabase and BuildWholeFile: the file is built
 * under a ".new" name, filled by CreateTables while qelmar points at it, and renamed only once it
 * is complete. Most reporting helpers show qelmar's error first and then roll back its open
 * transaction. A test observer can be told when BuildWholeFile reaches two of its steps.
 */
#include "db/mod_DB.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/ProgramIdentity.h"
#include "common/mod_TranslateStrings.h"
#include "toolkit/Dialogs.h"

namespace mod_DB {

toolkit::FolderItem AppFolder() { return toolkit::SpecialFolder::ApplicationData().Child(gAppIdentifier); }

void ShowDatabaseError(int code, const QString& message, const QString& place) {
  const QString eol = QStringLiteral("\n");
  // Layout: "Database Error: <code>", the message, a blank line, then the place text.
  toolkit::MsgBox(QStringLiteral("Database Error: ") + QString::number(code) + eol + message + eol + eol + place);
}

void ShowDatabaseError(bool rollback, const QString& place) {
  // Without a connection this reports code 0 and an empty message; the error is read before the
  // rollback runs.
  ShowDatabaseError(qelmar ? qelmar->ErrorCode() : 0, qelmar ? qelmar->ErrorMessage() : QString(), place);
  if (rollback && qelmar) qelmar->Rollback();
}

bool ExecuteAndCommit(const QString& sql, const QVariantList& values, const QString& place) {
  // The commit runs only after the statement succeeds; a missing connection, a failed statement
  // and a failed commit all take the same report-and-rollback path.
  if (qelmar && qelmar->SQLExecute(sql, values) && qelmar->Commit()) return true;
  ShowDatabaseError(true, place);
  return false;
}

bool CommitOrReport(const QString& place) {
  if (qelmar && qelmar->Commit()) return true;
  ShowDatabaseError(true, place);
  return false;
}

int ChangedRows() {
  if (!qelmar) return -1;
  // SQLite's changes() counts the rows changed by the connection's most recent INSERT, UPDATE or
  // DELETE; IdxField(1) is the first column, and a missing row answers -1.
  toolkit::RecordSet rs = qelmar->SQLSelect(QStringLiteral("SELECT changes()"));
  return rs.AtEOF() ? -1 : int(rs.IdxField(1).IntegerValue());
}

void ReportRowGone(const QString& kind) {
  // The rollback comes before the message, so the dialog does not run with the transaction still
  // open.
  if (qelmar) qelmar->Rollback();
  toolkit::MsgBox(QStringLiteral("Could not update %1 information.\nThe %1 no longer exists, so nothing was updated.")
                      .arg(kind));
}

void ReportRecordFailure(const QString& closingLine, QWidget* parent) {
  const QString eol = QStringLiteral("\n");
  toolkit::MsgBox(QStringLiteral("qelmar.ErrorCode = ") + QString::number(qelmar ? qelmar->ErrorCode() : 0) + eol +
                      QStringLiteral("qelmar.ErrorMessage = ") + (qelmar ? qelmar->ErrorMessage() : QString()) + eol +
                      closingLine,
                  parent);
  // The rollback follows the dialog, so the code and message shown are those of the failure
  // itself.
  if (qelmar) qelmar->Rollback();
}

namespace {

// SQLite's SQLITE_IOERR and SQLITE_CANTOPEN, for the failures of a file
// built whole that happen outside SQLite.
constexpr int kInputOutputError = 10;
constexpr int kCannotOpen = 14;

// Null unless a test sets it; reached() then does nothing.
WholeFileObserver gWholeFileObserver = nullptr;

void reached(WholeFileStep step, const QString& path) {
  if (gWholeFileObserver) gWholeFileObserver(step, path);
}

// errno's text, decoded from the local 8-bit encoding.
QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Removes the file at `path` and its rollback journal, where they are files.
void RemoveWithJournal(const QString& path) {
  // Checks both names with isFile, so a folder bearing either name is left in place.
  for (const QString& made : {path, path + QStringLiteral("-journal")})
    if (QFileInfo(made).isFile()) QFile::remove(made);
}

using toolkit::SyncFolder;

// Why what stands at `path` (not followed through a link) is no file of a
// start cut short: a folder, a link, a pipe, a device. Empty for a regular
// file or nothing at all.
QString notOwnLeftover(const QString& path) {
  struct stat st {};
  // lstat does not follow links, so a link is judged itself; a failed lstat (nothing there) or a
  // regular file answers empty.
  if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || S_ISREG(st.st_mode)) return {};
  if (S_ISDIR(st.st_mode)) return QStringLiteral("it is a folder, not a file");
  if (S_ISLNK(st.st_mode)) return QStringLiteral("it is a link, not a regular file");
  // Pipes, devices and other kinds are worded by NotARegularFile.
  return NotARegularFile(path);
}

// Frees the name `building` and its journal's for a new file: a start that
// ended while it built one left regular files there, which go (their journal
// must never be taken for the new file's); anything else is moved aside,
// unopened, and said. False, with the reason, when something could not be
// moved out of the way.
bool freeBuildingName(const QString& building, QString* failure) {
  for (const QString& name : {building, building + QStringLiteral("-journal")}) {
    const QString reason = notOwnLeftover(name);
    if (reason.isEmpty()) {
      // A regular leftover, or nothing at all, just clears the name.
      if (QFileInfo(name).isFile()) QFile::remove(name);
      continue;
    }
    const QString aside = AsideName(name);
    // A failed move stops the loop with errno's reason, leaving the journal name unchecked when
    // the building name was the one in the way.
    if (::rename(QFile::encodeName(name).constData(), QFile::encodeName(aside).constData()) != 0) {
      *failure = QStringLiteral("%1 is in the way (%2), and it could not be moved aside (%3)")
                     .arg(QuotedPath(name), reason, systemReason(errno));
      return false;
    }
    // The containing folder is synced after each move aside.
    SyncFolder(QFileInfo(name).absolutePath());
    ShowBuildingNameMovedAside(name, reason, aside);
  }
  return true;
}

// Makes the new database at `path` whole or not at all, and connects qelmar
// to it: a creation that fails, or a program that ends part-way through one,
// leaves no database that a later start would take for an inventory, and that
// start begins afresh. False, with the reason in `failure`, when the database
// could not be made or opened.
bool CreateWholeDatabase(const QString& path, QString* failure) {
  int code = 0;
  // CreateTables writes through qelmar, which BuildWholeFile has pointed at the building file, so
  // the tables land there. Afterwards qelmar is closed and set to `path`, which Connect then
  // opens.
  if (!BuildWholeFile(*qelmar, path, &CreateTables, &code, failure)) return false;
  if (qelmar->Connect()) return true;
  // The database is whole: a later start uses it.
  *failure = qelmar->ErrorMessage();
  return false;
}

} // namespace

void SetWholeFileObserver(WholeFileObserver observer) { gWholeFileObserver = observer; }

bool BuildWholeFile(toolkit::SQLiteDatabase& db, const QString& path,
                    const std::function<bool(int* code, QString* message)>& fill, int* failedCode,
                    QString* failedMessage) {
  // For "/x/vodu.kvd" the file is built as "/x/vodu.kvd.new".
  const QString building = path + QStringLiteral(".new");
  int code = 0;
  QString message;
  const bool cleared = freeBuildingName(building, &message);
  bool made = cleared;
  // When the name could not be freed, nothing is created, but the steps below still close db and
  // point it at `path`.
  if (!cleared) code = kCannotOpen;
  db.SetDatabaseFile(building);
  if (made && !db.CreateDatabaseFile()) {
    made = false;
    code = db.ErrorCode();
    message = db.ErrorMessage();
  }
  if (made) {
    reached(WholeFileStep::Made, path);
    made = fill(&code, &message);
    // A code or message that fill set itself wins; db's own are used only for what fill left empty
    // or zero.
    if (!made && message.isEmpty()) message = db.ErrorMessage();
    if (!made && code == 0) code = db.ErrorCode();
  }
  // Closed before the rename, so the file is complete and no connection holds it while it takes
  // its name.
  db.Close();
  db.SetDatabaseFile(path);
  if (made) {
    reached(WholeFileStep::Written, path);
    // QFile::rename fails when a file named `path` already exists, so an existing database is
    // never replaced.
    if (!QFile::rename(building, path)) {
      made = false;
      code = kInputOutputError;
      message = QStringLiteral("the new file could not be given its name");
    }
  }
  if (!made) {
    // Only what this call made goes: something it could not move out of the
    // way stays where it is.
    if (cleared) RemoveWithJournal(building);
    if (failedCode) *failedCode = code;
    if (failedMessage) *failedMessage = message;
    return false;
  }
  // The folder is synced once the rename has succeeded.
  SyncFolder(QFileInfo(path).absolutePath());
  return true;
}

bool OpenDatabase() {
  // Each call replaces qelmar with a new, unconnected object.
  qelmar = std::make_shared<toolkit::SQLiteDatabase>();
  const QString place = QStringLiteral("mod_DB.OpenDatabase");

  toolkit::FolderItem folder = AppFolder();
  // The parent application-data folder is made first, with every missing level.
  if (!toolkit::SpecialFolder::ApplicationData().Exists())
    QDir().mkpath(toolkit::SpecialFolder::ApplicationData().NativePath());
  // Remembered so that a failed creation below removes only a folder made in this start.
  const bool folderMadeNow = !folder.Exists();
  if (folderMadeNow) folder.CreateAsFolder(/*privateFolder=*/true);
  // An existing folder is checked too; any problem ends the start before the file is touched.
  if (const QString problem = FolderProblem(folder.NativePath()); !problem.isEmpty()) {
    ShowFolderProblem(folder.NativePath(), problem);
    return false;
  }

  const toolkit::FolderItem file = folder.Child(QStringLiteral("vodu.kvd"));
  qelmar->SetDatabaseFile(file.NativePath());
  // Set before creation, so it is true for this start even when the creation then fails.
  gDatabaseCreatedThisRun = !file.Exists();
  if (!file.Exists()) {
    // The variables file beside it says an inventory was kept here.
    if (folder.Child(QStringLiteral("pelto.kvxd")).Exists()) ShowMainDatabaseNotFound(file.NativePath());
    QString message;
    // A newly built file is connected in CreateWholeDatabase and skips the checks for an existing
    // file.
    if (CreateWholeDatabase(file.NativePath(), &message)) return true;
    // What this start made is taken away again, so that the next start,
    // with room on the disk, begins afresh.
    if (folderMadeNow) QDir().rmdir(folder.NativePath());
    ShowInventoryNotCreated(folder.NativePath(), message);
    return false;
  }
  if (const QString problem = MainDatabaseProblem(); !problem.isEmpty()) {
    // The error code is read before Close, which would otherwise leave nothing to read.
    const bool inUse = LockedElsewhere(qelmar->ErrorCode());
    qelmar->Close();
    if (inUse)
      ShowMainDatabaseInUse(file.NativePath());
    else
      ShowMainDatabaseProblem(file.NativePath(), problem);
    return false;
  }
  // A file that can only be read is reported, and the start goes on.
  if (qelmar->IsReadOnly()) ShowMainDatabaseReadOnly(file.NativePath());
  return true;
}

void CreateDataFolders() {
  using toolkit::FolderItem;
  const FolderItem documents = AppFolder().Child(QStringLiteral("Documents"));
  if (!documents.Exists()) documents.CreateAsFolder();
  const FolderItem pictures = AppFolder().Child(QStringLiteral("Pictures"));
  if (!pictures.Exists()) pictures.CreateAsFolder();
  // Pictures is created above first, so Contacts has a parent to go in.
  const FolderItem contacts = AppFolder().Child(QStringLiteral("Pictures")).Child(QStringLiteral("Contacts"));
  if (!contacts.Exists()) contacts.CreateAsFolder();
}

namespace {

// The fixed creation statements; the seeding statements bind the list names.
const char* const kCreateUserPrefs =
    "Create Table UserPrefs (ID integer not null primary key, AutoUpdateCheck Boolean, ShowHelpTags Boolean, "
    "ShowToolbar Boolean, DeleteDocumentFile Boolean, FocusColor varchar, LeftMenuSolid_Color varchar, "
    "ToolbarTopCap_Color varchar, ToolbarStart_Color varchar, ToolbarEnd_Color varchar, ToolbarBottomCap_Color "
    "varchar, ToolbarFont_Color varchar, ListboxRow_Color varchar, InventoryListColumnWidths varchar, "
    "WarrantyListColumnWidths varchar, MaintenanceListColumnWidths varchar, DocumentsListColumnWidths varchar, "
    "ContactListColumnWidths varchar,CurrencySymbol varchar)";

// Inserts the single row that LoadUserPrefs reads; each column-width list begins with 0.
const char* const kSeedUserPrefs =
    "Insert Into UserPrefs (AutoUpdateCheck, ShowHelpTags, ShowToolbar, DeleteDocumentFile, FocusColor, "
    "LeftMenuSolid_Color, ToolbarTopCap_Color, ToolbarStart_Color, ToolbarEnd_Color, ToolbarBottomCap_Color, "
    "ToolbarFont_Color, ListboxRow_Color, InventoryListColumnWidths, WarrantyListColumnWidths, "
    "MaintenanceListColumnWidths, DocumentsListColumnWidths, ContactListColumnWidths, CurrencySymbol)  VALUES "
    "('False', 'True', 'True', 'False', '&h96FF96', '&cD9DEE7', '&c1B6BD1', '&c65A2E1', '&c375C86', "
    "'&c4B76A2',  '&cFFFFFF', '&cE2EBFA', '0,200,100,100,100,100,100,100,100,100,50,100,100,0,0,0,0,0', "
    "'0,,150,125,100,100', '0,100,,200,100', '0,125,200,200', '0,132,132,132,132,132,132','$')";

const char* const kCreateCurrencySymbol =
    "Create Table CurrencySymbol ( ID integer not null primary key, CurrencyString varchar, CurrencySymbol varchar)";
// The text is turned into a QString with fromUtf8, so non-ASCII bytes are read as UTF-8.
const char* const kSeedCurrencySymbol =
    "Insert Into CurrencySymbol (CurrencyString, CurrencySymbol) Select 'USD', '$' UNION ALL Select 'GBP', '\xC2\xA3'";

const char* const kCreateDateSettings =
    "Create Table DateSettings (DateTextFieldName varchar, DateInputType varchar, ID integer not null primary key)";
// Eight rows; DateInputGlobal has no global for "Warranty Expiration Date".
const char* const kSeedDateSettings =
    "Insert Into DateSettings (DateTextFieldName, DateInputType) Select 'Manufactured Date', 'PopUp Calendar' "
    "UNION ALL Select 'Purchase Date', 'PopUp Calendar' UNION ALL Select 'Insurance Policy Effective Date', "
    "'PopUp Calendar' UNION ALL Select 'Insurance Policy Expiration Date', 'PopUp Calendar' UNION ALL Select "
    "'Warranty Expiration Date', 'PopUp Calendar' UNION ALL Select 'Maintenance Date', 'PopUp Calendar' UNION "
    "ALL Select 'Appraisal Date', 'PopUp Calendar' UNION ALL Select 'Birthdate', 'PopUp Calendar'";

const char* const kCreateLists =
    "Create Table Lists (ListName varchar, ListDesc varchar, Entity Boolean, MainList boolean, EditorList boolean, "
    "ID integer not null primary key)";
const char* const kCreateListItems =
    "Create Table ListItems (ID integer not null primary key, ListName varchar, ListItem varchar)";

// The Items columns are fixed: the statements of every window name them so.
const char* const kCreateItems =
    "Create Table Items(ID integer not null primary key, ItemName varchar, Manufacturer varchar, Model varchar, "
    "SerialNo varchar, Merchant varchar, PurchaseDate date,  Price currency,ReplacementValue currency, "
    "ManufacturedDate date, Quantity integer, Owner varchar, Category varchar, Location varchar, Condition "
    "varchar, Status varchar, ItemComments varchar, DefaultImageId varchar)";

// Run in this order after the Items table.
const char* const kCreateRest[] = {
    "Create Table EntityLocation(ID integer not null primary key, ListItemID varchar, Address1 varchar, Address2 "
    "varchar, City varchar, State varchar, Country varchar, PostalCode varchar, Phone_1 varchar, Phone_2 varchar, "
    "Extension varchar, Fax varchar, WebSite varchar, Email varchar, Status varchar, PrimaryLocation boolean, "
    "Comments varchar)",
    "Create Table Item_MaintenanceDetails (ID integer not null primary key, ItemID varchar, MaintCompany varchar, "
    "MaintDate date, MaintType varchar, MaintCost currency, MaintDescription varchar)",
    "Create Table Item_WarrantyDetails (ID integer not null primary key, ItemID varchar, WarrantyCompany varchar, "
    "WarrantyPolicyNumber varchar, WarrantyType varchar, WarrantyTerm varchar, WarrantyExpDate date, "
    "WarrantyNotes varchar)",
    "Create Table Item_InsuranceDetails (ID integer not null primary key, ItemID varchar, InsuranceCompany "
    "varchar, InsPolicyNumber varchar, InsPolicyEffectiveDate date, InsPolicyExpirationDate date, InsCoverage "
    "varchar, InsPolicyNotes varchar)",
    "Create Table Item_AppraisalDetails (ID integer not null primary key, ItemID varchar, AppraisalCompany "
    "varchar, AppraisalDate date, AppraisedValue varchar, AppraisalNotes varchar)",
    "Create Table Contacts(ID Integer not null primary key, EntityLocationID varchar, FirstName varchar, LastName "
    "varchar, Address1 varchar, Address2 varchar, City varchar, State varchar, Country varchar, PostalCode "
    "varchar, Phone_Home varchar, Fax_Home varchar, Cell_Home varchar, Email_Home varchar,  Birthdate date, "
    "Notes_Home varchar, Title varchar, Department varchar, Website varchar, Phone_Work varchar, Extension "
    "Varchar, Fax_Work varchar, Cell_Work varchar, Email_Work varchar, Notes_Work varchar,HasImage boolean, "
    "Relationship varchar, GroupName varchar, Status varchar,  PrimaryContact Boolean, OwnerList varchar)",
    "Create Table ContactGroups(ID Integer not null primary key, GroupName varchar, GroupDescription varchar)",
    "Create Table ContactImages(ID integer not null primary key, ContactID varchar, ImageFile binary)",
    "Create Table Estate(ID integer not null primary key, ContactID varchar, ItemID varchar)",
    "Create Table Donations(ID Integer not null primary key, RecipientType varchar, RecipientID varchar, ItemID "
    "varchar, ItemValue varchar, ItemQuantity varchar, DateDonated date)",
    "Create Table Images(ID integer not null primary key, ItemID varchar, ImageComments varchar, ImageName "
    "varchar, ImageFile binary, ImageFileName varchar, ImageFolderName varchar)",
    "Create Table Documents(ID Integer not null primary key, ItemID varchar, DocumentType Varchar, "
    "DocumentFileName varchar, DocumentFolderName varchar, UploadDate date)",
};

// The seeded lists: name, then its Entity, MainList and EditorList flags.
struct SeededList {
  QString name;
  // Spliced into the Lists insert as written, after the bound name.
  const char* flags;
};

QVector<SeededList> seededLists() {
  namespace T = mod_TranslateStrings;
  // The names are bound as parameters, so a quote in a translated name needs no escaping.
  return {
      {T::kLocation(), "0, 1, 1"},     {T::kCategory(), "0, 1, 1"},   {T::kCondition(), "0, 1, 1"},
      {T::kStatus(), "0, 1, 1"},       {T::kManufacturer(), "1, 1, 1"}, {T::kMerchant(), "1, 1, 1"},
      {T::kInsurer(), "1, 0, 1"},      {T::kAppraiser(), "1, 0, 1"},  {"Service Location", "1, 0, 1"},
      {"Maintenance Type", "0, 0, 1"}, {"Warranty Company", "1, 0, 1"}, {"Warranty Type", "0, 0, 1"},
      {"Contact Group", "0, 0, 1"},    {"Document Type", "0, 0, 1"},
  };
}

// The seeded entries of each list, in ID order.
QVector<QPair<QString, QStringList>> seededEntries() {
  namespace T = mod_TranslateStrings;
  // The entries are fixed text spliced between quotes, while the list names are bound.
  return {
      {T::kLocation(),
       {"Kitchen", "Living Room", "Dining Room", "Family Room", "Master Bedroom", "Basement", "Attic", "Garage"}},
      {T::kCategory(), {"Appliances", "Electronics", "Furniture"}},
      {T::kCondition(), {"New", "Used", "Reconditioned"}},
      {T::kStatus(), {"In use", "Out for repair", "In storage"}},
      {QStringLiteral("Document Type"), {"Manual", "Policy", "Receipt"}},
      {QStringLiteral("Contact Group"), {"Friends", "Family", "Business"}},
  };
}

} // namespace

bool CreateTables(int* failedCode, QString* failedMessage) {
  int firstCode = 0;
  QString firstMessage;
  // The first failure ends the creation: nothing after it runs, and nothing
  // of it is committed.
  auto run = [&](const QString& sql, const QVariantList& values = {}) {
    // Once a statement has failed, every later call does nothing, so the first failure is the one
    // kept.
    if (firstCode != 0) return;
    if (!qelmar->SQLExecute(sql, values)) {
      firstCode = qelmar->ErrorCode();
      firstMessage = qelmar->ErrorMessage();
    }
  };

  run(QString::fromUtf8(kCreateUserPrefs));
  run(QString::fromUtf8(kSeedUserPrefs));
  run(QString::fromUtf8(kCreateCurrencySymbol));
  run(QString::fromUtf8(kSeedCurrencySymbol));
  run(QString::fromUtf8(kCreateDateSettings));
  run(QString::fromUtf8(kSeedDateSettings));
  run(QString::fromUtf8(kCreateLists));

  // Insert Into Lists (...) Select ?, 0, 1, 1 UNION ALL ... Select 'Misc', 0, 0, 0
  QString lists = QStringLiteral("Insert Into Lists (ListName, Entity, MainList, EditorList) ");
  QVariantList listNames;
  for (const SeededList& l : seededLists()) {
    // Two lists build "Select ?, 0, 1, 1 UNION ALL Select ?, 0, 1, 1 UNION ALL ", with both names
    // bound in the same order.
    lists += QStringLiteral("Select ?, %1 UNION ALL ").arg(QLatin1String(l.flags));
    listNames << l.name;
  }
  // The fixed "Misc" row closes the trailing UNION ALL, so the statement is complete even when
  // seededLists is empty.
  lists += QStringLiteral("Select 'Misc', 0, 0, 0");
  run(lists, listNames);

  run(QString::fromUtf8(kCreateListItems));
  QStringList selects;
  QVariantList entryLists;
  for (const auto& [listName, entries] : seededEntries()) {
    for (const QString& entry : entries) {
      // Each select puts the entry in the first column (ListItem) and binds its list name to the
      // second (ListName).
      selects << QStringLiteral("Select '%1', ?").arg(entry);
      entryLists << listName;
    }
  }
  run(QStringLiteral("Insert Into ListItems (ListItem, ListName) ") + selects.join(QStringLiteral(" UNION ALL ")),
      entryLists);

  run(QString::fromUtf8(kCreateItems));
  for (const char* sql : kCreateRest) run(QString::fromUtf8(sql));

  // The tables must reach the file: this routine never runs on it again.
  if (firstCode == 0 && !qelmar->Commit()) {
    firstCode = qelmar->ErrorCode();
    firstMessage = qelmar->ErrorMessage();
  }
  // Any failure rolls back everything run so far.
  if (firstCode != 0) qelmar->Rollback();
  if (firstCode == 0) return true;
  // When the caller asked for either value it reports the failure itself; otherwise it is shown
  // here.
  if (failedCode || failedMessage) {
    if (failedCode) *failedCode = firstCode;
    if (failedMessage) *failedMessage = firstMessage;
  } else {
    ShowDatabaseError(firstCode, firstMessage, QStringLiteral("mod_DB.CreateTables"));
  }
  return false;
}

} // namespace mod_DB
