// The self-pipe between the signal handler and the message loop.
#include "app/end_on_signal.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace goldfinch {

namespace {

// Turns process signals into an ordinary call in the message loop. The constructor makes a socket
// pair, watches its reading end and only then installs the handler; the destructor undoes this in
// the opposite order. The pair is shared by the whole process because a signal handler gets no
// object, so only one EndOnSignals may exist at a time.
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// [0] is written by the handler, [1] read by the message loop.
int signal_pipe[2] = {-1, -1};

void WriteSignalByte(int) {
  // write() may change errno, and the handler can interrupt code that is about to read it, so the
  // value is put back. Only async-signal-safe calls may be made here.
  const int saved_errno = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(signal_pipe[0], &byte, 1);
  errno = saved_errno;
}

}  // namespace

EndOnSignals::EndOnSignals(std::function<void()> end) : end_(std::move(end)) {
  // If no pair can be made, no handler is installed and the signals keep the handling they had.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signal_pipe) != 0) return;
  notifier_ = std::make_unique<QSocketNotifier>(signal_pipe[1], QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
    char bytes[16];
    // Empties the socket, so that several signals waiting together lead to one end_() call. The
    // loop ends because the socket is non-blocking: read() returns -1 once nothing is left, where
    // a blocking one would hang the message loop.
    while (read(signal_pipe[1], bytes, sizeof bytes) > 0) {
    }
    end_();
  });
  struct sigaction action {};
  action.sa_handler = WriteSignalByte;
  sigemptyset(&action.sa_mask);
  // SA_RESTART lets many interrupted system calls resume instead of failing with EINTR in code
  // that doesn't expect it.
  action.sa_flags = SA_RESTART;
  for (const int signal : kSignals) sigaction(signal, &action, nullptr);
}

EndOnSignals::~EndOnSignals() {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  // The default handling comes back before the sockets close, so the handler can't write to a
  // closed or reused descriptor. The notifier goes next, since it must not watch a closed one.
  for (const int signal : kSignals) sigaction(signal, &action, nullptr);
  notifier_.reset();
  for (int& end : signal_pipe) {
    if (end >= 0) close(end);
    end = -1;
  }
}

}  // namespace goldfinch
