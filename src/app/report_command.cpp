// `goldfinch report`: the statistics report of a history (a file named with --history,
// else the saved history, else the built-in one) as text, JSON or HTML. Needs no display
// and changes nothing. With --open the HTML report goes to the cache folder and into the
// desktop's browser.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcessEnvironment>

#include <cstdio>
#include <optional>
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
};

int Refuse(const std::string& message) {
  std::fprintf(stderr, "goldfinch report: %s\n", message.c_str());
  return 2;
}

}  // namespace

int RunReport(int argc, char** argv, const std::vector<std::string>& arguments) {
  // The browser gets the environment the command was started in, not the offscreen
  // platform the HTML charts are drawn on.
  const QProcessEnvironment desktop_environment = QProcessEnvironment::systemEnvironment();
  ReportOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    if (option == "--open") {
      options.open = true;
      continue;
    }
    if (option != "--history" && option != "--date-order" && option != "--format" && option != "--output") {
      return Refuse(option + ": unknown option");
    }
    if (i + 1 >= arguments.size()) return Refuse(option + ": a value is missing");
    const std::string& value = arguments[++i];
    if (option == "--history") {
      options.history_file = value;
    } else if (option == "--output") {
      options.output = value;
    } else if (option == "--date-order") {
      options.history_options.date_order = DateOrderNamed(value);
      if (!options.history_options.date_order) return Refuse("--date-order: '" + value + "' is not dmy or mdy");
    } else if (value == "text") {
      options.format = ReportFormat::Text;
    } else if (value == "json") {
      options.format = ReportFormat::Json;
    } else if (value == "html") {
      options.format = ReportFormat::Html;
    } else {
      return Refuse("--format: '" + value + "' is not text, json or html");
    }
  }
  if (options.open && (options.output || options.format.value_or(ReportFormat::Html) != ReportFormat::Html)) {
    return Refuse("--open: the report opened is the HTML page in the cache folder; leave out --output and --format");
  }
  if (options.open) options.format = ReportFormat::Html;

  QCoreApplication::setApplicationName(QStringLiteral("goldfinch"));
  std::vector<std::uint8_t> block;
  if (options.history_file) {
    HistoryFileResult read = ReadHistoryFile(QString::fromStdString(*options.history_file), options.history_options);
    if (auto* problem = std::get_if<std::string>(&read)) {
      return Refuse("--history: '" + *options.history_file + "': " + *problem);
    }
    block = std::move(std::get<HistoryFileContent>(read).block);
  } else {
    SavedHistoryLoad in_use = ReadHistoryInUse();
    // The report goes on with the built-in history, but does not pass it off as the user's.
    if (in_use.message) {
      std::fprintf(stderr, "goldfinch report: %s. The report is of the built-in history.\n",
                   in_use.message->toLocal8Bit().constData());
    }
    block = std::move(in_use.block);
  }
  HistoryStore history;
  history.LoadHistory(block);
  const HistoryReport report = ComputeHistoryReport(history.AllDraws(), history.RecentDraws());

  QByteArray bytes;
  const ReportFormat format = options.format.value_or(ReportFormat::Text);
  if (format == ReportFormat::Json) {
    bytes = ReportJson(report);
  } else if (format == ReportFormat::Text) {
    bytes = QByteArray::fromStdString(ReportText(report, history.HistoryCount()));
  } else {
    // The charts are drawn in the screen font, which needs a (display-less) GUI. Its
    // notes about the environment are of no use here; standard error is for refusals.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
      if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "goldfinch report: %s\n", message.toLocal8Bit().constData());
      }
    });
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bytes = QByteArray::fromStdString(ReportHtml(report, history.HistoryCount()));
  }

  if (options.open) return OpenReportInBrowser(bytes, desktop_environment) ? 0 : 1;
  return WriteCommandOutput("report", options.output, bytes);
}

}  // namespace goldfinch
