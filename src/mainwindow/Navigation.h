// The navigation list's folder pictures. (Which Items column a folder filters
// on is InventoryQuery::FilterColumn, shared with the inventory list.)
#pragma once

#include <QImage>
#include <QString>

// The picture of a navigation folder by its caption (compared ignoring case);
// a null picture for any other caption.
QImage NavigationFolderPicture(const QString& folderCaption);
