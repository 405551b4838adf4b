// A history file that the user names on the command line (`import`, `render --history`,
// `report --history`): CSV text (the program's own export, or as spreadsheets and results
// pages write it), or a block in the built-in layout. Each is judged in its own terms, so
// that the user is answered in the terms of the file given.
#pragma once

#include <QString>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/result.h"
#include "history/history_csv.h"
#include "history/history_read_summary.h"

namespace goldfinch {

struct HistoryFileContent {
  std::vector<std::uint8_t> block;  // a valid block in the built-in layout
  HistoryReadSummary summary;       // what was read, for the user
};

// The history, or why the file is not one, as a sentence fragment for the user that
// names the line of a CSV ("line 3: n2 is 41, ...") or the fault of a block.
using HistoryFileResult = Result<HistoryFileContent>;

// A valid block is taken as it is; a file that holds only text, starts as UTF-16 does or
// begins with a CSV history's header is read as CSV; anything else is refused in the
// terms of both forms.
HistoryFileResult HistoryFromFileBytes(std::span<const std::uint8_t> bytes, const HistoryReadOptions& options = {});

// Reads the file at path and judges it as HistoryFromFileBytes does; a file that cannot be
// read, or is far larger than any history, is refused without being read whole.
HistoryFileResult ReadHistoryFile(const QString& path, const HistoryReadOptions& options = {});

}  // namespace goldfinch
