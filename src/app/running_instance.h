// The running program's answer to a second start: a local socket, named after the user and
// the data folder, on which a second copy asks the running one to bring its window
// forward. With GOLDFINCH_WINDOW_TEST_HOOKS=1 in its environment the program also takes
// the requests of the window tests there (its state, a maximise or full-screen request,
// a command), which on a Wayland compositor have no other way into the window.
//
// The socket is a plain Unix stream socket watched by QSocketNotifier, one request a line
// and one answer a line, as QLocalServer and QLocalSocket speak, so that either end may be
// Qt's: Qt's network module would bring ten more shared libraries (Kerberos, GSSAPI and
// libproxy among them) into every start, several milliseconds of it, for this one socket.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <map>
#include <memory>

namespace goldfinch {

class LotteryWindow;

// The socket's name: one per user and data folder; empty when there is no data folder.
QString InstanceSocketName();
QString InstanceSocketNameFor(const QString& data_folder);

class RunningInstance : public QObject {
 public:
  // Listens while the object lives; `window` is the program's top-level window.
  explicit RunningInstance(LotteryWindow& window);
  RunningInstance(const RunningInstance&) = delete;
  RunningInstance& operator=(const RunningInstance&) = delete;
  ~RunningInstance() override;

 private:
  struct Connection;

  void Accept();
  void Serve(int socket);
  bool AnswerLines(Connection& connection);
  QByteArray Handle(const QByteArray& request);

  LotteryWindow& window_;
  bool test_hooks_;
  QString path_;  // the socket's file while it listens
  int listening_ = -1;
  std::map<int, std::unique_ptr<Connection>> connections_;
};

// Asks the program that runs on the same data folder to bring its window forward; true
// when it answered.
bool BringRunningInstanceForward();

}  // namespace goldfinch
