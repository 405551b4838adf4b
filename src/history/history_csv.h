// The draw history as CSV text, the form `goldfinch export` writes: a header line
// "index,date,n1,n2,n3,n4,n5,n6", then one draw a line in index order. Reading it back
// turns a hand-edited or exported history into a block the store can load.
#pragma once

#include <cstdint>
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
// column must count 0, 1, 2, ...; the date must be present but is not checked; every
// draw must be six different numbers 1..40; there must be 208 to 9604 draws.
HistoryCsvResult ParseHistoryCsv(std::string_view text);

// The block in the built-in layout for draws (208..9604 of them, each complete): the
// header as StoreRow leaves it, with the shipped bytes 2..5, then the ring of the latest
// 208 draws, then the archive. Empty for fewer than 208 or more than 9604 draws.
std::vector<std::uint8_t> BlockFromDraws(const std::vector<Draw>& draws);

}  // namespace goldfinch
