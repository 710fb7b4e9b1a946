/*
 * Wraps one path string, where an empty path is an invalid item that most operations refuse, and
 * builds other items from it by child name or parent. Operations map onto QFile, QDir and
 * QFileInfo calls and report success as a bool; SyncFolder uses POSIX calls directly, and the
 * special folders come from QStandardPaths or from the executable's location.
 */
#include "toolkit/FolderItem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <fcntl.h>
#include <unistd.h>

namespace toolkit {

bool IsSafeFileName(const QString& name) {
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
  return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

QString FolderItem::Name() const { return QFileInfo(path_).fileName(); }

bool FolderItem::Exists() const { return IsValid() && QFileInfo::exists(path_); }

bool FolderItem::Directory() const { return IsValid() && QFileInfo(path_).isDir(); }

FolderItem FolderItem::Child(const QString& name) const {
  if (!IsValid() || !IsSafeFileName(name)) return {};
  return FolderItem(QDir(path_).filePath(name));
}

FolderItem FolderItem::Parent() const {
  if (!IsValid()) return {};
  // The folder holding this item, made absolute, so a relative path is resolved against the
  // current folder.
  return FolderItem(QFileInfo(path_).absolutePath());
}

bool FolderItem::CreateAsFolder(bool privateFolder) const {
  if (!IsValid()) return false;
  // Fails when the item already exists or its parent is missing; the permissions are set only
  // after a successful creation.
  if (!QDir().mkdir(path_)) return false;
  if (privateFolder)
    QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  return true;
}

bool FolderItem::CopyFileTo(const FolderItem& destination) const {
  // Neither this copy nor the move below overwrites an existing destination; both then return
  // false.
  return IsValid() && destination.IsValid() && QFile::copy(path_, destination.path_);
}

bool FolderItem::MoveFileTo(const FolderItem& destination) const {
  return IsValid() && destination.IsValid() && QFile::rename(path_, destination.path_);
}

bool FolderItem::Delete() const {
  if (!IsValid()) return false;
  QFileInfo info(path_);
  // A link to a folder is removed as a link by QFile::remove, leaving its target alone; a real
  // folder must be empty for rmdir to succeed.
  if (info.isDir() && !info.isSymLink()) return QDir().rmdir(path_);
  return QFile::remove(path_);
}

bool FolderItem::LiesInside(const FolderItem& folder) const {
  if (!IsValid() || !folder.IsValid()) return false;
  const QString self = QFileInfo(path_).canonicalFilePath();
  const QString root = QFileInfo(folder.path_).canonicalFilePath();
  // Canonical paths are empty for items that do not exist, and an item is not inside itself.
  if (self.isEmpty() || root.isEmpty() || self == root) return false;
  // The trailing separator keeps /a/bc from counting as inside /a/b; a root of "/" already ends in
  // one.
  return self.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
}

void SyncFolder(const QString& path) {
  // A folder opened read-only is enough for fsync to flush its entries; any failure is ignored.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

namespace SpecialFolder {

static FolderItem standard(QStandardPaths::StandardLocation where) {
  // writableLocation gives an empty path when the location is unknown, which makes an invalid
  // item.
  return FolderItem(QStandardPaths::writableLocation(where));
}

FolderItem ApplicationData() { return standard(QStandardPaths::GenericDataLocation); }
FolderItem Desktop() { return standard(QStandardPaths::DesktopLocation); }
FolderItem Documents() { return standard(QStandardPaths::DocumentsLocation); }
FolderItem Resources() { return ResourcesOf(QCoreApplication::applicationFilePath()); }

FolderItem ResourcesOf(const QString& executablePath) {
  const FolderItem executable(executablePath);
  // For /x/build/bin/app this is /x/build: first /x/build/Resources is tried, then
  // /x/build/share/app; when neither is a folder the first is still returned.
  const FolderItem top = executable.Parent().Parent();
  const FolderItem beside = top.Child(QStringLiteral("Resources"));
  if (beside.Directory()) return beside;
  const FolderItem installed = top.Child(QStringLiteral("share")).Child(executable.Name());
  if (installed.Directory()) return installed;
  return beside;
}

} // namespace SpecialFolder
} // namespace toolkit
