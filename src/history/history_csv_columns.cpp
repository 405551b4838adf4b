// Recognising the header names of a CSV history.
#include "history/history_csv_columns.h"

#include <algorithm>

#include "history/quoted_text.h"

namespace goldfinch {

namespace {

// Lower case without blanks, underscores, hyphens and dots: "Draw Date" and "draw_date"
// are one name, so are "Ball 1" and "ball1".
std::string Normalised(std::string_view name) {
  std::string result;
  for (char c : name) {
    // Only these five characters are dropped. Any other byte stays, so "Ball #1" becomes "ball#1"
    // and matches no column.
    if (c == ' ' || c == '\t' || c == '_' || c == '-' || c == '.') continue;
    result += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return result;
}

Failure AtLine(int line, const std::string& what) { return {"line " + std::to_string(line) + ": " + what}; }

std::string RoleWords(int role) {
  if (role == kIndexColumn) return "the index";
  if (role == kDateColumn) return "the date";
  return "number " + std::to_string(role) + " of the draw";
}

std::string NumberNames(int k) {
  const std::string digit = std::to_string(k);
  return "n" + digit + ", ball " + digit + ", number " + digit + ", num" + digit + " or b" + digit;
}

// The header as it stands in the file, for a message.
std::string HeaderText(const CsvRecord& header, char separator) {
  std::string text;
  for (std::size_t k = 0; k < header.fields.size(); ++k) {
    if (k > 0) text += separator;
    text += header.fields[k];
  }
  return text;
}

}  // namespace

int HistoryColumnRole(std::string_view name) {
  const std::string normal = Normalised(name);
  if (normal == "index") return kIndexColumn;
  if (normal == "date" || normal == "drawdate") return kDateColumn;
  for (std::string_view prefix : {"number", "ball", "num", "n", "b"}) {
    // The length must be the prefix plus one digit, so the order of the prefixes does not matter:
    // "num1" fits only "num", since "n" allows just two characters. "n12" fits none.
    if (normal.size() == prefix.size() + 1 && normal.starts_with(prefix)) {
      const char digit = normal.back();
      if (digit >= '1' && digit <= '0' + kNumbersPerDraw) return digit - '0';
    }
  }
  return 0;
}

Result<HistoryColumns> HistoryColumnsOf(const CsvRecord& header, char separator) {
  HistoryColumns columns;
  columns.header_fields = header.fields.size();
  // Where each role was found: [0] index, [1] date, [1 + k] number k.
  std::array<std::optional<std::size_t>, 2 + kNumbersPerDraw> found;
  for (std::size_t position = 0; position < header.fields.size(); ++position) {
    const int role = HistoryColumnRole(header.fields[position]);
    // Role 0 must be skipped before the slot is chosen: it would give slot 1 + 0 = 1, which
    // belongs to the date.
    if (role == 0) continue;
    std::optional<std::size_t>& slot = found[role == kIndexColumn ? 0 : role == kDateColumn ? 1 : 1 + role];
    // A second name for a filled slot is refused even when the spelling differs, as with "n1" and
    // "Ball 1", because nothing says which column to take.
    if (slot) {
      return AtLine(header.line, "the columns " + QuotedFileText(header.fields[*slot]) + " and " +
                                     QuotedFileText(header.fields[position]) + " both hold " + RoleWords(role));
    }
    slot = position;
  }
  // Tested before the narrower checks below, which would otherwise answer a first line that is no
  // header at all by asking only for a date or index.
  if (std::none_of(found.begin(), found.end(), [](const auto& slot) { return slot.has_value(); })) {
    return AtLine(header.line,
                  "the header must name the columns of a draw: the date (date or draw date) or the index, and "
                  "six numbers (n1..n6, ball 1..ball 6, number 1..number 6, num1..num6 or b1..b6), not " +
                      QuotedFileText(HeaderText(header, separator)));
  }
  if (!found[0] && !found[1]) {
    return AtLine(header.line, "the header names no column for the date (date or draw date) or the index");
  }
  for (int k = 1; k <= kNumbersPerDraw; ++k) {
    // Stops at the lowest number missing. Past this check the slot holds a position, which the
    // dereference below relies on.
    if (!found[static_cast<std::size_t>(1 + k)]) {
      return AtLine(header.line, "the header names no column for " + RoleWords(k) + " (" + NumberNames(k) + ")");
    }
    columns.numbers[static_cast<std::size_t>(k - 1)] = *found[static_cast<std::size_t>(1 + k)];
  }
  // At most one of these two is empty here, and an empty one tells the row reader that the file
  // has no such column.
  columns.index = found[0];
  columns.date = found[1];
  return columns;
}

bool IsUsedColumn(const HistoryColumns& columns, std::size_t position) {
  // An empty optional equals no position, so a missing index or date column does not claim
  // position 0.
  return columns.index == position || columns.date == position ||
         std::find(columns.numbers.begin(), columns.numbers.end(), position) != columns.numbers.end();
}

}  // namespace goldfinch
