// The picture routines shared by every window that shows or stores pictures:
// decoding stored picture data, fitting a picture into a box, encoding a
// picture for the database, and keeping the one picture of a contact.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include "media/PictureFileTypes.h"

namespace toolkit {
class Canvas;
}

// The contact picture most recently decoded from the database; a holder only.
// (The Images tab keeps its own, in PicturesState.)
inline QImage gCurrentPicture;

// The picture that the bytes of a stored picture decode to, or a null image
// when they do not decode. Decoded in memory; shows no message.
QImage PictureFromData(const QByteArray& data);

// A new picture: the given one scaled, proportions kept, until it fits the
// box of width x height with one side meeting it (smaller pictures are
// enlarged). Nothing is centred or padded. A null picture, or an empty box,
// gives a null picture.
QImage ScalePictureToFit(const QImage& picture, int width, int height);

// The picture encoded as JPEG of quality 80, as the database keeps pictures.
// Transparent parts come out white. Empty for a null picture.
QByteArray PictureToJPEG(const QImage& picture);

// Shows the stored picture of the contact (ID as decimal text) in the canvas,
// scaled to fit it. Without a stored picture, or with one that does not
// decode, the canvas keeps what it shows. A failed query is reported.
void LoadContactImage(const QString& contactID, toolkit::Canvas* canvas);

// Deletes the stored picture of the contact and commits; false, after a
// three-line report and a rollback, when the delete failed.
bool DeleteContactImage(const QString& contactID);

// Replaces the stored picture of the contact with the canvas's backdrop, in one
// transaction: a failed delete or insert is reported, rolled back, and leaves
// the old picture stored. False, with nothing written, for an empty contact ID
// or a canvas that shows no picture. True when the new row was committed.
bool SaveContactImage(const QString& contactID, toolkit::Canvas* canvas);
