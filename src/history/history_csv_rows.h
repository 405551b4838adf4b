// The data rows of a CSV history: each row read into its six numbers and the index or
// date that says which draw it is, the draw's index found through the draw calendar,
// and the rows checked to run, oldest or newest first, over every draw from the first.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "history/csv_records.h"
#include "history/draw.h"
#include "history/history_csv_columns.h"
#include "history/written_dates.h"

namespace goldfinch {

struct HistoryRow {
  int line = 0;
  std::optional<int> index;    // the index column's value
  std::string_view date_text;  // the date field, empty when none is given
  std::optional<WrittenDate> date;
  Draw draw{};
  int draw_index = -1;  // the draw the row holds, once found
};

// The row, or a message naming its line and field.
Result<HistoryRow> ReadHistoryRow(const CsvRecord& record, const HistoryColumns& columns);

// Sets every row's draw_index from its index, or from its date read in `order`, and
// checks that a given date is a draw's date; a message naming the first line at fault.
Result<void> FindDrawIndexes(std::vector<HistoryRow>& rows, bool by_index, DateOrder order);

// Whether the rows hold the draws from the first on, each once, oldest or newest first.
Result<void> ProblemWithRowOrder(const std::vector<HistoryRow>& rows, bool by_index);

}  // namespace goldfinch
