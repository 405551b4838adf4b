// The instance lock's own file, made and held by this process and removed when it lets
// go. It is made as QLockFile makes one (created only if absent, the same lines, the same
// flock on it), so that a QLockFile, which finds and removes stale locks here, reads it
// as its own. Unlike QLockFile it is not synced to the disk: a lock matters only while
// its holder runs, and no holder outlives a crash of the system, while the sync makes
// every start of the program wait on the disk.
#pragma once

#include <QString>

namespace goldfinch {

class LockFile {
 public:
  explicit LockFile(QString path);
  // Removes the file if this process made it.
  ~LockFile();
  LockFile(const LockFile&) = delete;
  LockFile& operator=(const LockFile&) = delete;

  enum class Outcome {
    kTaken,   // this process made the file and holds it
    kExists,  // a file is there: held by another, or left by a run that ended
    kFailed,  // no file could be made; system_error() says why
  };
  Outcome TryTake();
  int system_error() const { return system_error_; }

 private:
  QString path_;
  int fd_ = -1;
  int system_error_ = 0;
};

}  // namespace goldfinch
