// A file type as the open and save dialogs and drop targets use it.
#pragma once

#include <QString>
#include <QStringList>

namespace toolkit {

struct FileType {
  QString Name;
  QString Extensions; // ";"-separated, each with or without its leading dot; ".*" is any file
  QString MacType;
  QString MacCreator;

  QStringList ExtensionList() const;
  // A Qt dialog filter: "PNG (*.png)", "All (*)".
  QString Filter() const;
  // True when the file name ends in one of the extensions (any case), or
  // always for the extension "*".
  bool Matches(const QString& fileName) const;
};

// Makes a file type known by its name, so that a filter text of names
// ("JPEG;PNG;All;") stands for the registered types. A later registration of
// the same name replaces the earlier one.
void RegisterFileType(const FileType& type);
// The registered type of that name (compared ignoring case), or nullptr.
const FileType* RegisteredFileType(const QString& name);
// The Qt dialog filter for a filter text of registered type names separated by
// ";": with several known names first one entry for all of them, then one per
// name, in order ("PNG, All (*.png *);;PNG (*.png);;All (*)"). Unknown names
// are left out; an empty result means no filter.
QString DialogFilter(const QString& typeNames);
// True when one of the named registered types matches the file name.
bool FilterAccepts(const QString& typeNames, const QString& fileName);

} // namespace toolkit
