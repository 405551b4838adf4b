// The tally of simulated histories against the plain tally of an observed history: the
// same fair draws must give the same counts and so the same pairs, gaps and extreme
// figures to the last bit, whether the tally is new or has counted other histories
// before, for histories short enough that numbers are never drawn and long enough that
// absences of 20 draws and more are common.
#include <gtest/gtest.h>

#include <vector>

#include "report/fair_draws.h"
#include "report/report_battery.h"
#include "report/simulated_tally.h"

namespace goldfinch {
namespace {

std::vector<Draw> FairHistory(int draws, std::uint64_t stream) {
  FairDraws source(kDefaultReportSeed, stream);
  std::vector<Draw> history;
  for (int i = 0; i < draws; ++i) history.push_back(source.Next());
  return history;
}

void ExpectSameFigures(SimulatedTally& tally, const std::vector<Draw>& history, const std::string& what) {
  tally.Start();
  for (const Draw& draw : history) tally.Add(draw);
  HistoryCounts counts;
  tally.CountsInto(counts);
  EXPECT_EQ(counts.draws, static_cast<int>(history.size())) << what;
  EXPECT_EQ(PairsStatisticOf(counts), PairsStatistic(history)) << what;
  const std::vector<TestBin> expected_bins = GapBins(history);
  const std::vector<TestBin> bins = GapBinsOf(counts);
  ASSERT_EQ(bins.size(), expected_bins.size()) << what;
  for (std::size_t s = 0; s < bins.size(); ++s) {
    EXPECT_EQ(bins[s].observed, expected_bins[s].observed) << what << ", absences of " << bins[s].label;
    EXPECT_EQ(bins[s].expected, expected_bins[s].expected) << what << ", absences of " << bins[s].label;
  }
  EXPECT_EQ(GapStatisticOf(counts), ChiSquareStatistic(expected_bins)) << what;
  const ExtremeNumber extreme = ExtremeNumberOf(counts);
  const ExtremeNumber expected_extreme = ExtremeNumberOf(history);
  EXPECT_EQ(extreme.number, expected_extreme.number) << what;
  EXPECT_EQ(extreme.count, expected_extreme.count) << what;
  EXPECT_EQ(extreme.expected, expected_extreme.expected) << what;
}

TEST(SimulatedTally, GivesTheFiguresOfThePlainTallyOnEveryHistoryItCounts) {
  const struct {
    int draws;
    int histories;  // counted one after the other by one tally
  } cases[] = {
      {1, 3},    // one draw: no absence completed, 34 numbers never drawn
      {5, 4},    // several numbers never drawn, absences shorter than 20 only
      {60, 5},   // absences of 20 and more begin to appear
      {955, 3},  // the shipped history's length: every length of absence
  };
  for (const auto& c : cases) {
    SimulatedTally tally(c.draws);
    for (int h = 0; h < c.histories; ++h) {
      const std::string what = std::to_string(c.draws) + " draws, history " + std::to_string(h);
      ExpectSameFigures(tally, FairHistory(c.draws, static_cast<std::uint64_t>(h)), what);
    }
  }
}

TEST(SimulatedTally, CountsAnAbsenceOfNineteenTwentyAndTwentyOneDraws) {
  // Number 1 drawn at draws 0, 20, 41 and 63: absences of 19, 20 and 21 draws; the
  // others fill the draws in turn, so that each is away for a while too.
  std::vector<Draw> history;
  int next = 2;
  for (int i = 0; i < 64; ++i) {
    Draw draw{};
    int filled = 0;
    if (i == 0 || i == 20 || i == 41 || i == 63) draw[filled++] = 1;
    while (filled < kNumbersPerDraw) {
      draw[filled++] = static_cast<std::uint8_t>(next);
      next = next == kHighestNumber ? 2 : next + 1;
    }
    history.push_back(draw);
  }
  SimulatedTally tally(static_cast<int>(history.size()));
  ExpectSameFigures(tally, FairHistory(64, 7), "a fair history before");
  ExpectSameFigures(tally, history, "number 1 away for 19, 20 and 21 draws");
}

}  // namespace
}  // namespace goldfinch
