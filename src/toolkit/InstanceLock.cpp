#include "toolkit/InstanceLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace toolkit {

namespace {

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

} // namespace

// The lock file lies beside the application folders, in the user's data
// folder, so every copy that would use the same folder sees it.
QString InstanceLock::Folder() const {
  return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

InstanceLock::InstanceLock(const QString& name) : name_(name) {}

InstanceLock::~InstanceLock() { Release(); }

InstanceLock::Outcome InstanceLock::Enter() {
  if (Held()) return Outcome::Taken;
  failure_.clear();
  const QString folder = Folder();
  if (!QDir().mkpath(folder)) {
    failure_ = QFileInfo::exists(folder) ? systemReason(ENOTDIR) : QStringLiteral("Could not be created");
    return Outcome::FolderUnusable;
  }
  const QByteArray path = QFile::encodeName(QDir(folder).filePath(QLatin1Char('.') + name_ + QStringLiteral(".lock")));
  // Not handed on to programs started from this one (a document opened in its
  // application must not keep the lock).
  const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    failure_ = systemReason(errno);
    return Outcome::FolderUnusable;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return Outcome::HeldElsewhere;
    failure_ = systemReason(error);
    return Outcome::FolderUnusable;
  }
  fd_ = fd;
  return Outcome::Taken;
}

void InstanceLock::Release() {
  if (fd_ < 0) return;
  // The file stays: removing it could let two copies lock two different files.
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
  fd_ = -1;
}

} // namespace toolkit
