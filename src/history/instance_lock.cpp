// Taking the data folder's lock.
#include "history/instance_lock.h"

#include <QDir>

#include "history/saved_history.h"

namespace goldfinch {

InstanceLock::InstanceLock() {
  const QString data_dir = DataDirectory();
  if (data_dir.isEmpty()) {
    problem_ = QStringLiteral("no folder for the program's data was found");
    return;
  }
  if (!QDir().mkpath(data_dir)) {
    problem_ = QStringLiteral("the folder %1 could not be created").arg(QDir::toNativeSeparators(data_dir));
    return;
  }
  lock_.emplace(data_dir + QStringLiteral("/goldfinch.lock"));
  lock_->setStaleLockTime(0);
  if (lock_->tryLock(0)) {
    state_ = State::kTaken;
  } else if (lock_->error() == QLockFile::LockFailedError) {
    state_ = State::kTakenByOther;
  } else {
    problem_ = QStringLiteral("the lock in %1 could not be made").arg(QDir::toNativeSeparators(data_dir));
  }
}

}  // namespace goldfinch
