// The lock that the running program holds on its data folder. A second instance ends at
// once when it finds the lock taken, and an import of a history refuses while the program
// runs, since the program's next save would overwrite what was imported.
#pragma once

#include <QLockFile>
#include <QString>

#include <optional>

namespace goldfinch {

class InstanceLock {
 public:
  enum class State {
    kTaken,        // this process holds the lock until the object goes
    kTakenByOther, // a running program holds it
    kUnavailable,  // no lock could be made; problem() says why
  };

  // Tries once, at once, to take the lock in DataDirectory(), creating the folder if it is
  // not there. The lock names its owner's process, so a lock left by a run that crashed
  // is taken over; age alone never makes a live lock stale.
  InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  State state() const { return state_; }
  // Why the lock could not be made, for the user; empty unless kUnavailable.
  const QString& problem() const { return problem_; }

 private:
  std::optional<QLockFile> lock_;
  State state_ = State::kUnavailable;
  QString problem_;
};

}  // namespace goldfinch
