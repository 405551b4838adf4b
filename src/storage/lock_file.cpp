// Making, holding and removing the instance lock's file.
#include "storage/lock_file.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>
#include <utility>

#include "base/write_all.h"

namespace goldfinch {

namespace {

// What QLockFile writes into a lock it holds: the process id, the program's file name
// (the name the process runs under, which tells a live holder from a reused id), the host
// name, the machine's and the boot's ids, a line each.
QByteArray HolderLines() {
  const QString program = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).fileName();
  return QByteArray::number(QCoreApplication::applicationPid()) + '\n' + program.toUtf8() + '\n' +
         QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() +
         '\n';
}

}  // namespace

LockFile::LockFile(QString path) : path_(std::move(path)) {}

LockFile::~LockFile() {
  if (fd_ < 0) return;
  // Removed before the flock goes with the descriptor, so that no one finds the file
  // unheld while its holder still runs.
  ::unlink(QFile::encodeName(path_).constData());
  ::close(fd_);
}

LockFile::Outcome LockFile::TryTake() {
  if (fd_ >= 0) return Outcome::kTaken;
  const QByteArray name = QFile::encodeName(path_);
  const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    system_error_ = errno;
    return system_error_ == EEXIST ? Outcome::kExists : Outcome::kFailed;
  }
  // As QLockFile's: against other processes on a local file system. It is held without
  // it where the file system has no flock, as QLockFile holds its own.
  ::flock(fd, LOCK_EX | LOCK_NB);
  const QByteArray lines = HolderLines();
  errno = 0;
  if (!WriteAll(fd, lines.constData(), static_cast<std::size_t>(lines.size()))) {
    system_error_ = errno != 0 ? errno : EIO;
    ::unlink(name.constData());
    ::close(fd);
    return Outcome::kFailed;
  }
  fd_ = fd;
  return Outcome::kTaken;
}

}  // namespace goldfinch
