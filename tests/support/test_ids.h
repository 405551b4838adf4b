// The numbers the tests press, send and expect, named once: the buttons and menu
// commands of the screens and the screen states, as the drawings and the frame show
// them. Each command is written with its public number, so that a test fails when the
// program's number changes.
#pragma once

#include <ostream>

#include "shell/command_ids.h"

namespace goldfinch {

// A command in a test's message and in GoogleTest's: its public number.
inline std::ostream& operator<<(std::ostream& out, Command command) { return out << command::NumberOf(command); }

// The main window's buttons, one for each screen it opens.
inline constexpr Command kOpenFrequency{1000};
inline constexpr Command kOpenRegression{1001};
inline constexpr Command kOpenConjunction{1002};
inline constexpr Command kOpenOverdue{1003};
inline constexpr Command kOpenChartDate{1004};
inline constexpr Command kOpenPatterns{1005};
inline constexpr Command kOpenEntryDate{1006};
inline constexpr Command kOpenGraphDate{1007};
inline constexpr Command kOpenSkipping{1008};
inline constexpr Command kOpenRandom{1009};

// Buttons shared by the screens.
inline constexpr Command kExit{1013};
inline constexpr Command kNumberDown{1015};
inline constexpr Command kNumberUp{1016};
inline constexpr Command kExitSubScreen{1017};  // "Exit" of a sub-screen, "Exit without Saving" of the entry
inline constexpr Command kViewSubScreen{1020};  // "View Chart", "View Graph", "Enter/Change Data"
inline constexpr Command kSaveNewData{1000};    // the entry's own "Save New Data and Exit"

// The main menu's About item.
inline constexpr Command kAbout{12};

// The period buttons "2 Years" to "6 Weeks".
inline constexpr Command kTwoYears{717};
inline constexpr Command kOneYear{718};
inline constexpr Command kSixMonths{719};
inline constexpr Command kThreeMonths{720};
inline constexpr Command kSixWeeks{721};

// The date screens' navigation buttons.
inline constexpr Command kOneBack{1021};
inline constexpr Command kOneAhead{1022};
inline constexpr Command kEightBack{1023};
inline constexpr Command kEightAhead{1024};
inline constexpr Command kFirst{1025};
inline constexpr Command kLast{1026};

// The menu items "Number to Test" `number` (1..40) and "Time Period" `period` (1..6).
constexpr Command NumberItem(int number) { return Command{600 + number}; }
constexpr Command PeriodItem(int period) { return Command{100 + period}; }
// The items of the date screens' "Go Back" and "Go Forward" menus, by 100, 200, 500 and
// 1000 draws as `item` runs from 1 to 4.
constexpr Command GoBackItem(int item) { return Command{300 + item}; }
constexpr Command GoForwardItem(int item) { return Command{400 + item}; }

// The screen states of the sub-screens and of the date screens that open them.
inline constexpr int kChartDateState = 5;
inline constexpr int kEntryDateState = 7;
inline constexpr int kGraphDateState = 8;
inline constexpr int kChartState = 11;
inline constexpr int kGraphState = 12;
inline constexpr int kEntryState = 13;

}  // namespace goldfinch
