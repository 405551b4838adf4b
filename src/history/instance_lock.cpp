// Taking the data folder's lock, and telling a stale lock from a live one.
#include "history/instance_lock.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <variant>

#include "history/bounded_file.h"
#include "history/saved_history.h"

namespace goldfinch {

namespace {

// What QLockFile writes is a pid, a program name and a host name: far less than this.
constexpr std::int64_t kMaxLockBytes = 4096;
constexpr int kPollMs = 20;

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

std::string Encoded(const QString& path) { return QFile::encodeName(path).toStdString(); }

// What the lock file is when it is not a regular file (a link counts: QLockFile would
// read through it); empty for a regular file or none.
std::string WhatTheLockIs(const QString& path) {
  struct stat info{};
  if (::lstat(Encoded(path).c_str(), &info) != 0) return {};
  return WhatTheFileIs(info.st_mode);
}

// The holder named in a lock file that is small enough to be one; 0 when unreadable.
qint64 ReadableHolder(QLockFile& lock, const QString& path) {
  struct stat info{};
  if (::stat(Encoded(path).c_str(), &info) != 0 || info.st_size > kMaxLockBytes) return 0;
  qint64 pid = 0;
  QString host, application;
  return lock.getLockInfo(&pid, &host, &application) && pid > 0 ? pid : 0;
}

// Whether process `pid` was started as `goldfinch import ...`.
bool IsImport(qint64 pid) {
  const BoundedFileResult read = ReadBoundedFile("/proc/" + std::to_string(pid) + "/cmdline", kMaxLockBytes);
  const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&read);
  if (bytes == nullptr) return false;
  const std::string command_line(bytes->begin(), bytes->end());
  const std::size_t end_of_program = command_line.find('\0');
  return end_of_program != std::string::npos &&
         command_line.substr(end_of_program + 1, 7) == std::string_view("import\0", 7);
}

qint64 AgeMs(const QString& path) {
  return QFileInfo(path).lastModified().msecsTo(QDateTime::currentDateTime());
}

QString LockErrorText(QLockFile::LockError error, int system_error) {
  if (error == QLockFile::PermissionError) return QString::fromLocal8Bit(std::strerror(EACCES));
  if (system_error != 0) return QString::fromLocal8Bit(std::strerror(system_error));
  return QStringLiteral("unknown error");
}

}  // namespace

InstanceLock::InstanceLock() {
  const QString data_dir = DataDirectory();
  if (const std::optional<QString> problem = ProblemMakingDataFolder(data_dir)) {
    problem_ = *problem;
    return;
  }
  Take(InstanceLockPath());
}

void InstanceLock::Take(const QString& path) {
  lock_.emplace(path);
  lock_->setStaleLockTime(0);
  QElapsedTimer unreadable_for;
  while (true) {
    // Never let the lock be read through a FIFO or a link to a device.
    if (const std::string what = WhatTheLockIs(path); !what.empty()) {
      problem_ = QStringLiteral("the lock %1 could not be made: it is %2, not a regular file")
                     .arg(Shown(path), QString::fromStdString(what));
      return;
    }
    errno = 0;
    if (lock_->tryLock(0)) {
      state_ = State::kTaken;
      return;
    }
    const int system_error = errno;
    if (lock_->error() != QLockFile::LockFailedError) {
      problem_ = QStringLiteral("the lock %1 could not be made (%2)")
                     .arg(Shown(path), LockErrorText(lock_->error(), system_error));
      return;
    }
    // Taken, and by a live process: QLockFile takes over a lock whose process is gone.
    if (const qint64 holder = ReadableHolder(*lock_, path)) {
      state_ = State::kTakenByOther;
      holder_is_import_ = IsImport(holder);
      return;
    }
    if (!unreadable_for.isValid()) unreadable_for.start();
    if (AgeMs(path) >= kUnreadableLockGraceMs || unreadable_for.elapsed() >= kUnreadableLockGraceMs) {
      if (!lock_->removeStaleLockFile() && QFileInfo::exists(path)) {
        problem_ = QStringLiteral("the lock %1 is left from an earlier run and could not be removed").arg(Shown(path));
        return;
      }
      unreadable_for.invalidate();
      continue;
    }
    QThread::msleep(kPollMs);
  }
}

}  // namespace goldfinch
