// The one-line text of what a history file gave.
#include "history/history_read_summary.h"

#include "history/history_csv.h"
#include "history/quoted_text.h"

namespace goldfinch {

namespace {

std::string QuotedList(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t k = 0; k < names.size(); ++k) text += (k > 0 ? ", " : "") + QuotedFileText(names[k]);
  return text;
}

}  // namespace

HistoryReadSummary SummaryOfDraws(int draw_count) {
  HistoryReadSummary summary;
  summary.draw_count = draw_count;
  summary.first_date = IsoDateOfDraw(0);
  // Draws count from index 0, so 955 of them end at index 954. A count of 0 would ask for index
  // -1, which lies outside the calendar and gives an empty date.
  summary.last_date = IsoDateOfDraw(draw_count - 1);
  return summary;
}

std::string HistoryReadSummaryText(const HistoryReadSummary& summary) {
  std::string text =
      "read " + std::to_string(summary.draw_count) + " draws from " + summary.first_date + " to " + summary.last_date;
  // A block has no columns, so the column lists and the order flag are left out.
  if (summary.block_layout) return text + " in the built-in block layout";
  // The closing comma sets the phrase off from the column list that follows.
  if (summary.newest_first) text += ", newest first,";
  text += " from the columns " + QuotedList(summary.used_columns);
  if (summary.ignored_columns.empty()) return text + "; no column ignored";
  return text + "; ignored " + QuotedList(summary.ignored_columns);
}

}  // namespace goldfinch
