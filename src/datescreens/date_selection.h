// The numbers and texts of the three date selection screens: the selection each one
// starts with, how the navigation commands move it with their clamps at both ends, how
// the Entry screen follows a history that has grown, and what the calendar shows for
// the selected draw. Pure functions; the windows only draw what these give.
#pragma once

#include <array>
#include <string>

#include "history/draw.h"
#include "shell/command_ids.h"

namespace goldfinch {

// Which date screen: the prompt, the source of the six numbers and the navigation rules
// follow the kind of the screen, not the screen state of the moment.
enum class DateScreenKind { Chart, Entry, Graph };

struct DateSelection {
  int selected_draw = 0;        // index of the selected draw in AllDraws (0: the first)
  int selection_limit = 0;      // Chart and Graph: selected_draw stays in 0..selection_limit-1
  int entry_row = 0;            // Entry: RecentDraws row 1..209 of the selected draw
  int entry_history_count = 0;  // Entry: the HistoryCount() the rows are counted from
};

// Chart: the newest draw; Graph: the first draw; Entry: row 208, the newest draw.
DateSelection InitialDateSelection(DateScreenKind kind, int history_count);

// The highest row the Entry screen reaches: 209, the row for a new draw, unless the
// history already holds as many draws as the calendar can date; then 208.
int HighestEntryRow(int entry_history_count);

// The selection after one navigation command (the buttons command::kOneDrawBack to
// command::kLastEnteredDraw, the Go Back and Go Forward items by 100, 200, 500, 1000
// draws), clamped to the screen's range.
// A command the kind does not offer leaves the selection as it is.
DateSelection MoveDateSelection(DateScreenKind kind, const DateSelection& selection, Command command);

// The Entry selection counted again from a history of `history_count` draws: the rows
// move up by the draws added since, so that the same draw stays selected (a draw just
// appended from row 209 is then row 208) and selected_draw = history_count - 209 + entry_row.
DateSelection FollowEntryHistory(const DateSelection& selection, int history_count);

struct CalendarCell {
  std::string text;       // " 26 " for a day, five blanks outside the month
  bool selected = false;  // the day of the selected draw: framed in red
};

struct DateScreenView {
  std::string date_line;                             // the date centred in at least 50 characters
  std::string month_title;                           // month and year centred in at least 30 characters
  std::array<std::array<CalendarCell, 7>, 6> cells;  // week 1..6, Sunday..Saturday
  std::array<std::string, 6> number_texts;           // " 12 ", "  0 " in the boxes
};

// What the calendar shows for draw `selected_draw` (0..9603) with its six numbers in
// stored order (zeros for the row of a new draw).
DateScreenView DateScreenViewOf(int selected_draw, const Draw& numbers);

}  // namespace goldfinch
