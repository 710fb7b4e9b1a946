// A renamed category's stored copies move into its new folders, and the rows
// that lead to them follow, so that every picture and document can still be
// opened and deleted under the new name, whenever the program is stopped.
// How the steps keep rows and files together is told in StoredFiles.h.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "common/Numbers.h"
#include "common/mod_TranslateStrings.h"
#include "db/mod_DB.h"
#include "media/StoredFiles.h"

namespace storedfiles {

namespace {

// The two kinds of stored copies: their folder in the application folder and
// the table and columns of their rows. Identifiers come from here only.
struct Kind {
  QString top, table, folderColumn, fileColumn, plural;
};
const Kind& KindAt(int kind) {
  static const Kind kinds[] = {
      {kPictures, QStringLiteral("Images"), QStringLiteral("ImageFolderName"), QStringLiteral("ImageFileName"),
       QStringLiteral("pictures")},
      {kDocuments, QStringLiteral("Documents"), QStringLiteral("DocumentFolderName"), QStringLiteral("DocumentFileName"),
       QStringLiteral("documents")},
  };
  return kinds[kind];
}
constexpr int kKinds = 2;

int KindOfTable(const QString& table) {
  for (int kind = 0; kind < kKinds; ++kind)
    if (KindAt(kind).table == table) return kind;
  return -1;
}

MoveStepObserver gObserver = nullptr;
FolderSyncObserver gSyncObserver = nullptr;

void Reached(MoveStep step, int copiesMoved = 0) {
  if (gObserver) gObserver(step, copiesMoved);
}

QByteArray Encoded(const QString& path) { return QFile::encodeName(path); }

bool IsLink(const toolkit::FolderItem& item) { return QFileInfo(item.NativePath()).isSymLink(); }

// Anything at all under that name, a link that leads nowhere included.
bool Occupied(const QString& path) {
  struct stat st {};
  return ::lstat(Encoded(path).constData(), &st) == 0 || errno != ENOENT;
}

QString Shown(const toolkit::FolderItem& item) { return QDir::toNativeSeparators(item.NativePath()); }

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Makes what was done inside the folder (a file created, renamed or removed)
// survive a power loss.
void SyncFolder(const QString& path) {
  toolkit::SyncFolder(path);
  if (gSyncObserver) gSyncObserver(path);
}

// Makes the folder and flushes its name into its parent: a copy moved into it
// next would otherwise be lost with the folder's entry in a power loss.
bool MakeFolder(const toolkit::FolderItem& folder, QString* reason) {
  if (!folder.IsValid() || ::mkdir(Encoded(folder.NativePath()).constData(), 0777) != 0) {
    *reason = Shown(folder) + QStringLiteral(" could not be made: ") + SystemReason(folder.IsValid() ? errno : EINVAL);
    return false;
  }
  SyncFolder(folder.Parent().NativePath());
  return true;
}

enum class Placed { AlreadyThere, Moved, Gone, Failed };

// Moves the file `from` to `to` in one step, never replacing anything at
// `to`. Within one file system a rename is atomic: at every instant the file
// has exactly one of its two names. Where the file system cannot rename
// without replacing, the file gets its new name as a second link first and
// loses the old one after; PlaceFile ends such a move that was cut short.
// Returns 0, or the system's error number.
int MoveWithoutReplacing(const QString& from, const QString& to) {
  const QByteArray source = Encoded(from), target = Encoded(to);
  if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
  if (::link(source.constData(), target.constData()) == 0) {
    ::unlink(source.constData());
    return 0;
  }
  if (errno == EEXIST || Occupied(to)) return EEXIST;
  // No links either: the program is the only one to write here (the
  // single-instance lock), and the name was free a moment ago.
  return ::rename(source.constData(), target.constData()) == 0 ? 0 : errno;
}

// Puts the copy that may lie at `other` at `want`, the place its row names.
// Something at `want` is taken to be the copy: the plan chose a name free on
// disk and in every row, and a copy not yet moved back still has its name.
// Both folders must be folders of the application folder's own, not reached
// through a link, as the plan found them: a journal written by hand, or a
// folder replaced since, must not pull a file from elsewhere in, nor push
// one out. `reason` says why a copy could not be moved.
Placed PlaceFile(const toolkit::FolderItem& other, const toolkit::FolderItem& want, QString* reason) {
  const toolkit::FolderItem app = mod_DB::AppFolder();
  const QByteArray otherPath = Encoded(other.NativePath());
  struct stat wanted {}, found {};
  if (::lstat(Encoded(want.NativePath()).constData(), &wanted) == 0) {
    // A move by a second link, cut short between its two steps.
    if (::lstat(otherPath.constData(), &found) == 0 && found.st_dev == wanted.st_dev && found.st_ino == wanted.st_ino &&
        S_ISREG(found.st_mode))
      ::unlink(otherPath.constData());
    return Placed::AlreadyThere;
  }
  if (::lstat(otherPath.constData(), &found) != 0) {
    if (errno == ENOENT) return Placed::Gone;
    *reason = SystemReason(errno);
    return Placed::Failed;
  }
  // No copy of ours: the plan never moves a link or a folder.
  if (!S_ISREG(found.st_mode)) return Placed::Gone;
  auto unusable = [&app](const toolkit::FolderItem& folder) -> QString {
    if (IsLink(folder)) return Shown(folder) + QStringLiteral(" is a link to another folder");
    if (folder.Exists() && !folder.Directory()) return Shown(folder) + QStringLiteral(" is not a folder");
    if (folder.Exists() && !folder.LiesInside(app))
      return Shown(folder) + QStringLiteral(" lies outside the data folder");
    return {};
  };
  if (*reason = unusable(other.Parent()); !reason->isEmpty()) return Placed::Failed;
  // The folder the row names: made again if it went meanwhile.
  const toolkit::FolderItem folder = want.Parent();
  if (*reason = unusable(folder); !reason->isEmpty()) return Placed::Failed;
  if (!folder.Exists() && !MakeFolder(folder, reason)) return Placed::Failed;
  if (!folder.LiesInside(app)) {
    *reason = Shown(folder) + QStringLiteral(" lies outside the data folder");
    return Placed::Failed;
  }
  if (const int error = MoveWithoutReplacing(other.NativePath(), want.NativePath()); error != 0) {
    *reason = SystemReason(error);
    return Placed::Failed;
  }
  return Placed::Moved;
}

// A text as a dialog can wrap it: a run of more than 64 characters that no
// line break may divide (a long file or folder name) would be cut at the
// dialog's edge, so it is shortened in its middle, its start and its end
// (the number and the ending of a file's name) kept.
QString Wrappable(const QString& text) {
  static const QRegularExpression run(QStringLiteral("[^\\s/]{65,}"));
  QString out;
  qsizetype from = 0;
  for (QRegularExpressionMatchIterator it = run.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    const QString word = match.captured();
    out += text.mid(from, match.capturedStart() - from) + word.left(40) + QChar(0x2026) + word.right(23);
    from = match.capturedEnd();
  }
  return out + text.mid(from);
}

// At most about ten of the lines, and how many more there are: a message
// with thousands of them would run off the screen, its button out of reach.
QString Listed(const QStringList& lines) {
  constexpr int kShown = 10;
  const bool counted = lines.size() > kShown + 1;
  QStringList shown;
  for (const QString& line : lines.mid(0, counted ? kShown : -1)) shown << Wrappable(line);
  if (counted)
    shown << QStringLiteral("\u2026and %1 more.")
                 .arg(Numbers::Format(double(lines.size() - kShown), QStringLiteral("###,##0")));
  return shown.join(QLatin1Char('\n'));
}

// ---- the journal ----------------------------------------------------------------------------

QString JournalPath() { return mod_DB::AppFolder().Child(kPendingMovesFile).NativePath(); }
QString JournalTempPath() { return JournalPath() + QStringLiteral(".tmp"); }

struct Journal {
  QList<CategoryMove::Move> moves;
  QList<CategoryMove::KindFolder> emptied;
  // The new folders that did not exist when the rename was planned.
  QList<CategoryMove::KindFolder> made;
};

QJsonArray FoldersText(const QList<CategoryMove::KindFolder>& folders) {
  QJsonArray out;
  for (const CategoryMove::KindFolder& f : folders)
    out.append(QJsonObject{{QStringLiteral("table"), KindAt(f.kind).table}, {QStringLiteral("folder"), f.folder}});
  return out;
}

QByteArray JournalText(const Journal& journal) {
  QJsonArray moves;
  for (const CategoryMove::Move& m : journal.moves)
    moves.append(QJsonObject{{QStringLiteral("table"), KindAt(m.kind).table},
                             {QStringLiteral("id"), m.id},
                             {QStringLiteral("from"), QJsonArray{m.fromFolder, m.fromFile}},
                             {QStringLiteral("to"), QJsonArray{m.toFolder, m.toFile}}});
  return QJsonDocument(QJsonObject{{QStringLiteral("moves"), moves},
                                   {QStringLiteral("emptied"), FoldersText(journal.emptied)},
                                   {QStringLiteral("made"), FoldersText(journal.made)}})
      .toJson(QJsonDocument::Compact);
}

// A list of folders, each of a kind and one path component.
bool ReadFolders(const QJsonArray& array, QList<CategoryMove::KindFolder>* folders) {
  for (const QJsonValue& value : array) {
    const QJsonObject o = value.toObject();
    const CategoryMove::KindFolder f{KindOfTable(o.value(QStringLiteral("table")).toString()),
                                     o.value(QStringLiteral("folder")).toString()};
    if (f.kind < 0 || !toolkit::IsSafeFileName(f.folder)) return false;
    *folders << f;
  }
  return true;
}

// A folder and a file name, each one path component.
bool ReadPlace(const QJsonValue& value, QString* folder, QString* file) {
  const QJsonArray pair = value.toArray();
  if (pair.size() != 2 || !pair[0].isString() || !pair[1].isString()) return false;
  *folder = pair[0].toString();
  *file = pair[1].toString();
  return toolkit::IsSafeFileName(*folder) && toolkit::IsSafeFileName(*file);
}

// The journal's moves; false, with the reason, when its text is no journal.
// Every name in it is checked as if a stranger had written it.
bool ParseJournal(const QByteArray& text, Journal* journal, QString* reason) {
  if (text.isEmpty()) {
    *reason = QStringLiteral("the file is empty");
    return false;
  }
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(text, &error);
  const QJsonObject root = document.object();
  // The made folders are listed since a later version: a list without them made none.
  const QJsonValue made = root.value(QStringLiteral("made"));
  if (error.error != QJsonParseError::NoError || !document.isObject() || !root.value(QStringLiteral("moves")).isArray() ||
      !root.value(QStringLiteral("emptied")).isArray() || !(made.isArray() || made.isUndefined())) {
    *reason = QStringLiteral("it is damaged");
    return false;
  }
  for (const QJsonValue& value : root.value(QStringLiteral("moves")).toArray()) {
    const QJsonObject o = value.toObject();
    CategoryMove::Move m;
    m.kind = KindOfTable(o.value(QStringLiteral("table")).toString());
    const double id = o.value(QStringLiteral("id")).toDouble(-1);
    m.id = qint64(id);
    if (m.kind < 0 || id < 1 || double(m.id) != id || !ReadPlace(o.value(QStringLiteral("from")), &m.fromFolder, &m.fromFile) ||
        !ReadPlace(o.value(QStringLiteral("to")), &m.toFolder, &m.toFile)) {
      *reason = QStringLiteral("it is damaged");
      return false;
    }
    journal->moves << m;
  }
  if (!ReadFolders(root.value(QStringLiteral("emptied")).toArray(), &journal->emptied) ||
      !ReadFolders(made.toArray(), &journal->made)) {
    *reason = QStringLiteral("it is damaged");
    return false;
  }
  return true;
}

enum class JournalState { Absent, Read, Unreadable };

JournalState ReadJournal(Journal* journal, QString* reason) {
  const QString path = JournalPath();
  struct stat st {};
  if (::lstat(Encoded(path).constData(), &st) != 0) {
    if (errno == ENOENT) return JournalState::Absent;
    *reason = SystemReason(errno);
    return JournalState::Unreadable;
  }
  // Never opened unless it is a plain file: a pipe would wait for a writer.
  if (S_ISLNK(st.st_mode)) {
    *reason = QStringLiteral("it is a link, not a regular file");
    return JournalState::Unreadable;
  }
  if (S_ISDIR(st.st_mode)) {
    *reason = QStringLiteral("it is a folder, not a file");
    return JournalState::Unreadable;
  }
  if (const QString special = mod_DB::NotARegularFile(path); !special.isEmpty()) {
    *reason = special;
    return JournalState::Unreadable;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *reason = file.errorString();
    return JournalState::Unreadable;
  }
  return ParseJournal(file.readAll(), journal, reason) ? JournalState::Read : JournalState::Unreadable;
}

// Writes the journal whole or not at all: a temporary file, flushed to the
// disk, then renamed over the journal's name, and the folder flushed, so that
// after a power loss the journal is either absent or complete.
bool WriteJournal(const Journal& journal, QString* reason) {
  const QByteArray text = JournalText(journal);
  const QString path = JournalPath(), temp = JournalTempPath();
  const QByteArray tempName = Encoded(temp);
  ::unlink(tempName.constData());
  const int fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    *reason = SystemReason(errno);
    return false;
  }
  qsizetype written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.constData() + written, size_t(text.size() - written));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += n;
  }
  const int writeError = written == text.size() ? 0 : (errno ? errno : EIO);
  const bool synced = writeError == 0 && ::fsync(fd) == 0;
  const int syncError = errno;
  const bool closed = ::close(fd) == 0;
  if (writeError != 0 || !synced || !closed) {
    *reason = SystemReason(writeError != 0 ? writeError : !synced ? syncError : errno);
    ::unlink(tempName.constData());
    return false;
  }
  Reached(MoveStep::JournalTempWritten);
  if (::rename(tempName.constData(), Encoded(path).constData()) != 0) {
    *reason = SystemReason(errno);
    ::unlink(tempName.constData());
    return false;
  }
  SyncFolder(mod_DB::AppFolder().NativePath());
  return true;
}

