// What the commands share before they do their work: the history they work on, read from
// the file the user names or else the one the program would use, and Qt started on its
// offscreen platform for the commands that draw, so that none of them needs a display.
#pragma once

#include <QGuiApplication>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "history/history_csv.h"
#include "history/history_read_summary.h"

namespace goldfinch {

struct CommandHistory {
  std::vector<std::uint8_t> block;
  HistoryReadSummary summary;  // what was read from a file named, for the user
  // Why the saved history could not be used, when the built-in one stands in for it.
  std::optional<std::string> in_use_problem;
};

// The history in `file` (a CSV or a block layout file), or why the file is refused, as
// "'FILE': why"; without a file, the saved history, else the built-in one.
Result<CommandHistory> LoadCommandHistory(const std::optional<std::string>& file,
                                          const HistoryReadOptions& options = {});

// When the built-in history stands in for a saved one that cannot be used, says so on
// standard error as "goldfinch COMMAND: why. The WHAT is of the built-in history.", so
// that no output passes it off as the user's; the command goes on.
void TellOfBuiltInStandIn(const char* command, const char* what, const CommandHistory& history);

// Qt without a display, for the life of a command. Its notes about the environment (no
// runtime folder, no window raising) are of no use to the user and are left out; its
// critical messages are told on standard error as "goldfinch COMMAND: ...".
class HeadlessQt {
 public:
  enum class Kind { kGui, kWidgets };
  HeadlessQt(const char* command, Kind kind);
  ~HeadlessQt();
  HeadlessQt(const HeadlessQt&) = delete;
  HeadlessQt& operator=(const HeadlessQt&) = delete;

 private:
  int argc_ = 1;
  char* argv_[2];
  std::unique_ptr<QGuiApplication> app_;
};

}  // namespace goldfinch
