// What each command is handed once its words are read, and the exit statuses every
// command ends with. Plain values only, without the parser: the commands and the program
// above the command line include this much, so that only the files that read or describe
// the command line pay for CLI11 (whose header builds its validators in every file that
// includes it, at each start of the program).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "history/history_csv.h"
#include "random/random_source.h"
#include "report/report_battery.h"

namespace goldfinch {

struct ScreenInfo;
struct DialogTemplate;

// The exit statuses of every command.
inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;      // a file refused, or the work could not be done
inline constexpr int kExitUsageError = 2;  // the command line itself is wrong

struct RenderOptions {
  const ScreenInfo* screen = nullptr;
  const DialogTemplate* dialog = nullptr;  // `dialog:NAME`, drawn over the main window
  std::optional<std::string> history_file;
  HistoryReadOptions history_options;  // how a CSV history is read
  std::optional<int> number;
  std::optional<int> period;
  std::optional<int> draw;
  std::optional<int> row;
  std::optional<RandomSet> random;
  std::vector<std::pair<int, int>> clicks;
  bool png = false;
  std::optional<std::string> output;
};

enum class ReportFormat { kText, kJson, kHtml };

struct ReportOptions {
  std::optional<std::string> history_file;
  HistoryReadOptions history_options;
  std::optional<ReportFormat> format;  // text when not given
  std::optional<std::string> output;
  bool open = false;  // the HTML report to the cache folder and the desktop's browser
  int simulations = kDefaultSimulations;
  std::uint64_t seed = kDefaultReportSeed;
};

struct ExportOptions {
  std::optional<std::string> output;
};

struct ImportOptions {
  std::string file;
  HistoryReadOptions history_options;
};

}  // namespace goldfinch
