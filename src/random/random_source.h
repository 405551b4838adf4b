// The random number source: a 32-bit linear congruential generator seeded from the time
// of day, and sets of six different numbers 1..40 drawn from it.
#pragma once

#include <array>
#include <cstdint>

namespace goldfinch {

using RandomSet = std::array<std::uint8_t, 6>;

struct ClockReading {
  int hours = 0;       // 0..23
  int minutes = 0;     // 0..59
  int seconds = 0;     // 0..59
  int hundredths = 0;  // 0..99
};

// The local time of day now, to hundredths of a second.
ClockReading ReadClock();

class RandomSource {
 public:
  // The seed is (clock.seconds * 256 + clock.hundredths) * 65536 plus
  // clock.hours * 256 + clock.minutes.
  void SeedFromClock(const ClockReading& clock);
  void SetSeed(std::uint32_t seed) { seed_ = seed; }
  std::uint32_t Seed() const { return seed_; }

  // Steps the generator and returns floor(seed * n / 2^32), 0..n-1; n >= 1.
  int Random(int n);

 private:
  std::uint32_t seed_ = 0;
};

// Seeds from the clock and draws six different numbers 1..40 in the order drawn.
RandomSet GenerateRandomNumbers(RandomSource& source, const ClockReading& clock);

// Ascending order in place, by exchange of out-of-order pairs.
void SortRandomNumbers(RandomSet& numbers);

}  // namespace goldfinch
