#include "toolkit/InstanceLock.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace toolkit {

// The lock file lies beside the application folders, in the user's data
// folder, so every copy that would use the same folder sees it.
static QString lockPath(const QString& name) {
  const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  QDir().mkpath(base);
  return QDir(base).filePath(QLatin1Char('.') + name + QStringLiteral(".lock"));
}

InstanceLock::InstanceLock(const QString& name) : name_(name) {}

InstanceLock::~InstanceLock() { Release(); }

bool InstanceLock::TryEnter() {
  if (Held()) return true;
  file_ = std::make_unique<QLockFile>(lockPath(name_));
  file_->setStaleLockTime(0); // only a dead owner makes a lock stale
  if (file_->tryLock(0)) return true;
  file_.reset();
  return false;
}

void InstanceLock::Release() {
  if (file_) file_->unlock();
  file_.reset();
}

bool InstanceLock::Held() const { return file_ && file_->isLocked(); }

} // namespace toolkit
