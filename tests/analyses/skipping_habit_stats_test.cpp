// The skip tally of the Skipping Habit Table, on the shipped history and on small
// histories that place the drawings of one number exactly, with the period titles.
#include "analyses/skipping_habit_stats.h"
#include "fixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <numeric>
#include <set>

#include "history/history_store.h"

namespace goldfinch {
namespace {

// `count` draws in which number 40 is drawn exactly at the draw indexes of `drawings`;
// every other place holds one of the numbers 1..39.
std::vector<Draw> DrawsWithFortyAt(int count, const std::set<int>& drawings) {
  std::vector<Draw> draws;
  for (int i = 0; i < count; ++i) {
    Draw draw{};
    // Six consecutive values modulo 39 never repeat, so the numbers of a draw differ: draw 6
    // starts at 36 and holds 37, 38, 39, 1, 2, 3.
    for (int j = 0; j < 6; ++j) draw[j] = static_cast<std::uint8_t>((6 * i + j) % 39 + 1);
    // An index of `count` or more has no effect, since the loop never reaches it.
    if (drawings.contains(i)) draw[3] = 40;
    draws.push_back(draw);
  }
  return draws;
}

// The sum over the cells is the number of skips counted, whatever their lengths.
int Total(const SkipTally& tally) { return std::accumulate(tally.begin(), tally.end(), 0); }

// Only the cells named hold a count, and those counts.
void ExpectOnly(const SkipTally& tally, const std::map<int, int>& cells, const std::string& what) {
  // All 100 cells are compared, so a count in an unexpected cell fails just as a missing one does.
  // A key outside 0..99 in `cells` would go unnoticed.
  for (int k = 0; k < 100; ++k) {
    const auto found = cells.find(k);
    EXPECT_EQ(tally[k], found == cells.end() ? 0 : found->second) << what << ", cell " << k;
  }
}

TEST(SkipTallyShipped, NumberOneOverTwoYearsHasThirtyDrawingsAndAnOpenSkipOfOne) {
  HistoryStore store;
  store.LoadHistory(BuiltInHistory());
  const SkipTally tally = ComputeSkipTally(store.AllDraws(), 1, 1);
  EXPECT_EQ(Total(tally), 31);
  // A lower bound, because an ended skip of one draw lands in the same cell. Number 1 is in draw
  // 953 and not in the latest draw, 954, which leaves one draw open.
  EXPECT_GE(tally[1], 1) << "the open skip of 1";
  EXPECT_FALSE(DrawHolds(store.DrawAt(954), 1));
  EXPECT_TRUE(DrawHolds(store.DrawAt(953), 1));
}

TEST(SkipTallyShipped, NumberThirtyOverSixWeeksHasOnlyItsOpenSkip) {
  HistoryStore store;
  store.LoadHistory(BuiltInHistory());
  // The open skip of 35 is longer than the 12 draws of the period: it is measured back to the last
  // drawing, not to the start of the period.
  ExpectOnly(ComputeSkipTally(store.AllDraws(), 30, 5), {{35, 1}}, "number 30, six weeks");
}

TEST(SkipTallyShipped, EveryPeriodCountsTheDrawingsInItAndTheOpenSkip) {
  HistoryStore store;
  store.LoadHistory(BuiltInHistory());
  const std::vector<Draw>& all = store.AllDraws();
  const int last = store.HistoryCount() - 1;
  for (int number = 1; number <= 40; ++number) {
    for (int period = 1; period <= 6; ++period) {
      // Period 6 starts at draw 1, since a drawing in draw 0 has no skip before it. The others
      // take the latest draws: with 955 draws, period 5 starts at 955 - 12 = 943.
      const int first = period == 6 ? 1 : last + 1 - std::array{208, 104, 52, 26, 12}[period - 1];
      int drawings = 0;
      for (int i = first; i <= last; ++i) drawings += DrawHolds(all[i], number);
      // A number in the latest draw leaves no skip open.
      const int open = DrawHolds(all[last], number) ? 0 : 1;
      EXPECT_EQ(Total(ComputeSkipTally(all, number, period)), drawings + open)
          << "number " << number << ", period " << period;
    }
  }
}

TEST(SkipTallyEdges, SmallHistories) {
  // A skip is the count of draws between two drawings, and cell 99 takes 99 and more. For {0, 99,
  // 199, 350} in 400 draws the skips are 98, 99 and 150, and the open one is 399 - 350 = 49, so
  // cell 99 holds two.
  const struct {
    const char* what;
    int count;
    std::set<int> drawings;
    int period;
    std::map<int, int> cells;
  } cases[] = {
      {"never drawn: one open skip of the whole history", 300, {}, 1, {{99, 1}}},
      {"never drawn in a short history", 20, {}, 5, {{20, 1}}},
      {"consecutive draws give skips of 0", 300, {296, 297, 298, 299}, 5, {{0, 3}, {99, 1}}},
      {"drawn in the latest draw: no open skip", 300, {250, 299}, 1, {{48, 1}, {99, 1}}},
      {"a skip that began before the period counts", 300, {100, 295}, 5, {{4, 1}, {99, 1}}},
      {"drawings before the period do not count, the open skip does", 300, {100, 150}, 5, {{99, 1}}},
      {"the open skip counts although longer than the period", 300, {264}, 5, {{35, 1}}},
      {"first drawing in draw 0 ends no counted skip", 300, {0, 10}, 6, {{9, 1}, {99, 1}}},
      {"first drawing in draw 1 ends a skip of 1", 300, {1, 10}, 6, {{1, 1}, {8, 1}, {99, 1}}},
      {"skips of 98, 99 and more", 400, {0, 99, 199, 350}, 6, {{49, 1}, {98, 1}, {99, 2}}},
      {"no period: an empty table", 300, {10, 20}, 0, {}},
      {"no period above six", 300, {10, 20}, 7, {}},
  };
  for (const auto& test : cases) {
    const std::vector<Draw> draws = DrawsWithFortyAt(test.count, test.drawings);
    ExpectOnly(ComputeSkipTally(draws, 40, test.period), test.cells, test.what);
  }
}

TEST(SkipTallyEdges, PeriodLengths) {
  EXPECT_EQ(SkipPeriodLength(1, 955), 208);
  EXPECT_EQ(SkipPeriodLength(2, 955), 104);
  EXPECT_EQ(SkipPeriodLength(3, 955), 52);
  EXPECT_EQ(SkipPeriodLength(4, 955), 26);
  EXPECT_EQ(SkipPeriodLength(5, 955), 12);
  // The whole history less draw 0.
  EXPECT_EQ(SkipPeriodLength(6, 955), 954);
}

TEST(SkipTexts, Titles) {
  const struct {
    int period;
    const char* title;
  } titles[] = {
      {1, "  Past 2 Years - 208 draws             "},
      {2, "     Past Year - 104 draws               "},
      {3, "  Past 6 Months - 52 draws             "},
      {4, "  Past 3 Months - 26 draws             "},
      {5, "  Past 6 Weeks - 12 draws             "},
      {6, "  Draws since September 14, 1985"},
      {0, ""},
      {7, ""},
  };
  for (const auto& test : titles) EXPECT_EQ(SkipPeriodTitle(test.period), test.title) << test.period;
  // The blanks at the ends belong to the titles, so the lengths are pinned too.
  EXPECT_EQ(SkipPeriodTitle(1).size(), 39u);
  EXPECT_EQ(SkipPeriodTitle(2).size(), 41u);
  EXPECT_EQ(SkipPeriodTitle(5).size(), 38u);
}

}  // namespace
}  // namespace goldfinch
