// The columns of a CSV history, found by the names in its header in any order and letter
// case: the program's own index,date,n1..n6; or a date column (date, draw date) and six
// number columns (n1.., ball 1.., number 1.., num1.., b1..). Every other column (a
// bonus number, a jackpot, a draw number) is ignored.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "history/csv_records.h"
#include "history/draw.h"

namespace goldfinch {

struct HistoryColumns {
  // Positions in the header, counted from 0.
  std::optional<std::size_t> index;
  std::optional<std::size_t> date;
  std::array<std::size_t, kNumbersPerDraw> numbers{};
  std::size_t header_fields = 0;
};

// What a header name stands for: kIndexColumn, kDateColumn, 1..6 for a number column,
// or 0 for a column the history does not use.
inline constexpr int kIndexColumn = -1;
inline constexpr int kDateColumn = -2;
int HistoryColumnRole(std::string_view name);

// The columns the header names, or a message naming the header's line: a column missing,
// or two columns for one thing.
Result<HistoryColumns> HistoryColumnsOf(const CsvRecord& header, char separator);

// True when the position holds the index, the date or a number.
bool IsUsedColumn(const HistoryColumns& columns, std::size_t position);

}  // namespace goldfinch
