// `goldfinch export` and `goldfinch import`: the history in use written out as CSV, and a
// history file (CSV or the block layout) made the saved history. Neither needs a display.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/command_output.h"
#include "cli/command_start.h"
#include "history/history_csv.h"
#include "history/history_read_summary.h"
#include "history/history_store.h"
#include "history/quoted_text.h"
#include "storage/instance_lock.h"
#include "storage/saved_history.h"

namespace goldfinch {

namespace {

constexpr const char* kNothingImported = "Nothing was imported.";

QByteArray Local(const QString& text) { return text.toLocal8Bit(); }

void Refuse(const char* command, const std::string& message) {
  std::fprintf(stderr, "goldfinch %s: %s\n", command, message.c_str());
}

}  // namespace

int RunExport(const ExportOptions& options) {
  const CommandHistory in_use = LoadCommandHistory(std::nullopt).value();
  // The built-in history must not go out under the name of the user's own.
  if (in_use.in_use_problem) {
    // An import refuses to replace a link to another user's file: only the start's move
    // aside, or the user, takes it away.
    const char* advice = !CheckNotForeignLink(SavedHistoryPath())
                             ? ". Remove the link, or start the program once to have it moved aside."
                             : ". Start the program once to have it moved aside, or import a history.";
    Refuse("export", *in_use.in_use_problem + advice);
    return kExitFailed;
  }
  HistoryStore history;
  history.LoadHistory(in_use.block);
  const QByteArray csv = QByteArray::fromStdString(HistoryCsvText(history.AllDraws()));
  return WriteCommandOutput("export", options.output, csv);
}

int RunImport(const ImportOptions& options) {
  const std::string& path = options.file;
  auto read = LoadCommandHistory(path, options.history_options);
  if (!read) {
    Refuse("import", read.error() + ". " + kNothingImported);
    return kExitFailed;
  }
  const CommandHistory& content = *read;
  const std::vector<std::uint8_t>& block = content.block;

  const InstanceLock lock;
  if (lock.state() == InstanceLock::State::kTakenByOther) {
    Refuse("import", std::string(lock.holder_is_import()
                                     ? "another import is under way; wait for it to end, then import again. "
                                     : "the Goldfinch Analyzer is running; close it first, then import again. ") +
                         kNothingImported);
    return kExitFailed;
  }
  if (lock.state() == InstanceLock::State::kUnavailable) {
    Refuse("import", Local(lock.problem()).toStdString() + ". " + kNothingImported);
    return kExitFailed;
  }

  const Result<ReplacedHistory> replaced = ReplaceSavedHistory(block);
  if (!replaced) {
    Refuse("import", replaced.error() + " " + kNothingImported);
    return kExitFailed;
  }
  HistoryStore history;
  history.LoadHistory(block);
  std::printf("goldfinch import: %s: %s.\n", QuotedName(path).c_str(), HistoryReadSummaryText(content.summary).c_str());
  if (replaced->unchanged) {
    std::printf("The %d draws are already the saved history; nothing changed.\n", history.HistoryCount());
    return kExitDone;
  }
  std::printf("The %d draws are now the saved history %s.\n", history.HistoryCount(),
              Local(ShownPath(SavedHistoryPath())).constData());
  if (replaced->backed_up) {
    std::printf("The history it replaced is kept as %s.\n", Local(ShownPath(SavedHistoryBackupPath())).constData());
  }
  if (replaced->moved_aside) {
    std::printf("What was there before could not be copied (%s); it has been moved to %s.\n",
                Local(replaced->moved_aside_because).constData(), Local(ShownPath(*replaced->moved_aside)).constData());
  }
  return kExitDone;
}

}  // namespace goldfinch
