#include "media/ChosenFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "toolkit/Dialogs.h"

namespace chosenfiles {

namespace {

bool IsRegular(const struct stat& st) { return S_ISREG(st.st_mode); }

} // namespace

bool IsRegularFile(const QString& path) {
  if (path.isEmpty()) return false;
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 && IsRegular(st);
}

bool OpenRegularFile(const QString& path, QFile& file) {
  file.close();
  // Looked at before it is opened, so that nothing else (a device, above all)
  // is ever opened.
  if (!IsRegularFile(path)) return false;
  // A pipe swapped in since opens at once without waiting for a writer, and
  // is refused as it stands now.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !IsRegular(st)) {
    ::close(fd);
    return false;
  }
  // Reading a regular file never waits; it is read as any other file is.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  // The name tells the picture reader what format to try first.
  file.setFileName(path);
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return false;
  }
  return true;
}

QImage PictureInFile(const QString& path) {
  QFile file;
  if (!OpenRegularFile(path, file)) return {};
  QImageReader reader(&file);
  return reader.read();
}

QImage ChosenPicture(const QString& path, QWidget* parent) {
  if (path.isEmpty()) return {};
  const QImage picture = PictureInFile(path);
  if (picture.isNull())
    toolkit::MsgBox(QStringLiteral("\"") + QFileInfo(QDir::cleanPath(path)).fileName() +
                        QStringLiteral("\" could not be opened as a picture."),
                    parent);
  return picture;
}

bool CopyRegularFile(const QString& source, const QString& destination) {
  QFile in;
  if (QFileInfo::exists(destination) || !OpenRegularFile(source, in)) return false;
  QTemporaryFile out(QFileInfo(destination).absolutePath() + QStringLiteral("/.copying-XXXXXX"));
  if (!out.open()) return false;
  constexpr qint64 kBlock = 256 * 1024;
  QByteArray block(kBlock, Qt::Uninitialized);
  qint64 copied = 0;
  for (;;) {
    const qint64 got = in.read(block.data(), kBlock);
    if (got < 0) return false;
    if (got == 0) break;
    if (out.write(block.constData(), got) != got) return false;
    copied += got;
  }
  struct stat st {};
  if (copied != in.size() || !out.flush() || ::fstat(in.handle(), &st) != 0 ||
      ::fchmod(out.handle(), st.st_mode & 0777) != 0)
    return false;
  // Renamed into place only while nothing has that name: never over a file.
  if (!out.rename(destination)) return false;
  out.setAutoRemove(false);
  return true;
}

} // namespace chosenfiles
