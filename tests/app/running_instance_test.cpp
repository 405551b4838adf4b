// A second start's request to the running program: it waits for a socket that the running
// program has not made yet, which it makes only once its window has painted, and gives up
// on one that never comes.
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "app/running_instance.h"

namespace goldfinch {
namespace {

// The data and runtime folders of a program of the test's own, for as long as it lives.
class InstanceFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(data_.isValid() && runtime_.isValid());
    qputenv("GOLDFINCH_DATA_DIR", data_.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit());
  }
  void TearDown() override {
    qunsetenv("GOLDFINCH_DATA_DIR");
    qunsetenv("XDG_RUNTIME_DIR");
  }

 private:
  QTemporaryDir data_, runtime_;
};

// Listens at `path` only after `delay`, and answers one request line with "forward"; gives
// up when no request comes within seconds.
void AnswerLate(const std::string& path, std::chrono::milliseconds delay) {
  std::this_thread::sleep_for(delay);
  const int listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(listening, 1), 0);
  // A request that never comes (the second start gave up at once) ends the wait too.
  pollfd request{listening, POLLIN, 0};
  if (::poll(&request, 1, 5000) != 1) {
    ::close(listening);
    return;
  }
  const int connection = ::accept(listening, nullptr, nullptr);
  char byte = 0;
  while (::read(connection, &byte, 1) == 1 && byte != '\n') {
  }
  ASSERT_EQ(::write(connection, "forward\n", 8), 8);
  ::close(connection);
  ::close(listening);
}

TEST_F(InstanceFolders, ASecondStartWaitsForASocketNotMadeYet) {
  const std::string path = QFile::encodeName(InstanceSocketName()).toStdString();
  std::thread running(AnswerLate, path, std::chrono::milliseconds{300});
  EXPECT_TRUE(BringRunningInstanceForward());
  running.join();
}

TEST_F(InstanceFolders, ASecondStartGivesUpOnASocketThatNeverComes) { EXPECT_FALSE(BringRunningInstanceForward()); }

}  // namespace
}  // namespace goldfinch
