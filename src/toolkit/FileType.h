// A file type as the open and save dialogs and drop targets use it.
#pragma once

#include <QString>
#include <QStringList>

namespace toolkit {

struct FileType {
  QString Name;
  QString Extensions; // ";"-separated, each with or without its leading dot
  QString MacType;
  QString MacCreator;

  QStringList ExtensionList() const;
  // A Qt dialog filter: "PNG (*.png)".
  QString Filter() const;
};

} // namespace toolkit
