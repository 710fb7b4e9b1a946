// Where the copies of item pictures and documents lie: the application
// folder's "Pictures" and "Documents", one sub-folder per category.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "toolkit/FolderItem.h"

namespace storedfiles {

// "Pictures" and "Documents".
inline const QString kPictures = QStringLiteral("Pictures");
inline const QString kDocuments = QStringLiteral("Documents");

// The application folder's child of that name ("Pictures", "Documents").
toolkit::FolderItem TopFolder(const QString& top);

// The child `name` of `folder`, when the name is one path component and the
// child (once it exists) lies inside the application folder; otherwise an
// invalid item.
toolkit::FolderItem SafeChild(const toolkit::FolderItem& folder, const QString& name);

// The category text as one folder name, for every place that files a
// category's copies: each "/", "\\" and control character (NUL, tab, line
// breaks and the other C0 and C1 codes, DEL) becomes "_", and a name that is
// empty, blank, "." or ".." gets a leading "_". A name longer than a folder
// name may be (255 bytes) is cut and ends in "~" and eight hexadecimal digits
// drawn from the whole text, so that two long names keep two folders. Any
// other text is kept as it is. Rows record this name, so the copy is found
// again.
QString FolderNameFor(const QString& category);

// The folder `folderName` (one path component) inside the top folder,
// created when missing and `create` is set; invalid when it cannot be.
toolkit::FolderItem CategoryFolder(const QString& top, const QString& folderName, bool create);

// Copies the file into the category folder (created when missing) under its
// own name, trimmed; a name already taken there becomes "name 2.ext",
// "name 3.ext", ... Returns the copy, or an invalid item when nothing could be
// copied. An existing file is never overwritten.
toolkit::FolderItem CopyInto(const toolkit::FolderItem& source, const QString& top, const QString& folderName);

// Moving the stored copies of a category that is renamed: what lies in the
// old category's folders of "Pictures" and "Documents" goes into the new
// one's, and the rows of each moved copy (Images.ImageFolderName,
// Documents.DocumentFolderName) follow it in the connection's open
// transaction. Only what really lies inside the application folder moves:
// a folder or a copy that is a link stays where it is, and so does a copy
// whose name the new folder holds already; their rows keep pointing at it.
class CategoryMove {
public:
  // Moves at once; the rows wait for the caller's commit or rollback.
  CategoryMove(const QString& fromCategory, const QString& toCategory);

  // False when a row could not be updated (the connection's error says why);
  // the caller then rolls back and calls Undo.
  bool RowsUpdated() const { return rowsUpdated_; }
  // After the commit: the emptied old folders go.
  void Finish();
  // After a rollback: every moved copy goes back where it was.
  void Undo();
  // What stayed where, in plain words, one line each; empty when everything
  // moved.
  QString LeftBehind() const;

private:
  struct Moved {
    toolkit::FolderItem from, to;
  };
  void moveKind(const QString& top, const QString& table, const QString& folderColumn, const QString& fileColumn);

  QString from_, to_;
  QList<Moved> moved_;
  QList<toolkit::FolderItem> emptied_;
  QStringList left_;
  bool rowsUpdated_ = true;
};

} // namespace storedfiles
