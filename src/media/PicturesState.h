// What the Images tab keeps between events. The main window owns one
// (qelmar_Window::Pictures()); the default picture's ID is the item editor's
// (items/ItemEditorState.h).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

struct PicturesState {
  // The stored JPEG bytes of the pictures in the thumbnail strip, one per
  // column, in column order.
  QList<QByteArray> ThumbnailData;
  // The Images row ID (decimal text) of the picture the form shows; empty when
  // it shows nothing or a newly chosen file not saved yet.
  QString CurrentImageID;
  // The picture last read for the form (a thumbnail's or the default), as
  // stored.
  QImage CurrentPicture;
  // The native path of the file last chosen with the add button, or empty.
  QString ChosenImagePath;
};
