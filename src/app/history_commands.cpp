// `goldfinch export` and `goldfinch import`: the history in use written out as CSV, and a
// history file (CSV or the block layout) made the saved history. Neither needs a display.
#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "history/history_csv.h"
#include "history/history_file.h"
#include "history/history_store.h"
#include "history/instance_lock.h"
#include "history/saved_history.h"
#include "app/command_line.h"
#include "app/command_output.h"

namespace goldfinch {

namespace {

// Moves a history between the saved form and a file, with no application object. Both commands
// check all their words before touching any history. RunExport turns the block in use into CSV
// through a HistoryStore. RunImport reads and checks the new file first, then takes the instance
// lock, then replaces the saved history. Refused words give status 2, a history or lock that
// stands in the way gives 1, each with a line on standard error.
constexpr const char* kNothingImported = "Nothing was imported.";

QByteArray Local(const QString& text) { return text.toLocal8Bit(); }

void Refuse(const char* command, const std::string& message) {
  std::fprintf(stderr, "goldfinch %s: %s\n", command, message.c_str());
}

}  // namespace

int RunExport(const std::vector<std::string>& arguments) {
  std::optional<std::string> output;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    // The name is consumed together with its option by ++i. `--output a.csv --output b.csv` is
    // refused at the second --output, because output is already set, and a trailing --output is
    // refused because no word follows it.
    if (arguments[i] == "--output" && i + 1 < arguments.size() && !output) {
      output = arguments[++i];
    } else {
      Refuse("export", arguments[i] == "--output" ? "--output: a file name is missing or given twice"
                                                  : arguments[i] + ": unknown argument (try --help)");
      return 2;
    }
  }

  // Qt builds its per-application folders from this name, so it is set before the history is
  // looked up. The setter is static and needs no QCoreApplication object.
  QCoreApplication::setApplicationName(QStringLiteral("goldfinch"));
  const SavedHistoryLoad in_use = ReadHistoryInUse();
  // The built-in history must not go out under the name of the user's own.
  if (in_use.message) {
    Refuse("export", Local(*in_use.message).toStdString() +
                         ". Start the program once to have it moved aside, or import a history.");
    return 1;
  }
  HistoryStore history;
  history.LoadHistory(in_use.block);
  return WriteCommandOutput("export", output, QByteArray::fromStdString(HistoryCsvText(history.AllDraws())));
}

int RunImport(const std::vector<std::string>& arguments) {
  std::optional<std::string> file;
  HistoryReadOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    // DateOrderNamed gives an empty result for an unknown name, which is told apart from a missing
    // or repeated option, handled in the next branch. An empty file name and a second file are
    // refused there too.
    if (arguments[i] == "--date-order" && i + 1 < arguments.size() && !options.date_order) {
      options.date_order = DateOrderNamed(arguments[++i]);
      if (!options.date_order) {
        Refuse("import", "--date-order: '" + arguments[i] + "' is not dmy or mdy");
        return 2;
      }
    } else if (arguments[i] == "--date-order" || arguments[i].empty() || file) {
      Refuse("import", "name one history file: goldfinch import FILE [--date-order dmy|mdy] (try --help)");
      return 2;
    } else {
      file = arguments[i];
    }
  }
  if (!file) {
    Refuse("import", "name one history file: goldfinch import FILE [--date-order dmy|mdy] (try --help)");
    return 2;
  }
  const std::string& path = *file;

  QCoreApplication::setApplicationName(QStringLiteral("goldfinch"));
  // The file is read before the lock is taken, so an unreadable one is refused without the lock or
  // the saved history being touched.
  HistoryFileResult read = ReadHistoryFile(QString::fromStdString(path), options);
  if (auto* problem = std::get_if<std::string>(&read)) {
    Refuse("import", "'" + path + "': " + *problem + ". " + kNothingImported);
    return 1;
  }
  // content and block refer into read, which must therefore stay alive and unchanged until the
  // last message is printed.
  const HistoryFileContent& content = std::get<HistoryFileContent>(read);
  const std::vector<std::uint8_t>& block = content.block;

  // Held until the function returns, so it covers the replacement as well as the messages. A
  // narrower scope would let another instance start while the saved history is being exchanged.
  const InstanceLock lock;
  if (lock.state() == InstanceLock::State::kTakenByOther) {
    Refuse("import", std::string(lock.holder_is_import()
                                     ? "another import is under way; wait for it to end, then import again. "
                                     : "the Goldfinch Analyzer is running; close it first, then import again. ") +
                         kNothingImported);
    return 1;
  }
  if (lock.state() == InstanceLock::State::kUnavailable) {
    Refuse("import", Local(lock.problem()).toStdString() + ". " + kNothingImported);
    return 1;
  }

  const ReplaceOutcome replaced = ReplaceSavedHistory(block);
  // Unlike the lock's problem above, this text gets no full stop added, so it has to bring its own
  // punctuation.
  if (replaced.problem) {
    Refuse("import", Local(*replaced.problem).toStdString() + " " + kNothingImported);
    return 1;
  }
  // The store is loaded only to count the draws for the message; the saving is already done.
  HistoryStore history;
  history.LoadHistory(block);
  const QString saved = QDir::toNativeSeparators(SavedHistoryPath());
  std::printf("goldfinch import: '%s': %s.\n", path.c_str(), HistoryReadSummaryText(content.summary).c_str());
  std::printf("The %d draws are now the saved history %s.\n", history.HistoryCount(), Local(saved).constData());
  // The two notes are tested separately: one tells of a backup copy, the other of something that
  // could only be moved away. Neither appears if its field is not set.
  if (replaced.backed_up) {
    std::printf("The history it replaced is kept as %s.\n",
                Local(QDir::toNativeSeparators(SavedHistoryBackupPath())).constData());
  }
  if (replaced.moved_aside) {
    std::printf("What was there before could not be copied (%s); it has been moved to %s.\n",
                Local(replaced.moved_aside_because).constData(),
                Local(QDir::toNativeSeparators(*replaced.moved_aside)).constData());
  }
  return 0;
}

}  // namespace goldfinch
