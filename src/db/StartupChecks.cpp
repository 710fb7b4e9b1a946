// What start-up finds wrong with the application folder and the two database
// files, said once, in words that name the file or folder.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <sys/stat.h>

#include "db/mod_DB.h"
#include "toolkit/Dialogs.h"

namespace mod_DB {

namespace {

// The tables every version of the main database has had; CurrencySymbol comes
// with the schema upgrade.
const char* const kInventoryTables[] = {
    "UserPrefs",      "DateSettings", "Lists",        "ListItems",     "Items",         "EntityLocation",
    "Item_MaintenanceDetails", "Item_WarrantyDetails", "Item_InsuranceDetails", "Item_AppraisalDetails",
    "Contacts",       "ContactGroups", "ContactImages", "Estate",       "Donations",     "Images",
    "Documents",
};

// A reason from the system, to stand inside a sentence.
QString inSentence(QString reason) {
  // Trims the text and drops any trailing full stops, so the reason can sit inside a caller's own
  // sentence, in parentheses or after a colon.
  reason = reason.trimmed();
  while (reason.endsWith(QLatin1Char('.'))) reason.chop(1);
  // Only a capital followed by a lower-case letter is lowered. "No space left on device." becomes
  // "no space left on device", while "IO error" keeps its capitals because its second letter is
  // upper case.
  if (reason.size() > 1 && reason[0].isUpper() && reason[1].isLower()) reason[0] = reason[0].toLower();
  return reason;
}

// SQLite's SQLITE_BUSY and SQLITE_LOCKED.
constexpr int kBusy = 5;
constexpr int kLocked = 6;

// Returned as a reason by MainDatabaseProblem and also used by ShowMainDatabaseInUse, so both
// paths use the same words for a locked file.
const QString kInUse = QStringLiteral("another program is using it");

// The explanation shared by every main-database problem that ends the start.
const QString kNothingChanged = QStringLiteral(
    "Stashwise has not changed the file and will now quit. Restore the file from a backup, or move it out of the "
    "folder to start a new, empty inventory.");

} // namespace

// cleanPath drops doubled separators and "." parts, so "/data//Stash/./vodu.kvd" shows as
// “/data/Stash/vodu.kvd” on Unix and with backslashes on Windows.
QString QuotedPath(const QString& path) {
  return QStringLiteral("\u201C") + QDir::toNativeSeparators(QDir::cleanPath(path)) + QStringLiteral("\u201D");
}

// The flag only picks the Stop or Caution icon; the dialog itself does not end the program.
void ShowStartupProblem(const QString& message, const QString& explanation, bool quitting) {
  toolkit::MessageDialog d;
  d.Title = QStringLiteral("Stashwise");
  d.Message = message;
  d.Explanation = explanation;
  d.IconKind = quitting ? toolkit::MessageDialog::Icon::Stop : toolkit::MessageDialog::Icon::Caution;
  d.ShowModal();
}

// Empty means the folder can be used. Otherwise the reason is worded to follow the colon in
// ShowFolderProblem. The checks run from cheapest to costliest, and the probe file is only tried
// once the path is known to be a folder.
QString FolderProblem(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return QStringLiteral("it does not exist and could not be created");
  if (!info.isDir()) return QStringLiteral("it is a file, not a folder");
  // A file that can be made and removed again is the test that counts: the
  // databases need their journals beside them.
  QTemporaryFile probe(QDir(path).filePath(QStringLiteral(".stashwise-XXXXXX")));
  // The QTemporaryFile removes its file when the probe goes out of scope, so a successful test
  // leaves nothing in the folder.
  if (!probe.open()) return QStringLiteral("no file can be created in it (") + inSentence(probe.errorString()) + ')';
  return {};
}

// inSentence leaves FolderProblem's own lower-case reasons unchanged; it matters for reasons
// passed in from elsewhere.
void ShowFolderProblem(const QString& path, const QString& reason) {
  ShowStartupProblem(QStringLiteral("Stashwise cannot use its data folder %1: %2.").arg(QuotedPath(path), inSentence(reason)),
                     QStringLiteral("Stashwise keeps your inventory in this folder and must be able to create and "
                                    "change files there. Make sure it is a folder you may write to, then start "
                                    "Stashwise again."),
                     true);
}

// Empty when the file is usable. Cheap file checks come before Connect, and the table list comes
// last. On success qelmar stays connected for the rest of the start.
QString MainDatabaseProblem() {
  const QString path = qelmar->DatabaseFile();
  const QFileInfo info(path);
  // This runs before NotARegularFile because that function returns empty for a folder and would
  // let it through.
  if (info.isDir()) return QStringLiteral("it is a folder, not a file");
  // A pipe or a device would hang or mislead the reads below.
  if (const QString special = NotARegularFile(path); !special.isEmpty()) return special;
  // Connecting to a zero-byte file gives SQLite nothing to read, so the file is named as empty
  // here instead.
  if (info.size() == 0) return QStringLiteral("the file is empty");
  if (qelmar->FileCutShort())
    return QStringLiteral("the file is shorter than the data it should hold: it was cut off, perhaps while it was "
                          "copied");
  if (!qelmar->Connect()) {
    // A busy or locked file is reported as in use before any error-code wording, so it is never
    // called damaged.
    if (LockedElsewhere(qelmar->ErrorCode())) return kInUse;
    const QString detail = QStringLiteral(" (") + inSentence(qelmar->ErrorMessage()) + QLatin1Char(')');
    switch (qelmar->ErrorCode()) {
    case 26: return QStringLiteral("the file is damaged, or it is not an inventory file") + detail;
    case 11: return QStringLiteral("the file is damaged") + detail;
    // Any other connect failure keeps the system's message in parentheses, lowered to fit the
    // sentence.
    default: return QStringLiteral("the file could not be read") + detail;
    }
  }

  // Names are lowered here and the expected names are lowered at the comparison below. A table
  // stored as "userprefs" still counts as UserPrefs.
  toolkit::RecordSet rs = qelmar->SQLSelect(QStringLiteral("select lower(name) from sqlite_master where type = 'table'"));
  // A lock can also arise during the select. It is checked first so it is reported as in use
  // rather than as damage.
  if (LockedElsewhere(qelmar->ErrorCode())) return kInUse;
  if (qelmar->Error())
    return QStringLiteral("the file is damaged (") + inSentence(qelmar->ErrorMessage()) + QLatin1Char(')');
  QStringList present;
  for (; !rs.AtEOF(); rs.MoveNext()) present << rs.IdxField(1).StringValue();
  QStringList missing;
  for (const char* table : kInventoryTables)
    if (!present.contains(QString::fromLatin1(table).toLower())) missing << QString::fromLatin1(table);
  // With all 17 tables absent, the file is judged foreign rather than incomplete. With one missing
  // the sentence is singular. With, say, Contacts and Images missing it reads "the tables
  // Contacts, Images are missing".
  if (missing.size() == int(std::size(kInventoryTables)))
    return QStringLiteral("it is not an inventory file: it holds none of an inventory's tables and may belong to "
                          "another program");
  if (missing.size() == 1) return QStringLiteral("the file is incomplete: the table %1 is missing").arg(missing[0]);
  if (!missing.isEmpty())
    return QStringLiteral("the file is incomplete: the tables %1 are missing").arg(missing.join(QStringLiteral(", ")));
  return {};
}

// The reason is used as given, because MainDatabaseProblem already words its reasons to follow the
// colon.
void ShowMainDatabaseProblem(const QString& path, const QString& reason) {
  ShowStartupProblem(QStringLiteral("Stashwise cannot open the inventory file %1: %2.").arg(QuotedPath(path), reason),
                     kNothingChanged, true);
}

// Both codes mean another connection holds the file, so callers treat them alike.
bool LockedElsewhere(int errorCode) { return errorCode == kBusy || errorCode == kLocked; }

void ShowMainDatabaseInUse(const QString& path) {
  ShowStartupProblem(QStringLiteral("Stashwise cannot open the inventory file %1: %2.").arg(QuotedPath(path), kInUse),
                     QStringLiteral("That program holds the file locked while it works with it. Stashwise has not "
                                    "changed the file and will now quit. Close the other program, then start "
                                    "Stashwise again."),
                     true);
}

// Not quitting: the Caution icon shows and the start goes on with a read-only inventory.
void ShowMainDatabaseReadOnly(const QString& path) {
  ShowStartupProblem(
      QStringLiteral("The inventory file %1 can only be read: changes you make cannot be saved.").arg(QuotedPath(path)),
      QStringLiteral("Stashwise opens your inventory for viewing. To make changes, quit Stashwise, allow writing to "
                     "the file and its folder, and start Stashwise again."),
      false);
}

// The explanation names "vodu.kvd" as the file name the folder is expected to hold.
void ShowMainDatabaseNotFound(const QString& path) {
  ShowStartupProblem(QStringLiteral("The inventory file %1 was not found.").arg(QuotedPath(path)),
                     QStringLiteral("The folder still holds the rest of Stashwise's data, so the inventory file may "
                                    "have been moved, renamed or deleted. Stashwise now starts a new, empty inventory "
                                    "there. To use your earlier inventory instead, quit Stashwise and put that file "
                                    "back in this folder as \u201Cvodu.kvd\u201D."),
                     false);
}

// The reason comes from outside this file, so it goes through inSentence.
void ShowInventoryNotCreated(const QString& folder, const QString& reason) {
  ShowStartupProblem(
      QStringLiteral("Stashwise could not create its inventory in the folder %1: %2.")
          .arg(QuotedPath(folder), inSentence(reason)),
      QStringLiteral("Nothing was left behind. Make room on the disk, or make sure the folder can be written to, "
                     "then start Stashwise again. Stashwise will now quit."),
      true);
}

// Empty when stat fails, for example on a missing path, and also for regular files and folders.
// Callers must check existence and folders themselves.
QString NotARegularFile(const QString& path) {
  // Followed through a link, as the database opens it.
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
  if (S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)) return {};
  // Pipes, devices and sockets each get their own word; any other kind falls to the general
  // phrase.
  const char* kind = S_ISFIFO(st.st_mode)                        ? "a named pipe"
                     : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? "a device"
                     : S_ISSOCK(st.st_mode)                       ? "a socket"
                                                                  : "something other than a file";
  return QStringLiteral("it is %1, not a regular file").arg(QLatin1String(kind));
}

