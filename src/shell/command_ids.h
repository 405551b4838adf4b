// The frame's commands: button ids and menu commands share one id type, Command, and one
// command table. The numbers are public (`goldfinch render` and the ops files show them),
// and they are scoped per screen: a command need differ only from the others that the
// same screen can receive. The commands of one screen alone (its refresh, its own
// buttons, the Help items of a date screen) are named in that screen's folder.
#pragma once

#include "shell/screen_states.h"

namespace goldfinch {

enum class Command : int {
  // Main window buttons, one for each screen it opens, in the order of the screen states:
  // the screen of state 1 has button 1000, the screen of state 10 button 1009.
  kOpenFrequencyAnalyzer = 1000,
  kOpenRandomGenerator = 1009,
  kExitProgram = 1010,

  // Buttons shared by the screens.
  kPeriodFirst = 717,  // 717..721 choose time_period 1..5
  kPeriodLast = 721,
  kExit = 1013,
  kExitSubScreen = 1017,
  kNumberDown = 1015,
  kNumberUp = 1016,
  kGenerateRandom = 1019,
  kOpenSubScreen = 1020,

  // The navigation buttons of the date screens.
  kOneDrawBack = 1021,
  kOneDrawAhead = 1022,
  kEightDrawsBack = 1023,
  kEightDrawsAhead = 1024,
  kFirstEnteredDraw = 1025,
  kLastEnteredDraw = 1026,
  kMoveDrawFirst = kOneDrawBack,
  kMoveDrawLast = kLastEnteredDraw,

  // Menu commands.
  kAbout = 12,
  kTimePeriodFirst = 101,  // 101..106 choose time_period 1..6
  kTimePeriodLast = 106,
  kMainHelpFirst = 109,  // 109..118 help items of the main menu
  kMainHelpLast = 118,
  kGoBackFirst = 301,  // 301..304 Go Back by 100, 200, 500, 1000 draws
  kGoBackLast = 304,
  kGoForwardFirst = 401,  // 401..404 Go Forward by as many
  kGoForwardLast = 404,
  kNumberToTestFirst = 601,  // 601..640 choose number 1..40
  kNumberToTestLast = 640,
};

namespace command {

// The frame's commands as command::kExit and so on, beside the screens' own.
using enum Command;

// The public number of a command, as the ops files, `goldfinch render` and a running
// instance's test hook show and take it.
constexpr int NumberOf(Command command) { return static_cast<int>(command); }

// In a run of consecutive commands from `first`: the command `places` after it, and how
// many places `command` lies after it.
constexpr Command CommandAfter(Command first, int places) { return Command{NumberOf(first) + places}; }
constexpr int PlacesAfter(Command first, Command command) { return NumberOf(command) - NumberOf(first); }

// The main window's button that opens the screen of `state` (state 1 and above), and the
// state a button opens.
constexpr Command OpenScreen(screen::State state) {
  return CommandAfter(kOpenFrequencyAnalyzer, screen::NumberOf(state) - 1);
}
constexpr screen::State ScreenOpenedBy(Command command) {
  return screen::State{PlacesAfter(kOpenFrequencyAnalyzer, command) + 1};
}

// The period button of time_period `period` (1..5), and the period a button chooses.
constexpr Command PeriodButton(int period) { return CommandAfter(kPeriodFirst, period - 1); }
constexpr int PeriodOfButton(Command command) { return PlacesAfter(kPeriodFirst, command) + 1; }

// The Time Period item of time_period `period` (1..6) and the period an item chooses; the
// number a Number to Test item chooses and its item.
constexpr Command TimePeriodItem(int period) { return CommandAfter(kTimePeriodFirst, period - 1); }
constexpr int TimePeriodOf(Command command) { return PlacesAfter(kTimePeriodFirst, command) + 1; }
constexpr Command NumberToTest(int number) { return CommandAfter(kNumberToTestFirst, number - 1); }
constexpr int TestedNumberOf(Command command) { return PlacesAfter(kNumberToTestFirst, command) + 1; }

// The main menu's Help item of the screen of `state`, a screen the main window opens
// (state 1 and above); the screen's own menu has the same item.
constexpr Command MainHelp(screen::State state) { return CommandAfter(kMainHelpFirst, screen::NumberOf(state) - 1); }

}  // namespace command

}  // namespace goldfinch
