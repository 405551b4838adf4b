// The Frequency Chart and the Trend Graph, opened over a date screen as its "View"
// button opens them: the figures of their drawings worked out by hand (the whole
// drawings are saved files), and the buttons and menus that change the tested number,
// repaint the graph and return to the date screen.
#include <QAction>
#include <QColor>
#include <QImage>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/draw_calendar.h"
#include "fixtures.h"
#include "folder_screens.h"
#include "history/history_csv.h"
#include "ops_expectations.h"
#include "program_instance.h"
#include "shell/lottery_window.h"
#include "shell/screen_table.h"
#include "test_ids.h"

namespace goldfinch {
namespace {

class DateSubScreens : public FolderWindowTest {
 protected:
  // A date screen of `state` with its selection, as its constructor and navigation leave
  // it, then its sub-screen opened over it as its button 1020 opens it.
  LotteryWindow& OpenSubScreen(int date_state, int selected_draw) {
    const bool chart = date_state == kChartDateState;
    date_screen_ =
        new LotteryWindow(main_.get(), chart ? "Frequency Chart - Select Date" : "Archives - Trend Graph Select Date",
                          chart ? "menu5" : "menu8", screen::State{date_state});
    Program().selection_limit = Program().history.HistoryCount();
    Program().selected_draw = selected_draw;
    date_screen_->ShowOnTop();
    Settle();

    const ScreenInfo* sub = ScreenByState(screen::State{chart ? kChartState : kGraphState});
    EXPECT_NE(sub, nullptr);
    EXPECT_NE(sub->create, nullptr);
    LotteryWindow* opened =
        sub->create(date_screen_, QString::fromUtf8(sub->title.data(), static_cast<int>(sub->title.size())));
    opened->ShowOnTop();
    Settle();
    EXPECT_EQ(LotteryWindow::TopWindow(), opened);
    return *opened;
  }

  static void LoadDraws(const std::vector<Draw>& draws) {
    const std::vector<std::uint8_t> block = BlockFromDraws(draws);
    ASSERT_FALSE(block.empty());
    Program().history.LoadHistory(block);
  }

  // The window shows what a fresh paint shows, inside the area above the buttons that a
  // repaint request covers.
  static void ExpectChartAreaShowsThePresentState(LotteryWindow& screen, const std::string& what) {
    screen.ClientArea()->repaint();
    Settle();
    const QImage fresh = FreshPicture(screen);
    const QImage& shown = screen.BackingImage();
    const qreal ratio = shown.devicePixelRatio();
    const QRect area(kChartArea.topLeft() * ratio, kChartArea.size() * ratio);
    EXPECT_TRUE(shown.copy(area) == fresh.copy(area)) << what << ": the window still shows an older picture";
  }

