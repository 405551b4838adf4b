// The drawings of the Frequency Analyzer, the Regression Analyzer and the 'OVERDUE' chart
// as ops text: whole frames against reviewed files, every period and every number against
// drawings built here from the screens' drawing rules and their statistics, small
// histories for the edge cases, and `goldfinch render` against the same drawing made in
// this process.
#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "fixtures.h"
#include "ops_expectations.h"
#include "screen_ops_fixture.h"
#include "window_fixture.h"
#include "analyses/frequency_stats.h"
#include "analyses/overdue_stats.h"
#include "analyses/regression_stats.h"
#include "canvas/recording_canvas.h"
#include "history/history_block.h"
#include "history/history_csv.h"
#include "shell/command_table.h"
#include "shell/lottery_window.h"
#include "app/main_window.h"
#include "shell/program_state.h"

namespace goldfinch {
namespace {

constexpr int kOpenFrequency = 1000;
constexpr int kOpenRegression = 1001;
constexpr int kOpenOverdue = 1003;

// One of the Regression Analyzer's drawing marks, from y 365 up to y 95.
bool IsDrawingMark(const std::string& line) {
  const std::vector<std::string> f = LineFields(line);
  return f.size() == 8 && f[1] == f[3] && f[2] == "365" && f[4] == "95" && f[7] == "Purple";
}

constexpr std::array<const char*, 6> kFrequencyTitles{"",
                                                      "Past 2 Years (208 Draws)",
                                                      "Past Year (104 Draws)",
                                                      "Past 6 Months (52 Draws)",
                                                      "Past 3 Months (26 Draws)",
                                                      "Past 6 Weeks (12 Draws)"};

// The Frequency Analyzer's Paint for the counts, Min, scale and ticks of `stats`.
std::string ExpectedFrequencyPaint(const FrequencyStats& stats, int period) {
  ExpectedOps ops;
  BarChartFrame(ops);
  ops.Text(450, 5, "Maroon", kFrequencyTitles[period]);
  int previous_height = 0;
  for (const FrequencyTick& tick : stats.ticks) {
    EXPECT_GT(tick.height, previous_height) << "ticks rise";
    EXPECT_LT(tick.height, 335) << "a tick this high is not drawn";
    previous_height = tick.height;
    const int y = 355 - tick.height;
    if (tick.labelled) {
      ops.Text(8, 347 - tick.height, "Navy", Right(tick.value, 3));
      ops.Line(35, y, 39, y, "solid", 1, "Purple");
    } else {
      ops.Line(37, y, 39, y, "solid", 1, "Purple");
    }
  }
  ops.Text(8, 350, "Navy", Right(stats.min, 3));
  for (int n = 40; n >= 1; --n) {
    const int x = 14 * n + 49;
    const int height = (stats.counts[n] - stats.min) * stats.scale;
    const int top = height == 0 ? 356 : 355 - height;
    ops.Line(x, 355, x, top, "solid", 3, "Purple");
    if (stats.counts[n] != stats.min) ops.Line(41, top, x, top, "dot", 1, "Magenta");
  }
  return ops.str();
}

struct RegressionPeriodPlace {
  const char* name;
  const char* colour;
  int first_row;
};
constexpr std::array<RegressionPeriodPlace, 5> kRegressionPeriods{{
    {"Past 2 Years", "Blue", 1},
    {"Past Year", "Green", 105},
    {"Past 6 Months", "Gray", 157},
    {"Past 3 Months", "Red", 183},
    {"Past 6 Weeks", "Magenta", 197},
}};

// The Regression Analyzer's Paint for `number`: the drawings are read from the rows
// themselves, the texts and the fitted values from `stats`.
std::string ExpectedRegressionPaint(const RecentDrawRows& recent, int number, const RegressionStats& stats) {
  ExpectedOps ops;
  ops.Box(1, 1, 637, 439, 3, "Red");
  ops.Text(230, 375, "Maroon", "Frequency and Regression Chart");
  ops.Text(10, 3, "Navy", "Tested Time-Period");
  ops.Text(7, 375, "Navy", "<-Two Years Ago");
  ops.Text(569, 375, "Navy", "Present->");
  ops.Text(500, 3, "Navy", "Tested Number:");
  for (int i = 1; i <= 208; ++i) ops.Line(3 * i + 6, 368, 3 * i + 6, 371, "solid", 2, "Navy");
  ops.Text(610, 3, "Yellow", Right(number, 2), 2);
  for (int row = 1; row <= 208; ++row) {
    if (DrawHolds(recent[row - 1], number)) ops.Line(3 * row + 6, 365, 3 * row + 6, 95, "solid", 2, "Purple");
  }
  for (int p = 1; p <= 5; ++p) {
    const RegressionPeriodPlace& place = kRegressionPeriods[p - 1];
    const PeriodRegression& fit = stats.periods[p - 1];
    const int y = 15 * p + 3;
    ops.Text(10, y, place.colour, place.name);
    ops.Text(280, y, place.colour, "Cor=", 4);
    ops.Text(310, y, place.colour, fit.correlation_text, 8);
    ops.Text(370, y, place.colour, fit.percentage_text, 9);
    ops.Text(130, y, place.colour, "Reg.Factor=", 11);
    ops.Text(205, y, place.colour, fit.factor_text, 7);
    ops.Text(470, y, place.colour, "Freq=", 5);
    ops.Text(510, y, place.colour, fit.frequency_text, 6);
    ops.Text(570, y, place.colour, "{15.00%}", 8);
    const int base = 365 - 34 * (p + 1);
    const int y0 = static_cast<int>(270 * fit.intercept);
    const int y1 = static_cast<int>(270 * fit.end_value);
    ops.Line(3 * place.first_row + 6, base + y1 - y0, 629, base, "solid", 3, place.colour);
  }
  return ops.str();
}

// The 'OVERDUE' chart's Paint for the bar heights of `stats`.
std::string ExpectedOverduePaint(const OverdueStats& stats) {
  ExpectedOps ops;
  BarChartFrame(ops);
  for (int i = 0; i <= 10; ++i) {
    if (i >= 1) ops.Line(36, 355 - 33 * i, 39, 355 - 33 * i, "solid", 1, "Blue");
    ops.Text(18, 347 - 33 * i, "Navy", Right(i, 2));
  }
  for (int n = 40; n >= 1; --n) {
    const int x = 14 * n + 49;
    EXPECT_EQ(stats.bar_heights[n] % 4, 0) << n;
    int top = 355 - stats.bar_heights[n];
    if (top == 355) top = 356;
    ops.Line(x, 355, x, top, "solid", 3, "Maroon");
    if (top < 355) ops.Line(45, top - 1, x, top - 1, "dot", 1, "Magenta");
  }
  return ops.str();
}

// The window and button lines that open each screen's frame.
const char* const kFrequencyFrame =
    "window 1 \"Frequency Analyzer\"\n"
    "button 717 7 395 104 40 \"2 Years\"\n"
    "button 718 111 395 104 40 \"1 Year\"\n"
    "button 719 215 395 104 40 \"6 Months\"\n"
    "button 720 319 395 104 40 \"3 Months\"\n"
    "button 721 423 395 104 40 \"6 Weeks\"\n"
    "button 1013 527 395 105 40 \"Exit\"\n";
const char* const kRegressionFrame =
    "window 2 \"Regression Analyzer\"\n"
    "button 1015 7 395 208 40 \"Number DOWN\"\n"
    "button 1016 215 395 208 40 \"Number UP\"\n"
    "button 1013 423 395 209 40 \"Exit\"\n";
const char* const kOverdueFrame =
    "window 4 \"'OVERDUE' Chart\"\n"
    "button 1013 7 395 625 40 \"Exit\"\n";

class ScreenOps : public ScreenOpsTest {
 protected:
  static void ExpectFrequencyPeriod(LotteryWindow& screen, int period, const std::string& what) {
    Program().TimePeriod = period;
    const FrequencyStats stats = ComputeFrequencyStats(Program().History.RecentDraws(), period);
    ExpectSameOps(PaintOps(screen), ExpectedFrequencyPaint(stats, period),
                  what + ", period " + std::to_string(period));
  }
  static void ExpectRegressionNumber(LotteryWindow& screen, int number, const std::string& what) {
    Program().TestedNumber = number;
    const RecentDrawRows& recent = Program().History.RecentDraws();
    ExpectSameOps(PaintOps(screen),
                  ExpectedRegressionPaint(recent, number, ComputeRegressionStats(recent, number)),
                  what + ", number " + std::to_string(number));
  }
  static void ExpectOverdue(LotteryWindow& screen, const std::string& what) {
    ExpectSameOps(PaintOps(screen),
                  ExpectedOverduePaint(ComputeOverdueStats(Program().History.RecentDraws())), what);
  }

};

// ---- Whole frames for the shipped history, compared with the reviewed files ----

TEST_F(ScreenOps, FrequencyTwoYearsMatchesItsFileWithTwentyTicksFromNineteen) {
  LotteryWindow& screen = Open(kOpenFrequency);
  Program().TimePeriod = 1;
  const std::string ops = FullOps(screen);
  ExpectSameOps(ops, ReadTextFile(GOLDFINCH_TEST_DATA_DIR "/frequency-period1.ops"), "frequency-period1.ops");

  // 20 ticks at heights 16..320, the even values 20..38 labelled, Min 19 at the base.
  EXPECT_EQ(
      CountLines(
          ops, [](const std::string& l) { return StartsWith(l, "line 3") && l.ends_with("solid 1 Purple"); }),
      20);
  for (int k = 1; k <= 20; ++k) {
    const int height = 16 * k;
    const int value = 19 + k;
    const std::string tick = "line " + std::string(value % 2 == 0 ? "35 " : "37 ") +
                             std::to_string(355 - height) + " 39 " + std::to_string(355 - height) +
                             " solid 1 Purple";
    EXPECT_TRUE(HasLine(ops, tick)) << tick;
    if (value % 2 == 0) {
      EXPECT_TRUE(
          HasLine(ops, "text 8 " + std::to_string(347 - height) + " Navy \" " + std::to_string(value) + "\""))
          << value;
    }
  }
  EXPECT_FALSE(HasLine(ops, "line 37 19 39 19 solid 1 Purple")) << "the tick of height 336 is not drawn";
  EXPECT_TRUE(HasLine(ops, "text 8 350 Navy \" 19\""));
  // Numbers 4, 11, 26 and 33 reach 320 pixels; 39, the lowest, is a stub without a guide.
  for (int n : {4, 11, 26, 33}) {
    const std::string x = std::to_string(14 * n + 49);
    EXPECT_TRUE(HasLine(ops, "line " + x + " 355 " + x + " 35 solid 3 Purple")) << n;
    EXPECT_TRUE(HasLine(ops, "line 41 35 " + x + " 35 dot 1 Magenta")) << n;
  }
  EXPECT_TRUE(HasLine(ops, "line 595 355 595 356 solid 3 Purple"));
  EXPECT_EQ(CountLines(ops, [](const std::string& l) { return IsGuideTo(l, 595); }), 0);
}

TEST_F(ScreenOps, RegressionTwentySixMatchesItsFileWithItsFiveFits) {
  LotteryWindow& screen = Open(kOpenRegression);
  Program().TestedNumber = 26;
  const std::string ops = FullOps(screen);
  ExpectSameOps(ops, ReadTextFile(GOLDFINCH_TEST_DATA_DIR "/regression-number26.ops"),
                "regression-number26.ops");

  const struct {
    const char* colour;
    const char* factor;
    const char* correlation;
    const char* percentage;
    const char* frequency;
    const char* line;
  } periods[] = {
      {"Blue", "   1.03", "  0.1587", "{ 2.518%}", "18.75%", "line 9 355 629 297 solid 3 Blue"},
      {"Green", "   3.47", "  0.2471", "{ 6.104%}", "23.08%", "line 321 360 629 263 solid 3 Green"},
      {"Gray", "   9.09", "  0.3012", "{ 9.073%}", "28.85%", "line 477 357 629 229 solid 3 Gray"},
      {"Red", "  13.33", "  0.2024", "{ 4.097%}", "42.31%", "line 555 289 629 195 solid 3 Red"},
      {"Magenta", "   6.99", "  0.0483", "{ 0.233%}", "50.00%", "line 597 184 629 161 solid 3 Magenta"},
  };
  for (int p = 1; p <= 5; ++p) {
    const auto& period = periods[p - 1];
    const std::string at = " " + std::to_string(15 * p + 3) + " " + period.colour + " \"";
    EXPECT_TRUE(HasLine(ops, "text 205" + at + period.factor + "\"")) << p;
    EXPECT_TRUE(HasLine(ops, "text 310" + at + period.correlation + "\"")) << p;
    EXPECT_TRUE(HasLine(ops, "text 370" + at + period.percentage + "\"")) << p;
    EXPECT_TRUE(HasLine(ops, "text 510" + at + period.frequency + "\"")) << p;
    EXPECT_TRUE(HasLine(ops, "text 570" + at + "{15.00%}\"")) << p;
    EXPECT_TRUE(HasLine(ops, period.line)) << p;
  }
  EXPECT_TRUE(HasLine(ops, "text 610 3 Yellow \"26\""));
  // 18.75% of 208 draws: 39 drawings.
  EXPECT_EQ(CountLines(ops, IsDrawingMark), 39);
}

TEST_F(ScreenOps, RegressionOneHasAFallingFirstLine) {
  LotteryWindow& screen = Open(kOpenRegression);
  Program().TestedNumber = 1;
  const std::string ops = PaintOps(screen);
  for (const char* line :
       {"text 205 18 Blue \"  -0.14\"", "text 310 18 Blue \" -0.0246\"", "text 370 18 Blue \"{ 0.061%}\"",
        "text 510 18 Blue \"14.42%\"", "line 9 288 629 297 solid 3 Blue", "text 610 3 Yellow \" 1\""}) {
    EXPECT_TRUE(HasLine(ops, line)) << line;
  }
}

TEST_F(ScreenOps, OverdueMatchesItsFileWithThirtyColdestAndTwentySixHottest) {
  LotteryWindow& screen = Open(kOpenOverdue);
  const std::string ops = FullOps(screen);
  ExpectSameOps(ops, ReadTextFile(GOLDFINCH_TEST_DATA_DIR "/overdue.ops"), "overdue.ops");

  // Number 30, the coldest, stands 324 pixels high; number 26, the hottest, is a stub.
  EXPECT_TRUE(HasLine(ops, "line 469 355 469 31 solid 3 Maroon"));
  EXPECT_TRUE(HasLine(ops, "line 45 30 469 30 dot 1 Magenta"));
  EXPECT_TRUE(HasLine(ops, "line 413 355 413 356 solid 3 Maroon"));
  EXPECT_EQ(CountLines(ops, [](const std::string& l) { return IsGuideTo(l, 413); }), 0);
  EXPECT_TRUE(HasLine(ops, "text 18 347 Navy \" 0\""));
  EXPECT_TRUE(HasLine(ops, "text 18 17 Navy \"10\""));
}

// ---- Every period, every number: the drawing follows the drawing rules step by step ----

TEST_F(ScreenOps, FrequencyEveryPeriodFollowsTheDrawingRules) {
  LotteryWindow& screen = Open(kOpenFrequency);
  ExpectFrame(screen.DescribeFrame(), kFrequencyFrame,
              "menu \"Help\" 109 \"Frequency Analyzer Help\" enabled");
  for (int period = 1; period <= 5; ++period) ExpectFrequencyPeriod(screen, period, "shipped history");
}

TEST_F(ScreenOps, RegressionEveryNumberFollowsTheDrawingRules) {
  LotteryWindow& screen = Open(kOpenRegression);
  const std::string frame = screen.DescribeFrame();
  ExpectFrame(frame, kRegressionFrame, "menu \"Help\" 110 \"Regression Analyzer Help\" enabled");
  ExpectNumberToTestMenu(frame);
  for (int number = 1; number <= 40; ++number) ExpectRegressionNumber(screen, number, "shipped history");
}

TEST_F(ScreenOps, OverdueFollowsTheDrawingRules) {
  LotteryWindow& screen = Open(kOpenOverdue);
  ExpectFrame(screen.DescribeFrame(), kOverdueFrame, "menu \"Help\" 112 \"'OVERDUE' Chart Help\" enabled");
  ExpectOverdue(screen, "shipped history");
}

// ---- Small histories for the edge cases ----

TEST_F(ScreenOps, RegressionOfANumberNeverDrawnShowsPlaceholdersAndFlatLines) {
  LoadDraws(SparseDraws());
  LotteryWindow& screen = Open(kOpenRegression);
  ExpectRegressionNumber(screen, 40, "sparse history");
  const std::string ops = PaintOps(screen);
  for (int p = 1; p <= 5; ++p) {
    const RegressionPeriodPlace& place = kRegressionPeriods[p - 1];
    const std::string at = " " + std::to_string(15 * p + 3) + " " + place.colour + " \"";
    EXPECT_TRUE(HasLine(ops, "text 310" + at + "  --.---\"")) << p;
    EXPECT_TRUE(HasLine(ops, "text 370" + at + "{--.---%}\"")) << p;
    EXPECT_TRUE(HasLine(ops, "text 205" + at + "   0.00\"")) << p;
    EXPECT_TRUE(HasLine(ops, "text 510" + at + " 0.00%\"")) << p;
    const std::string base = std::to_string(365 - 34 * (p + 1));
    EXPECT_TRUE(HasLine(ops, "line " + std::to_string(3 * place.first_row + 6) + " " + base + " 629 " + base +
                                 " solid 3 " + place.colour))
        << p;
  }
  EXPECT_EQ(CountLines(ops, IsDrawingMark), 0);
}

TEST_F(ScreenOps, RegressionOfANumberDrawnInEverySixWeeksDrawCutsItsFrequencyToSixCharacters) {
  LoadDraws(SparseDraws());
  LotteryWindow& screen = Open(kOpenRegression);
  ExpectRegressionNumber(screen, 1, "sparse history");
  const std::string ops = PaintOps(screen);
  EXPECT_TRUE(HasLine(ops, "text 510 78 Magenta \"100.00\""));
  EXPECT_EQ(CountLines(ops, [](const std::string& l) { return l.find("100.00%") != std::string::npos; }), 0);
  EXPECT_TRUE(HasLine(ops, "text 310 78 Magenta \"  --.---\""));
  EXPECT_TRUE(HasLine(ops, "text 370 78 Magenta \"{--.---%}\""));
  EXPECT_TRUE(HasLine(ops, "text 205 78 Magenta \"   0.00\""));
  EXPECT_TRUE(HasLine(ops, "line 597 161 629 161 solid 3 Magenta"));
  // Over the latest 26 the number has both values, so it has a correlation there.
  EXPECT_FALSE(HasLine(ops, "text 310 63 Red \"  --.---\""));
  EXPECT_TRUE(HasLine(ops, "text 510 63 Red \"46.15%\""));
  // Its twelve drawings stand in the twelve newest columns.
  for (int row = 197; row <= 208; ++row) {
    const std::string x = std::to_string(3 * row + 6);
    EXPECT_TRUE(HasLine(ops, "line " + x + " 365 " + x + " 95 solid 2 Purple")) << row;
  }
  EXPECT_EQ(CountLines(ops, IsDrawingMark), 12);
}

TEST_F(ScreenOps, FrequencyOfANumberNeverDrawnIsAStubWithoutGuide) {
  LoadDraws(SparseDraws());
  LotteryWindow& screen = Open(kOpenFrequency);
  for (int period = 1; period <= 5; ++period) {
    ExpectFrequencyPeriod(screen, period, "sparse history");
    const std::string ops = PaintOps(screen);
    EXPECT_TRUE(HasLine(ops, "text 8 350 Navy \"  0\"")) << period;
    EXPECT_TRUE(HasLine(ops, "line 609 355 609 356 solid 3 Purple")) << period;
    EXPECT_EQ(CountLines(ops, [](const std::string& l) { return IsGuideTo(l, 609); }), 0) << period;
  }
  // In the latest twelve, number 1 (12 drawings) is the highest of a span of 12: 27
  // pixels a count, 324 pixels high.
  Program().TimePeriod = 5;
  const std::string ops = PaintOps(screen);
  EXPECT_TRUE(HasLine(ops, "line 63 355 63 31 solid 3 Purple"));
  EXPECT_TRUE(HasLine(ops, "line 41 31 63 31 dot 1 Magenta"));
  EXPECT_TRUE(HasLine(ops, "text 8 23 Navy \" 12\""));
}

// Rows 197..208 hold each number once, with entries 0 in the places left over.
void StoreEveryNumberOnceInTheLatestTwelve() {
  int next = 1;
  for (int row = 197; row <= 208; ++row) {
    Draw draw{};
    for (std::uint8_t& entry : draw) {
      if (next <= 40) entry = static_cast<std::uint8_t>(next++);
    }
    Program().History.StoreRow(row, draw);
  }
}

TEST_F(ScreenOps, FrequencyWithFortyEqualCountsDrawsStubsAndOneTick) {
  StoreEveryNumberOnceInTheLatestTwelve();
  LotteryWindow& screen = Open(kOpenFrequency);
  ExpectFrequencyPeriod(screen, 5, "forty counts of 1");
  const std::string ops = PaintOps(screen);
  // No span: scaled as a span of one count, so one tick 331 pixels up and every bar at
  // height 0, without guides.
  EXPECT_TRUE(HasLine(ops, "text 8 350 Navy \"  1\""));
  EXPECT_TRUE(HasLine(ops, "text 8 16 Navy \"  2\""));
  EXPECT_TRUE(HasLine(ops, "line 35 24 39 24 solid 1 Purple"));
  EXPECT_EQ(CountLines(ops, [](const std::string& l) { return l.ends_with("solid 1 Purple"); }), 1);
  EXPECT_EQ(CountLines(ops, IsStub), 40);
  EXPECT_EQ(CountLines(ops, [](const std::string& l) { return l.ends_with("dot 1 Magenta"); }), 0);
}

TEST_F(ScreenOps, OverdueWithEveryRowEmptyGivesFortyEqualFullBars) {
  for (int row = 1; row <= 208; ++row) Program().History.StoreRow(row, Draw{});
  LotteryWindow& screen = Open(kOpenOverdue);
  ExpectOverdue(screen, "every row empty");
  // Every number scores 2.25, unshifted: scale 147 and bars of 4 * Trunc(82.69) = 328.
  const std::string ops = PaintOps(screen);
  for (int n = 1; n <= 40; ++n) {
    const std::string x = std::to_string(14 * n + 49);
    EXPECT_TRUE(HasLine(ops, "line " + x + " 355 " + x + " 27 solid 3 Maroon")) << n;
    EXPECT_TRUE(HasLine(ops, "line 45 26 " + x + " 26 dot 1 Magenta")) << n;
  }
}

TEST_F(ScreenOps, OverdueOfTheSparseHistoryFollowsTheDrawingRules) {
  LoadDraws(SparseDraws());
  LotteryWindow& screen = Open(kOpenOverdue);
  ExpectOverdue(screen, "sparse history");
  // Number 1, drawn in each of the latest twelve, is the hottest: a stub.
  EXPECT_TRUE(HasLine(PaintOps(screen), "line 63 355 63 356 solid 3 Maroon"));
}

// ---- `goldfinch render` draws what the screens draw in this process ----

TEST_F(ScreenOps, RenderCommandDrawsAsTheScreensDo) {
  QTemporaryDir data;
  ASSERT_TRUE(data.isValid());
  const QString sparse_csv = WriteSparseCsv(data);
  const QString shipped_csv = QStringLiteral(GOLDFINCH_TEST_DATA_DIR "/../../src/resources/history.csv");

  const RenderCase cases[] = {
      {{"render", "frequency", "--period", "3"}, kOpenFrequency, 1, 3, false},
      {{"render", "frequency", "--period", "5", "--number", "9", "--history", shipped_csv},
       kOpenFrequency,
       9,
       5,
       false},
      {{"render", "regression", "--number", "26", "--period", "4"}, kOpenRegression, 26, 4, false},
      {{"render", "regression", "--number", "1", "--history", sparse_csv}, kOpenRegression, 1, 1, true},
      {{"render", "overdue", "--history", sparse_csv}, kOpenOverdue, 1, 1, true},
  };
  for (const RenderCase& test : cases) ExpectRenderDrawsAsTheScreen(test, data.path());
}

}  // namespace
}  // namespace goldfinch
