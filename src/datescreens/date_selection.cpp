// The date screens' selection rules and calendar texts.
#include "datescreens/date_selection.h"

#include <algorithm>

#include "calendar/draw_calendar.h"
#include "charts/text_format.h"

namespace goldfinch {

namespace {

// Moves a date selection and turns the selected draw into calendar texts. Each function works on a
// copy and returns it, so a caller has to store the result for a move to count. For Chart and
// Graph the draw index itself moves within the limit; for Entry the row moves and the draw is
// derived from it and the stored history count. That count must therefore be brought up to date by
// FollowEntryHistory after the history changes, before the next move.
constexpr int kNewestRow = kRingSize;  // row 208

// The step of a Go Back or Go Forward item: 100, 200, 500, 1000 draws.
int GoStep(int item) {
  constexpr int kSteps[] = {100, 200, 500, 1000};
  // The item is not checked here and must be 0 to 3; both callers pass it only after testing that
  // the command lies in its Go range.
  return kSteps[item];
}

DateSelection MoveChartOrGraph(DateSelection s, Command command) {
  // A reference into the by-value parameter, so changing draw changes the s that is returned. The
  // limit must be at least 1, because limit - 1 is the highest draw.
  int& draw = s.selected_draw;
  const int limit = s.selection_limit;
  switch (command) {
    case command::kOneDrawBack:
      if (draw > 0) draw -= 1;
      break;
    case command::kOneDrawAhead:
      if (draw < limit - 1) draw += 1;
      break;
    case command::kEightDrawsBack:
      draw = draw > 7 ? draw - 8 : 0;
      break;
    case command::kEightDrawsAhead:
      // With a limit of 100, draw 91 moves to 99 in a full step, and 92 or higher stops at 99.
      draw = draw < limit - 8 ? draw + 8 : limit - 1;
      break;
    case command::kFirstEnteredDraw:
      draw = 0;
      break;
    case command::kLastEnteredDraw:
      draw = limit - 1;
      break;
    default:
      // The range test and the place counted from the first item need the Go commands to be
      // numbered consecutively, in the order of the steps.
      if (command >= command::kGoBackFirst && command <= command::kGoBackLast) {
        const int step = GoStep(command::PlacesAfter(command::kGoBackFirst, command));
        draw = draw >= step ? draw - step : 0;
      } else if (command >= command::kGoForwardFirst && command <= command::kGoForwardLast) {
        const int step = GoStep(command::PlacesAfter(command::kGoForwardFirst, command));
        draw = draw < limit - step ? draw + step : limit - 1;
      }
  }
  return s;
}

DateSelection MoveEntry(DateSelection s, Command command) {
  const int highest = HighestEntryRow(s.entry_history_count);
  int& row = s.entry_row;
  switch (command) {
    case command::kOneDrawBack:
      if (row > 1) row -= 1;
      break;
    case command::kOneDrawAhead:
      if (row < highest) row += 1;
      break;
    case command::kEightDrawsBack:
      row = row > 8 ? row - 8 : 1;
      break;
    case command::kEightDrawsAhead:
      // With 209 as the highest row, row 201 moves a full eight to 209, and row 202 or higher also
      // ends at 209.
      row = row < highest - 7 ? row + 8 : highest;
      break;
    case command::kLastEnteredDraw:
      // Stays at 208 even where row 209 can be reached, because 209 stands for a draw not yet
      // entered.
      row = kNewestRow;
      break;
    default:
      break;  // no First Entered Draw, no Go menus
  }
  // Row and draw move together.
  s.selected_draw = s.entry_history_count - kRecentRows + row;
  return s;
}

std::string InBlanks(const std::string& text) { return " " + text + " "; }

}  // namespace

DateSelection InitialDateSelection(DateScreenKind kind, int history_count) {
  DateSelection s;
  switch (kind) {
    case DateScreenKind::Chart:
      s.selection_limit = history_count;
      s.selected_draw = history_count - 1;
      break;
    case DateScreenKind::Entry:
      s.entry_row = kNewestRow;
      s.entry_history_count = history_count;
      // Agrees with the row formula used after a move: history_count - 209 + 208.
      s.selected_draw = history_count - 1;
      break;
    case DateScreenKind::Graph:
      s.selection_limit = history_count;
      s.selected_draw = 0;
      break;
  }
  return s;
}

int HighestEntryRow(int entry_history_count) {
  // Row 209 selects the draw with index history_count, which has no date once the history is full.
  return entry_history_count >= kMaxHistoryCount ? kNewestRow : kNewDrawRow;
}

DateSelection MoveDateSelection(DateScreenKind kind, const DateSelection& selection, Command command) {
  return kind == DateScreenKind::Entry ? MoveEntry(selection, command) : MoveChartOrGraph(selection, command);
}

DateSelection FollowEntryHistory(const DateSelection& selection, int history_count) {
  DateSelection s = selection;
  const int added = history_count - s.entry_history_count;
  s.entry_history_count = history_count;
  // With the count going from 1000 to 1001, row 209 becomes 208 and the draw stays 1001 - 209 +
  // 208 = 1000. A row pushed below 1 is held at 1, and the draw is then taken from the clamped
  // row.
  s.entry_row = std::clamp(s.entry_row - added, 1, HighestEntryRow(history_count));
  s.selected_draw = history_count - kRecentRows + s.entry_row;
  return s;
}

DateScreenView DateScreenViewOf(int selected_draw, const Draw& numbers) {
  // The index must be one the calendar can date; value() throws otherwise.
  const DrawDate date = DrawDateOf(selected_draw).value();
  DateScreenView view;
  view.date_line = CentredText(DateText(date), 50);
  view.month_title = MonthTitle(date.year, date.month);
  const MonthGridCells grid = MonthGrid(date.year, date.month);
  // Padded to two characters like the grid cells, since the selected day is found by comparing
  // texts: day 5 is \" 5\".
  const std::string day = RightAligned(date.day, 2);
  for (std::size_t week = 0; week < grid.size(); ++week) {
    for (std::size_t column = 0; column < grid[week].size(); ++column) {
      const std::string& cell = grid[week][column];
      CalendarCell& shown = view.cells[week][column];
      shown.selected = cell == day;
      shown.text = cell == "  " ? std::string(5, ' ') : InBlanks(cell);
    }
  }
  for (std::size_t k = 0; k < numbers.size(); ++k) {
    view.number_texts[k] = InBlanks(RightAligned(numbers[k], 2));
  }
  return view;
}

}  // namespace goldfinch