// The explanation names the main inventory file beside the variables file, to show it was left
// alone.
void ShowVariablesFileMovedAside(const QString& path, const QString& reason, const QString& newPath) {
  ShowStartupProblem(
      QStringLiteral("The file %1 could not be read (%2). It was moved aside as %3, and a new one was written.")
          .arg(QuotedPath(path), inSentence(reason), QuotedPath(newPath)),
      QStringLiteral("That file only records which version of Stashwise's data your inventory holds, and Stashwise "
                     "has written it again from the inventory itself. Your inventory in %1 is not affected.")
          .arg(QuotedPath(QFileInfo(path).dir().filePath(QStringLiteral("vodu.kvd")))),
      false);
}

// Counts upward until a name is free. "pelto.kvxd" gives "pelto-unreadable.kvxd", then
// "pelto-unreadable-2.kvxd", then "-3", and so on. The loop ends only on a free name.
QString AsideName(const QString& path) {
  const QFileInfo info(path);
  for (int n = 1;; ++n) {
    const QString name = info.completeBaseName() + QStringLiteral("-unreadable") +
                         (n == 1 ? QString() : QStringLiteral("-%1").arg(n)) + QLatin1Char('.') + info.suffix();
    const QString candidate = info.dir().filePath(name);
    // QFileInfo::exists is false for a link whose target is gone. The isSymLink test keeps a
    // rename from landing on such a link.
    if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink()) return candidate;
  }
}

