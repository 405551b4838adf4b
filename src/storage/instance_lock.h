// The lock that the running program holds on its data folder. A second instance ends at
// once when it finds the lock taken, and an import of a history refuses while the program
// runs, since the program's next save would overwrite what was imported.
#pragma once

#include <QString>

#include <optional>
#include <thread>

#include "storage/lock_file.h"

namespace goldfinch {

class InstanceLock {
 public:
  enum class State {
    kTaken,         // this process holds the lock until the object goes
    kTakenByOther,  // a running program holds it
    kUnavailable,   // no lock could be made; problem() says why
  };

  // Takes the lock in DataDirectory(), creating the folder if it is not there. The lock
  // names its owner's process, so a lock left by a run that crashed is taken over; age
  // alone never makes a live lock stale. A lock whose owner cannot be read (empty, or not
  // what the program writes) is taken over once it is kUnreadableLockGraceMs old, or once
  // it has stayed unreadable that long: a start under way writes its owner within
  // milliseconds, so this waits only for a lock left empty by a killed run.
  InstanceLock();
  // The same in `data_dir` (DataDirectory() found beforehand).
  explicit InstanceLock(const QString& data_dir);
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  State state() const { return state_; }
  // Why the lock could not be made, for the user; empty unless kUnavailable.
  const QString& problem() const { return problem_; }
  // When kTakenByOther: the holder is an import (`goldfinch import`), not the program.
  bool holder_is_import() const { return holder_is_import_; }

  static constexpr int kUnreadableLockGraceMs = 2000;

 private:
  void Take(const QString& path);

  std::optional<LockFile> lock_;
  State state_ = State::kUnavailable;
  QString problem_;
  bool holder_is_import_ = false;
};

// An InstanceLock taken on a thread of its own, started at once. Taking it makes the
// data folder and reads and writes its lock files, which can wait on the disk (on a
// network file system most of all): that wait is better spent starting Qt meanwhile.
// The data folder is found by the caller, before: its lookup needs Qt's
// application name set, and is not for two threads at once.
class InstanceLockOnThread {
 public:
  explicit InstanceLockOnThread(const QString& data_dir);
  InstanceLockOnThread(const InstanceLockOnThread&) = delete;
  InstanceLockOnThread& operator=(const InstanceLockOnThread&) = delete;

  // The lock, once the thread has taken it (or found why it cannot); it is held as long
  // as this object lives.
  const InstanceLock& Taken();

 private:
  std::optional<InstanceLock> lock_;
  std::jthread taking_;
};

}  // namespace goldfinch
