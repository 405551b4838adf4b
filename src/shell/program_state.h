// The program-wide state: which screen is on top, the selections that every screen
// reads, the random set and the draw history. One instance lives for the whole run; the
// application hands it to the main window, and every window reaches it by State().
#pragma once

#include "history/draw.h"
#include "history/history_store.h"
#include "random/random_source.h"
#include "shell/screen_states.h"

namespace goldfinch {

struct ProgramState {
  screen::State screen_state = screen::kMain;  // which screen is on top
  int tested_number = 1;                       // 1..40
  int time_period = 0;                         // 1..6; set to 1 by every screen that reads it
  int selected_draw = 0;                       // index in AllDraws of the draw chosen on a date screen
  int selection_limit = 0;                     // a date screen chooses selected_draw below it
  int entry_row = 0;                           // RecentDraws row chosen for data entry
  int entry_history_count = 0;                 // the HistoryCount() that entry_row is counted from
  Draw entry_numbers{};                        // the six numbers being entered
  RandomSet random_numbers{};
  RandomSource random;
  HistoryStore history;
};

}  // namespace goldfinch
