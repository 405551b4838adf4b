// The commands' shared start: their history and Qt without a display.
#include "cli/command_start.h"

#include <QApplication>

#include <cstdio>

#include "history/quoted_text.h"
#include "storage/history_file.h"
#include "storage/saved_history.h"

namespace goldfinch {

namespace {

// The command named in Qt's critical messages; one command runs per process.
const char* g_command = "goldfinch";
// Qt takes argv as char**, so this is a writable array, not a string literal.
char g_program_name[] = "goldfinch";

// Qt takes the handler as a plain function pointer that can carry no state, which is why the
// command's name comes from g_command. Debug, info and warning messages are dropped.
void TellCriticalOnly(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::fprintf(stderr, "goldfinch %s: %s\n", g_command, message.toLocal8Bit().constData());
  }
}

}  // namespace

Result<CommandHistory> LoadCommandHistory(const std::optional<std::string>& file, const HistoryReadOptions& options) {
  QCoreApplication::setApplicationName(QStringLiteral("goldfinch"));
  if (!file) {
    // This path does not fail: trouble with the saved history travels in in_use_problem beside a
    // usable block, and it is for the caller to tell of it or refuse.
    SavedHistoryLoad in_use = ReadHistoryInUse();
    CommandHistory history{std::move(in_use.block), {}, std::nullopt};
    if (in_use.message) history.in_use_problem = in_use.message->toLocal8Bit().toStdString();
    return history;
  }
  HistoryFileResult read = ReadHistoryFile(QString::fromStdString(*file), options);
  if (!read) return Failure{QuotedName(*file) + ": " + read.error()};
  HistoryFileContent& content = *read;
  return CommandHistory{std::move(content.block), std::move(content.summary), std::nullopt};
}

void TellOfBuiltInStandIn(const char* command, const char* what, const CommandHistory& history) {
  if (!history.in_use_problem) return;
  std::fprintf(stderr, "goldfinch %s: %s. The %s is of the built-in history.\n", command,
               history.in_use_problem->c_str(), what);
}

// QApplication keeps a reference to argc and the argv pointer, so both are members, declared
// before app_ and thus destroyed after it. The handler and the platform variable must be set
// before the application object is built, because its constructor picks the platform and may
// already send messages.
HeadlessQt::HeadlessQt(const char* command, Kind kind) : argv_{g_program_name, nullptr} {
  g_command = command;
  qInstallMessageHandler(TellCriticalOnly);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  if (kind == Kind::kWidgets) {
    app_ = std::make_unique<QApplication>(argc_, argv_);
  } else {
    app_ = std::make_unique<QGuiApplication>(argc_, argv_);
  }
}

HeadlessQt::~HeadlessQt() = default;

}  // namespace goldfinch
