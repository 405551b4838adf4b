// `goldfinch report`: the statistics report of a history (a file named with --history,
// else the saved history, else the built-in one) as text, JSON or HTML. Needs no display
// and changes nothing. With --open the HTML report goes to the cache folder and into the
// desktop's browser.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcessEnvironment>

#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <optional>
#include <variant>
#include <string>
#include <vector>

#include "analyses/report_stats.h"
#include "history/history_file.h"
#include "history/history_store.h"
#include "history/saved_history.h"
#include "app/command_line.h"
#include "app/command_output.h"
#include "app/report_formats.h"
#include "app/report_opening.h"

namespace goldfinch {

namespace {

enum class ReportFormat { Text, Json, Html };

struct ReportOptions {
  std::optional<std::string> history_file;
  HistoryReadOptions history_options;
  std::optional<ReportFormat> format;
  std::optional<std::string> output;
  bool open = false;
  int simulations = kDefaultSimulations;
  std::uint64_t seed = kDefaultReportSeed;
};

// Seeds up to 2^53 - 1, so that the seed in the JSON form reads back exactly everywhere.
constexpr std::uint64_t kLargestSeed = (std::uint64_t{1} << 53) - 1;

int Refuse(const std::string& message) {
  std::fprintf(stderr, "goldfinch report: %s\n", message.c_str());
  return 2;
}

// A whole decimal number from `lowest` to `highest`, and nothing else.
std::optional<std::uint64_t> WholeNumber(const std::string& text, std::uint64_t lowest, std::uint64_t highest) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < lowest || value > highest) {
    return std::nullopt;
  }
  return value;
}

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

// The options after the word report; a message when one is wrong.
std::variant<ReportOptions, std::string> ParseReportOptions(const std::vector<std::string>& arguments) {
  ReportOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    if (option == "--open") {
      options.open = true;
      continue;
    }
    if (option != "--history" && option != "--date-order" && option != "--format" && option != "--output" &&
        option != "--simulations" && option != "--seed") {
      return option + ": unknown option";
    }
    if (i + 1 >= arguments.size()) return option + ": a value is missing";
    const std::string& value = arguments[++i];
    if (option == "--history") {
      options.history_file = value;
    } else if (option == "--output") {
      options.output = value;
    } else if (option == "--date-order") {
      options.history_options.date_order = DateOrderNamed(value);
      if (!options.history_options.date_order) return "--date-order: '" + value + "' is not dmy or mdy";
    } else if (option == "--simulations") {
      const auto count = WholeNumber(value, kFewestSimulations, kMostSimulations);
      if (!count) return "--simulations: '" + value + "' is not a whole number from 100 to 1000000";
      options.simulations = static_cast<int>(*count);
    } else if (option == "--seed") {
      const auto seed = WholeNumber(value, 0, kLargestSeed);
      if (!seed) return "--seed: '" + value + "' is not a whole number from 0 to " + std::to_string(kLargestSeed);
      options.seed = *seed;
    } else if (value == "text") {
      options.format = ReportFormat::Text;
    } else if (value == "json") {
      options.format = ReportFormat::Json;
    } else if (value == "html") {
      options.format = ReportFormat::Html;
    } else {
      return "--format: '" + value + "' is not text, json or html";
    }
  }
  if (options.open && (options.output || options.format.value_or(ReportFormat::Html) != ReportFormat::Html)) {
    return "--open: the report opened is the HTML page in the cache folder; leave out --output and --format";
  }
  if (options.open) options.format = ReportFormat::Html;
  return options;
}

// The history block the report is of: the file named with --history, else the history in
// use; a message when the named file cannot be read.
std::variant<std::vector<std::uint8_t>, std::string> ReportedHistory(const ReportOptions& options) {
  if (options.history_file) {
    HistoryFileResult read = ReadHistoryFile(QString::fromStdString(*options.history_file), options.history_options);
    if (auto* problem = std::get_if<std::string>(&read)) {
      return "--history: '" + *options.history_file + "': " + *problem;
    }
    return std::move(std::get<HistoryFileContent>(read).block);
  }
  SavedHistoryLoad in_use = ReadHistoryInUse();
  // The report goes on with the built-in history, but does not pass it off as the user's.
  if (in_use.message) {
    std::fprintf(stderr, "goldfinch report: %s. The report is of the built-in history.\n",
                 in_use.message->toLocal8Bit().constData());
  }
  return std::move(in_use.block);
}

QByteArray ReportBytes(ReportFormat format, const HistoryReport& report, const HistoryStore& history, int argc,
                       char** argv) {
  if (format == ReportFormat::Json) return ReportJson(report, history.HistoryCount());
  if (format == ReportFormat::Text) return QByteArray::fromStdString(ReportText(report, history.HistoryCount()));
  // The charts are drawn in the screen font, which needs a (display-less) GUI. Its notes
  // about the environment are of no use here; standard error is for refusals.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
      std::fprintf(stderr, "goldfinch report: %s\n", message.toLocal8Bit().constData());
    }
  });
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  return QByteArray::fromStdString(ReportHtml(report, history.HistoryCount()));
}

}  // namespace

int RunReport(int argc, char** argv, const std::vector<std::string>& arguments) {
  // The browser gets the environment the command was started in, not the offscreen
  // platform the HTML charts are drawn on.
  const QProcessEnvironment desktop_environment = QProcessEnvironment::systemEnvironment();
  auto parsed = ParseReportOptions(arguments);
  if (auto* problem = std::get_if<std::string>(&parsed)) return Refuse(*problem);
  const ReportOptions options = std::get<ReportOptions>(parsed);

  QCoreApplication::setApplicationName(QStringLiteral("goldfinch"));
  auto loaded = ReportedHistory(options);
  if (auto* problem = std::get_if<std::string>(&loaded)) return Refuse(*problem);
  HistoryStore history;
  history.LoadHistory(std::get<std::vector<std::uint8_t>>(loaded));
  HistoryReport report;
  {
    ProgressLine progress;
    const SimulationSettings settings{options.simulations, options.seed, 0,
                                      [&](int done, int total) { progress.Show(done, total); }};
    report = ComputeHistoryReport(history.AllDraws(), history.RecentDraws(), settings);
  }
  const QByteArray bytes = ReportBytes(options.format.value_or(ReportFormat::Text), report, history, argc, argv);
  if (options.open) return OpenReportInBrowser(bytes, desktop_environment) ? 0 : 1;
  return WriteCommandOutput("report", options.output, bytes);
}

}  // namespace goldfinch
