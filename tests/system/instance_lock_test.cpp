// The data folder's lock: whatever a lock file holds, a lock whose holder is gone or
// cannot be read is taken over, a live holder keeps it, and what is said names what is
// really the matter; and a lock left by an import killed at any moment never locks the
// user out.
#include "storage/instance_lock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "goldfinch_process.h"
#include "non_regular_files.h"
#include "shipped_history.h"

namespace goldfinch {
namespace {

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// What a lock holds as this process takes it, with its first two lines (process id and
// program name) replaced.
QByteArray LockNaming(qint64 pid, const QByteArray& program) {
  QTemporaryDir folder;
  QLockFile own(folder.filePath("template.lock"));
  EXPECT_TRUE(own.tryLock(0));
  QList<QByteArray> lines = ReadFile(folder.filePath("template.lock")).split('\n');
  lines[0] = QByteArray::number(pid);
  lines[1] = program;
  return lines.join('\n');
}

qint64 PidOfAProcessThatIsGone() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

// Each case gets a data folder of its own; the process's is put back afterwards.
class LockContents : public ::testing::Test {
 protected:
  void SetUp() override { previous_ = qgetenv("GOLDFINCH_DATA_DIR"); }
  void TearDown() override { qputenv("GOLDFINCH_DATA_DIR", previous_); }
  QByteArray previous_;
};

TEST_F(LockContents, ALockWhoseHolderIsGoneOrUnreadableIsTakenOver) {
  const QByteArray gone = LockNaming(PidOfAProcessThatIsGone(), "goldfinch");
  const struct {
    const char* name;
    QByteArray contents;
    bool an_hour_old;
    std::optional<QByteArray> removal_lock;  // what a killed run left beside it, if anything
    qint64 length = -1;                      // made this long (sparse) when not -1
  } cases[] = {
      {"two gigabytes, far too long to be a lock", "", false, {}, qint64{2} << 30},
      {"a removal lock of two gigabytes", gone, false, QByteArray(), qint64{2} << 30},
      {"empty, an hour old", "", true, {}},
      {"empty, just left by a killed run", "", false, {}},
      {"garbage, an hour old", "garbage\n", true, {}},
      {"garbage, just written", "garbage", false, {}},
      {"a megabyte without a line end", QByteArray(1024 * 1024, 'x'), true, {}},
      {"a process that is gone", gone, false, {}},
      {"gone, with an empty removal lock", gone, false, QByteArray()},
      {"gone, with a removal lock of a process that is gone", gone, false, gone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir data;
    qputenv("GOLDFINCH_DATA_DIR", QFile::encodeName(data.path()));
    const QString path = data.filePath("goldfinch.lock");
    WriteFile(path, c.contents);
    if (c.removal_lock) WriteFile(path + ".rmlock", *c.removal_lock);
    if (c.length >= 0) {
      QFile file(c.removal_lock ? path + ".rmlock" : path);
      ASSERT_TRUE(file.resize(c.length));
    }
    if (c.an_hour_old) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::ReadWrite));
      ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    const InstanceLock lock;
    EXPECT_EQ(lock.state(), InstanceLock::State::kTaken) << lock.problem().toStdString();
    EXPECT_TRUE(ReadFile(path).startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
  }
}

TEST_F(LockContents, ALiveHolderKeepsIt) {
  QTemporaryDir data;
  qputenv("GOLDFINCH_DATA_DIR", QFile::encodeName(data.path()));
  QLockFile running(data.filePath("goldfinch.lock"));
  ASSERT_TRUE(running.tryLock(0));
  const InstanceLock lock;
  EXPECT_EQ(lock.state(), InstanceLock::State::kTakenByOther);
  EXPECT_FALSE(lock.holder_is_import());
}

// A live process that looks like `goldfinch import` to whoever reads the lock: a copy of
// the shell named goldfinch, running a script named import.
class FakeImport {
 public:
  explicit FakeImport(const QString& data_dir) {
    EXPECT_TRUE(QFile::copy("/bin/sh", folder_.filePath("goldfinch")));
    WriteFile(folder_.filePath("import"), "sleep 60\n");
    process_.setWorkingDirectory(folder_.path());
    process_.start(folder_.filePath("goldfinch"), {"import"});
    EXPECT_TRUE(process_.waitForStarted());
    WriteFile(data_dir + "/goldfinch.lock", LockNaming(process_.processId(), "goldfinch"));
  }
  ~FakeImport() {
    process_.kill();
    process_.waitForFinished();
  }

