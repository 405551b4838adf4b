// Faults of the file system that tests put on for a scope: a full disk, and a folder that
// refuses to rename the files in it. Both hold for every user, root included, where
// permission bits would not.
#pragma once

#include <QString>

#include <sys/resource.h>
#include <csignal>

#include "storage/saved_history.h"

namespace goldfinch {

// While it lives, no file of this process can grow by a single byte: writes fail as they
// do on a full disk (with EFBIG rather than ENOSPC, which the program treats alike).
class DiskFull {
 public:
  DiskFull() {
    getrlimit(RLIMIT_FSIZE, &previous_limit_);
    // A write past the limit would otherwise end the process with SIGXFSZ.
    previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit full = previous_limit_;
    full.rlim_cur = 0;
    active_ = setrlimit(RLIMIT_FSIZE, &full) == 0;
  }
  ~DiskFull() {
    setrlimit(RLIMIT_FSIZE, &previous_limit_);
    std::signal(SIGXFSZ, previous_handler_);
  }
  DiskFull(const DiskFull&) = delete;
  DiskFull& operator=(const DiskFull&) = delete;

  bool active() const { return active_; }

 private:
  rlimit previous_limit_{};
  void (*previous_handler_)(int) = SIG_DFL;
  bool active_ = false;
};

// While it lives, moving a damaged saved file aside fails as it does in a folder that
// refuses changes.
class RenameRefused {
 public:
  RenameRefused() {
    SetRenameFileFunction([](const QString&, const QString&) -> Result<void> { return Failure{"Permission denied"}; });
  }
  ~RenameRefused() { SetRenameFileFunction(nullptr); }
  RenameRefused(const RenameRefused&) = delete;
  RenameRefused& operator=(const RenameRefused&) = delete;
};

}  // namespace goldfinch
