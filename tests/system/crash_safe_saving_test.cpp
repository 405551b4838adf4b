// A save that is cut short by a crash never costs the saved history: a child process
// stores and saves draws through the program's own save path and is killed with SIGKILL
// at random moments; after each kill the file must be a valid history, and either the
// one before the save that was under way or the one after it.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "fixtures.h"
#include "history/history_block.h"
#include "storage/saved_history.h"

extern char** environ;

namespace goldfinch {
namespace {

constexpr int kKills = 250;
constexpr unsigned kSeed = 20240611;
// How long a child may save after it is ready: long enough for many saves, short
// enough that most kills land in the middle of one.
constexpr int kLongestRunMicroseconds = 20000;

// One run of the saving child: started, read up to its "ready" line, killed.
class SavingChild {
 public:
  explicit SavingChild(unsigned seed) {
    int fds[2];
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    const std::string seed_text = std::to_string(seed);
    char* argv[] = {const_cast<char*>(GOLDFINCH_SAVING_CHILD), const_cast<char*>(seed_text.c_str()), nullptr};
    if (posix_spawn(&pid_, GOLDFINCH_SAVING_CHILD, &actions, nullptr, argv, environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    output_fd_ = fds[0];
  }
  ~SavingChild() {
    if (pid_ > 0 && !reaped_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (output_fd_ >= 0) close(output_fd_);
  }

  bool started() const { return pid_ > 0; }

  // Reads until the child says it is ready; false when it ended first.
  bool WaitUntilReady() {
    while (output_.find("ready\n") == std::string::npos) {
      if (!ReadSome()) return false;
    }
    output_.erase(0, output_.find("ready\n") + 6);
    return true;
  }

  // Kills the child and returns everything it wrote after "ready"; nullopt when it had
  // already ended by itself, which it does only on a failure.
  std::optional<std::string> KillAndCollect() {
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    reaped_ = true;
    while (ReadSome()) {
    }
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) return std::nullopt;
    return output_;
  }

 private:
  bool ReadSome() {
    char buffer[4096];
    const ssize_t got = read(output_fd_, buffer, sizeof buffer);
    if (got <= 0) return false;
    output_.append(buffer, static_cast<std::size_t>(got));
    return true;
  }

  pid_t pid_ = -1;
  int output_fd_ = -1;
  bool reaped_ = false;
  std::string output_;
};

Bytes ReadSavedFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  return {bytes.begin(), bytes.end()};
}

TEST(CrashSafeSaving, AKilledSaveLeavesTheHistoryBeforeOrAfterIt) {
  QTemporaryDir data;
  ASSERT_TRUE(data.isValid());
  const QByteArray previous_dir = qgetenv("GOLDFINCH_DATA_DIR");
  qputenv("GOLDFINCH_DATA_DIR", QFile::encodeName(data.path()));

  // The history the file holds, as the test follows it line by line of the child's.
  HistoryStore model;
  model.LoadHistory(BuiltInHistory());
  ASSERT_TRUE(SaveHistory(model).has_value());

  std::mt19937 random(kSeed);
  std::uniform_int_distribution<int> run_length(0, kLongestRunMicroseconds);
  int saves_announced = 0, kills_before_save = 0, kills_after_save = 0;
  for (int kill_number = 1; kill_number <= kKills; ++kill_number) {
    SCOPED_TRACE("kill " + std::to_string(kill_number));
    SavingChild child(random());
    ASSERT_TRUE(child.started());
    ASSERT_TRUE(child.WaitUntilReady()) << "the saving child ended before it was ready";
    std::this_thread::sleep_for(std::chrono::microseconds(run_length(random)));
    const std::optional<std::string> output = child.KillAndCollect();
    ASSERT_TRUE(output.has_value()) << "the saving child ended by itself";

    Bytes before = model.ToBlock();
    Bytes after = before;
    std::istringstream lines(*output);
    std::string word;
    while (lines >> word) {
      ASSERT_EQ(word, "store");
      int row = 0;
      Draw draw{};
      lines >> row;
      for (std::uint8_t& n : draw) {
        int number = 0;
        lines >> number;
        n = static_cast<std::uint8_t>(number);
      }
      ASSERT_TRUE(lines) << "a line of the child's was cut short";
      before = model.ToBlock();
      model.StoreRow(row, draw);
      after = model.ToBlock();
      ++saves_announced;
    }

    const Bytes saved = ReadSavedFile(SavedHistoryPath());
    const Result<void> valid = CheckBlock(saved);
    ASSERT_TRUE(valid.has_value()) << "the saved file is damaged: " << valid.error();
    if (saved == after) {
      ++kills_after_save;
    } else {
      ASSERT_EQ(saved, before) << "the saved file holds neither the history before the last save nor the one after it";
      ++kills_before_save;
      model.LoadHistory(before);
    }
    ASSERT_TRUE(QDir(data.path()).entryList({"history.dat.unreadable-*"}, QDir::Files).isEmpty());
  }
  std::printf("%d saves announced; %d kills left the history before the save under way, %d after it\n", saves_announced,
              kills_before_save, kills_after_save);
  qputenv("GOLDFINCH_DATA_DIR", previous_dir);
}

}  // namespace
}  // namespace goldfinch
