// The navigation list's folder pictures. (Which Items column a folder filters
// on is InventoryQuery::FilterColumn, shared with the inventory list.)
#pragma once

#include <QImage>
#include <QString>

namespace toolkit {
class ListBox;
}

// The picture of a navigation folder by its caption (compared ignoring case);
// a null picture for any other caption.
QImage NavigationFolderPicture(const QString& folderCaption);

// True when the navigation list of the inventory mode shows every main list
// with as many entries as the database holds for it now; a list that gained
// (or lost) an entry, or a failed count, makes it false.
bool NavigationIsCurrent(const toolkit::ListBox* list);
