// The instance lock's own file: QLockFile reads it as a lock held by this process, it is
// held with a flock and removed when its holder lets go, and a file in the way or a
// folder where none can be made are told apart.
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
#include <unistd.h>
#include <cerrno>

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

}  // namespace
}  // namespace goldfinch
