/*
 * Fills the six picture file types with their names and extension lists, then registers each one,
 * so that the filter text below can refer to them by name. The types must be filled and registered
 * before that text is used.
 */
#include "media/PictureFileTypes.h"

void InitPictureFileTypes() {
  using toolkit::FileType;
  PictureFileTypes::JPEG = FileType{QStringLiteral("JPEG"), QStringLiteral(".jfif;.jpe;.jpeg;.jpg"), QStringLiteral("JPEG"), QStringLiteral("prvw")};
  PictureFileTypes::PNG = FileType{QStringLiteral("PNG"), QStringLiteral(".png"), QStringLiteral("PNG"), QStringLiteral("ogle")};
  PictureFileTypes::PICT = FileType{QStringLiteral("PICT"), QStringLiteral(".pict;.pic;.pct"), QStringLiteral("PICT"), QStringLiteral("ttxt")};
  PictureFileTypes::TIFF = FileType{QStringLiteral("TIFF"), QStringLiteral(".jfx;.tif;.tiff"), QStringLiteral("TIFF"), QStringLiteral("????")};
  PictureFileTypes::GIF = FileType{QStringLiteral("GIF"), QStringLiteral(".gif"), QStringLiteral("GIFf"), QStringLiteral("prvw")};
  PictureFileTypes::All = FileType{QStringLiteral("All"), QStringLiteral(".*"), QString(), QString()};
  // Each type is registered only after all six are filled, in the order the filter lists them.
  for (const FileType* type : {&PictureFileTypes::JPEG, &PictureFileTypes::PNG, &PictureFileTypes::PICT,
                               &PictureFileTypes::TIFF, &PictureFileTypes::GIF, &PictureFileTypes::All})
    toolkit::RegisterFileType(*type);
}

// Each name here must stay equal to the first text given to its type above.
QString PictureFileTypeFilter() { return QStringLiteral("JPEG;PNG;PICT;TIFF;GIF;All;"); }