void RemoveJournal() {
  ::unlink(Encoded(JournalPath()).constData());
  SyncFolder(mod_DB::AppFolder().NativePath());
}

// ---- finishing ------------------------------------------------------------------------------

// What finishing a rename came to.
struct Outcome {
  // False when the journal stays for the next start: a row could not be
  // read or updated, or a transaction was open.
  bool finished = true;
  // Why not, the first cause, as words that end a sentence after "because".
  QString cause;
  // A line for each copy that stayed where it was, and why.
  QStringList left;
};

// Step 4: each copy goes where its row points, the rows of copies that could
// not move follow them instead, the emptied old folders go, and the journal
// last. The rename's new folders are made when it stood (`stood`, or, when
// not known, what the rows say), and go again, when empty, when it did not.
// Unfinished when a row could not be read or updated: the journal then
// stays, and the next start tries again.
//
// Never while a transaction is open: its rows may name places that a
// rollback takes back, and a copy moved after them would then lie where no
// row leads.
//
// The event loop gets no turn while the copies move (renames inside one file
// system, a few milliseconds for hundreds): a user action in between, such as
// deleting a picture or saving one into the new folder, could take a row or a
// name that the plan counts on.
Outcome Settle(const Journal& journal, bool journalWritten, std::optional<bool> stood) {
  Outcome out;
  auto& db = *mod_DB::qelmar;
  if (db.InTransaction()) {
    out.finished = false;
    out.cause = QStringLiteral("other changes to the inventory were not saved yet");
    return out;
  }
  Reached(MoveStep::Finishing);
  const toolkit::FolderItem app = mod_DB::AppFolder();
  auto unfinished = [&out](const QString& cause) {
    if (out.finished) out.cause = cause;
    out.finished = false;
  };
  int moved = 0;
  QSet<QString> touched;
  bool rowsChanged = false, rowAtNewPlace = false;
  for (const CategoryMove::Move& m : journal.moves) {
    const Kind& kind = KindAt(m.kind);
    toolkit::RecordSet row = db.SQLSelect(
        QStringLiteral("Select %1, %2 From %3 Where ID = ?").arg(kind.folderColumn, kind.fileColumn, kind.table), {m.id});
    if (db.Error()) {
      unfinished(QStringLiteral("the inventory could not be read (") + db.ErrorMessage() + QLatin1Char(')'));
      continue;
    }
    // A row deleted since, or changed otherwise, leads nowhere this plan knows.
    if (row.AtEOF()) continue;
    const QString folder = row.IdxField(1).StringValue(), file = row.IdxField(2).StringValue();
    bool toNew;
    if (folder == m.toFolder && file == m.toFile) toNew = true;          // the commit stood
    else if (folder == m.fromFolder && file == m.fromFile) toNew = false;  // it never happened, or was lost
    else continue;
    rowAtNewPlace = rowAtNewPlace || toNew;
    const toolkit::FolderItem top = app.Child(kind.top);
    if (!top.Directory() || IsLink(top)) continue;
    const toolkit::FolderItem newPlace = top.Child(m.toFolder).Child(m.toFile);
    const toolkit::FolderItem oldPlace = top.Child(m.fromFolder).Child(m.fromFile);
    const toolkit::FolderItem& want = toNew ? newPlace : oldPlace;
    const toolkit::FolderItem& other = toNew ? oldPlace : newPlace;
    QString reason;
    switch (PlaceFile(other, want, &reason)) {
    case Placed::AlreadyThere:
    case Placed::Gone: break;
    case Placed::Moved:
      touched << other.Parent().NativePath() << want.Parent().NativePath();
      Reached(MoveStep::CopyMoved, ++moved);
      break;
    case Placed::Failed: {
      // The row goes where the copy is.
      const QString hereFolder = toNew ? m.fromFolder : m.toFolder, hereFile = toNew ? m.fromFile : m.toFile;
      const QString copy = QLatin1Char('"') + hereFile + QLatin1Char('"');
      if (!db.SQLExecute(QStringLiteral("Update %1 Set %2 = ?, %3 = ? Where ID = ?")
                             .arg(kind.table, kind.folderColumn, kind.fileColumn),
                         {hereFolder, hereFile, m.id})) {
        unfinished(copy + QStringLiteral(" could not be moved (") + reason +
                   QStringLiteral("), and the inventory could not record that it stays in ") +
                   Shown(other.Parent()) + QStringLiteral(" (") + db.ErrorMessage() + QLatin1Char(')'));
        break;
      }
      rowsChanged = true;
      out.left << copy + QStringLiteral(" stays in ") + Shown(top.Child(hereFolder)) +
                      QStringLiteral(", because it could not be moved (") + reason + QStringLiteral(").");
      break;
    }
    }
  }
  if (rowsChanged && out.finished && !db.Commit())
    unfinished(QStringLiteral("the inventory could not be saved (") + db.ErrorMessage() + QLatin1Char(')'));
  // A failed update or commit leaves the rows as they were, for the next try;
  // what would have been said of them is void.
  if (db.InTransaction()) db.Rollback();
  if (!out.finished) out.left.clear();
  // What was moved is on the disk before the journal goes; so is the commit
  // that made the rows name the new places (its journal's removal in the
  // application folder).
  for (const QString& folder : std::as_const(touched)) SyncFolder(folder);
  SyncFolder(app.NativePath());
  QSet<QString> emptiedTops;
  auto removeWhenEmpty = [&](const CategoryMove::KindFolder& f) {
    const toolkit::FolderItem folder = app.Child(KindAt(f.kind).top).Child(f.folder);
    if (folder.Directory() && !IsLink(folder) && folder.Delete()) emptiedTops << folder.Parent().NativePath();
  };
  for (const CategoryMove::KindFolder& e : journal.emptied) removeWhenEmpty(e);
  // The new folders are the Save's whether or not anything moved into them;
  // those of a rename that never stood go, unless something came into them.
  const bool renameStood = stood.value_or(rowAtNewPlace);
  for (const CategoryMove::KindFolder& f : journal.made) {
    const toolkit::FolderItem top = app.Child(KindAt(f.kind).top);
    const toolkit::FolderItem folder = top.Child(f.folder);
    if (!renameStood) removeWhenEmpty(f);
    else if (top.Directory() && !IsLink(top) && folder.IsValid() && !Occupied(folder.NativePath())) {
      QString reason;
      MakeFolder(folder, &reason);  // else made with the first copy stored there
    }
  }
  for (const QString& top : std::as_const(emptiedTops)) SyncFolder(top);
  Reached(MoveStep::CopiesPlaced, moved);
  if (!out.finished) return out;
  if (journalWritten) RemoveJournal();
  Reached(MoveStep::Finished, moved);
  return out;
}

