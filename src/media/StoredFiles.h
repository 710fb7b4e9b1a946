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

} // namespace storedfiles