  LotteryWindow* date_screen_ = nullptr;
};

// ---- Frequency Chart ----

TEST_F(DateSubScreens, ChartOfTheNewestDrawShowsTheWholeHistory) {
  LotteryWindow& chart = OpenSubScreen(kChartDateState, 954);
  const std::string ops = PaintOps(chart);
  for (const char* line : {
           "text 51 415 Blue \"Wednesday February 26, 1997   (955 Draws)\"", "text 3 355 Purple \"  93\"",
           "text 3 333 Purple \"  96\"", "line 35 341 39 341 solid 1 Purple",        // height 14
           "text 3 314 Purple \" 100\"", "line 35 322 39 322 solid 1 Purple",        // height 33
           "text 3 26 Purple \" 160\"", "line 35 34 39 34 solid 1 Purple",           // height 321
           "line 37 24 39 24 solid 1 Purple",                                        // 162 at 331
           "line 203 355 203 24 solid 3 Purple", "line 41 24 203 24 dot 1 Magenta",  // number 11
           "line 483 355 483 24 solid 3 Purple", "line 41 24 483 24 dot 1 Magenta",  // number 31
           "line 595 355 595 356 solid 3 Purple",                                    // number 39
       }) {
    EXPECT_TRUE(HasLine(ops, line)) << line;
  }
  EXPECT_EQ(CountLines(ops, [](const std::string& l) { return IsGuideTo(l, 595); }), 0);
}

TEST_F(DateSubScreens, ChartOfTheFirstDrawShowsSixFullBars) {
  LotteryWindow& chart = OpenSubScreen(kChartDateState, 0);
  const std::string ops = PaintOps(chart);
  EXPECT_TRUE(HasLine(ops, "text 51 415 Blue \"Saturday September 14, 1985   (1 Draw)\""));
  EXPECT_TRUE(HasLine(ops, "text 3 355 Purple \"   0\""));
  EXPECT_TRUE(HasLine(ops, "text 3 16 Purple \"   1\""));
  EXPECT_TRUE(HasLine(ops, "line 35 24 39 24 solid 1 Purple"));
  EXPECT_EQ(CountLines(ops, [](const std::string& l) { return l.ends_with("solid 1 Purple"); }), 1);
  EXPECT_EQ(CountLines(ops, IsStub), 34);
  for (int n : {4, 5, 6, 15, 20, 24}) {
    const std::string x = std::to_string(14 * n + 49);
    EXPECT_TRUE(HasLine(ops, "line " + x + " 355 " + x + " 24 solid 3 Purple")) << n;
    EXPECT_TRUE(HasLine(ops, "line 41 24 " + x + " 24 dot 1 Magenta")) << n;
  }
  EXPECT_EQ(CountLines(ops, [](const std::string& l) { return l.ends_with("dot 1 Magenta"); }), 6);
}

TEST_F(DateSubScreens, ChartWithFortyEqualCountsDrawsStubsAndOneTick) {
  LoadDraws(CyclicDraws(208));
  LotteryWindow& chart = OpenSubScreen(kChartDateState, 19);
  const std::string ops = PaintOps(chart);
  EXPECT_TRUE(HasLine(ops, "text 3 355 Purple \"   3\""));
  EXPECT_TRUE(HasLine(ops, "text 3 16 Purple \"   4\""));
  EXPECT_TRUE(HasLine(ops, "text 51 415 Blue \"Saturday January 25, 1986     (20 Draws)\""));
  EXPECT_EQ(CountLines(ops, IsStub), 40);
  EXPECT_EQ(CountLines(ops, [](const std::string& l) { return l.ends_with("dot 1 Magenta"); }), 0);
}

TEST_F(DateSubScreens, ChartExitReturnsToTheChartDateScreenWithItsSelection) {
  LotteryWindow& chart = OpenSubScreen(kChartDateState, 700);
  Click(chart, kExitSubScreen);
  EXPECT_EQ(screen::NumberOf(Program().screen_state), kChartDateState);
  EXPECT_EQ(Program().selected_draw, 700);
  EXPECT_EQ(LotteryWindow::TopWindow(), date_screen_);
}

// ---- Trend Graph ----

TEST_F(DateSubScreens, GraphFromTheFirstDrawOfNumberOne) {
  Program().tested_number = 1;
  LotteryWindow& graph = OpenSubScreen(kGraphDateState, 0);
  const std::string ops = PaintOps(graph);
  for (const std::string& line : {
           std::string("text 10 5 Purple \"600  Draws\""),
           std::string("text 140 5 Purple \"Saturday September 14, 1985\""),
           "text 140 20 Purple \"" + DateTextWide(*DrawDateOf(599)) + "\"",
           std::string("text 610 5 Blue \" 1\""),
           std::string("line 7 220 8 221 solid 4 Red"),
           std::string("line 8 221 9 222 solid 4 Red"),
           std::string("line 9 222 10 216 solid 4 Red"),
           std::string("text 613 50 Blue \"+ 9\""),
           std::string("text 616 374 Blue \"- 9\""),
       }) {
    EXPECT_TRUE(HasLine(ops, line)) << line;
  }
  EXPECT_TRUE(Lines(ops).back().ends_with(" 607 199 solid 4 Red")) << Lines(ops).back();
}

TEST_F(DateSubScreens, GraphOfShortSpans) {
  LotteryWindow& graph = OpenSubScreen(kGraphDateState, 900);
  Program().tested_number = 11;
  std::string ops = PaintOps(graph);
  EXPECT_TRUE(HasLine(ops, "text 10 5 Purple \"55  Draws\""));
  EXPECT_TRUE(HasLine(ops, "text 140 20 Purple \"Wednesday  February 26, 1997\""));
  EXPECT_TRUE(Lines(ops).back().ends_with(" 62 194 solid 4 Red")) << Lines(ops).back();

  Program().selected_draw = 954;
  Program().tested_number = 6;
  ops = PaintOps(graph);
  EXPECT_TRUE(HasLine(ops, "text 10 5 Purple \"1 Draw\""));
  EXPECT_TRUE(HasLine(ops, "text 140 5 Purple \"Wednesday February 26, 1997\""));
  EXPECT_EQ(Lines(ops).back(), "line 7 220 8 214 solid 4 Red");
}

// The walk of number 39 from the first draw falls to y 452, past the bottom of the box
// and of the window: it is drawn as it is, and cut off at the window's edge.
TEST_F(DateSubScreens, GraphLineRunsOffTheBoxAndIsCutAtTheWindowEdge) {
  LotteryWindow& graph = OpenSubScreen(kGraphDateState, 0);
  Program().tested_number = 39;
  const std::string ops = PaintOps(graph);
  EXPECT_EQ(CountLines(ops, [](const std::string& l) { return l.ends_with(" 452 solid 4 Red"); }), 1);

  const QImage picture = FreshPicture(graph);
  const qreal ratio = picture.devicePixelRatio();
  bool red_below_the_grid = false;  // nothing else is drawn between the last grid line and the border
  for (int x = 8; x < 608 && !red_below_the_grid; ++x) {
    red_below_the_grid = picture.pixelColor(QPoint(x, 430) * ratio) == QColor(255, 0, 0);
  }
  EXPECT_TRUE(red_below_the_grid);
}

// A walk that ran off the box leaves nothing behind when the number changes: the whole
// client area is drawn again, not only the chart area.
TEST_F(DateSubScreens, GraphChangeOfNumberLeavesNothingOfTheOldWalk) {
  Program().tested_number = 39;
  LotteryWindow& graph = OpenSubScreen(kGraphDateState, 0);
  graph.ClientArea()->repaint();
  Settle();
  QAction* item = NumberToTestItem(graph, "  9");
  ASSERT_NE(item, nullptr);
  item->trigger();
  Settle();
  graph.ClientArea()->repaint();
  Settle();
  EXPECT_TRUE(graph.BackingImage() == FreshPicture(graph));
}

TEST_F(DateSubScreens, GraphNumberButtonsAndMenuChangeTheNumberAndRepaint) {
  Program().tested_number = 17;  // as chosen last on another screen
  LotteryWindow& graph = OpenSubScreen(kGraphDateState, 0);
  graph.ClientArea()->repaint();
  EXPECT_TRUE(HasLine(PaintOps(graph), "text 610 5 Blue \"17\""));

  const struct {
    Command button;  // Command{}: the menu item
    const char* item;
    int number;
  } steps[] = {{kNumberUp, "", 18}, {kNumberDown, "", 17}, {Command{}, "40", 40},
               {kNumberUp, "", 1},  {kNumberDown, "", 40}, {Command{}, "  9", 9}};
  for (const auto& step : steps) {
    const QImage before = graph.BackingImage();
    if (step.button != Command{}) {
      Click(graph, step.button);
    } else {
      QAction* item = NumberToTestItem(graph, step.item);
      ASSERT_NE(item, nullptr) << step.item;
      item->trigger();
      Settle();
    }
    EXPECT_EQ(Program().tested_number, step.number);
    EXPECT_TRUE(HasLine(PaintOps(graph), "text 610 5 Blue \"" + Right(step.number, 2) + "\""));
    ExpectChartAreaShowsThePresentState(graph, "number " + std::to_string(step.number));
    EXPECT_FALSE(graph.BackingImage() == before) << step.number;
  }
  EXPECT_EQ(Program().selected_draw, 0);
  EXPECT_EQ(screen::NumberOf(Program().screen_state), kGraphState);
}

TEST_F(DateSubScreens, GraphExitReturnsToTheGraphDateScreenWithItsSelection) {
  LotteryWindow& graph = OpenSubScreen(kGraphDateState, 355);
  Click(graph, kNumberUp);
  Click(graph, kExitSubScreen);
  EXPECT_EQ(screen::NumberOf(Program().screen_state), kGraphDateState);
  EXPECT_EQ(Program().selected_draw, 355);
  EXPECT_EQ(Program().selection_limit, 955);
  EXPECT_EQ(LotteryWindow::TopWindow(), date_screen_);
}

}  // namespace
}  // namespace goldfinch