// The folders that the names of other categories map to: kept even when the
// renamed category leaves them empty.
QSet<QString> FoldersOfOtherCategories(const QString& category) {
  QSet<QString> folders;
  toolkit::RecordSet rs = mod_DB::qelmar->SQLSelect(QStringLiteral("Select ListItem From ListItems Where ListName = ?"),
                                                    {mod_TranslateStrings::kCategory()});
  for (; !rs.AtEOF(); rs.MoveNext()) {
    const QString name = rs.IdxField(1).StringValue();
    if (name != category) folders << FolderNameFor(name);
  }
  return folders;
}

// The name a copy takes in `folder`: its own, or "name 2.ext", "name 3.ext",
// ... when something on disk or a row (in `taken`) has it; empty when none
// is free.
QString FreeName(const toolkit::FolderItem& folder, const QString& name, const QSet<QString>& taken) {
  for (int n = 1; n < 10000; ++n) {
    const QString candidate = NumberedName(name, n);
    const toolkit::FolderItem item = folder.Child(candidate);
    if (!item.IsValid()) return {};
    if (!taken.contains(candidate) && !Occupied(item.NativePath())) return candidate;
  }
  return {};
}

}  // namespace

void SetMoveStepObserver(MoveStepObserver observer) { gObserver = observer; }
void SetFolderSyncObserver(FolderSyncObserver observer) { gSyncObserver = observer; }

