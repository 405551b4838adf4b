// The program-wide state: which screen is on top, the selections that every screen
// reads, the random set and the draw history. One instance lives for the whole run.
#pragma once

#include "random/random_source.h"
#include "history/draw.h"
#include "history/history_store.h"

namespace goldfinch {

struct ProgramState {
  int ScreenState = 0;    // 0 main window, 1..10 screens, 11..13 sub-screens
  int TestedNumber = 1;   // 1..40
  int TimePeriod = 0;     // 1..6; set to 1 by every screen that reads it
  int SelectedDraw = 0;   // DrawIndex chosen on a date screen
  int SelectionLimit = 0; // highest DrawIndex a date screen may choose
  int EntryRow = 0;       // RecentDraws row chosen for data entry
  int EntryHistoryCount = 0;  // HistoryCount that EntryRow is counted from
  Draw EntryNumbers{};    // the six numbers being entered
  RandomSet RandomNumbers{};
  RandomSource Random;
  HistoryStore History;
};

// The one state of this run.
ProgramState& Program();

}  // namespace goldfinch
