// The instance lock's own file: QLockFile reads it as a lock held by this process, it is
// held with a flock and removed when its holder lets go, a file in the way or a folder
// where none can be made are told apart, and one that cannot be written is not left.
#include "storage/lock_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>

namespace goldfinch {
namespace {

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(LockFile, IsReadByQLockFileAsALockThisProcessHolds) {
  QTemporaryDir folder;
  const QString path = folder.filePath("goldfinch.lock");
  LockFile lock(path);
  ASSERT_EQ(lock.TryTake(), LockFile::Outcome::kTaken);

  // Line for line what QLockFile itself writes for this process.
  QLockFile template_lock(folder.filePath("template.lock"));
  ASSERT_TRUE(template_lock.tryLock(0));
  EXPECT_EQ(ReadAll(path), ReadAll(folder.filePath("template.lock")));

  QLockFile other(path);
  other.setStaleLockTime(0);
  qint64 pid = 0;
  QString host;
  QString program;
  ASSERT_TRUE(other.getLockInfo(&pid, &host, &program));
  EXPECT_EQ(pid, QCoreApplication::applicationPid());
  EXPECT_EQ(host, QSysInfo::machineHostName());
  EXPECT_EQ(program, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
  EXPECT_FALSE(other.tryLock(0));
  EXPECT_EQ(other.error(), QLockFile::LockFailedError);
  EXPECT_FALSE(other.removeStaleLockFile()) << "a live holder's lock was taken for stale";
  EXPECT_TRUE(QFileInfo::exists(path));
}

TEST(LockFile, IsHeldWithAFlockAndRemovedWhenLetGo) {
  QTemporaryDir folder;
  const QString path = folder.filePath("goldfinch.lock");
  {
    LockFile lock(path);
    ASSERT_EQ(lock.TryTake(), LockFile::Outcome::kTaken);
    EXPECT_EQ(lock.TryTake(), LockFile::Outcome::kTaken) << "taken again by its own holder";
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), -1);
    EXPECT_EQ(errno, EWOULDBLOCK);
    ::close(fd);
  }
  EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(LockFile, TellsAFileInTheWayFromAFolderWhereNoneCanBeMade) {
  QTemporaryDir folder;
  const QString held = folder.filePath("held.lock");
  QLockFile holder(held);
  ASSERT_TRUE(holder.tryLock(0));
  const QString dangling = folder.filePath("dangling.lock");
  ASSERT_TRUE(QFile::link(folder.filePath("nowhere"), dangling));
  const struct {
    const char* what;
    QString path;
    LockFile::Outcome outcome;
    int system_error;
  } cases[] = {
      {"a lock QLockFile holds", held, LockFile::Outcome::kExists, EEXIST},
      {"a link to nothing", dangling, LockFile::Outcome::kExists, EEXIST},
      {"a folder that is not there", folder.filePath("missing/goldfinch.lock"), LockFile::Outcome::kFailed, ENOENT},
  };
  for (const auto& test : cases) {
    const QByteArray before = ReadAll(test.path);
    {
      LockFile lock(test.path);
      EXPECT_EQ(lock.TryTake(), test.outcome) << test.what;
      EXPECT_EQ(lock.system_error(), test.system_error) << test.what;
    }
    EXPECT_EQ(ReadAll(test.path), before) << test.what << ": changed by a lock that did not take it";
  }
  EXPECT_TRUE(QFileInfo::exists(held));
  EXPECT_FALSE(QFileInfo::exists(folder.filePath("nowhere"))) << "made through the link";
}

TEST(LockFile, ALockWhoseLinesCannotBeWrittenIsNotLeftBehind) {
  QTemporaryDir folder;
  const QString path = folder.filePath("goldfinch.lock");
  // No file may grow past nothing, as on a full disk; the signal the limit sends is
  // ignored, so that the write fails with a reason instead.
  rlimit kept{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &kept), 0);
  const auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit none = kept;
  none.rlim_cur = 0;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &none), 0);
  LockFile::Outcome outcome;
  int system_error = 0;
  {
    LockFile lock(path);
    outcome = lock.TryTake();
    system_error = lock.system_error();
  }
  ::setrlimit(RLIMIT_FSIZE, &kept);
  std::signal(SIGXFSZ, previous_handler);
  EXPECT_EQ(outcome, LockFile::Outcome::kFailed);
  EXPECT_EQ(system_error, EFBIG);
  EXPECT_FALSE(QFileInfo::exists(path)) << "an empty lock was left, which reads as a start under way";
}

}  // namespace
}  // namespace goldfinch
