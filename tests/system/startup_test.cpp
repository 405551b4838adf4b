// Start-up of the real program as a process: one instance at a time (a lock left by a
// crashed run is taken over), a damaged saved history moved aside with the user told, the
// temporary of a save cut short removed by the instance that holds the lock only, and the
// socket a second start asks on.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <span>

#include "history/history_block.h"

namespace {

class Program {
 public:
  explicit Program(const QString& data_dir, const QString& extra_variable = {}, const QString& runtime_dir = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("GOLDFINCH_DATA_DIR", data_dir);
    if (!runtime_dir.isEmpty()) environment.insert("XDG_RUNTIME_DIR", runtime_dir);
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

// What the running program answers on its socket to what is written, in one connection:
// its lines, and whether it ended the connection itself.
struct SocketAnswer {
  QByteArray lines;
  bool ended_by_program = false;
};

SocketAnswer AskOnSocket(const QString& name, const QList<QByteArray>& writes) {
  QLocalSocket socket;
  socket.connectToServer(name);
  if (!socket.waitForConnected(5000)) return {};
  for (const QByteArray& part : writes) {
    socket.write(part);
    socket.waitForBytesWritten(5000);
    socket.waitForReadyRead(200);
  }
  SocketAnswer answer;
  while (socket.state() == QLocalSocket::ConnectedState && socket.waitForReadyRead(500)) {
  }
  answer.lines = socket.readAll();
  answer.ended_by_program = socket.state() != QLocalSocket::ConnectedState;
  return answer;
}

TEST(Startup, ItsSocketAnswersWholeLinesOnlyToItsUserAndGoesWithIt) {
  QTemporaryDir data, runtime;
  ASSERT_TRUE(runtime.isValid());
  auto program = std::make_unique<Program>(data.path(), "GOLDFINCH_REPORT_FIRST_PAINT", runtime.path());
  ASSERT_TRUE(program->SaysFirstPaint());
  // The socket is made once the window has painted; then it is there alone: the folder it
  // was made in is gone.
  const auto runtime_entries = [&] {
    return QDir(runtime.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  };
  const auto socket_alone = [&] {
    const QStringList entries = runtime_entries();
    return entries.size() == 1 && entries.front().startsWith("goldfinch-");
  };
  for (int look = 0; look < 200 && !socket_alone(); ++look) QThread::msleep(50);
  const QStringList entries = runtime_entries();
  ASSERT_EQ(entries.size(), 1) << entries.join(' ').toStdString();
  ASSERT_TRUE(entries.front().startsWith("goldfinch-")) << entries.front().toStdString();
  const QString name = runtime.filePath(entries.front());
  EXPECT_EQ(QFileInfo(name).permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther |
                                             QFile::WriteOther | QFile::ExeGroup | QFile::ExeOther),
            QFile::Permissions());
  const struct {
    const char* name;
    QList<QByteArray> writes;
    QByteArray lines;
    bool ended_by_program;
  } cases[] = {
      {"a second start's request", {"forward\n"}, "forward\n", false},
      {"a request in two parts", {"forw", "ard\n"}, "forward\n", false},
      {"two requests at once", {"forward\r\nforward\n"}, "forward\nforward\n", false},
      {"the window tests' request, without their hooks", {"state\n"}, "unknown\n", false},
      {"a line far longer than any request", {QByteArray(100, 'x') + '\n'}, "", true},
      {"more than a request that never ends its line", {QByteArray(100, 'x')}, "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SocketAnswer answer = AskOnSocket(name, c.writes);
    EXPECT_EQ(answer.lines.toStdString(), c.lines.toStdString());
    EXPECT_EQ(answer.ended_by_program, c.ended_by_program);
  }
  // Ended as a logout ends it, it takes its socket with it.
  program->process().terminate();
  ASSERT_TRUE(program->Ends());
  EXPECT_FALSE(QFileInfo::exists(name));
}

}  // namespace
