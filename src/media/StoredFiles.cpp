// Opening the stored copy of a document or an item picture in its default
// application, or saying which part of its place is missing.
#include "media/StoredFiles.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include "db/mod_DB.h"
#include "mainwindow/qelmar_Window.h"
#include "media/ChosenFiles.h"
#include "toolkit/Dialogs.h"

namespace storedfiles {

toolkit::FolderItem TopFolder(const QString& top) { return mod_DB::AppFolder().Child(top); }

toolkit::FolderItem SafeChild(const toolkit::FolderItem& folder, const QString& name) {
  const toolkit::FolderItem child = folder.Child(name);
  // A link that leads out of the application folder is no place of ours.
  if (child.Exists() && !child.LiesInside(mod_DB::AppFolder())) return {};
  return child;
}

QString FolderNameFor(const QString& category) {
  QString name = category;
  for (QChar& c : name)
    if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control) c = QLatin1Char('_');
  const QString trimmed = name.trimmed();
  if (trimmed.isEmpty() || trimmed == QLatin1String(".") || trimmed == QLatin1String("..")) name.prepend(QLatin1Char('_'));
  constexpr qsizetype kLongestName = 255;  // bytes of one folder name
  if (name.toUtf8().size() <= kLongestName) return name;
  const QString tail = QLatin1Char('~') + QString::fromLatin1(
      QCryptographicHash::hash(category.toUtf8(), QCryptographicHash::Sha1).toHex().left(8));
  // Whole characters only, a pair of surrogates counting as one.
  QString cut;
  qsizetype bytes = tail.size();
  for (qsizetype i = 0; i < name.size();) {
    const qsizetype length = name[i].isHighSurrogate() && i + 1 < name.size() ? 2 : 1;
    const QString character = name.mid(i, length);
    bytes += character.toUtf8().size();
    if (bytes > kLongestName) break;
    cut += character;
    i += length;
  }
  return cut + tail;
}

toolkit::FolderItem CategoryFolder(const QString& top, const QString& folderName, bool create) {
  const toolkit::FolderItem folder = SafeChild(TopFolder(top), folderName);
  if (!folder.IsValid()) return {};
  if (create && !folder.Exists()) folder.CreateAsFolder();
  return folder;
}

QString NumberedName(const QString& name, int n) {
  if (n == 1) return name;
  const QFileInfo info(name);
  const QString suffix = info.suffix();
  return info.completeBaseName() + QLatin1Char(' ') + QString::number(n) + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

toolkit::FolderItem CopyInto(const toolkit::FolderItem& source, const QString& top, const QString& folderName) {
  const toolkit::FolderItem folder = CategoryFolder(top, folderName, true);
  const QString name = source.Name().trimmed();
  // Only a regular file is copied, and it is opened without waiting (see
  // ChosenFiles.h): a named pipe, a folder or a device is refused at once.
  if (!folder.Directory() || !chosenfiles::IsRegularFile(source.NativePath()) || !toolkit::IsSafeFileName(name))
    return {};
  for (int n = 1; n < 10000; ++n) {
    const toolkit::FolderItem copy = folder.Child(NumberedName(name, n));
    if (!copy.IsValid()) return {};
    if (copy.Exists()) continue;
    if (chosenfiles::CopyRegularFile(source.NativePath(), copy.NativePath())) return copy;
    // Taken meanwhile: try the next name; any other failure ends the copy.
    if (!copy.Exists()) return {};
  }
  return {};
}

} // namespace storedfiles

namespace {

struct StoredPlace {
  QString top;
  QString folder;
  QString file;
  bool found = false;
};

// The folder and file names of the row; not found for an unknown kind, a
// missing row or a failed select, which say nothing.
StoredPlace LookUp(const QString& kind, const QString& id) {
  StoredPlace place;
  QString sql;
  if (kind.compare(QLatin1String("Document"), Qt::CaseInsensitive) == 0) {
    sql = QStringLiteral("Select DocumentFileName, DocumentFolderName From Documents Where ID = ?");
    place.top = storedfiles::kDocuments;
  } else if (kind.compare(QLatin1String("Image"), Qt::CaseInsensitive) == 0) {
    sql = QStringLiteral("Select ImageFileName, ImageFolderName From Images Where ID = ?");
    place.top = storedfiles::kPictures;
  } else {
    return {};
  }
  toolkit::RecordSet rs = mod_DB::qelmar->SQLSelect(sql, {id});
  if (mod_DB::qelmar->Error() || rs.AtEOF()) return place;
  place.file = rs.IdxField(1).StringValue();
  place.folder = rs.IdxField(2).StringValue();
  place.found = true;
  rs.Close();
  return place;
}

void SayMissingFolder(const QString& name) {
  toolkit::MsgBox(QStringLiteral("The ") + name + QStringLiteral(" folder does not exist"));
}

void SayNotFound(const QString& path) {
  const QString eol = QStringLiteral("\n");
  toolkit::MsgBox(QStringLiteral("The file or folder cannot be found in the expected location.") + eol + eol +
                  QStringLiteral("Expected location: ") + path);
}

} // namespace

void qelmar_Window::OpenFileInDefaultApp(const QString& kind, const QString& id) {
  using storedfiles::SafeChild;
  const StoredPlace place = LookUp(kind, id);
  // Nothing shown or selected, or a row that is gone: there is no place to
  // look in beyond the kind's folder.
  if (!place.found) {
    const toolkit::FolderItem where = place.top.isEmpty() ? mod_DB::AppFolder() : mod_DB::AppFolder().Child(place.top);
    return SayNotFound(where.NativePath());
  }
  const toolkit::FolderItem top = SafeChild(mod_DB::AppFolder(), place.top);
  if (!top.Directory()) return SayMissingFolder(place.top);
  const toolkit::FolderItem folder = SafeChild(top, place.folder);
  if (!folder.Directory()) return SayMissingFolder(place.folder);

  const toolkit::FolderItem file = SafeChild(folder, place.file);
  // A name that cannot stand as one file of that folder is shown as it would
  // have been joined, and nothing is opened.
  if (!file.IsValid()) return SayNotFound(folder.NativePath() + QLatin1Char('/') + place.file);
  if (file.Exists() && !file.Directory()) {
    toolkit::OpenDocument(file.NativePath());
    return;
  }
  const QString eol = QStringLiteral("\n");
  toolkit::MsgBox(QStringLiteral("The file cannot be found in the expected location.") + eol + eol +
                  QStringLiteral("Expected location: ") + file.NativePath());
}