 private:
  QTemporaryDir folder_;
  QProcess process_;
};

TEST(LockMessages, SayWhoHoldsTheLock) {
  QTemporaryDir data;
  {
    QLockFile running(data.filePath("goldfinch.lock"));
    ASSERT_TRUE(running.tryLock(0));
    const Outcome start = RunWithin({}, data.path());
    EXPECT_EQ(start.exit_code, 0);
    // Qt may add its own notes about the environment; the program says one line.
    EXPECT_TRUE(start.err.contains("goldfinch: the Goldfinch Analyzer is already running\n"))
        << start.err.toStdString();
    EXPECT_EQ(start.err.count("goldfinch"), 1) << start.err.toStdString();
  }
  const FakeImport importing(data.path());
  const Outcome import = RunWithin({"import", kShippedCsvPath}, data.path());
  EXPECT_EQ(import.exit_code, 1);
  EXPECT_EQ(import.err,
            "goldfinch import: another import is under way; wait for it to end, then import again. Nothing was "
            "imported.\n");
  const Outcome start = RunWithin({}, data.path());
  EXPECT_EQ(start.exit_code, 0);
  EXPECT_TRUE(start.err.contains("an import of a history is under way")) << start.err.toStdString();
  EXPECT_FALSE(QFile::exists(data.filePath("history.dat")));
}

TEST(LockMessages, ALockThatIsNoFileIsNeverReadAndSaidSo) {
  const struct {
    SpecialKind kind;
    const char* name;
    const char* said;
  } cases[] = {
      {SpecialKind::kFifo, "FIFO", "it is a FIFO (named pipe), not a regular file"},
      {SpecialKind::kLinkToZero, "link to /dev/zero", "it is a symbolic link, not a regular file"},
      {SpecialKind::kFolder, "folder", "it is a folder, not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir data;
    const QString lock = MakeSpecialFile(c.kind, data.filePath("goldfinch.lock"));
    const std::string expected = "the lock " + lock.toStdString() + " could not be made: " + c.said;
    const Outcome import = RunWithin({"import", kShippedCsvPath}, data.path());
    EXPECT_EQ(import.exit_code, 1);
    EXPECT_EQ(import.err.toStdString(), "goldfinch import: " + expected + ". Nothing was imported.\n");
    EXPECT_FALSE(QFile::exists(data.filePath("history.dat")));
  }
}

TEST(LockMessages, ALockThatCannotBeMadeSaysWhy) {
  if (::geteuid() == 0) GTEST_SKIP() << "permission bits do not hold for root";
  QTemporaryDir data;
  ASSERT_EQ(::chmod(QFile::encodeName(data.path()).constData(), 0555), 0);
  const Outcome import = RunWithin({"import", kShippedCsvPath}, data.path());
  ::chmod(QFile::encodeName(data.path()).constData(), 0755);
  EXPECT_EQ(import.exit_code, 1);
  EXPECT_EQ(import.err.toStdString(), "goldfinch import: the lock " + data.filePath("goldfinch.lock").toStdString() +
                                          " could not be made (Permission denied). Nothing was imported.\n");
}

// 300 imports killed at random moments (fixed seed): after each, the next import and the
// next start take the lock, whatever the killed one left.
TEST(LockAfterKills, NeitherImportNorStartIsEverLockedOut) {
  constexpr int kKills = 300;
  QTemporaryDir data;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("GOLDFINCH_DATA_DIR", data.path());
  environment.insert("GOLDFINCH_REPORT_FIRST_PAINT", "1");

  // Kills spread over the whole of an import, lock taking and writing included.
  const auto started = std::chrono::steady_clock::now();
  ASSERT_EQ(RunWithin({"import", kShippedCsvPath}, data.path()).exit_code, 0);
  const auto import_length =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
  std::mt19937 random(17);
  std::uniform_int_distribution<long> moment(0, import_length.count());

  for (int kill = 1; kill <= kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    {
      QProcess import;
      import.setProcessEnvironment(environment);
      import.start(GOLDFINCH_BINARY, {"import", kShippedCsvPath});
      ASSERT_TRUE(import.waitForStarted());
      std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
      ::kill(static_cast<pid_t>(import.processId()), SIGKILL);
      import.waitForFinished();
    }
    const Outcome next_import = RunWithin({"import", kShippedCsvPath}, data.path());
    ASSERT_EQ(next_import.exit_code, 0) << next_import.err.toStdString();

    QProcess start;
    start.setProcessEnvironment(environment);
    start.start(GOLDFINCH_BINARY, {});
    QByteArray said;
    while (!said.contains("first paint") && start.waitForReadyRead(kSpecialFileTimeLimitMs)) {
      said += start.readAllStandardOutput();
    }
    ASSERT_TRUE(said.contains("first paint")) << start.readAllStandardError().toStdString();
    start.kill();
    start.waitForFinished();
  }
}

}  // namespace
}  // namespace goldfinch
