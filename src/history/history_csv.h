// The draw history as CSV text, the form `goldfinch export` writes: a header line
// "index,date,n1,n2,n3,n4,n5,n6", then one draw a line in index order with its date in
// ISO form (YYYY-MM-DD). Reading it back turns a hand-edited or exported history into a
// block the store can load.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "history/draw.h"

namespace goldfinch {

inline constexpr std::string_view kHistoryCsvHeader = "index,date,n1,n2,n3,n4,n5,n6";

// The draws in index order, or a message for the user that names the line at fault.
using HistoryCsvResult = std::variant<std::vector<Draw>, std::string>;

// Accepts LF or CRLF line ends, a final newline and a UTF-8 byte order mark. The index
// column must count 0, 1, 2, ...; the date must be the draw calendar's date of that
// index, or empty (spreadsheets like to rewrite dates, so a user may clear the column);
// every draw must be six different numbers 1..40, kept in the order given; there must be
// 208 to 9604 draws.
HistoryCsvResult ParseHistoryCsv(std::string_view text);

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