CategoryMove::CategoryMove(const QString& fromCategory, const QString& toCategory)
    : from_(fromCategory), to_(toCategory) {
  // The moves of an earlier rename are finished first, as a start would:
  // two plans over the same rows would each find the rows changed by the
  // other.
  if (Occupied(JournalPath())) {
    QString cause;
    if (!FinishPendingMoves(&cause) || Occupied(JournalPath())) {
      // Said with its cause: a new start cannot help while the cause lasts.
      refusal_ = QStringLiteral("The category \"") + from_ +
                 QStringLiteral("\" was not renamed: the files of an earlier rename have not all been moved yet") +
                 (cause.isEmpty() ? QString() : QStringLiteral(", because ") + cause) +
                 QStringLiteral(". Once that is put right, quit Stashwise and start it again to finish that, then "
                                "rename the category.");
      return;
    }
  }
  for (int kind = 0; kind < kKinds && rowsUpdated_; ++kind) planKind(kind);
  Reached(MoveStep::Planned);
}

void CategoryMove::planKind(int kind) {
  const Kind& k = KindAt(kind);
  const QString fromName = FolderNameFor(from_), toName = FolderNameFor(to_);
  const toolkit::FolderItem topFolder = SafeChild(mod_DB::AppFolder(), k.top);
  if (!topFolder.Directory() || IsLink(topFolder)) return;
  const toolkit::FolderItem origin = topFolder.Child(fromName);
  const toolkit::FolderItem destination = topFolder.Child(toName);
  // The new folder is made whether or not anything moves into it, but only
  // once the rename is committed (Finish): a rename that never stands leaves
  // none behind. The top folder lies inside the application folder and is no
  // link, so a new folder of one path component made in it does too.
  const bool destinationUsable =
      destination.IsValid() && !IsLink(destination) && (destination.Directory() || !Occupied(destination.NativePath()));
  if (destinationUsable && !destination.Directory()) made_ << KindFolder{kind, toName};
  if (fromName == toName || !origin.Directory()) return;
  if (!IsLink(origin) && !FoldersOfOtherCategories(from_).contains(fromName)) emptied_ << KindFolder{kind, fromName};

  auto& db = *mod_DB::qelmar;
  // The category's copies: the rows of its items that name its old folder,
  // in the order they were stored. Items.ID is an integer and the row's
  // ItemID text; the comparison reads the text as a number.
  toolkit::RecordSet own = db.SQLSelect(QStringLiteral("Select %1.ID, %1.%2 From %1 Join Items On Items.ID = %1.ItemID "
                                                       "Where Items.Category = ? And %1.%3 = ? Order By %1.ID")
                                            .arg(k.table, k.fileColumn, k.folderColumn),
                                        {from_, fromName});
  if (db.Error()) {
    rowsUpdated_ = false;
    return;
  }
  QList<QString> files;  // in the order of their first row
  QHash<QString, QList<qint64>> rowsOfFile;
  for (; !own.AtEOF(); own.MoveNext()) {
    const QString file = own.IdxField(2).StringValue();
    if (!rowsOfFile.contains(file)) files << file;
    rowsOfFile[file] << own.IdxField(1).IntegerValue();
  }
  if (files.isEmpty()) return;
  if (IsLink(origin)) {
    left_ << Shown(origin) + QStringLiteral(" is a link to another folder; what it holds stays there.");
    return;
  }
  if (!destinationUsable) {
    left_ << QStringLiteral("The folder ") + Shown(destination) + QStringLiteral(" could not be used; the files stay in ") +
                 Shown(origin) + QLatin1Char('.');
    return;
  }

  // A copy that a row of another item names as well stays, with all its rows.
  QHash<QString, int> rowsNaming;
  toolkit::RecordSet all = db.SQLSelect(QStringLiteral("Select %1 From %2 Where %3 = ?").arg(k.fileColumn, k.table, k.folderColumn),
                                        {fromName});
  // The names the rows of the new folder hold, whether or not their files are there.
  QSet<QString> taken;
  toolkit::RecordSet there =
      db.SQLSelect(QStringLiteral("Select %1 From %2 Where %3 = ?").arg(k.fileColumn, k.table, k.folderColumn), {toName});
  if (db.Error()) {
    rowsUpdated_ = false;
    return;
  }
  for (; !all.AtEOF(); all.MoveNext()) ++rowsNaming[all.IdxField(1).StringValue()];
  for (; !there.AtEOF(); there.MoveNext()) taken << there.IdxField(1).StringValue();

  const QString relink = QStringLiteral("Update %1 Set %2 = ?, %3 = ? Where ID = ?").arg(k.table, k.folderColumn, k.fileColumn);
  for (const QString& name : files) {
    const QList<qint64>& ids = rowsOfFile[name];
    const toolkit::FolderItem item = origin.Child(name);
    const QString stays = QLatin1Char('"') + name + QStringLiteral("\" stays in ") + Shown(origin);
    // A row whose file is missing, or names no file of that folder, leads
    // nowhere wherever it points: it keeps its place.
    if (!item.IsValid() || !Occupied(item.NativePath())) continue;
    if (IsLink(item) || !item.LiesInside(mod_DB::AppFolder())) {
      left_ << stays + QStringLiteral(", because it is a link.");
      continue;
    }
    if (item.Directory()) continue;
    if (rowsNaming.value(name) > ids.size()) {
      left_ << stays + QStringLiteral(", because ") + k.plural + QStringLiteral(" of other categories' items use it too.");
      continue;
    }
    const QString newName = FreeName(destination, name, taken);
    if (newName.isEmpty()) {
      left_ << stays + QStringLiteral(", because no name for it is free in ") + Shown(destination) + QLatin1Char('.');
      continue;
    }
    taken << newName;
    for (qint64 id : ids) {
      if (!db.SQLExecute(relink, {toName, newName, id})) {
        rowsUpdated_ = false;
        return;
      }
      moves_ << Move{kind, id, fromName, name, toName, newName};
    }
  }
}

