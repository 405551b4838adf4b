// The program's command numbers: button ids and menu commands share one id space and
// one command table.
#pragma once

namespace goldfinch::command {

// Main window buttons; 1000 + (screen state - 1) opens that screen.
inline constexpr int kOpenFrequencyAnalyzer = 1000;
inline constexpr int kOpenRandomGenerator = 1009;
inline constexpr int kExitProgram = 1010;

// Buttons shared by the screens.
inline constexpr int kPeriodFirst = 717;  // 717..721 choose TimePeriod 1..5
inline constexpr int kPeriodLast = 721;
inline constexpr int kExit = 1013;
inline constexpr int kExitSubScreen = 1017;
inline constexpr int kNumberDown = 1015;
inline constexpr int kNumberUp = 1016;
inline constexpr int kGenerateRandom = 1019;
inline constexpr int kOpenSubScreen = 1020;
inline constexpr int kMoveDrawFirst = 1021;
inline constexpr int kMoveDrawLast = 1026;
inline constexpr int kSaveNewData = 1000;  // own entry of the data entry screen

// Menu commands.
inline constexpr int kAbout = 12;
inline constexpr int kTimePeriodFirst = 101;  // 101..106 choose TimePeriod 1..6
inline constexpr int kTimePeriodLast = 106;
inline constexpr int kMainHelpFirst = 109;  // 109..118 help items of the main menu
inline constexpr int kMainHelpLast = 118;
inline constexpr int kGoBackFirst = 301;
inline constexpr int kGoBackLast = 304;
inline constexpr int kGoForwardFirst = 401;
inline constexpr int kGoForwardLast = 404;
inline constexpr int kNumberToTestFirst = 601;  // 600 + n chooses number n
inline constexpr int kNumberToTestLast = 640;
inline constexpr int kSubScreenHelp[] = {1131, 1132, 1151, 1152, 1161, 1162};

// Refresh commands, each handled by one screen type.
inline constexpr int kRefreshDateScreen = 11115;
inline constexpr int kRefreshPatterns = 11116;
inline constexpr int kRefreshSkippingHabit = 11117;
inline constexpr int kRefreshDataEntry = 11118;

}  // namespace goldfinch::command
