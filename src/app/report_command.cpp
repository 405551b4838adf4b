// `goldfinch report`: the statistics report of a history (a file named with --history,
// else the saved history, else the built-in one) as text, JSON or HTML. Needs no display
// and changes nothing. With --open the HTML report goes to the cache folder and into the
// desktop's browser.
#include <QProcessEnvironment>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "analyses/report_stats.h"
#include "history/history_store.h"
#include "app/command_line.h"
#include "app/command_output.h"
#include "app/command_start.h"
#include "app/report_formats.h"
#include "app/report_opening.h"

namespace goldfinch {

int RunReport(const ReportOptions& options) {
  // The browser gets the environment the command was started in, not the offscreen
  // platform the HTML charts are drawn on.
  const QProcessEnvironment desktop_environment = QProcessEnvironment::systemEnvironment();
  if (options.open && (options.output || options.format.value_or(ReportFormat::kHtml) != ReportFormat::kHtml)) {
    std::fprintf(stderr, "goldfinch report: --open: the report opened is the HTML page in the cache folder; "
                         "leave out --output and --format\n");
    return kExitUsageError;
  }
  const ReportFormat format = options.open ? ReportFormat::kHtml : options.format.value_or(ReportFormat::kText);
  auto loaded = LoadCommandHistory(options.history_file, options.history_options);
  if (auto* problem = std::get_if<std::string>(&loaded)) {
    std::fprintf(stderr, "goldfinch report: --history: %s\n", problem->c_str());
    return kExitFailed;
  }
  const CommandHistory& in_use = std::get<CommandHistory>(loaded);
  // The report goes on with the built-in history, but does not pass it off as the user's.
  if (in_use.in_use_problem) {
    std::fprintf(stderr, "goldfinch report: %s The report is of the built-in history.\n",
                 in_use.in_use_problem->c_str());
  }
  const std::vector<std::uint8_t>& block = in_use.block;
  HistoryStore history;
  history.LoadHistory(block);
  const HistoryReport report = ComputeHistoryReport(history.AllDraws(), history.RecentDraws());

  QByteArray bytes;
  if (format == ReportFormat::kJson) {
    bytes = ReportJson(report);
  } else if (format == ReportFormat::kText) {
    bytes = QByteArray::fromStdString(ReportText(report, history.HistoryCount()));
  } else {
    // The charts are drawn in the screen font, which needs a (display-less) GUI.
    const HeadlessQt qt("report", HeadlessQt::Kind::kGui);
    bytes = QByteArray::fromStdString(ReportHtml(report, history.HistoryCount()));
  }

  if (options.open) return OpenReportInBrowser(bytes, desktop_environment) ? kExitDone : kExitFailed;
  return WriteCommandOutput("report", options.output, bytes) ? kExitDone : kExitFailed;
}

}  // namespace goldfinch
