// The running program's answer to a second start: a local socket, named after the user and
// the data folder, on which a second copy asks the running one to bring its window
// forward. With GOLDFINCH_WINDOW_TEST_HOOKS=1 in its environment the program also takes
// the requests of the window tests there (its state, a maximise or full-screen request,
// a command), which on a Wayland compositor have no other way into the window.
#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

class QLocalSocket;

namespace goldfinch {

class LotteryWindow;

// The socket's name: one per user and data folder; empty when there is no data folder.
QString InstanceSocketName();
QString InstanceSocketNameFor(const QString& data_folder);

class RunningInstance : public QObject {
 public:
  // Listens while the object lives; `window` is the program's top-level window.
  explicit RunningInstance(LotteryWindow& window);

 private:
  void Answer(QLocalSocket& socket);
  QByteArray Handle(const QByteArray& request);

  LotteryWindow& window_;
  QLocalServer server_;
  bool test_hooks_;
};

// Asks the program that runs on the same data folder to bring its window forward; true
// when it answered.
bool BringRunningInstanceForward();

}  // namespace goldfinch
