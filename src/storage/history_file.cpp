// Telling a CSV history from a block, and reading a history file the user names.
#include "storage/history_file.h"

#include <QFile>

#include <cstdio>
#include <optional>
#include <string_view>

#include "history/history_block.h"
#include "history/history_csv.h"
#include "history/history_store.h"
#include "storage/bounded_file.h"

namespace goldfinch {

namespace {

// A CSV of the largest history with CRLF line ends is under 350,000 bytes; a file many
// times that size is no history and is not read into memory.
constexpr qint64 kMaxHistoryFileBytes = 4 * 1024 * 1024;

bool IsTextByte(std::uint8_t byte) {
  return byte == '\t' || byte == '\n' || byte == '\r' || (byte >= 0x20 && byte != 0x7F);
}

// The first byte that no text file holds, or none.
std::optional<std::size_t> FirstNonTextByte(std::span<const std::uint8_t> bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (!IsTextByte(bytes[i])) return i;
  }
  return std::nullopt;
}

}  // namespace

HistoryFileResult HistoryFromFileBytes(std::span<const std::uint8_t> bytes, const HistoryReadOptions& options) {
  const Result<void> block_check = CheckBlock(bytes);
  if (block_check) {
    HistoryStore store;
    store.LoadHistory(bytes);
    HistoryReadSummary summary = SummaryOfDraws(store.HistoryCount());
    summary.block_layout = true;
    return HistoryFileContent{std::vector<std::uint8_t>(bytes.begin(), bytes.end()), std::move(summary)};
  }

  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const std::optional<std::size_t> binary_at = FirstNonTextByte(bytes);
  if (!binary_at || LooksLikeUtf16(text) || BeginsWithHistoryCsvHeader(text)) {
    HistoryCsvResult parsed = ParseHistoryCsv(text, options);
    if (!parsed) return parsed.failure();
    CsvHistory& history = *parsed;
    return HistoryFileContent{BlockFromDraws(history.draws), std::move(history.summary)};
  }

  char byte_text[8];
  std::snprintf(byte_text, sizeof byte_text, "0x%02X", bytes[*binary_at]);
  return Failure{"it is neither CSV text (the byte at offset " + std::to_string(*binary_at) + " is " + byte_text +
                 ", which no text holds) nor a history in the built-in block layout (" + block_check.error() + ")"};
}

HistoryFileResult ReadHistoryFile(const QString& path, const HistoryReadOptions& options) {
  BoundedFileResult read = ReadBoundedFile(QFile::encodeName(path).toStdString(), kMaxHistoryFileBytes);
  if (!read) {
    const FileReadProblem& problem = read.failure();
    switch (problem.kind) {
      case FileReadProblem::Kind::kCannotRead:
        return Failure{"it cannot be read (" + problem.detail + ")"};
      case FileReadProblem::Kind::kNotRegularFile:
        return Failure{NotRegularFileText(problem)};
      case FileReadProblem::Kind::kTooLong:
        if (problem.size < 0) return Failure{"it is far longer than any history"};
        return Failure{"it is " + std::to_string(problem.size) + " bytes long, far more than any history takes"};
    }
  }
  return HistoryFromFileBytes(*read, options);
}

}  // namespace goldfinch
