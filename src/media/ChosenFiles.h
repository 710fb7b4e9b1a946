// Files the user chose in a dialog or dropped onto a window: a picture for an
// item or a contact, a document to import. Only a regular file, or a link to
// one, is taken. Anything else (a folder, a named pipe, a socket, a device, a
// missing file) is refused before it is opened, and a file is opened without
// waiting and looked at again once open, so a pipe put in its place after the
// check is refused too: the program never waits for a writer that may never
// come.
#pragma once

#include <QFile>
#include <QImage>
#include <QString>

class QWidget;

namespace chosenfiles {

// Whether `path` names a regular file (a link is followed).
bool IsRegularFile(const QString& path);

// Opens the regular file `path` for reading in `file`; false, with `file`
// closed, for anything else and for a file that cannot be read.
bool OpenRegularFile(const QString& path, QFile& file);

// The picture the file holds; a null picture for anything but a regular file,
// and for a file that cannot be read or holds no picture.
QImage PictureInFile(const QString& path);

// The picture in a file chosen or dropped onto a picture place: a null
// picture, after saying "\"<name>\" could not be opened as a picture.", when
// PictureInFile gives none. No path (a cancelled dialog) says nothing.
QImage ChosenPicture(const QString& path, QWidget* parent = nullptr);

// Copies the regular file `source` to `destination`, which must not exist:
// written under a temporary name beside it and renamed into place, never over
// an existing file, with the source's permissions. False, with nothing left
// behind, when the source is no regular file or anything fails.
bool CopyRegularFile(const QString& source, const QString& destination);

} // namespace chosenfiles
