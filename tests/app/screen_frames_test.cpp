// Every screen and sub-screen opened as the user opens it, one table: the screen state it
// sets, its window line, the window it stands over, its Help item last in its menus, and
// what it keeps of the selection (the tested number carries over; the period starts at 1
// on the analysis screens and is left alone by the others). The rest of each frame is in the saved drawings.
#include <gtest/gtest.h>

#include <string>

#include "ops_expectations.h"
#include "program_instance.h"
#include "shell/lottery_window.h"
#include "test_ids.h"
#include "window_fixture.h"

namespace goldfinch {
namespace {

struct ScreenOpening {
  Command open;    // the main window's button
  int sub_screen;  // 0, or the state of the sub-screen its date screen's View button opens
  int state;
  const char* title;
  const char* help;  // the Help menu's item, the frame's last line
  bool period_starts_at_one;
};

constexpr ScreenOpening kOpenings[] = {
    {kOpenFrequency, 0, 1, "Frequency Analyzer", "109 \"Frequency Analyzer Help\"", true},
    {kOpenRegression, 0, 2, "Regression Analyzer", "110 \"Regression Analyzer Help\"", true},
    {kOpenConjunction, 0, 3, "Conjunction Analyzer", "111 \"Conjunction Analyzer Help\"", true},
    {kOpenOverdue, 0, 4, "'OVERDUE' Chart", "112 \"'OVERDUE' Chart Help\"", true},
    {kOpenChartDate, 0, 5, "Frequency Chart - Select Date", "1131 \"Frequency Chart - Select Date Help\"", false},
    {kOpenPatterns, 0, 6, "Patterns", "114 \"Patterns Help\"", true},
    {kOpenEntryDate, 0, 7, "Enter New or Change Old Data - Select Date",
     "1151 \"Entering New or Changing Old Data Help\"", false},
    {kOpenGraphDate, 0, 8, "Archives - Trend Graph Select Date", "1161 \"Archives and Trend Graph - Select Date Help\"",
     false},
    {kOpenSkipping, 0, 9, "Skipping Habit Table", "117 \"Skipping Habit Table Help\"", true},
    {kOpenRandom, 0, 10, "Random Numbers Generator", "118 \"Random Number Generator Help\"", false},
    {kOpenChartDate, kChartState, kChartState, "Frequency Chart", "1132 \"Frequency Chart Help\"", false},
    {kOpenGraphDate, kGraphState, kGraphState, "Trend Graph", "1162 \"Trend Graph Help\"", false},
    {kOpenEntryDate, kEntryState, kEntryState, "Enter New Data", "1152 \"Enter New or Change Old Data Help\"", false},
};

class ScreenFrames : public WindowTest {};

TEST_F(ScreenFrames, EveryScreenOpensWithItsStateTitleParentAndHelp) {
  for (const ScreenOpening& opening : kOpenings) {
    const std::string what = opening.title;
    Program().tested_number = 12;
    Program().time_period = 3;
    LotteryWindow* under = main_.get();
    LotteryWindow* screen = &Open(opening.open);
    if (opening.sub_screen != 0) {
      under = screen;
      Click(*screen, kViewSubScreen);
      screen = LotteryWindow::TopWindow();
      ASSERT_NE(screen, under) << what << ": the View button opened nothing";
    }
    EXPECT_EQ(screen::NumberOf(Program().screen_state), opening.state) << what;
    EXPECT_EQ(screen->ParentWindow(), under) << what;
    const std::string frame = screen->DescribeFrame();
    EXPECT_TRUE(StartsWith(frame, "window " + std::to_string(opening.state) + " \"" + opening.title + "\"\n")) << frame;
    EXPECT_EQ(Lines(frame).back(), "menu \"Help\" " + std::string(opening.help) + " enabled") << what;
    EXPECT_EQ(Program().tested_number, 12) << what << ": the tested number carries over";
    EXPECT_EQ(Program().time_period, opening.period_starts_at_one ? 1 : 3) << what;

    if (opening.sub_screen != 0) Click(*screen, kExitSubScreen);
    Click(*LotteryWindow::TopWindow(), kExit);
    ASSERT_EQ(screen::NumberOf(Program().screen_state), 0) << what << ": Exit did not return to the main window";
  }
}

}  // namespace
}  // namespace goldfinch
