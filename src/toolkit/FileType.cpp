/*
 * Turns a type's extension text into a list, a Qt dialog filter and a file name test, and keeps a
 * process-wide registry of types by name that DialogFilter and FilterAccepts consult when given a
 * ";"-separated list of names.
 */
#include "toolkit/FileType.h"

#include <QList>

namespace toolkit {

QStringList FileType::ExtensionList() const {
  QStringList out;
  // Example: " .PNG; jpg;;" gives ["png", "jpg"], and ".*" gives "*".
  for (QString ext : Extensions.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    ext = ext.trimmed();
    if (ext.startsWith(QLatin1Char('.'))) ext.remove(0, 1);
    if (!ext.isEmpty()) out << ext.toLower();
  }
  return out;
}

QString FileType::Filter() const {
  QStringList globs;
  for (const QString& ext : ExtensionList())
    globs << (ext == QLatin1String("*") ? QStringLiteral("*") : QStringLiteral("*.") + ext);
  return QStringLiteral("%1 (%2)").arg(Name, globs.join(QLatin1Char(' ')));
}

bool FileType::Matches(const QString& fileName) const {
  for (const QString& ext : ExtensionList()) {
    if (ext == QLatin1String("*")) return true;
    // The dot is part of the test, so "png" does not match "apng".
    if (fileName.endsWith(QLatin1Char('.') + ext, Qt::CaseInsensitive)) return true;
  }
  return false;
}

namespace {
QList<FileType>& registry() {
  // A function-local static, so it exists on first use; RegisteredFileType hands out pointers into
  // it, which a later registration can move or change.
  static QList<FileType> types;
  return types;
}
} // namespace

void RegisterFileType(const FileType& type) {
  for (FileType& known : registry()) {
    if (known.Name.compare(type.Name, Qt::CaseInsensitive) == 0) {
      // Replaced in place, so the type keeps its position in the list.
      known = type;
      return;
    }
  }
  registry() << type;
}

const FileType* RegisteredFileType(const QString& name) {
  for (const FileType& known : registry())
    if (known.Name.compare(name.trimmed(), Qt::CaseInsensitive) == 0) return &known;
  return nullptr;
}

QString DialogFilter(const QString& typeNames) {
  QStringList names, globs, entries;
  for (const QString& name : typeNames.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const FileType* type = RegisteredFileType(name);
    if (!type) continue;
    names << type->Name;
    const QString filter = type->Filter();
    // The glob list is the text between the last "(" and the closing ")": "PNG (*.png)" gives
    // "*.png".
    globs << filter.mid(filter.lastIndexOf(QLatin1Char('(')) + 1).chopped(1);
    entries << filter;
  }
  // Several types: the dialog first offers them all at once, as one filter.
  if (entries.size() > 1)
    entries.prepend(QStringLiteral("%1 (%2)").arg(names.join(QStringLiteral(", ")), globs.join(QLatin1Char(' '))));
  return entries.join(QStringLiteral(";;"));
}

bool FilterAccepts(const QString& typeNames, const QString& fileName) {
  for (const QString& name : typeNames.split(QLatin1Char(';'), Qt::SkipEmptyParts))
    if (const FileType* type = RegisteredFileType(name); type && type->Matches(fileName)) return true;
  return false;
}

} // namespace toolkit
