// Taking the data folder's lock, and telling a stale lock from a live one.
#include "storage/instance_lock.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QThread>

#include <signal.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "base/system_error_text.h"
#include "storage/bounded_file.h"
#include "storage/lock_file.h"
#include "storage/saved_history.h"

namespace goldfinch {

namespace {

// What a lock holds is a pid, a program name, a host name and two ids: far less than this.
constexpr std::int64_t kMaxLockBytes = 4096;
constexpr int kPollMs = 20;
// Past this, a lock that neither a live holder keeps nor can be removed is given up on.
constexpr qint64 kGiveUpMs = 4 * InstanceLock::kUnreadableLockGraceMs;

QString Shown(const QString& path) { return ShownPath(path); }

std::string Encoded(const QString& path) { return QFile::encodeName(path).toStdString(); }

// What the lock file is when it is not a regular file (a link counts: QLockFile would
// read through it); empty for a regular file or none.
std::string WhatTheLockIs(const QString& path) {
  struct stat info {};
  if (::lstat(Encoded(path).c_str(), &info) != 0) return {};
  return WhatTheFileIs(info.st_mode);
}

enum class Holder { kLive, kGone, kUnreadable };

// Whether process `pid` runs the program `program` (a process id can be reused).
bool RunsProgram(qint64 pid, const QString& program) {
  if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) return false;
  const QString running = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
  return running.isEmpty() || QFileInfo(running).fileName() == QFileInfo(program).fileName();
}

// What the lock file at `path` holds, read with the bound every file is read with.
BoundedFileResult ReadLockFile(const QString& path) {
  return ReadBoundedFile(Encoded(path), kMaxLockBytes, nullptr, /*follow_links=*/false);
}

// Who holds the lock file at `path`, as far as it says: its first line is the holder's
// process id, its second the holder's program (as QLockFile writes them). A lock file
// without them is unreadable; one too long to be a lock at all was never written by a
// holder, and its holder is gone.
Holder HolderOf(const QString& path, qint64* pid) {
  const BoundedFileResult read = ReadLockFile(path);
  if (!read) return read.failure().kind == FileReadProblem::Kind::kTooLong ? Holder::kGone : Holder::kUnreadable;
  const auto& bytes = *read;
  const QByteArray text(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
  const QList<QByteArray> lines = text.split('\n');
  bool number = false;
  *pid = lines.front().toLongLong(&number);
  if (!number || *pid <= 0 || lines.size() < 2) return Holder::kUnreadable;
  return RunsProgram(*pid, QString::fromUtf8(lines[1])) ? Holder::kLive : Holder::kGone;
}

// A lock file too long to be one is removed before QLockFile, which reads a lock whole,
// gets to it. False when it is there and could not be removed.
bool RemoveOverlongLockFile(const QString& path) {
  const BoundedFileResult read = ReadLockFile(path);
  if (read || read.failure().kind != FileReadProblem::Kind::kTooLong) return true;
  return ::unlink(Encoded(path).c_str()) == 0 || errno == ENOENT;
}

// Waits out, or removes, a lock file that stands in the way of taking the lock: one
// whose holder is gone, or that has stayed unreadable for the grace time (or is older).
// True when the way may be clear now, false when the file could not be removed.
bool ClearStaleLockFile(const QString& path, Holder holder, QElapsedTimer* unreadable_for) {
  if (holder == Holder::kUnreadable) {
    if (!unreadable_for->isValid()) unreadable_for->start();
    const qint64 age = QFileInfo(path).lastModified().msecsTo(QDateTime::currentDateTime());
    if (age < InstanceLock::kUnreadableLockGraceMs &&
        unreadable_for->elapsed() < InstanceLock::kUnreadableLockGraceMs) {
      QThread::msleep(kPollMs);
      return true;
    }
  }
  unreadable_for->invalidate();
  QLockFile stale(path);
  return stale.removeStaleLockFile() || !QFileInfo::exists(path);
}

// Whether process `pid` was started as `goldfinch import ...`.
bool IsImport(qint64 pid) {
  const BoundedFileResult read = ReadBoundedFile("/proc/" + std::to_string(pid) + "/cmdline", kMaxLockBytes);
  if (!read) return false;
  const std::string command_line(read->begin(), read->end());
  const std::size_t end_of_program = command_line.find('\0');
  return end_of_program != std::string::npos &&
         command_line.substr(end_of_program + 1, 7) == std::string_view("import\0", 7);
}

// Why the lock files cannot be handed to QLockFile: a FIFO or a link to a device must not
// be read through, and one too long to be a lock that could not be removed would be
// read whole.
Result<void> CheckLockFiles(std::initializer_list<QString> files) {
  for (const QString& file : files) {
    if (const std::string what = WhatTheLockIs(file); !what.empty()) {
      return Failure{QStringLiteral("the lock %1 could not be made: it is %2, not a regular file")
                         .arg(Shown(file), QString::fromStdString(what))
                         .toStdString()};
    }
    if (!RemoveOverlongLockFile(file)) {
      return Failure{QStringLiteral("the lock %1 is far too long to be a lock and could not be removed (%2)")
                         .arg(Shown(file), QString::fromStdString(SystemErrorText(errno)))
                         .toStdString()};
    }
  }
  return {};
}

// Why the lock could not be made: a read-only file system is said as such, whatever
// the creation's error (some file systems say "permission" for it).
QString LockErrorText(int system_error, const QString& path) {
  struct statvfs file_system {};
  const std::string folder = Encoded(QFileInfo(path).path());
  if (::statvfs(folder.c_str(), &file_system) == 0 && (file_system.f_flag & ST_RDONLY) != 0) {
    return QString::fromStdString(SystemErrorText(EROFS));
  }
  if (system_error != 0) return QString::fromStdString(SystemErrorText(system_error));
  return QStringLiteral("unknown error");
}

}  // namespace

InstanceLock::InstanceLock() : InstanceLock(DataDirectory()) {}

InstanceLock::InstanceLock(const QString& data_dir) {
  if (const Result<void> folder = MakeDataFolder(data_dir); !folder) {
    problem_ = QString::fromStdString(folder.error());
    return;
  }
  Take(InstanceLockPathIn(data_dir));
}

InstanceLockOnThread::InstanceLockOnThread(const QString& data_dir)
    : taking_([this, data_dir] { lock_.emplace(data_dir); }) {}

const InstanceLock& InstanceLockOnThread::Taken() {
  if (taking_.joinable()) taking_.join();
  return *lock_;
}

void InstanceLock::Take(const QString& path) {
  lock_.emplace(path);
  // QLockFile removes a lock whose holder is gone under a second lock, path + ".rmlock",
  // which a killed run can leave behind as well.
  const QString removal_lock = path + QStringLiteral(".rmlock");
  QElapsedTimer unreadable_for;
  QElapsedTimer waiting;
  waiting.start();
  while (true) {
    if (const Result<void> usable = CheckLockFiles({path, removal_lock}); !usable) {
      problem_ = QString::fromStdString(usable.error());
      return;
    }
    const LockFile::Outcome outcome = lock_->TryTake();
    if (outcome == LockFile::Outcome::kTaken) {
      state_ = State::kTaken;
      return;
    }
    if (outcome == LockFile::Outcome::kFailed) {
      problem_ = QStringLiteral("the lock %1 could not be made (%2)")
                     .arg(Shown(path), LockErrorText(lock_->system_error(), path));
      return;
    }
    qint64 holder_pid = 0;
    const Holder holder = HolderOf(path, &holder_pid);
    if (holder == Holder::kLive) {
      state_ = State::kTakenByOther;
      holder_is_import_ = IsImport(holder_pid);
      return;
    }
    // A holder that is gone, and QLockFile's removal of its lock was cut short: the
    // removal lock is left.
    const bool removal_in_the_way = holder == Holder::kGone && QFileInfo::exists(removal_lock);
    qint64 removal_pid = 0;
    const QString& in_the_way = removal_in_the_way ? removal_lock : path;
    const Holder blocking = removal_in_the_way ? HolderOf(removal_lock, &removal_pid) : holder;
    const bool cleared = blocking == Holder::kLive ? (QThread::msleep(kPollMs), true)
                                                   : ClearStaleLockFile(in_the_way, blocking, &unreadable_for);
    if (!cleared || waiting.elapsed() > kGiveUpMs) {
      problem_ = QStringLiteral("the lock %1 is left from a run that has ended and could not be removed")
                     .arg(Shown(in_the_way));
      return;
    }
  }
}

}  // namespace goldfinch
