#include "media/PictureFileTypes.h"

void InitPictureFileTypes() {
  using toolkit::FileType;
  PictureFileTypes::JPEG = FileType{QStringLiteral("JPEG"), QStringLiteral(".jfif;.jpe;.jpeg;.jpg"), QStringLiteral("JPEG"), QStringLiteral("prvw")};
  PictureFileTypes::PNG = FileType{QStringLiteral("PNG"), QStringLiteral(".png"), QStringLiteral("PNGf"), QStringLiteral("prvw")};
  PictureFileTypes::PICT = FileType{QStringLiteral("PICT"), QStringLiteral(".pict;.pic;.pct"), QStringLiteral("PICT"), QStringLiteral("prvw")};
  PictureFileTypes::TIFF = FileType{QStringLiteral("TIFF"), QStringLiteral(".jfx;.tif;.tiff"), QStringLiteral("TIFF"), QStringLiteral("prvw")};
  PictureFileTypes::GIF = FileType{QStringLiteral("GIF"), QStringLiteral(".gif"), QStringLiteral("GIFf"), QStringLiteral("prvw")};
  PictureFileTypes::All = FileType{QStringLiteral("All"), QStringLiteral(".*"), QStringLiteral("****"), QStringLiteral("????")};
}
