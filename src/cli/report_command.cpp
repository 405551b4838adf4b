// `goldfinch report`: the statistics report of a history (a file named with --history,
// else the saved history, else the built-in one) as text, JSON or HTML. Needs no display
// and changes nothing. With --open the HTML report goes to the cache folder and into the
// desktop's browser.
#include <QProcessEnvironment>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/command_output.h"
#include "cli/command_start.h"
#include "cli/report_opening.h"
#include "history/history_store.h"
#include "report/report_formats.h"
#include "report/report_stats.h"

namespace goldfinch {

namespace {

// A line on a terminal's standard error while the simulations run, once they have taken
// a second; nothing when standard error is not a terminal.
class ProgressLine {
 public:
  ProgressLine() : start_(std::chrono::steady_clock::now()), terminal_(isatty(STDERR_FILENO) == 1) {}
  ~ProgressLine() {
    if (shown_) std::fprintf(stderr, "\r%*s\r", static_cast<int>(kWidth), "");
  }
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  void Show(int done, int total) {
    if (!terminal_ || std::chrono::steady_clock::now() - start_ < std::chrono::seconds(1)) return;
    std::fprintf(stderr, "\rgoldfinch report: simulating fair histories, %d of %d", done, total);
    std::fflush(stderr);
    shown_ = true;
  }

 private:
  static constexpr std::size_t kWidth = 79;
  std::chrono::steady_clock::time_point start_;
  bool terminal_;
  bool shown_ = false;
};

QByteArray ReportBytes(ReportFormat format, const HistoryReport& report, const HistoryStore& history) {
  if (format == ReportFormat::kJson) return ReportJson(report, history.HistoryCount());
  if (format == ReportFormat::kText) return QByteArray::fromStdString(ReportText(report, history.HistoryCount()));
  // The charts are drawn in the screen font, which needs a (display-less) GUI.
  const HeadlessQt qt("report", HeadlessQt::Kind::kGui);
  return QByteArray::fromStdString(ReportHtml(report, history.HistoryCount()));
}

}  // namespace

int RunReport(const ReportOptions& options) {
  // The browser gets the environment the command was started in, not the offscreen
  // platform the HTML charts are drawn on.
  const QProcessEnvironment desktop_environment = QProcessEnvironment::systemEnvironment();
  if (options.open && (options.output || options.format.value_or(ReportFormat::kHtml) != ReportFormat::kHtml)) {
    std::fprintf(stderr,
                 "goldfinch report: --open: the report opened is the HTML page in the cache folder; "
                 "leave out --output and --format\n");
    return kExitUsageError;
  }
  const ReportFormat format = options.open ? ReportFormat::kHtml : options.format.value_or(ReportFormat::kText);
  auto loaded = LoadCommandHistory(options.history_file, options.history_options);
  if (!loaded) {
    std::fprintf(stderr, "goldfinch report: --history: %s\n", loaded.error().c_str());
    return kExitFailed;
  }
  const CommandHistory& in_use = *loaded;
  TellOfBuiltInStandIn("report", "report", in_use);
  const std::vector<std::uint8_t>& block = in_use.block;
  HistoryStore history;
  history.LoadHistory(block);
  HistoryReport report;
  {
    ProgressLine progress;
    const SimulationSettings settings{options.simulations, options.seed, 0,
                                      [&](int done, int total) { progress.Show(done, total); }};
    report = ComputeHistoryReport(history.AllDraws(), history.RecentDraws(), settings);
  }
  const QByteArray bytes = ReportBytes(format, report, history);
  if (options.open) return OpenReportInBrowser(bytes, desktop_environment) ? kExitDone : kExitFailed;
  return WriteCommandOutput("report", options.output, bytes);
}

}  // namespace goldfinch
