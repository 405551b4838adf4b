// The Conjunction Analyzer, Patterns and the Skipping Habit Table: the figures of their
// drawings worked out by hand for the shipped history and for small histories (the whole
// drawings are saved files); the selection by a click on the Conjunction chart (at the
// next paint) and on the Patterns strip (at once, by its refresh); the Skipping Habit
// Table redrawn at once on every change of number or period; and `goldfinch render`
// with clicks.
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyses/conjunction_analyzer_window.h"
#include "analyses/patterns_window.h"
#include "fixtures.h"
#include "folder_screens.h"
#include "history/history_block.h"
#include "history/history_csv.h"
#include "ops_expectations.h"
#include "program_instance.h"
#include "screen_ops_fixture.h"
#include "shell/command_table.h"
#include "shell/lottery_window.h"
#include "test_ids.h"

namespace goldfinch {
namespace {

class SelectionScreens : public ScreenOpsFixture<FolderWindowTest> {
 protected:
  // The screen opened by the main button, after its first whole paint.
  LotteryWindow& OpenPainted(Command command) {
    LotteryWindow& screen = Open(command);
    screen.ClientArea()->repaint();
    return screen;
  }

  // A real press of the left mouse button on the client area.
  static void Press(LotteryWindow& screen, int x, int y) {
    QTest::mouseClick(screen.ClientArea(), Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
  }
};

// ---- The worked examples of the shipped history ----

TEST_F(SelectionScreens, ConjunctionOfNumberOneOverTwoYears) {
  Program().tested_number = 1;
  const std::string ops = PaintOps(Open(kOpenConjunction));
  for (const char* line :
       {"text 230 5 Maroon \"Past 2 Years - 208 Draws\"", "text 480 5 Yellow \" 1\"", "text 558 5 Yellow \" 30\"",
        "text 590 5 Purple \"Times\"", "text 8 348 Purple \"  0\"", "text 59 376 Yellow \"1\"",
        "text 73 376 Maroon \"2\"",
        // Number 23, eight times with 1, reaches 312 pixels; 35, never, is a stub.
        "line 371 355 371 43 solid 3 Navy", "line 44 43 371 43 dot 1 Magenta", "line 539 355 539 356 solid 3 Navy"}) {
    EXPECT_TRUE(HasLine(ops, line)) << line;
  }
  for (int k = 1; k <= 8; ++k) {
    EXPECT_TRUE(HasLine(ops, "text 8 " + std::to_string(347 - 39 * k) + " Purple \"  " + std::to_string(k) + "\""));
    EXPECT_TRUE(HasLine(
        ops, "line 36 " + std::to_string(355 - 39 * k) + " 40 " + std::to_string(355 - 39 * k) + " solid 1 Purple"));
  }
  EXPECT_EQ(CountLines(ops, [](const std::string& l) { return l.ends_with("solid 1 Purple"); }), 8);
  EXPECT_EQ(CountLines(ops, [](const std::string& l) { return IsGuideTo(l, 539); }), 0);
  EXPECT_EQ(CountLines(ops, [](const std::string& l) { return l.ends_with("solid 3 Navy"); }), 39);
}

TEST_F(SelectionScreens, SkippingWorkedExamples) {
  LotteryWindow& screen = Open(kOpenSkipping);
  const auto purple_counts = [](const std::string& ops) {
    int total = 0;
    for (const std::string& line : Lines(ops)) {
      if (StartsWith(line, "text ") && line.find(" Purple \"") != std::string::npos) {
        total += std::stoi(line.substr(line.find('"') + 1));
      }
    }
    return total;
  };
  Program().tested_number = 1;
  Program().time_period = 1;
  std::string ops = PaintOps(screen);
  EXPECT_EQ(purple_counts(ops), 31);
  EXPECT_TRUE(HasLine(ops, "text 610 7 Yellow \" 1\""));
  EXPECT_TRUE(HasLine(ops, "text 240 7 Blue \"  Past 2 Years - 208 draws             \""));

  Program().tested_number = 30;
  Program().time_period = 5;
  ops = PaintOps(screen);
  EXPECT_EQ(purple_counts(ops), 1);
  EXPECT_TRUE(HasLine(ops, "text 347 160 Purple \"  1\"")) << "the open skip of 35";

  Program().time_period = 6;
  ops = PaintOps(screen);
  EXPECT_TRUE(HasLine(ops, "text 200 7 Yellow \"955\""));
  EXPECT_TRUE(HasLine(ops, "text 240 7 Blue \"  Draws since September 14, 1985\""));
}

// ---- Small histories ----

TEST_F(SelectionScreens, ConjunctionOfANumberNeverDrawnAndOfOneDrawnOnce) {
  LoadDraws(SparseDraws());
  Program().tested_number = 40;
  LotteryWindow& screen = Open(kOpenConjunction);
  std::string ops = PaintOps(screen);
  EXPECT_TRUE(HasLine(ops, "text 558 5 Yellow \"  0\""));
  EXPECT_TRUE(HasLine(ops, "text 590 5 Purple \"Times\""));
  // Only the tick of 1, 317 pixels up; every bar a stub without a guide.
  EXPECT_TRUE(HasLine(ops, "text 8 30 Purple \"  1\""));
  EXPECT_TRUE(HasLine(ops, "line 36 38 40 38 solid 1 Purple"));
  EXPECT_EQ(CountLines(ops, [](const std::string& l) { return l.ends_with("solid 1 Purple"); }), 1);
  EXPECT_EQ(CountLines(ops, IsStub), 39);
  EXPECT_EQ(CountLines(ops, [](const std::string& l) { return l.ends_with("dot 1 Magenta"); }), 0);

  Program().history.StoreRow(200, Draw{40, 2, 3, 4, 5, 6});
  ops = PaintOps(screen);
  EXPECT_TRUE(HasLine(ops, "text 558 5 Yellow \"  1\""));
  EXPECT_TRUE(HasLine(ops, "text 590 5 Purple \"Time\""));
}

TEST_F(SelectionScreens, PatternsOfANumberNeverDrawnShowsItWithoutYellowMarks) {
  LoadDraws(SparseDraws());
  Program().tested_number = 40;
  LotteryWindow& screen = Open(kOpenPatterns);
  const std::string ops = PaintOps(screen);
  EXPECT_TRUE(HasLine(ops, "text 604 13 Yellow \"40 \""));
  EXPECT_EQ(CountLines(ops, [](const std::string& l) { return StartsWith(l, "box ") && l.ends_with(" Yellow"); }), 0);
}

TEST_F(SelectionScreens, SkippingOfTheSparseHistoryCountsTheOpenSkips) {
  LoadDraws(SparseDraws());
  LotteryWindow& screen = Open(kOpenSkipping);
  // Number 40, never drawn: one open skip of all 208 draws, in cell 99.
  Program().tested_number = 40;
  EXPECT_TRUE(HasLine(PaintOps(screen), "text 507 340 Purple \"  1\""));
  // Number 1, drawn in each of the latest twelve: eleven skips of 0 and its first skip.
  Program().tested_number = 1;
  Program().time_period = 5;
  const std::string ops = PaintOps(screen);
  EXPECT_TRUE(HasLine(ops, "text 147 70 Purple \" 11\""));
  EXPECT_TRUE(HasLine(ops, "text 507 340 Purple \"  1\""));
  EXPECT_TRUE(HasLine(ops, "text 200 7 Blue \"          \""));
}

// ---- Clicks ----

TEST_F(SelectionScreens, ConjunctionClickSelectsTheColumnsNumberAtTheNextPaint) {
  Program().tested_number = 5;
  LotteryWindow& screen = OpenPainted(kOpenConjunction);
  auto& conjunction = static_cast<ConjunctionAnalyzerWindow&>(screen);
  EXPECT_EQ(conjunction.ConjunctionClickX(), 1000);

  const struct {
    int x;
    int y;
    int number;  // tested_number afterwards
    int click_x;
  } cases[] = {
      {279, 200, 17, 279}, {55, 31, 1, 55},      {68, 392, 1, 68},    {614, 100, 40, 614},  {601, 100, 40, 601},
      {54, 200, 40, 1000}, {615, 200, 40, 1000}, {300, 30, 40, 1000}, {300, 393, 40, 1000}, {69, 200, 2, 69},
  };
  for (const auto& test : cases) {
    const std::string what = std::to_string(test.x) + "," + std::to_string(test.y);
    const QImage before = screen.BackingImage();
    Press(screen, test.x, test.y);
    EXPECT_EQ(conjunction.ConjunctionClickX(), test.click_x) << what;
    Settle();
    screen.ClientArea()->repaint();
    EXPECT_EQ(Program().tested_number, test.number) << what;
    EXPECT_TRUE(screen.BackingImage() == FreshPicture(screen)) << what << ": the window shows an older picture";
    if (test.click_x == 1000) {
      EXPECT_TRUE(screen.BackingImage() == before) << what << ": repainted";
    }
    EXPECT_TRUE(HasLine(PaintOps(screen), "text 480 5 Yellow \"" + Right(test.number, 2) + "\"")) << what;
  }
}

TEST_F(SelectionScreens, ConjunctionKeepsTheClickedNumberForLaterPaintsAndScreens) {
  LotteryWindow& screen = OpenPainted(kOpenConjunction);
  Press(screen, 279, 200);
  Settle();
  screen.ClientArea()->repaint();
  ASSERT_EQ(Program().tested_number, 17);

  // The click stays until the next press: a paint after a period button selects 17 again.
  Program().tested_number = 3;
  Click(screen, kSixMonths);
  screen.ClientArea()->repaint();
  EXPECT_EQ(Program().time_period, 3);
  EXPECT_EQ(Program().tested_number, 17);

  // A press outside forgets the click; the selection stays as it is.
  Press(screen, 20, 200);
  Click(screen, kSixWeeks);
  screen.ClientArea()->repaint();
  EXPECT_EQ(Program().time_period, 5);
  EXPECT_EQ(Program().tested_number, 17);
  EXPECT_TRUE(HasLine(PaintOps(screen), "text 230 5 Maroon \"Past 6 Weeks - 12 Draws\""));

  Click(screen, kExit);
  EXPECT_EQ(screen::NumberOf(Program().screen_state), 0);
  LotteryWindow& regression = Open(kOpenRegression);
  EXPECT_TRUE(HasLine(PaintOps(regression), "text 610 3 Yellow \"17\""));
}

TEST_F(SelectionScreens, PatternsClickSelectsAtOnceThroughItsRefresh) {
  Program().tested_number = 5;
  LotteryWindow& screen = OpenPainted(kOpenPatterns);
  auto& patterns = static_cast<PatternsWindow&>(screen);
  const struct {
    int x;
    int y;
    int number;  // tested_number afterwards
  } cases[] = {
      {300, 34, 1},  {300, 41, 1},   {3, 42, 2},     {639, 353, 40}, {630, 346, 40},
      {300, 33, 40}, {300, 354, 40}, {100, 200, 21}, {300, 400, 21},
  };
  for (const auto& test : cases) {
    const std::string what = std::to_string(test.x) + "," + std::to_string(test.y);
    const QImage before = screen.BackingImage();
    const bool changes = test.number != Program().tested_number;
    Press(screen, test.x, test.y);
    // Drawn before any paint could run.
    EXPECT_EQ(Program().tested_number, test.number) << what;
    EXPECT_EQ(patterns.PatternsClickY(), -1) << what;
    EXPECT_TRUE(screen.BackingImage() == FreshPicture(screen)) << what << ": the strip was not redrawn at once";
    EXPECT_EQ(screen.BackingImage() == before, !changes) << what;
    Settle();
  }
  // A press outside the rows leaves nothing pending for a later paint.
  Press(screen, 300, 30);
  screen.RepaintWhole();
  screen.ClientArea()->repaint();
  EXPECT_EQ(Program().tested_number, 21);
}

// ---- The Skipping Habit Table redraws at once ----

TEST_F(SelectionScreens, SkippingRedrawsAtOnceOnEveryChangeWithoutLeftovers) {
  Program().tested_number = 10;
  LotteryWindow& screen = OpenPainted(kOpenSkipping);
  const struct {
    const char* what;
    Command command;  // a button id, or a menu command sent as the menu sends it
    bool button;
    int number;
    int period;
  } steps[] = {
      {"Number DN from 10", kNumberDown, true, 9, 1},
      {"Number UP to 10", kNumberUp, true, 10, 1},
      {"Past Year", PeriodItem(2), false, 10, 2},
      {"Past 2 Years after the longer title", PeriodItem(1), false, 10, 1},
      {"Since September 14, 1985", PeriodItem(6), false, 10, 6},
      {"Past 6 Weeks after the count", PeriodItem(5), false, 10, 5},
      {"Number to Test 40", NumberItem(40), false, 40, 5},
      {"Number UP wraps to 1", kNumberUp, true, 1, 5},
      {"Number DN wraps to 40", kNumberDown, true, 40, 5},
      {"Number to Test 7", NumberItem(7), false, 7, 5},
      {"Past 6 Months", PeriodItem(3), false, 7, 3},
      {"Since September 14, 1985 again", PeriodItem(6), false, 7, 6},
      {"Past 3 Months", PeriodItem(4), false, 7, 4},
  };
  for (const auto& step : steps) {
    if (step.button) {
      QTest::mouseClick(screen.Button(step.command), Qt::LeftButton);
    } else {
      Dispatch(*LotteryWindow::TopWindow(), step.command);
    }
    EXPECT_EQ(Program().tested_number, step.number) << step.what;
    EXPECT_EQ(Program().time_period, step.period) << step.what;
    EXPECT_TRUE(screen.BackingImage() == FreshPicture(screen)) << step.what << ": not redrawn at once, or leftovers";
    Settle();
  }
}

// ---- `goldfinch render` draws what the screens draw in this process ----

TEST_F(SelectionScreens, RenderCommandHandlesClicksAsTheScreensDo) {
  QTemporaryDir data;
  ASSERT_TRUE(data.isValid());
  const QString sparse_csv = WriteSparseCsv(data);
  const RenderCase cases[] = {
      {{"render", "conjunction", "--period", "3", "--click", "279,200"},
       kOpenConjunction,
       1,
       3,
       false,
       {{279, 200}},
       "text 480 5 Yellow \"17\""},
      // A press outside after one inside: the selection stays.
      {{"render", "3", "--click", "279,200", "--click", "20,20"},
       kOpenConjunction,
       1,
       1,
       false,
       {{279, 200}, {20, 20}},
       "text 480 5 Yellow \"17\""},
      {{"render", "conjunction", "--number", "40", "--history", sparse_csv}, kOpenConjunction, 40, 1, true},
      {{"render", "patterns", "--number", "7"}, kOpenPatterns, 7, 1, false, {}, "text 604 13 Yellow \" 7 \""},
      {{"render", "patterns", "--click", "5,42", "--click", "600,353", "--click", "300,20"},
       kOpenPatterns,
       1,
       1,
       false,
       {{5, 42}, {600, 353}, {300, 20}},
       "text 604 13 Yellow \"40 \""},
      {{"render", "skipping", "--number", "30", "--period", "5"}, kOpenSkipping, 30, 5, false},
      {{"render", "9", "--period", "6", "--history", sparse_csv},
       kOpenSkipping,
       1,
       6,
       true,
       {},
       "text 200 7 Yellow \"208\""},
  };
  for (const RenderCase& test : cases) ExpectRenderDrawsAsTheScreen(test, data.path());
}

}  // namespace
}  // namespace goldfinch
