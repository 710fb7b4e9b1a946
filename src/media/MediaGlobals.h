// State of the Images tab that lives outside the main window. The default
// picture's ID, gDefaultImageID, is the item editor's (items/ItemGlobals.h).
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The stored JPEG bytes of the pictures in the thumbnail strip, one per
// column, in column order.
inline QList<QByteArray> gThumbnailData;
// The Images row ID (decimal text) of the picture the form shows; empty when
// it shows nothing or a newly chosen file not saved yet.
inline QString gCurrentImageID;
// The native path of the file last chosen with the add button, or empty.
inline QString gChosenImagePath;
