// The real program on a Wayland compositor: weston with its headless backend, the program
// on Qt's Wayland platform. No client can place a window or send input there, so the test
// drives the program through its test requests on the running program's socket
// (GOLDFINCH_WINDOW_TEST_HOOKS): every screen opens and closes, and a maximise or
// full-screen request leaves the program alive at its size.
#include <QDir>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "analyses/analysis_screens.h"
#include "app/running_instance.h"
#include "shell/command_ids.h"
#include "shell/screen_states.h"
#include "shell/screen_table.h"

namespace goldfinch {
namespace {

constexpr int kProcessWaitMs = 60000;
constexpr int kLooks = 400;  // 50 ms apart

class WaylandSession : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(runtime_.isValid() && data_.isValid());
    QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
    ASSERT_FALSE(weston.isEmpty()) << "weston is not installed; ./build.sh test installs it";
    compositor_.setProcessEnvironment(Environment());
    compositor_.setProcessChannelMode(QProcess::MergedChannels);
    compositor_.start(weston, {"--backend=headless-backend.so", "--socket=goldfinch-test", "--width=1280",
                               "--height=1024", "--idle-time=0"});
    ASSERT_TRUE(compositor_.waitForStarted(kProcessWaitMs));
    ASSERT_TRUE(WaitUntil([&] { return QFile::exists(runtime_.filePath("goldfinch-test")); }))
        << "weston made no socket: " << compositor_.readAll().toStdString();
  }

  void TearDown() override {
    for (QProcess* process : {&program_, &compositor_}) {
      if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(kProcessWaitMs);
      }
    }
  }

  QProcessEnvironment Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", runtime_.path());
    environment.insert("WAYLAND_DISPLAY", "goldfinch-test");
    environment.insert("QT_QPA_PLATFORM", "wayland");
    environment.insert("GOLDFINCH_DATA_DIR", data_.path());
    environment.insert("GOLDFINCH_WINDOW_TEST_HOOKS", "1");
    environment.remove("DISPLAY");
    // Qt's Wayland plugin and libwayland-client keep allocations to the end of the process,
    // in a plugin unloaded before the leak check runs, so that no suppression can name
    // them; the program's own leaks are checked on the other platforms.
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":detect_leaks=0");
    return environment;
  }

  static bool WaitUntil(const std::function<bool()>& holds) {
    for (int look = 0; look < kLooks; ++look) {
      if (holds()) return true;
      QThread::msleep(50);
    }
    return holds();
  }

  void StartProgram() {
    program_.setProcessEnvironment(Environment());
    program_.setProcessChannelMode(QProcess::ForwardedChannels);
    program_.start(GOLDFINCH_BINARY, {});
    ASSERT_TRUE(program_.waitForStarted(kProcessWaitMs));
    ASSERT_TRUE(WaitUntil([&] { return !Ask("state").empty(); })) << "the program never answered";
  }

  // The program's answer to one request, as "screen S size WxH state N title T"; empty
  // when it did not answer.
  std::string Ask(const char* request) {
    QLocalSocket socket;
    // The socket's name follows the data folder, in the runtime folder of the session.
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
    const QString name = InstanceSocketNameFor(data_.path());
    qputenv("XDG_RUNTIME_DIR", saved);
    socket.connectToServer(name);
    if (!socket.waitForConnected(1000)) return {};
    socket.write(QByteArray(request) + '\n');
    while (!socket.canReadLine()) {
      if (!socket.waitForReadyRead(5000)) return {};
    }
    return socket.readLine().trimmed().toStdString();
  }

  // A command sent to the running program by its public number, as the test hook takes it.
  std::string Send(goldfinch::Command command) {
    return Ask(("command " + std::to_string(command::NumberOf(command))).c_str());
  }

  static int ScreenOf(const std::string& answer) {
    const QRegularExpressionMatch match = QRegularExpression("^screen (\\d+) ").match(QString::fromStdString(answer));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
  }

  static std::string SizeOf(const std::string& answer) {
    const QRegularExpressionMatch match =
        QRegularExpression(" size (\\d+x\\d+) ").match(QString::fromStdString(answer));
    return match.hasMatch() ? match.captured(1).toStdString() : std::string();
  }

  void ExpectProgramEndsWithStatusZero() {
    ASSERT_TRUE(program_.waitForFinished(kProcessWaitMs)) << "the program did not end";
    EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program_.exitCode(), 0);
  }

  QTemporaryDir runtime_;
  QTemporaryDir data_;
  QProcess compositor_;
  QProcess program_;
};

TEST_F(WaylandSession, EveryScreenOpensAndClosesInTheOneWindow) {
  StartProgram();
  const std::string size = SizeOf(Ask("state"));
  ASSERT_FALSE(size.empty());
  for (const ScreenInfo& screen : Screens()) {
    if (screen.state == screen::kMain || screen.create == nullptr) continue;
    SCOPED_TRACE(std::string(screen.title));
    const ScreenInfo* sub = OpenerOfSubScreen(screen.state);
    const screen::State opened = sub != nullptr ? sub->state : screen.state;
    std::string answer = Send(command::OpenScreen(opened));
    EXPECT_EQ(ScreenOf(answer), screen::NumberOf(opened)) << answer;
    if (sub != nullptr) {
      answer = Send(command::kOpenSubScreen);
      EXPECT_EQ(ScreenOf(answer), screen::NumberOf(screen.state)) << answer;
      EXPECT_NE(answer.find(std::string(" title ") + std::string(screen.title)), std::string::npos) << answer;
      EXPECT_EQ(ScreenOf(Send(command::kExitSubScreen)), screen::NumberOf(opened));
    } else {
      EXPECT_NE(answer.find(std::string(" title ") + std::string(screen.title)), std::string::npos) << answer;
    }
    EXPECT_EQ(SizeOf(answer), size) << "the window changed its size";
    EXPECT_EQ(ScreenOf(Send(command::kExit)), screen::NumberOf(screen::kMain));
  }
  Send(command::kExitProgram);
  ExpectProgramEndsWithStatusZero();
}

TEST_F(WaylandSession, AMaximiseOrFullScreenRequestLeavesTheProgramAliveAtItsSize) {
  StartProgram();
  const std::string size = SizeOf(Ask("state"));
  for (const char* request : {"maximize", "fullscreen"}) {
    SCOPED_TRACE(request);
    Send(command::OpenScreen(screen::kFrequencyAnalyzer));
    ASSERT_FALSE(Ask(request).empty());
    // The request is declined: the window comes back to its own size, and it still
    // draws and answers after a new page.
    EXPECT_TRUE(WaitUntil([&] {
      const std::string answer = Ask("state");
      return SizeOf(answer) == size && answer.find(" state 0 ") != std::string::npos;
    })) << "last answer: "
        << Ask("state");
    EXPECT_EQ(ScreenOf(Send(command::kExit)), screen::NumberOf(screen::kMain));
    QThread::msleep(500);
    EXPECT_EQ(program_.state(), QProcess::Running) << "the program ended";
  }
  Send(command::kExitProgram);
  ExpectProgramEndsWithStatusZero();
}

}  // namespace
}  // namespace goldfinch
