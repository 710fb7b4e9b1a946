// Where the copies of item pictures and documents lie: the application
// folder's "Pictures" and "Documents", one sub-folder per category.
#pragma once

#include <QString>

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

// The category text as one folder name: each "/", "\\" and NUL becomes "_",
// and a name that is empty, blank, "." or ".." gets a leading "_". Any other
// text is kept as it is. Rows record this name, so the copy is found again.
QString FolderNameFor(const QString& category);

// The folder `folderName` (one path component) inside the top folder,
// created when missing and `create` is set; invalid when it cannot be.
toolkit::FolderItem CategoryFolder(const QString& top, const QString& folderName, bool create);

// Copies the file into the category folder (created when missing) under its
// own name, trimmed; a name already taken there becomes "name 2.ext",
// "name 3.ext", ... Returns the copy, or an invalid item when nothing could be
// copied. An existing file is never overwritten.
toolkit::FolderItem CopyInto(const toolkit::FolderItem& source, const QString& top, const QString& folderName);

} // namespace storedfiles
