#include "toolkit/FileType.h"

namespace toolkit {

QStringList FileType::ExtensionList() const {
  QStringList out;
  for (QString ext : Extensions.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    ext = ext.trimmed();
    if (ext.startsWith(QLatin1Char('.'))) ext.remove(0, 1);
    if (!ext.isEmpty()) out << ext.toLower();
  }
  return out;
}

QString FileType::Filter() const {
  QStringList globs;
  for (const QString& ext : ExtensionList()) globs << QStringLiteral("*.") + ext;
  return QStringLiteral("%1 (%2)").arg(Name, globs.join(QLatin1Char(' ')));
}

} // namespace toolkit
