// The random number source: the generator step, seeding from a clock reading, the sets
// of six different numbers and their ascending order.
#include "random/random_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace goldfinch {
namespace {

TEST(RandomSource, StepFromSeedZeroGivesOneAndZero) {
  RandomSource source;
  source.SetSeed(0);
  EXPECT_EQ(source.Random(40), 0);
  EXPECT_EQ(source.Seed(), 1u);
}

TEST(RandomSource, ResultIsTheHighHalfOfTheWideProduct) {
  RandomSource source;
  source.SetSeed(1);
  // 1 * 134775813 + 1 = 134775814; 134775814 * 40 = 5391032560 > 2^32, floor(/2^32) = 1.
  EXPECT_EQ(source.Random(40), 1);
  EXPECT_EQ(source.Seed(), 134775814u);
  // The step wraps mod 2^32: 134775814 * 134775813 + 1 mod 2^32 = 3698175007.
  source.Random(40);
  EXPECT_EQ(source.Seed(), 3698175007u);
  source.SetSeed(0xFFFFFFFFu);
  // 0xFFFFFFFF * 134775813 + 1 = -134775813 + 1 mod 2^32 = 4160191484; * 40 >> 32 = 38.
  EXPECT_EQ(source.Random(40), 38);
  EXPECT_EQ(source.Seed(), 4160191484u);
}

TEST(RandomSource, SeedFromClockFollowsTheTimeOfDay) {
  RandomSource source;
  // 13:45:30.27 -> (30 * 256 + 27) * 65536 + (13 * 256 + 45) = 7707 * 65536 + 3373.
  source.SeedFromClock({13, 45, 30, 27});
  EXPECT_EQ(source.Seed(), 505089325u);
  // The latest reading of a day: (59 * 256 + 99) * 65536 + (23 * 256 + 59).
  source.SeedFromClock({23, 59, 59, 99});
  EXPECT_EQ(source.Seed(), 996349755u);
}

TEST(GenerateRandomNumbers, SameClockReadingGivesSameSet) {
  RandomSource source;
  const ClockReading clock{13, 45, 30, 27};
  const RandomSet first = GenerateRandomNumbers(source, clock);
  source.SetSeed(12345);  // whatever the state was, the clock seeds anew
  EXPECT_EQ(GenerateRandomNumbers(source, clock), first);
  EXPECT_EQ(first, (RandomSet{15, 27, 28, 36, 23, 32}));
}

TEST(GenerateRandomNumbers, RepeatedNumberIsDrawnAgainInItsPlace) {
  // From 00:00:00.06 the first six steps give 4, 39, 37, 6, 22, 37; the second 37 is
  // drawn again and the seventh step gives 16.
  RandomSource source;
  EXPECT_EQ(GenerateRandomNumbers(source, {0, 0, 0, 6}), (RandomSet{4, 39, 37, 6, 22, 16}));
}

TEST(GenerateRandomNumbers, EverySetHoldsSixDifferentNumbersFromOneToForty) {
  RandomSource source;
  for (int hours : {0, 7, 23}) {
    for (int seconds = 0; seconds < 60; ++seconds) {
      for (int hundredths = 0; hundredths < 100; ++hundredths) {
        const RandomSet set = GenerateRandomNumbers(source, {hours, 59 - seconds, seconds, hundredths});
        const std::set<int> distinct(set.begin(), set.end());
        ASSERT_EQ(distinct.size(), 6u);
        ASSERT_GE(*distinct.begin(), 1);
        ASSERT_LE(*distinct.rbegin(), 40);
      }
    }
  }
}

TEST(SortRandomNumbers, PutsTheSetInAscendingOrder) {
  const RandomSet cases[] = {
      {40, 39, 38, 3, 2, 1},
      {1, 2, 3, 38, 39, 40},
      {15, 27, 28, 36, 23, 32},
      {4, 39, 37, 6, 22, 16},
  };
  for (RandomSet set : cases) {
    RandomSet expected = set;
    std::sort(expected.begin(), expected.end());
    SortRandomNumbers(set);
    EXPECT_EQ(set, expected);
  }
}

TEST(ReadClock, GivesATimeOfDay) {
  const ClockReading clock = ReadClock();
  EXPECT_GE(clock.hours, 0);
  EXPECT_LE(clock.hours, 23);
  EXPECT_GE(clock.minutes, 0);
  EXPECT_LE(clock.minutes, 59);
  EXPECT_GE(clock.seconds, 0);
  EXPECT_LE(clock.seconds, 59);
  EXPECT_GE(clock.hundredths, 0);
  EXPECT_LE(clock.hundredths, 99);
}

}  // namespace
}  // namespace goldfinch
