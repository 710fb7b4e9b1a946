// A named lock shared by every process of the user: the program's single-
// instance guard. Taken without waiting; freed on Release or when the process
// ends.
//
// The lock is an advisory lock on a file beside the application folders, held
// by the open file itself: whatever the file holds (nothing, stray bytes, the
// note of a copy on another machine or of one that crashed), only a process
// that is running and holds the lock keeps others out.
#pragma once

#include <QString>

namespace toolkit {

class InstanceLock {
public:
  enum class Outcome {
    Taken,           // this object holds the lock
    HeldElsewhere,   // another running holder has it
    FolderUnusable,  // the lock file's folder cannot be made or written
  };

  explicit InstanceLock(const QString& name);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  const QString& Name() const { return name_; }
  // Tries to take the lock without waiting.
  Outcome Enter();
  bool TryEnter() { return Enter() == Outcome::Taken; }
  // Releases the lock if this object holds it; another holder's lock stays.
  void Release();
  bool Held() const { return fd_ >= 0; }

  // The folder that holds the lock file, and after FolderUnusable the
  // system's reason.
  QString Folder() const;
  const QString& FailureReason() const { return failure_; }

private:
  QString name_;
  QString failure_;
  int fd_ = -1;
};

} // namespace toolkit
