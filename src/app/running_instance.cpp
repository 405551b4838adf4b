// The local socket of the running program and the second start's request on it.
#include "app/running_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

#include <unistd.h>

#include "shell/command_table.h"
#include "shell/lottery_window.h"
#include "shell/program_state.h"
#include "storage/saved_history.h"

namespace goldfinch {

namespace {

constexpr int kAnswerWaitMs = 2000;
constexpr qint64 kLongestRequest = 64;

}  // namespace

QString InstanceSocketName() { return InstanceSocketNameFor(DataDirectory()); }

QString InstanceSocketNameFor(const QString& data_folder) {
  if (data_folder.isEmpty()) return {};
  // In the user's runtime folder, which the session empties, so that a socket left by a
  // run that was killed does not stay for good.
  const QByteArray hash = QCryptographicHash::hash(data_folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  return QStringLiteral("%1/goldfinch-%2-%3").arg(folder).arg(getuid()).arg(QString::fromLatin1(hash));
}

RunningInstance::RunningInstance(LotteryWindow& window)
    : window_(window), test_hooks_(qEnvironmentVariable("GOLDFINCH_WINDOW_TEST_HOOKS") == QLatin1String("1")) {
  const QString name = InstanceSocketName();
  if (name.isEmpty()) return;
  // Only the holder of the instance lock gets here, so a socket of that name is left by
  // a run that ended without removing it.
  QLocalServer::removeServer(name);
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_.listen(name)) return;
  connect(&server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Answer(*socket); });
    }
  });
}

void RunningInstance::Answer(QLocalSocket& socket) {
  while (socket.canReadLine()) {
    const QByteArray request = socket.readLine(kLongestRequest).trimmed();
    socket.write(Handle(request) + '\n');
  }
  // A request that never ends its line is no request of ours.
  if (socket.bytesAvailable() > kLongestRequest) socket.abort();
}

QByteArray RunningInstance::Handle(const QByteArray& request) {
  if (request == "forward") {
    window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
    window_.show();
    window_.raise();
    window_.activateWindow();
    return "forward";
  }
  if (!test_hooks_) return "unknown";
  if (request == "maximize") {
    window_.showMaximized();
  } else if (request == "fullscreen") {
    window_.showFullScreen();
  } else if (request.startsWith("command ")) {
    if (LotteryWindow* top = LotteryWindow::TopWindow()) Dispatch(*top, Command{request.mid(8).toInt()});
  } else if (request != "state") {
    return "unknown";
  }
  const QRect geometry = window_.geometry();
  return "screen " + QByteArray::number(screen::NumberOf(window_.State().screen_state)) + " size " +
         QByteArray::number(geometry.width()) + "x" + QByteArray::number(geometry.height()) + " state " +
         QByteArray::number(static_cast<int>(window_.windowState())) + " title " + window_.windowTitle().toUtf8();
}

bool BringRunningInstanceForward() {
  const QString name = InstanceSocketName();
  if (name.isEmpty()) return false;
  QLocalSocket socket;
  socket.connectToServer(name);
  if (!socket.waitForConnected(kAnswerWaitMs)) return false;
  socket.write("forward\n");
  if (!socket.waitForBytesWritten(kAnswerWaitMs)) return false;
  while (!socket.canReadLine()) {
    if (!socket.waitForReadyRead(kAnswerWaitMs)) return false;
  }
  return true;
}

}  // namespace goldfinch