bool CategoryMove::Record() {
  if (!refusal_.isEmpty()) return false;
  if (moves_.isEmpty()) return true;
  QString reason;
  if (!WriteJournal(Journal{moves_, emptied_, made_}, &reason)) {
    refusal_ = QStringLiteral("The category \"") + from_ + QStringLiteral("\" was not renamed: the list of its files to move, ") +
               QDir::toNativeSeparators(JournalPath()) + QStringLiteral(", could not be written (") + reason +
               QStringLiteral(").");
    return false;
  }
  recorded_ = true;
  Reached(MoveStep::JournalWritten);
  return true;
}

void CategoryMove::Finish(bool committed) {
  if (!refusal_.isEmpty() && !recorded_) return;
  // Without a journal nothing was committed to move; the plan is still
  // settled, which then moves nothing, makes the new folders of a committed
  // rename and clears the emptied folders.
  const Outcome out = Settle(Journal{recorded_ ? moves_ : QList<Move>{}, emptied_, made_}, recorded_, committed);
  left_ << out.left;
  unfinished_ = out.cause;
  moves_.clear();
  emptied_.clear();
  made_.clear();
}

QString CategoryMove::LeftBehind() const {
  if (left_.isEmpty() && unfinished_.isEmpty()) return {};
  QString text =
      QStringLiteral("The category \"") + from_ + QStringLiteral("\" is now \"") + to_ + QStringLiteral("\", but ");
  if (!left_.isEmpty()) text += QStringLiteral("some of its files could not follow it:\n\n") + Listed(left_);
  if (!unfinished_.isEmpty())
    text += (left_.isEmpty() ? QString() : QStringLiteral("\n\nAnd ")) +
            QStringLiteral("moving its files could not be finished, because ") + Wrappable(unfinished_) +
            QStringLiteral(". Stashwise tries again each time it starts.");
  return text;
}

