// A file or folder on disk, addressed the way the program thinks of them:
// a folder and its children by name.
#pragma once

#include <QString>

namespace toolkit {

class FolderItem {
public:
  FolderItem() = default;
  explicit FolderItem(QString path) : path_(std::move(path)) {}

  const QString& NativePath() const { return path_; }
  QString Name() const;
  bool IsValid() const { return !path_.isEmpty(); }
  bool Exists() const;
  bool Directory() const;

  // The child of this folder with that name. The name must be one path
  // component (no separator, not "." or ".."), or the result is invalid.
  FolderItem Child(const QString& name) const;
  FolderItem Parent() const;

  // Creates this item as a folder (its parent must exist). Owner-only
  // permissions when `privateFolder` is set.
  bool CreateAsFolder(bool privateFolder = false) const;
  bool CopyFileTo(const FolderItem& destination) const;
  bool MoveFileTo(const FolderItem& destination) const;
  // Deletes a file, or an empty folder.
  bool Delete() const;
  // True when this item, with every link resolved, lies inside `folder` (also
  // resolved). False when either does not exist.
  bool LiesInside(const FolderItem& folder) const;

private:
  QString path_;
};

// True when `name` can stand as one path component: not empty, not "." or
// "..", no separator and no NUL.
bool IsSafeFileName(const QString& name);

// Flushes the folder's own entries (a file made, renamed or removed in it) to
// disk, so that they survive a power cut. Does nothing where it cannot.
void SyncFolder(const QString& path);

namespace SpecialFolder {
// The user's application-data folder.
FolderItem ApplicationData();
FolderItem Desktop();
FolderItem Documents();
// The program's pictures and other resources: the folder "Resources" in the
// parent of the executable's folder (the build folder's layout, <build>/bin
// beside <build>/Resources). A program installed as <prefix>/bin/<name> that
// has no such folder keeps them in <prefix>/share/<name> instead.
FolderItem Resources();
// The same for an executable at `executablePath`.
FolderItem ResourcesOf(const QString& executablePath);
} // namespace SpecialFolder

} // namespace toolkit
