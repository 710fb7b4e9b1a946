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
#include <QSet>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
  const int fd = ::open(Encoded(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

enum class Placed { AlreadyThere, Moved, Gone, Failed };

// Moves the file `from` to `to` in one step, never replacing anything at
// `to`. Within one file system a rename is atomic: at every instant the file
// has exactly one of its two names. Where the file system cannot rename
// without replacing, the file gets its new name as a second link first and
// loses the old one after; PlaceFile ends such a move that was cut short.
bool MoveWithoutReplacing(const QString& from, const QString& to) {
  const QByteArray source = Encoded(from), target = Encoded(to);
  if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return false;
  if (::link(source.constData(), target.constData()) == 0) {
    ::unlink(source.constData());
    return true;
  }
  if (errno == EEXIST || Occupied(to)) return false;
  // No links either: the program is the only one to write here (the
  // single-instance lock), and the name was free a moment ago.
  return ::rename(source.constData(), target.constData()) == 0;
}

// Puts the copy that may lie at `other` at `want`, the place its row names.
// Something at `want` is taken to be the copy: the plan chose a name free on
// disk and in every row, and a copy not yet moved back still has its name.
Placed PlaceFile(const toolkit::FolderItem& other, const toolkit::FolderItem& want) {
  const QByteArray otherPath = Encoded(other.NativePath());
  struct stat wanted {}, found {};
  if (::lstat(Encoded(want.NativePath()).constData(), &wanted) == 0) {
    // A move by a second link, cut short between its two steps.
    if (::lstat(otherPath.constData(), &found) == 0 && found.st_dev == wanted.st_dev && found.st_ino == wanted.st_ino &&
        S_ISREG(found.st_mode))
      ::unlink(otherPath.constData());
    return Placed::AlreadyThere;
  }
  if (::lstat(otherPath.constData(), &found) != 0) return errno == ENOENT ? Placed::Gone : Placed::Failed;
  // No copy of ours: the plan never moves a link or a folder.
  if (!S_ISREG(found.st_mode)) return Placed::Gone;
  // The folder the row names: made again if it went meanwhile, never
  // through a link.
  const toolkit::FolderItem folder = want.Parent();
  if (IsLink(folder) || (folder.Exists() && !folder.Directory())) return Placed::Failed;
  if (!folder.Exists() && !folder.CreateAsFolder()) return Placed::Failed;
  if (!folder.LiesInside(mod_DB::AppFolder())) return Placed::Failed;
  return MoveWithoutReplacing(other.NativePath(), want.NativePath()) ? Placed::Moved : Placed::Failed;
}

// ---- the journal ----------------------------------------------------------------------------

QString JournalPath() { return mod_DB::AppFolder().Child(kPendingMovesFile).NativePath(); }
QString JournalTempPath() { return JournalPath() + QStringLiteral(".tmp"); }

struct Journal {
  QList<CategoryMove::Move> moves;
  QList<CategoryMove::Emptied> emptied;
};

QByteArray JournalText(const Journal& journal) {
  QJsonArray moves, emptied;
  for (const CategoryMove::Move& m : journal.moves)
    moves.append(QJsonObject{{QStringLiteral("table"), KindAt(m.kind).table},
                             {QStringLiteral("id"), m.id},
                             {QStringLiteral("from"), QJsonArray{m.fromFolder, m.fromFile}},
                             {QStringLiteral("to"), QJsonArray{m.toFolder, m.toFile}}});
  for (const CategoryMove::Emptied& e : journal.emptied)
    emptied.append(QJsonObject{{QStringLiteral("table"), KindAt(e.kind).table}, {QStringLiteral("folder"), e.folder}});
  return QJsonDocument(QJsonObject{{QStringLiteral("moves"), moves}, {QStringLiteral("emptied"), emptied}})
      .toJson(QJsonDocument::Compact);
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
  if (error.error != QJsonParseError::NoError || !document.isObject() || !root.value(QStringLiteral("moves")).isArray() ||
      !root.value(QStringLiteral("emptied")).isArray()) {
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
  for (const QJsonValue& value : root.value(QStringLiteral("emptied")).toArray()) {
    const QJsonObject o = value.toObject();
    CategoryMove::Emptied e{KindOfTable(o.value(QStringLiteral("table")).toString()),
                            o.value(QStringLiteral("folder")).toString()};
    if (e.kind < 0 || !toolkit::IsSafeFileName(e.folder)) {
      *reason = QStringLiteral("it is damaged");
      return false;
    }
    journal->emptied << e;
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

// A free name beside `path` for an unreadable journal moved aside:
// pending-moves-unreadable.json, then pending-moves-unreadable-2.json, ...
QString AsideName(const QString& path) {
  const QFileInfo info(path);
  for (int n = 1;; ++n) {
    const QString name = info.completeBaseName() + QStringLiteral("-unreadable") +
                         (n == 1 ? QString() : QStringLiteral("-%1").arg(n)) + QLatin1Char('.') + info.suffix();
    const QString candidate = info.dir().filePath(name);
    if (!Occupied(candidate)) return candidate;
  }
}

// ---- finishing ------------------------------------------------------------------------------

// Step 4: each copy goes where its row points, the rows of copies that could
// not move follow them instead, the emptied old folders go, and the journal
// last. `left` gets a line for each copy that stayed at its old place. False
// when a row could not be read or updated: the journal then stays, and the
// next start tries again.
//
// The event loop gets no turn while the copies move (renames inside one file
// system, a few milliseconds for hundreds): a user action in between, such as
// deleting a picture or saving one into the new folder, could take a row or a
// name that the plan counts on.
bool Settle(const Journal& journal, bool journalWritten, QStringList* left) {
  Reached(MoveStep::Finishing);
  auto& db = *mod_DB::qelmar;
  const toolkit::FolderItem app = mod_DB::AppFolder();
  bool settled = true;
  int moved = 0;
  QSet<QString> touched;
  bool rowsChanged = false;
  for (const CategoryMove::Move& m : journal.moves) {
    const Kind& kind = KindAt(m.kind);
    toolkit::RecordSet row = db.SQLSelect(
        QStringLiteral("Select %1, %2 From %3 Where ID = ?").arg(kind.folderColumn, kind.fileColumn, kind.table), {m.id});
    if (db.Error()) {
      settled = false;
      continue;
    }
    // A row deleted since, or changed otherwise, leads nowhere this plan knows.
    if (row.AtEOF()) continue;
    const QString folder = row.IdxField(1).StringValue(), file = row.IdxField(2).StringValue();
    bool toNew;
    if (folder == m.toFolder && file == m.toFile) toNew = true;          // the commit stood
    else if (folder == m.fromFolder && file == m.fromFile) toNew = false;  // it never happened, or was lost
    else continue;
    const toolkit::FolderItem top = app.Child(kind.top);
    if (!top.Directory() || IsLink(top)) continue;
    const toolkit::FolderItem newPlace = top.Child(m.toFolder).Child(m.toFile);
    const toolkit::FolderItem oldPlace = top.Child(m.fromFolder).Child(m.fromFile);
    const toolkit::FolderItem& want = toNew ? newPlace : oldPlace;
    const toolkit::FolderItem& other = toNew ? oldPlace : newPlace;
    switch (PlaceFile(other, want)) {
    case Placed::AlreadyThere:
    case Placed::Gone: break;
    case Placed::Moved:
      touched << other.Parent().NativePath() << want.Parent().NativePath();
      Reached(MoveStep::CopyMoved, ++moved);
      break;
    case Placed::Failed: {
      // The row goes where the copy is.
      const QString hereFolder = toNew ? m.fromFolder : m.toFolder, hereFile = toNew ? m.fromFile : m.toFile;
      if (!db.SQLExecute(QStringLiteral("Update %1 Set %2 = ?, %3 = ? Where ID = ?")
                             .arg(kind.table, kind.folderColumn, kind.fileColumn),
                         {hereFolder, hereFile, m.id})) {
        settled = false;
        break;
      }
      rowsChanged = true;
      if (toNew && left)
        *left << QLatin1Char('"') + m.fromFile + QStringLiteral("\" stays in ") + Shown(top.Child(m.fromFolder)) +
                     QStringLiteral(", because it could not be moved.");
      break;
    }
    }
  }
  if (rowsChanged && settled && !db.Commit()) settled = false;
  // A failed update or commit leaves the rows as they were, for the next try.
  if (db.InTransaction()) db.Rollback();
  // What was moved is on the disk before the journal goes; so is the commit
  // that made the rows name the new places (its journal's removal in the
  // application folder).
  for (const QString& folder : std::as_const(touched)) SyncFolder(folder);
  SyncFolder(app.NativePath());
  for (const CategoryMove::Emptied& e : journal.emptied) {
    const toolkit::FolderItem folder = app.Child(KindAt(e.kind).top).Child(e.folder);
    if (folder.Directory() && !IsLink(folder)) folder.Delete();  // only when empty
  }
  Reached(MoveStep::CopiesPlaced, moved);
  if (!settled) return false;
  if (journalWritten) RemoveJournal();
  Reached(MoveStep::Finished, moved);
  return true;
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

CategoryMove::CategoryMove(const QString& fromCategory, const QString& toCategory)
    : from_(fromCategory), to_(toCategory) {
  // The moves of an earlier rename are finished first, as a start would:
  // two plans over the same rows would each find the rows changed by the
  // other.
  if (Occupied(JournalPath())) {
    if (!mod_DB::qelmar->InTransaction()) FinishPendingMoves();
    if (Occupied(JournalPath())) {
      refusal_ = QStringLiteral("The category \"") + from_ +
                 QStringLiteral("\" was not renamed: the files of an earlier rename have not all been moved yet. "
                                "Quit Stashwise and start it again to finish that, then rename the category.");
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
  // The new folder is made whether or not anything moves into it.
  const bool destinationUsable = destination.IsValid() && !IsLink(destination) &&
                                 (destination.Directory() || (!destination.Exists() && destination.CreateAsFolder()));
  if (fromName == toName || !origin.Directory()) return;
  if (!IsLink(origin) && !FoldersOfOtherCategories(from_).contains(fromName)) emptied_ << Emptied{kind, fromName};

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
  if (!destinationUsable || !destination.LiesInside(mod_DB::AppFolder())) {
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
  if (!WriteJournal(Journal{moves_, emptied_}, &reason)) {
    refusal_ = QStringLiteral("The category \"") + from_ + QStringLiteral("\" was not renamed: the list of its files to move, ") +
               QDir::toNativeSeparators(JournalPath()) + QStringLiteral(", could not be written (") + reason +
               QStringLiteral(").");
    return false;
  }
  recorded_ = true;
  Reached(MoveStep::JournalWritten);
  return true;
}

void CategoryMove::Finish() {
  if (!refusal_.isEmpty() && !recorded_) return;
  // Without a journal nothing was committed to move; the plan is still
  // settled, which then moves nothing, and clears the emptied folders.
  Settle(Journal{recorded_ ? moves_ : QList<Move>{}, emptied_}, recorded_, &left_);
  moves_.clear();
  emptied_.clear();
}

QString CategoryMove::LeftBehind() const {
  if (left_.isEmpty()) return {};
  return QStringLiteral("The category \"") + from_ + QStringLiteral("\" is now \"") + to_ +
         QStringLiteral("\", but some of its files could not follow it:\n\n") + left_.join(QLatin1Char('\n'));
}

bool FinishPendingMoves() {
  if (!mod_DB::qelmar) return false;
  // A journal cut short while it was written never took the journal's name.
  const QString temp = JournalTempPath();
  if (Occupied(temp) && !QFileInfo(temp).isDir()) ::unlink(Encoded(temp).constData());

  Journal journal;
  QString reason;
  switch (ReadJournal(&journal, &reason)) {
  case JournalState::Absent: return true;
  case JournalState::Read: return Settle(journal, true, nullptr);
  case JournalState::Unreadable: {
    const QString path = JournalPath(), aside = AsideName(path);
    if (::rename(Encoded(path).constData(), Encoded(aside).constData()) != 0) {
      mod_DB::ShowPendingMovesUnreadable(path, reason, QString());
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