bool FinishPendingMoves(QString* cause) {
  if (!mod_DB::qelmar) return false;
  // A journal cut short while it was written never took the journal's name.
  const QString temp = JournalTempPath();
  if (Occupied(temp) && !QFileInfo(temp).isDir()) ::unlink(Encoded(temp).constData());

  Journal journal;
  QString reason;
  switch (ReadJournal(&journal, &reason)) {
  case JournalState::Absent: return true;
  case JournalState::Read: {
    const Outcome out = Settle(journal, true, std::nullopt);
    // Each is said once, and only one of them: what an unfinished settling
    // would have said of its copies was taken back with its rows.
    if (!out.left.isEmpty())
      mod_DB::ShowStartupProblem(QStringLiteral("Some pictures and documents of a renamed category could not be moved "
                                                "where the inventory expected them. Each stays where it is, and the "
                                                "inventory now leads to it there."),
                                 Listed(out.left), false);
    if (!out.finished) {
      if (cause) *cause = Wrappable(out.cause);
      else
        mod_DB::ShowStartupProblem(QStringLiteral("Stashwise could not finish moving the pictures and documents of a "
                                                  "renamed category, because ") +
                                       Wrappable(out.cause) + QLatin1Char('.'),
                                   QStringLiteral("Some of them may not open until it does. Stashwise tries again each "
                                                  "time it starts, and no category can be renamed until then."),
                                   false);
    }
    return out.finished;
  }
  case JournalState::Unreadable: {
    const QString path = JournalPath(), aside = mod_DB::AsideName(path);
    if (::rename(Encoded(path).constData(), Encoded(aside).constData()) != 0) {
      if (cause)
        *cause = QStringLiteral("the list of them, ") + mod_DB::QuotedPath(path) +
                 QStringLiteral(", could not be read (") + reason + QStringLiteral("), nor moved aside");
      else mod_DB::ShowPendingMovesUnreadable(path, reason, QString());
      return false;
    }
    SyncFolder(mod_DB::AppFolder().NativePath());
    mod_DB::ShowPendingMovesUnreadable(path, reason, aside);
    return true;
  }
  }
  return false;
}

}  // namespace storedfiles
