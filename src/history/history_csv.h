// The draw history as CSV text. `goldfinch export` writes the program's own form: a
// header line "index,date,n1,n2,n3,n4,n5,n6", then one draw a line in index order with
// its date in ISO form (YYYY-MM-DD). Reading takes that form and the CSV that
// spreadsheets and results pages write (see ParseHistoryCsv), and turns it into a block
// the store can load.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "history/draw.h"
#include "history/history_read_summary.h"
#include "history/written_dates.h"

namespace goldfinch {

inline constexpr std::string_view kHistoryCsvHeader = "index,date,n1,n2,n3,n4,n5,n6";

struct HistoryReadOptions {
  // Which of day and month comes first in DD/MM/YYYY or MM/DD/YYYY dates, for a file
  // whose own dates cannot tell; a file whose dates tell otherwise is refused.
  std::optional<DateOrder> date_order;
};

struct CsvHistory {
  std::vector<Draw> draws;  // in index order, the numbers in the order the file gives them
  HistoryReadSummary summary;
};

// The history, or a message for the user that names the line at fault (and the field).
using HistoryCsvResult = Result<CsvHistory>;

// Reads UTF-8 text with an optional byte order mark, quoted fields, blanks around fields,
// LF, CRLF or CR line ends and blank lines; separated by commas, semicolons or tabs, as
// the header line shows. The header names the columns (see history_csv_columns.h).
// With an index column the indexes must count 0, 1, 2, ... (or down to 0), and a date,
// if given, must be the index's date; without one, each draw's index comes from its
// date through the draw calendar. Either way the rows run oldest or newest first, with
// no draw missing from the first draw on and none twice. Every draw must be six
// different numbers 1..40, kept in the order given; there must be 208 to 9604 draws.
// UTF-16 text is refused with the advice to save it as UTF-8.
HistoryCsvResult ParseHistoryCsv(std::string_view text, const HistoryReadOptions& options = {});

// True for text that starts as UTF-16 does: a UTF-16 byte order mark, or ASCII letters
// each with a zero byte.
bool LooksLikeUtf16(std::string_view bytes);

// True when the first line is plain text and the header of a CSV history.
bool BeginsWithHistoryCsvHeader(std::string_view text);

// The CSV text of the draws, index 0 first, the numbers in stored order, LF line ends.
// Draws past the end of the draw calendar get an empty date.
std::string HistoryCsvText(std::span<const Draw> draws);

// "1985-09-14": the draw calendar's date of the index, or empty outside the calendar.
std::string IsoDateOfDraw(int draw_index);

// The block in the built-in layout for draws (208..9604 of them, each complete): the
// header as StoreRow leaves it, with the shipped bytes 2..5, then the ring of the latest
// 208 draws, then the archive. Empty for fewer than 208 or more than 9604 draws.
std::vector<std::uint8_t> BlockFromDraws(const std::vector<Draw>& draws);

}  // namespace goldfinch
