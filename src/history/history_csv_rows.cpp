// Reading the data rows of a CSV history and checking that they form a history.
#include "history/history_csv_rows.h"

#include <algorithm>

#include "calendar/draw_calendar.h"
#include "history/history_csv.h"
#include "history/quoted_text.h"

namespace goldfinch {

namespace {

// Longer digit runs cannot be an index or a number and would overflow an int.
constexpr std::size_t kMaxDigits = 9;

Failure AtLine(int line, const std::string& what) { return {"line " + std::to_string(line) + ": " + what}; }

// A plain unsigned decimal number, or -1.
int ParseNumber(std::string_view field) {
  if (field.empty() || field.size() > kMaxDigits) return -1;
  int value = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// A line may leave off columns after those the history uses, and may end in empty
// fields (a separator at the end), but holds no values beyond the header.
Result<void> ProblemWithFieldCount(const CsvRecord& record, const HistoryColumns& columns) {
  const std::size_t count = record.fields.size();
  bool fits = true;
  for (std::size_t position = count; position < columns.header_fields; ++position) {
    fits = fits && !IsUsedColumn(columns, position);
  }
  for (std::size_t position = columns.header_fields; position < count; ++position) {
    fits = fits && record.fields[position].empty();
  }
  if (fits) return {};
  return AtLine(record.line, "the line has " + std::to_string(count) + (count == 1 ? " field" : " fields") + ", not " +
                                 std::to_string(columns.header_fields));
}

Result<void> ReadNumbers(const CsvRecord& record, const HistoryColumns& columns, Draw& draw) {
  for (int n = 0; n < kNumbersPerDraw; ++n) {
    const std::string& field = record.fields[columns.numbers[static_cast<std::size_t>(n)]];
    const std::string name = "n" + std::to_string(n + 1);
    const int number = ParseNumber(field);
    if (number < 0) return AtLine(record.line, name + " " + QuotedFileText(field) + " is not a number");
    if (number < 1 || number > kHighestNumber) {
      return AtLine(record.line, name + " is " + std::to_string(number) + ", not a number from 1 to " +
                                     std::to_string(kHighestNumber));
    }
    draw[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(number);
  }
  if (!IsCompleteDraw(draw)) return AtLine(record.line, "the six numbers are not all different");
  return {};
}

// Why a date that is a day of the calendar holds no draw, with the draws nearest to it.
Failure OffScheduleProblem(const HistoryRow& row, const CalendarDay& day) {
  const int before = DrawsBeforeDay(day.year, day.month, day.day);
  const std::string date = "the date " + QuotedFileText(row.date_text);
  if (before == 0) return AtLine(row.line, date + " is before the game's first draw, on " + IsoDateOfDraw(0));
  if (before > kMaxDrawIndex) {
    return AtLine(row.line, date + " is after " + IsoDateOfDraw(kMaxDrawIndex) + ", the last draw the calendar covers");
  }
  return AtLine(row.line, date + " is not a draw date: the draws nearest to it are on " + IsoDateOfDraw(before - 1) +
                              " and " + IsoDateOfDraw(before));
}

std::string DateOfDraw(int draw_index) { return "the draw of " + IsoDateOfDraw(draw_index); }

// The row holds the file's first or oldest date, and it is not the first draw's.
Failure MissingFirstDraw(const HistoryRow& row, const std::string& which) {
  return AtLine(row.line, DateOfDraw(0) + " is missing: a history starts at the game's first draw, and the file's " +
                              which + " date is " + IsoDateOfDraw(row.draw_index));
}

// Why row k, which does not hold the draw `expected` where the file's order puts it,
// breaks a file whose dates say which draw each row holds.
Failure DateSequenceProblem(const std::vector<HistoryRow>& rows, std::size_t k, int expected, bool newest_first) {
  const HistoryRow& row = rows[k];
  if (k == 0) return MissingFirstDraw(row, "first");
  const HistoryRow& previous = rows[k - 1];
  const std::string previous_line = "line " + std::to_string(previous.line);
  if (row.draw_index == previous.draw_index) {
    return AtLine(row.line, DateOfDraw(row.draw_index) + " is given twice, on " + previous_line + " and on this line");
  }
  const std::string here = IsoDateOfDraw(row.draw_index);
  const std::string there = previous_line + " (" + IsoDateOfDraw(previous.draw_index) + ")";
  // A row out of place, rather than a draw missing, when the expected draw comes later.
  const bool went_back = newest_first ? row.draw_index > expected : row.draw_index < expected;
  const bool comes_later = std::any_of(rows.begin() + static_cast<std::ptrdiff_t>(k), rows.end(),
                                       [&](const HistoryRow& later) { return later.draw_index == expected; });
  if (went_back || comes_later) {
    return AtLine(row.line, here + " comes after " + there + ", but the file runs " +
                                (newest_first ? "newest first" : "oldest first"));
  }
  return AtLine(row.line, DateOfDraw(expected) + " is missing between " + there + " and this line (" + here + ")");
}

// Without an index, the first line whose date goes the other way from the lines before
// it: a file sorted by something else than the date (or shuffled) is said to be so,
// rather than said to miss a draw that is there further on. Equal dates are left to the
// message of a draw given twice.
Result<void> FirstLineOutOfDateOrder(const std::vector<HistoryRow>& rows) {
  int direction = 0;
  for (std::size_t k = 1; k < rows.size(); ++k) {
    const int step = rows[k].draw_index - rows[k - 1].draw_index;
    if (step == 0) return {};
    const int sign = step > 0 ? 1 : -1;
    if (direction == 0) direction = sign;
    if (sign == direction) continue;
    const HistoryRow& previous = rows[k - 1];
    return AtLine(rows[k].line, "the lines are not in date order: " + IsoDateOfDraw(rows[k].draw_index) +
                                    " comes after line " + std::to_string(previous.line) + " (" +
                                    IsoDateOfDraw(previous.draw_index) + "), but the lines before it run " +
                                    (direction > 0 ? "oldest first" : "newest first"));
  }
  return {};
}

}  // namespace

Result<HistoryRow> ReadHistoryRow(const CsvRecord& record, const HistoryColumns& columns) {
  if (Result<void> fields = ProblemWithFieldCount(record, columns); !fields) return fields.failure();
  HistoryRow row;
  row.line = record.line;
  if (columns.index) {
    const std::string& field = record.fields[*columns.index];
    const int index = ParseNumber(field);
    if (index < 0) return AtLine(row.line, "the index " + QuotedFileText(field) + " is not a number");
    row.index = index;
  }
  if (columns.date && *columns.date < record.fields.size()) row.date_text = record.fields[*columns.date];
  if (!row.date_text.empty()) {
    row.date = ReadWrittenDate(row.date_text);
    if (!row.date) {
      return AtLine(row.line, "the date " + QuotedFileText(row.date_text) +
                                  " is not written as YYYY-MM-DD, YYYY/MM/DD, DD/MM/YYYY, DD.MM.YYYY or MM/DD/YYYY "
                                  "(the last three also with a two-digit year)");
    }
  } else if (!columns.index) {
    return AtLine(row.line, "the date is empty, and without an index column only the date tells which draw it is");
  }
  if (Result<void> numbers = ReadNumbers(record, columns, row.draw); !numbers) return numbers.failure();
  return row;
}

Result<void> FindDrawIndexes(std::vector<HistoryRow>& rows, bool by_index, DateOrder order) {
  for (HistoryRow& row : rows) {
    if (by_index && *row.index > kMaxDrawIndex) {
      return AtLine(row.line, "the index " + std::to_string(*row.index) + " is past " + std::to_string(kMaxDrawIndex) +
                                  ", the last draw the calendar covers");
    }
    if (by_index) row.draw_index = *row.index;
    if (!row.date) continue;
    const std::optional<CalendarDay> day = DayOfWrittenDate(*row.date, order);
    if (!day) return AtLine(row.line, "the date " + QuotedFileText(row.date_text) + " is no day of the calendar");
    const std::optional<int> on_day = DrawIndexOnDay(day->year, day->month, day->day);
    if (by_index && on_day != row.index) {
      return AtLine(row.line, "the date " + QuotedFileText(row.date_text) + " is not the date of draw " +
                                  std::to_string(*row.index) + ", " + IsoDateOfDraw(*row.index) +
                                  " (or the field may be left empty)");
    }
    if (!on_day) return OffScheduleProblem(row, *day);
    row.draw_index = *on_day;
  }
  return {};
}

Result<void> ProblemWithRowOrder(const std::vector<HistoryRow>& rows, bool by_index) {
  if (rows.empty()) return {};
  if (!by_index) {
    if (Result<void> sorted = FirstLineOutOfDateOrder(rows); !sorted) return sorted;
  }
  const bool newest_first = rows.size() >= 2 && rows[1].draw_index < rows[0].draw_index;
  const int step = newest_first ? -1 : 1;
  int expected = newest_first ? rows[0].draw_index : 0;
  for (std::size_t k = 0; k < rows.size(); ++k, expected += step) {
    const HistoryRow& row = rows[k];
    if (row.draw_index == expected) continue;
    if (by_index) {
      return AtLine(row.line, "the index is " + std::to_string(row.draw_index) + ", but the next draw is " +
                                  std::to_string(expected));
    }
    return DateSequenceProblem(rows, k, expected, newest_first);
  }
  const HistoryRow& last = rows.back();
  if (!newest_first || last.draw_index == 0) return {};
  if (by_index) {
    return AtLine(last.line, "the index is " + std::to_string(last.draw_index) +
                                 ", but a history goes down to the first draw, index 0");
  }
  return MissingFirstDraw(last, "oldest");
}

}  // namespace goldfinch
