// The frame's command numbers: button ids and menu commands share one id space and one
// command table. The commands of one screen alone (its refresh, its own buttons, the Help
// items of a date screen) are named in that screen's folder.
#pragma once

#include "shell/screen_states.h"

namespace goldfinch::command {

// Main window buttons, one for each screen it opens, in the order of the screen states:
// the screen of state 1 has button 1000, the screen of state 10 button 1009.
inline constexpr int kOpenFrequencyAnalyzer = 1000;
inline constexpr int kOpenRandomGenerator = 1009;
inline constexpr int kExitProgram = 1010;

// The main window's button that opens the screen of `state` (state 1 and above), and the
// state a button opens.
constexpr int OpenScreen(screen::State state) { return kOpenFrequencyAnalyzer + screen::NumberOf(state) - 1; }
constexpr screen::State ScreenOpenedBy(int command) { return screen::State{command - kOpenFrequencyAnalyzer + 1}; }

// Buttons shared by the screens.
inline constexpr int kPeriodFirst = 717;  // 717..721 choose time_period 1..5
inline constexpr int kPeriodLast = 721;
inline constexpr int kExit = 1013;
inline constexpr int kExitSubScreen = 1017;
inline constexpr int kNumberDown = 1015;
inline constexpr int kNumberUp = 1016;
inline constexpr int kGenerateRandom = 1019;
inline constexpr int kOpenSubScreen = 1020;

// The period button of time_period `period` (1..5), and the period a button chooses.
constexpr int PeriodButton(int period) { return kPeriodFirst + period - 1; }
constexpr int PeriodOfButton(int command) { return command - kPeriodFirst + 1; }

// The navigation buttons of the date screens.
inline constexpr int kOneDrawBack = 1021;
inline constexpr int kOneDrawAhead = 1022;
inline constexpr int kEightDrawsBack = 1023;
inline constexpr int kEightDrawsAhead = 1024;
inline constexpr int kFirstEnteredDraw = 1025;
inline constexpr int kLastEnteredDraw = 1026;
inline constexpr int kMoveDrawFirst = kOneDrawBack;
inline constexpr int kMoveDrawLast = kLastEnteredDraw;

// Menu commands.
inline constexpr int kAbout = 12;
inline constexpr int kTimePeriodFirst = 101;  // 101..106 choose time_period 1..6
inline constexpr int kTimePeriodLast = 106;
inline constexpr int kMainHelpFirst = 109;  // 109..118 help items of the main menu
inline constexpr int kMainHelpLast = 118;
inline constexpr int kGoBackFirst = 301;  // 301..304 Go Back by 100, 200, 500, 1000 draws
inline constexpr int kGoBackLast = 304;
inline constexpr int kGoForwardFirst = 401;  // 401..404 Go Forward by as many
inline constexpr int kGoForwardLast = 404;
inline constexpr int kNumberToTestFirst = 601;  // 601..640 choose number 1..40
inline constexpr int kNumberToTestLast = 640;

// The Time Period item of time_period `period` (1..6) and the period an item chooses; the
// number a Number to Test item chooses and its item.
constexpr int TimePeriodItem(int period) { return kTimePeriodFirst + period - 1; }
constexpr int TimePeriodOf(int command) { return command - kTimePeriodFirst + 1; }
constexpr int NumberToTest(int number) { return kNumberToTestFirst + number - 1; }
constexpr int TestedNumberOf(int command) { return command - kNumberToTestFirst + 1; }

// The main menu's Help item of the screen of `state`, a screen the main window opens
// (state 1 and above); the screen's own menu has the same item.
constexpr int MainHelp(screen::State state) { return kMainHelpFirst + screen::NumberOf(state) - 1; }

}  // namespace goldfinch::command
