// The drawings of the Frequency Analyzer, the Regression Analyzer and the 'OVERDUE' chart
// as ops text: whole frames against the reviewed files with the figures worked out by
// hand, small histories for the edge cases, and `goldfinch render` against the same
// drawing made in this process.
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "fixtures.h"
#include "ops_expectations.h"
#include "program_instance.h"
#include "screen_ops_fixture.h"
#include "shell/command_table.h"
#include "shell/lottery_window.h"
#include "shipped_history.h"
#include "test_ids.h"
#include "window_fixture.h"

namespace goldfinch {
namespace {

// One of the Regression Analyzer's drawing marks, from y 365 up to y 95.
bool IsDrawingMark(const std::string& line) {
  const std::vector<std::string> f = LineFields(line);
  return f.size() == 8 && f[1] == f[3] && f[2] == "365" && f[4] == "95" && f[7] == "Purple";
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

using ScreenOpsTest = ScreenOpsFixture<WindowTest>;
class ScreenOps : public ScreenOpsTest {};

// ---- Whole frames for the shipped history, compared with the reviewed files ----

TEST_F(ScreenOps, FrequencyTwoYearsMatchesItsFileWithTwentyTicksFromNineteen) {
  LotteryWindow& screen = Open(kOpenFrequency);
  Program().time_period = 1;
  const std::string ops = FullOps(screen);
  ExpectSameOps(ops, ReadTextFile(GOLDFINCH_TEST_DATA_DIR "/frequency-period1.ops"), "frequency-period1.ops");

  // 20 ticks at heights 16..320, the even values 20..38 labelled, Min 19 at the base.
  EXPECT_EQ(
      CountLines(ops, [](const std::string& l) { return StartsWith(l, "line 3") && l.ends_with("solid 1 Purple"); }),
      20);
  for (int k = 1; k <= 20; ++k) {
    const int height = 16 * k;
    const int value = 19 + k;
    const std::string tick = "line " + std::string(value % 2 == 0 ? "35 " : "37 ") + std::to_string(355 - height) +
                             " 39 " + std::to_string(355 - height) + " solid 1 Purple";
    EXPECT_TRUE(HasLine(ops, tick)) << tick;
    if (value % 2 == 0) {
      EXPECT_TRUE(HasLine(ops, "text 8 " + std::to_string(347 - height) + " Navy \" " + std::to_string(value) + "\""))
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
  Program().tested_number = 26;
  const std::string ops = FullOps(screen);
  ExpectSameOps(ops, ReadTextFile(GOLDFINCH_TEST_DATA_DIR "/regression-number26.ops"), "regression-number26.ops");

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
  Program().tested_number = 1;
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

// ---- Small histories for the edge cases ----

TEST_F(ScreenOps, RegressionOfANumberNeverDrawnShowsPlaceholdersAndFlatLines) {
  LoadDraws(SparseDraws());
  LotteryWindow& screen = Open(kOpenRegression);
  Program().tested_number = 40;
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
  Program().tested_number = 1;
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
    Program().time_period = period;
    const std::string ops = PaintOps(screen);
    EXPECT_TRUE(HasLine(ops, "text 8 350 Navy \"  0\"")) << period;
    EXPECT_TRUE(HasLine(ops, "line 609 355 609 356 solid 3 Purple")) << period;
    EXPECT_EQ(CountLines(ops, [](const std::string& l) { return IsGuideTo(l, 609); }), 0) << period;
  }
  // In the latest twelve, number 1 (12 drawings) is the highest of a span of 12: 27
  // pixels a count, 324 pixels high.
  Program().time_period = 5;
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
    Program().history.StoreRow(row, draw);
  }
}

TEST_F(ScreenOps, FrequencyWithFortyEqualCountsDrawsStubsAndOneTick) {
  StoreEveryNumberOnceInTheLatestTwelve();
  LotteryWindow& screen = Open(kOpenFrequency);
  Program().time_period = 5;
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
  for (int row = 1; row <= 208; ++row) Program().history.StoreRow(row, Draw{});
  LotteryWindow& screen = Open(kOpenOverdue);
  // Every number scores 2.25, unshifted: scale 147 and bars of 4 * Trunc(82.69) = 328.
  const std::string ops = PaintOps(screen);
  for (int n = 1; n <= 40; ++n) {
    const std::string x = std::to_string(14 * n + 49);
    EXPECT_TRUE(HasLine(ops, "line " + x + " 355 " + x + " 27 solid 3 Maroon")) << n;
    EXPECT_TRUE(HasLine(ops, "line 45 26 " + x + " 26 dot 1 Magenta")) << n;
  }
}

TEST_F(ScreenOps, OverdueOfTheSparseHistoryDrawsItsHottestAsAStub) {
  LoadDraws(SparseDraws());
  LotteryWindow& screen = Open(kOpenOverdue);
  // Number 1, drawn in each of the latest twelve, is the hottest: a stub.
  EXPECT_TRUE(HasLine(PaintOps(screen), "line 63 355 63 356 solid 3 Maroon"));
}

// ---- `goldfinch render` draws what the screens draw in this process ----

TEST_F(ScreenOps, RenderCommandDrawsAsTheScreensDo) {
  QTemporaryDir data;
  ASSERT_TRUE(data.isValid());
  const QString sparse_csv = WriteSparseCsv(data);
  const QString shipped_csv = kShippedCsvPath;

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
