// A renamed category's stored copies move into its new folders, and the rows
// that lead to them follow, so that every picture and document can still be
// opened and deleted under the new name.
#include <QDir>
#include <QFileInfo>

#include "db/mod_DB.h"
#include "media/StoredFiles.h"
#include "toolkit/EventLoop.h"

namespace storedfiles {

namespace {

bool IsLink(const toolkit::FolderItem& item) { return QFileInfo(item.NativePath()).isSymLink(); }

QString Shown(const toolkit::FolderItem& item) { return QDir::toNativeSeparators(item.NativePath()); }

}  // namespace

CategoryMove::CategoryMove(const QString& fromCategory, const QString& toCategory)
    : from_(fromCategory), to_(toCategory) {
  moveKind(kPictures, QStringLiteral("Images"), QStringLiteral("ImageFolderName"), QStringLiteral("ImageFileName"));
  if (!rowsUpdated_) return;
  moveKind(kDocuments, QStringLiteral("Documents"), QStringLiteral("DocumentFolderName"),
           QStringLiteral("DocumentFileName"));
}

void CategoryMove::moveKind(const QString& top, const QString& table, const QString& folderColumn,
                            const QString& fileColumn) {
  const QString fromName = FolderNameFor(from_), toName = FolderNameFor(to_);
  const toolkit::FolderItem topFolder = SafeChild(mod_DB::AppFolder(), top);
  if (!topFolder.Directory() || IsLink(topFolder)) return;
  const toolkit::FolderItem origin = topFolder.Child(fromName);
  const toolkit::FolderItem destination = topFolder.Child(toName);
  // The new folder is made whether or not anything moves into it.
  const bool destinationUsable = destination.IsValid() && !IsLink(destination) &&
                                 (destination.Directory() || (!destination.Exists() && destination.CreateAsFolder()));
  if (fromName == toName || !origin.Directory()) return;
  if (IsLink(origin)) {
    left_ << Shown(origin) + QStringLiteral(" is a link to another folder; what it holds stays there.");
    return;
  }
  if (!destinationUsable || !destination.LiesInside(mod_DB::AppFolder())) {
    left_ << QStringLiteral("The folder ") + Shown(destination) + QStringLiteral(" could not be used; the files stay in ") +
                 Shown(origin) + QLatin1Char('.');
    return;
  }

  const QStringList names =
      QDir(origin.NativePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
  auto& db = *mod_DB::qelmar;
  const QString relink = QStringLiteral("Update %1 Set %2 = ? Where %2 = ? And %3 = ?").arg(table, folderColumn, fileColumn);
  for (const QString& name : names) {
    const toolkit::FolderItem item = origin.Child(name);
    const toolkit::FolderItem target = destination.Child(name);
    const QString stays = QLatin1Char('"') + name + QStringLiteral("\" stays in ") + Shown(origin);
    if (IsLink(item) || !item.LiesInside(mod_DB::AppFolder())) {
      left_ << stays + QStringLiteral(", because it is a link.");
    } else if (!target.IsValid() || target.Exists() || IsLink(target)) {
      left_ << stays + QStringLiteral(", because ") + Shown(destination) +
                   QStringLiteral(" already holds something of that name.");
    } else if (!item.MoveFileTo(target)) {
      left_ << stays + QStringLiteral(", because it could not be moved.");
    } else {
      moved_ << Moved{item, target};
      if (!db.SQLExecute(relink, {toName, fromName, name})) {
        rowsUpdated_ = false;
        return;
      }
    }
    toolkit::YieldToEventLoop();
  }
  emptied_ << origin;
}

void CategoryMove::Finish() {
  for (const toolkit::FolderItem& folder : emptied_) folder.Delete();  // only when empty
  emptied_.clear();
  moved_.clear();
}

void CategoryMove::Undo() {
  for (auto it = moved_.crbegin(); it != moved_.crend(); ++it) it->to.MoveFileTo(it->from);
  moved_.clear();
  emptied_.clear();
}

QString CategoryMove::LeftBehind() const {
  if (left_.isEmpty()) return {};
  return QStringLiteral("The category \"") + from_ + QStringLiteral("\" is now \"") + to_ +
         QStringLiteral("\", but some of its files could not follow it:\n\n") + left_.join(QLatin1Char('\n'));
}

}  // namespace storedfiles
