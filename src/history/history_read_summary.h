// What was read from a history file, for the one line `import` prints: how many draws,
// from which date to which, and which columns of a CSV were used and which ignored.
#pragma once

#include <string>
#include <vector>

namespace goldfinch {

struct HistoryReadSummary {
  int draw_count = 0;
  std::string first_date;     // YYYY-MM-DD of the first draw
  std::string last_date;      // YYYY-MM-DD of the newest draw
  bool block_layout = false;  // a file in the built-in block layout, not CSV
  bool newest_first = false;  // the CSV lists the newest draw first
  // Header names as the file writes them, in the file's order.
  std::vector<std::string> used_columns;
  std::vector<std::string> ignored_columns;
};

// The summary of a history of draw_count draws; the columns are left to the reader.
HistoryReadSummary SummaryOfDraws(int draw_count);

// "read 955 draws from 1985-09-14 to 1997-02-26, newest first, from the columns "Date",
// "Ball 1", ...; ignored "Bonus"": one line, with the file's names escaped.
std::string HistoryReadSummaryText(const HistoryReadSummary& summary);

}  // namespace goldfinch