// Tells the user what sat under the name used for building new files and where it now is.
void ShowBuildingNameMovedAside(const QString& path, const QString& reason, const QString& newPath) {
  ShowStartupProblem(
      QStringLiteral("%1 was in the way of a new file (%2). It was moved aside as %3.")
          .arg(QuotedPath(path), inSentence(reason), QuotedPath(newPath)),
      QStringLiteral("Stashwise writes each new file under that name and renames it once it is complete, so "
                     "nothing Stashwise needs was kept there. Look at what was moved aside, and delete it when you "
                     "no longer need it."),
      false);
}

// The two arg calls fill %1 with the stored version and %2 with kCurrentSchemaVersion. For
// example, 6 and 4 read "version 6 … up to version 4".
void ShowNewerSchemaVersion(const QString& path, int version) {
  ShowStartupProblem(
      QStringLiteral("The inventory in %1 was last used by a newer version of Stashwise.").arg(QuotedPath(path)),
      QStringLiteral("Its data is at version %1, and this version of Stashwise reads data up to version %2. "
                     "Stashwise has not changed the file and will now quit. Install the newer version to go on "
                     "using this inventory.")
          .arg(version)
          .arg(kCurrentSchemaVersion),
      true);
}

// An empty newPath means the file could not be renamed, so the message then names only the
// unreadable file.
void ShowPendingMovesUnreadable(const QString& path, const QString& reason, const QString& newPath) {
  const QString message =
      newPath.isEmpty()
          ? QStringLiteral("The file %1 could not be read (%2), nor moved aside.").arg(QuotedPath(path), inSentence(reason))
          : QStringLiteral("The file %1 could not be read (%2). It was moved aside as %3.")
                .arg(QuotedPath(path), inSentence(reason), QuotedPath(newPath));
  // The Pictures and Documents folders are named as siblings of the unreadable file, in the same
  // folder.
  const QString folder = QFileInfo(path).dir().path();
  ShowStartupProblem(
      message,
      QStringLiteral("Stashwise keeps that file only while it moves the pictures and documents of a renamed category "
                     "into the category's new folder. If a rename was cut short, some of them may not open: their "
                     "files are then still in the category's former folder in %1 or %2. Your inventory itself is not "
                     "affected.")
          .arg(QuotedPath(QDir(folder).filePath(QStringLiteral("Pictures"))),
               QuotedPath(QDir(folder).filePath(QStringLiteral("Documents")))),
      false);
}

} // namespace mod_DB
