// The local socket of the running program and the second start's request on it.
#include "app/running_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "shell/command_table.h"
#include "shell/lottery_window.h"
#include "shell/program_state.h"
#include "storage/saved_history.h"

namespace goldfinch {

namespace {

constexpr int kAnswerWaitMs = 2000;
constexpr qsizetype kLongestRequest = 64;
constexpr int kPendingConnections = 16;

// The address of the socket file at `path`; nullopt when the name is too long for one.
std::optional<sockaddr_un> AddressOf(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof address.sun_path) return std::nullopt;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return address;
}

// A listening socket at `path` that only this user may connect to, or -1. It is made in a
// folder of its own, closed to others, and given its name only once its mode is set, so
// that nobody else can connect in between.
int ListenAt(const QString& path) {
  const std::string name = QFile::encodeName(path).toStdString();
  std::string folder = QFile::encodeName(QFileInfo(path).path()).toStdString() + "/.goldfinch-XXXXXX";
  if (!AddressOf(name) || ::mkdtemp(folder.data()) == nullptr) return -1;
  const std::string made = folder + "/s";
  const std::optional<sockaddr_un> address = AddressOf(made);
  const int listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  const bool ready = address && listening >= 0 &&
                     ::bind(listening, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0 &&
                     ::chmod(made.c_str(), S_IRWXU) == 0 && ::listen(listening, kPendingConnections) == 0 &&
                     ::rename(made.c_str(), name.c_str()) == 0;
  ::unlink(made.c_str());
  ::rmdir(folder.c_str());
  if (ready) return listening;
  if (listening >= 0) ::close(listening);
  return -1;
}

// Waits until `socket` can be read (or written, with POLLOUT) or the time left by
// `timer` is up.
bool WaitFor(int socket, short events, const QElapsedTimer& timer) {
  while (true) {
    const qint64 left = kAnswerWaitMs - timer.elapsed();
    if (left <= 0) return false;
    pollfd watched{socket, events, 0};
    const int ready = ::poll(&watched, 1, static_cast<int>(left));
    if (ready > 0) return true;
    if (ready == 0 || errno != EINTR) return false;
  }
}

bool SendAll(int socket, const QByteArray& bytes) {
  return ::send(socket, bytes.constData(), static_cast<std::size_t>(bytes.size()), MSG_NOSIGNAL) == bytes.size();
}

}  // namespace

struct RunningInstance::Connection {
  int socket = -1;
  QSocketNotifier* readable = nullptr;  // a child of the RunningInstance
  QByteArray received;
};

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
  ::unlink(QFile::encodeName(name).constData());
  listening_ = ListenAt(name);
  if (listening_ < 0) return;
  path_ = name;
  auto* accepting = new QSocketNotifier(listening_, QSocketNotifier::Read, this);
  connect(accepting, &QSocketNotifier::activated, this, [this] { Accept(); });
}

RunningInstance::~RunningInstance() {
  // The notifiers, children of this object, go after it: none watches a closed socket.
  for (const auto& [socket, connection] : connections_) {
    connection->readable->setEnabled(false);
    ::close(socket);
  }
  if (listening_ < 0) return;
  ::close(listening_);
  ::unlink(QFile::encodeName(path_).constData());
}

void RunningInstance::Accept() {
  while (true) {
    const int socket = ::accept4(listening_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (socket < 0) return;
    auto connection = std::make_unique<Connection>();
    connection->socket = socket;
    connection->readable = new QSocketNotifier(socket, QSocketNotifier::Read, this);
    connect(connection->readable, &QSocketNotifier::activated, this, [this, socket] { Serve(socket); });
    connections_[socket] = std::move(connection);
  }
}

void RunningInstance::Serve(int socket) {
  const auto found = connections_.find(socket);
  if (found == connections_.end()) return;
  Connection& connection = *found->second;
  // A command may open a dialog, whose message loop must not serve this socket again
  // while its request is still being answered.
  connection.readable->setEnabled(false);
  if (AnswerLines(connection)) {
    connection.readable->setEnabled(true);
    return;
  }
  // The notifier is in the middle of telling of this socket: it goes once it is done.
  connection.readable->deleteLater();
  ::close(socket);
  connections_.erase(found);
}

// Reads what has come and answers each whole line; false when the connection is to end:
// the other side closed it, does not take its answers, or sent more than a request
// without ending its line (no request of ours).
bool RunningInstance::AnswerLines(Connection& connection) {
  bool open = true;
  char bytes[256];
  while (true) {
    const ssize_t got = ::read(connection.socket, bytes, sizeof bytes);
    if (got > 0) {
      connection.received.append(bytes, got);
      if (connection.received.size() <= 4 * kLongestRequest) continue;
    }
    open = got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
    break;
  }
  qsizetype end = 0;
  while ((end = connection.received.indexOf('\n')) >= 0) {
    const QByteArray line = connection.received.left(end);
    connection.received.remove(0, end + 1);
    if (line.size() > kLongestRequest || !SendAll(connection.socket, Handle(line.trimmed()) + '\n')) return false;
  }
  return open && connection.received.size() <= kLongestRequest;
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
  const std::optional<sockaddr_un> address = AddressOf(QFile::encodeName(InstanceSocketName()).toStdString());
  if (!address) return false;
  const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (socket < 0) return false;
  QElapsedTimer timer;
  timer.start();
  // A full queue of connections (EAGAIN) is waited out as long as the answer would be,
  // and so is a socket not there yet (ENOENT, ECONNREFUSED): the running program makes
  // it only once its window has painted.
  bool connected = false;
  while (!connected && timer.elapsed() < kAnswerWaitMs) {
    connected = ::connect(socket, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0;
    if (!connected && errno != EAGAIN && errno != EINTR && errno != ENOENT && errno != ECONNREFUSED) break;
    if (!connected) ::usleep(10 * 1000);
  }
  bool answered = false;
  if (connected && WaitFor(socket, POLLOUT, timer) && SendAll(socket, "forward\n")) {
    char byte = 0;
    while (!answered && WaitFor(socket, POLLIN, timer) && ::read(socket, &byte, 1) == 1) answered = byte == '\n';
  }
  ::close(socket);
  return answered;
}

}  // namespace goldfinch
