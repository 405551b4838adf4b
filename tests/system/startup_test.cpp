// Start-up of the real program as a process: one instance at a time (a lock left by a
// crashed run is taken over), a damaged saved history moved aside with the user told, and
// the temporary of a save cut short removed by the instance that holds the lock only.
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <span>

#include "history/history_block.h"

namespace {

class Program {
 public:
  explicit Program(const QString& data_dir, const QString& extra_variable = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("GOLDFINCH_DATA_DIR", data_dir);
    if (!extra_variable.isEmpty()) environment.insert(extra_variable, "1");
    process_.setProcessEnvironment(environment);
    process_.setReadChannel(QProcess::StandardError);
    process_.start(GOLDFINCH_BINARY, {});
    process_.waitForStarted();
  }
  ~Program() {
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished();
    }
  }
  // True when the program ended on its own within the wait.
  bool Ends() { return process_.waitForFinished(30000); }
  // Waits for the standard error to hold `text`; false if the program ends first.
  bool SaysOnStandardError(const QByteArray& text) {
    while (!error_.contains(text)) {
      if (!process_.waitForReadyRead(30000)) return false;
      error_ += process_.readAllStandardError();
    }
    return true;
  }
  // Waits for the "first paint" line of a program started with
  // GOLDFINCH_REPORT_FIRST_PAINT; false if the program ends first.
  bool SaysFirstPaint() {
    process_.setReadChannel(QProcess::StandardOutput);
    QByteArray output;
    while (!output.contains('\n') && process_.waitForReadyRead(30000)) output += process_.readAllStandardOutput();
    process_.setReadChannel(QProcess::StandardError);
    return output == "first paint\n";
  }
  QProcess& process() { return process_; }

 private:
  QProcess process_;
  QByteArray error_;
};

TEST(Startup, ASecondInstanceEndsAtOnceWithStatusZero) {
  QTemporaryDir data;
  QLockFile lock(data.filePath("goldfinch.lock"));
  ASSERT_TRUE(lock.tryLock(0));
  Program second(data.path());
  ASSERT_TRUE(second.Ends());
  EXPECT_EQ(second.process().exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.process().exitCode(), 0);
  // It says why it ended, in one line.
  const QByteArray said = second.process().readAllStandardError();
  EXPECT_TRUE(said.contains("goldfinch: the Goldfinch Analyzer is already running\n")) << said.toStdString();
}

TEST(Startup, ALockLeftByACrashedRunIsTakenOver) {
  QTemporaryDir data;
  {
    Program crashed(data.path());
    for (int wait = 0; wait < 300 && !QFile::exists(data.filePath("goldfinch.lock")); ++wait) {
      crashed.process().waitForFinished(100);
    }
    ASSERT_TRUE(QFile::exists(data.filePath("goldfinch.lock")));
    crashed.process().kill();  // no chance to remove its lock
    crashed.process().waitForFinished();
  }
  ASSERT_TRUE(QFile::exists(data.filePath("goldfinch.lock")));

  Program program(data.path(), "GOLDFINCH_REPORT_FIRST_PAINT");
  // Painted its main window: it took the lock over rather than ending as a second copy.
  EXPECT_TRUE(program.SaysFirstPaint());
  QLockFile probe(data.filePath("goldfinch.lock"));
  EXPECT_FALSE(probe.tryLock(0));
}

TEST(Startup, ADamagedSavedHistoryIsMovedAsideAndTheUserTold) {
  QTemporaryDir data;
  QFile saved(data.filePath("history.dat"));
  ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
  saved.write(QByteArray(100, '\x07'));
  saved.close();

  Program program(data.path());
  ASSERT_TRUE(program.SaysOnStandardError("unreadable-"));
  EXPECT_FALSE(QFile::exists(data.filePath("history.dat")));
  const QStringList aside = QDir(data.path()).entryList({"history.dat.unreadable-*"});
  ASSERT_EQ(aside.size(), 1);
  QFile moved(data.filePath(aside.front()));
  ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
  EXPECT_EQ(moved.readAll(), QByteArray(100, '\x07'));
}

// A save's temporary, whole, as a kill between its writing and its rename leaves it.
QString LeaveSaveTemporary(const QTemporaryDir& data) {
  QFile file(data.filePath("history.dat.gpfRRq"));
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  const std::span<const std::uint8_t> block = goldfinch::BuiltInHistory();
  file.write(reinterpret_cast<const char*>(block.data()), static_cast<qint64>(block.size()));
  return file.fileName();
}

TEST(Startup, TheInstanceThatHoldsTheLockRemovesTheTemporaryOfASaveCutShort) {
  QTemporaryDir data;
  const QString temporary = LeaveSaveTemporary(data);
  QFile::copy(temporary, data.filePath("history.dat.bak"));
  Program program(data.path());
  ASSERT_TRUE(program.SaysOnStandardError("removed history.dat.gpfRRq"));
  EXPECT_FALSE(QFile::exists(temporary));
  EXPECT_TRUE(QFile::exists(data.filePath("history.dat.bak")));
}

TEST(Startup, ASecondInstanceLeavesATemporaryAlone) {
  // The running program may be in the middle of the save that wrote it.
  QTemporaryDir data;
  QLockFile lock(data.filePath("goldfinch.lock"));
  ASSERT_TRUE(lock.tryLock(0));
  const QString temporary = LeaveSaveTemporary(data);
  Program second(data.path());
  ASSERT_TRUE(second.Ends());
  EXPECT_TRUE(QFile::exists(temporary));
}

TEST(Startup, WhenAskedItReportsTheMainWindowsFirstPaint) {
  // The start-up benchmark times a run to this line.
  QTemporaryDir data;
  Program program(data.path(), "GOLDFINCH_REPORT_FIRST_PAINT");
  EXPECT_TRUE(program.SaysFirstPaint());
}

}  // namespace
