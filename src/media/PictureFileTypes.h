// The picture file types the open dialogs and drop targets accept.
#pragma once

#include "toolkit/FileType.h"

namespace PictureFileTypes {
inline toolkit::FileType JPEG;
inline toolkit::FileType PNG;
inline toolkit::FileType PICT;
inline toolkit::FileType TIFF;
inline toolkit::FileType GIF;
inline toolkit::FileType All;
} // namespace PictureFileTypes

// Creates the six types and registers them by name; start-up calls it once.
void InitPictureFileTypes();

// "JPEG;PNG;PICT;TIFF;GIF;All;": the filter text of the picture dialogs and
// drop targets. "All" admits files of any kind. toolkit::DialogFilter turns it
// into a Qt dialog filter once the types are registered.
QString PictureFileTypeFilter();
