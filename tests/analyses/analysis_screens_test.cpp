// The Frequency Analyzer, the Regression Analyzer and the 'OVERDUE' chart driven through
// their real buttons and menus on the offscreen platform: each selection changes the
// global it belongs to and the repaint it asks for shows it, a stored draw shows at the
// next paint, and the 'OVERDUE' chart offers nothing but Exit.
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "canvas/raster_canvas.h"
#include "canvas/recording_canvas.h"
#include "folder_screens.h"
#include "history/history_block.h"
#include "program_instance.h"
#include "shell/command_table.h"
#include "shell/lottery_window.h"
#include "test_ids.h"

namespace goldfinch {
namespace {

bool HasLine(const std::string& ops, const std::string& wanted) {
  std::istringstream lines(ops);
  for (std::string line; std::getline(lines, line);) {
    if (line == wanted) return true;
  }
  return false;
}

class AnalysisScreens : public FolderWindowTest {
 protected:
  // The screen opened by a click on the main button, after its first whole paint.
  LotteryWindow& Open(Command command) {
    Click(*main_, command);
    LotteryWindow* screen = LotteryWindow::TopWindow();
    EXPECT_NE(screen, main_.get());
    screen->ClientArea()->repaint();
    return *screen;
  }
};

TEST_F(AnalysisScreens, PeriodButtonsChooseThePeriodAndTheRepaintShowsItsTitle) {
  LotteryWindow& screen = Open(kOpenFrequency);
  const QImage two_years = screen.BackingImage();
  const struct {
    Command button;
    int period;
    const char* title;
  } cases[] = {
      {kSixWeeks, 5, "Past 6 Weeks (12 Draws)"},  {kSixMonths, 3, "Past 6 Months (52 Draws)"},
      {kOneYear, 2, "Past Year (104 Draws)"},     {kThreeMonths, 4, "Past 3 Months (26 Draws)"},
      {kTwoYears, 1, "Past 2 Years (208 Draws)"},
  };
  for (const auto& test : cases) {
    Click(screen, test.button);
    EXPECT_EQ(Program().time_period, test.period) << test.button;
    EXPECT_TRUE(HasLine(PaintOps(screen), std::string("text 450 5 Maroon \"") + test.title + "\"")) << test.button;
    ExpectShowsThePresentState(screen, test.title);
    if (test.period != 1) {
      EXPECT_FALSE(screen.BackingImage() == two_years) << test.title;
    }
  }
  EXPECT_TRUE(screen.BackingImage() == two_years);
}

TEST_F(AnalysisScreens, RegressionShowsTheTestedNumberItOpensWithAndEachNewChoice) {
  Program().tested_number = 5;  // as chosen last on another screen
  LotteryWindow& screen = Open(kOpenRegression);
  EXPECT_EQ(Program().tested_number, 5);
  EXPECT_TRUE(HasLine(PaintOps(screen), "text 610 3 Yellow \" 5\""));

  QAction* seventeen = NumberToTestItem(screen, "17");
  ASSERT_NE(seventeen, nullptr);
  seventeen->trigger();
  Settle();
  EXPECT_EQ(Program().tested_number, 17);
  EXPECT_TRUE(HasLine(PaintOps(screen), "text 610 3 Yellow \"17\""));
  ExpectShowsThePresentState(screen, "Number to Test 17");

  Program().tested_number = 40;
  Click(screen, kNumberUp);
  EXPECT_EQ(Program().tested_number, 1);
  EXPECT_TRUE(HasLine(PaintOps(screen), "text 610 3 Yellow \" 1\""));
  ExpectShowsThePresentState(screen, "Number UP from 40");

  Click(screen, kNumberDown);
  EXPECT_EQ(Program().tested_number, 40);
  EXPECT_TRUE(HasLine(PaintOps(screen), "text 610 3 Yellow \"40\""));
  ExpectShowsThePresentState(screen, "Number DOWN from 1");
}

TEST_F(AnalysisScreens, AStoredDrawShowsAtTheNextPaint) {
  LotteryWindow& frequency = Open(kOpenFrequency);
  Click(frequency, kSixWeeks);
  // In the latest twelve draws 10, 30, 37 and 38 were not drawn: stubs at the base.
  for (int n : {10, 30, 37, 38}) {
    const std::string x = std::to_string(14 * n + 49);
    EXPECT_TRUE(HasLine(PaintOps(frequency), "line " + x + " 355 " + x + " 356 solid 3 Purple")) << n;
  }
  ASSERT_EQ(Program().history.StoreRow(209, Draw{10, 30, 37, 38, 26, 1}), HistoryStore::StoreResult::Stored);
  const std::string after = PaintOps(frequency);
  for (const char* line : {"line 189 355 189 300 solid 3 Purple", "line 469 355 469 300 solid 3 Purple",
                           "line 567 355 567 300 solid 3 Purple", "line 581 355 581 300 solid 3 Purple"}) {
    EXPECT_TRUE(HasLine(after, line)) << line;
  }
  Click(frequency, kExit);

  // The draw stored above holds 26: its mark stands in the newest column, and moves one
  // column to the left when a newer draw without 26 is stored.
  LotteryWindow& regression = Open(kOpenRegression);
  Program().tested_number = 26;
  EXPECT_TRUE(HasLine(PaintOps(regression), "line 630 365 630 95 solid 2 Purple"));
  ASSERT_EQ(Program().history.StoreRow(209, Draw{2, 3, 4, 5, 6, 7}), HistoryStore::StoreResult::Stored);
  const std::string shifted = PaintOps(regression);
  EXPECT_FALSE(HasLine(shifted, "line 630 365 630 95 solid 2 Purple"));
  EXPECT_TRUE(HasLine(shifted, "line 627 365 627 95 solid 2 Purple"));
}

TEST_F(AnalysisScreens, OverdueChartHasOnlyExitAndExitReturnsToTheMainWindow) {
  LotteryWindow& screen = Open(kOpenOverdue);
  EXPECT_EQ(screen::NumberOf(Program().screen_state), 4);
  const QList<QPushButton*> buttons = screen.findChildren<QPushButton*>();
  ASSERT_EQ(buttons.size(), 1);
  EXPECT_EQ(buttons.front(), screen.Button(kExit));
  EXPECT_EQ(buttons.front()->text(), "Exit");
  EXPECT_EQ(buttons.front()->geometry(), QRect(7, 395, 625, 40));
  int items = 0;
  for (QAction* action : screen.findChildren<QAction*>()) {
    if (action->menu() != nullptr) continue;  // a menu's own entry in the bar
    ++items;
    EXPECT_EQ(action->text(), "'OVERDUE' Chart Help");
  }
  EXPECT_EQ(items, 1);

  Click(screen, kExit);
  EXPECT_EQ(screen::NumberOf(Program().screen_state), 0);
  EXPECT_EQ(LotteryWindow::TopWindow(), main_.get());
  EXPECT_TRUE(main_->IsCommandEnabled(Command{112}));
}

}  // namespace
}  // namespace goldfinch
