// A named lock shared by every process of the user: the program's single-
// instance guard. Taken without waiting; freed on Release or when the process
// ends (a lock left by a dead process is taken over).
#pragma once

#include <QString>
#include <memory>

class QLockFile;

namespace toolkit {

class InstanceLock {
public:
  explicit InstanceLock(const QString& name);
  ~InstanceLock();

  const QString& Name() const { return name_; }
  bool TryEnter();
  // Releases the lock if this object holds it; another holder's lock stays.
  void Release();
  bool Held() const;

private:
  QString name_;
  std::unique_ptr<QLockFile> file_;
};

} // namespace toolkit
