// A clean end on SIGTERM, SIGINT and SIGHUP (a logout, a kill, Ctrl+C in the terminal
// that started the program): the signal handler only writes a byte to a pipe, and the
// message loop, on reading it, closes the window as Exit Program would, so that the
// handler that is running (a save among them) finishes first and the lock is released.
#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <functional>
#include <memory>

namespace goldfinch {

class EndOnSignals : public QObject {
 public:
  // `end` runs in the message loop once one of the signals has come.
  explicit EndOnSignals(std::function<void()> end);
  ~EndOnSignals() override;
  EndOnSignals(const EndOnSignals&) = delete;
  EndOnSignals& operator=(const EndOnSignals&) = delete;

 private:
  std::function<void()> end_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace goldfinch
