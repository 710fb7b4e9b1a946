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

void InitPictureFileTypes();
