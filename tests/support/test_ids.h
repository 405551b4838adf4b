// The numbers the tests press, send and expect, named once: the buttons and menu
// commands of the screens and the screen states, as the drawings and the frame show
// them, and the paths of the shipped history the command-line tests feed the program.
#pragma once

namespace goldfinch {

// The main window's buttons, one for each screen it opens.
inline constexpr int kOpenFrequency = 1000;
inline constexpr int kOpenRegression = 1001;
inline constexpr int kOpenConjunction = 1002;
inline constexpr int kOpenOverdue = 1003;
inline constexpr int kOpenChartDate = 1004;
inline constexpr int kOpenPatterns = 1005;
inline constexpr int kOpenEntryDate = 1006;
inline constexpr int kOpenGraphDate = 1007;
inline constexpr int kOpenSkipping = 1008;
inline constexpr int kOpenRandom = 1009;

// Buttons shared by the screens.
inline constexpr int kExit = 1013;
inline constexpr int kNumberDown = 1015;
inline constexpr int kNumberUp = 1016;
inline constexpr int kExitSubScreen = 1017;  // "Exit" of a sub-screen, "Exit without Saving" of the entry
inline constexpr int kViewSubScreen = 1020;  // "View Chart", "View Graph", "Enter/Change Data"
inline constexpr int kSaveNewData = 1000;    // the entry's own "Save New Data and Exit"

// The date screens' navigation buttons.
inline constexpr int kOneBack = 1021;
inline constexpr int kOneAhead = 1022;
inline constexpr int kEightBack = 1023;
inline constexpr int kEightAhead = 1024;
inline constexpr int kFirst = 1025;
inline constexpr int kLast = 1026;

// The screen states of the sub-screens and of the date screens that open them.
inline constexpr int kChartDateState = 5;
inline constexpr int kEntryDateState = 7;
inline constexpr int kGraphDateState = 8;
inline constexpr int kChartState = 11;
inline constexpr int kGraphState = 12;
inline constexpr int kEntryState = 13;

// The shipped history as CSV and in the block layout, in the source tree.
inline constexpr const char* kShippedCsvPath = GOLDFINCH_TEST_DATA_DIR "/../../src/resources/history.csv";
inline constexpr const char* kShippedBlockPath = GOLDFINCH_TEST_DATA_DIR "/../../src/resources/history.bin";

}  // namespace goldfinch
