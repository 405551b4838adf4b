// The random number source: seeding from the time of day, the 32-bit linear congruential
// step, and sets of six different numbers 1..40.
#include "random/random_source.h"

#include <chrono>
#include <ctime>
#include <utility>

namespace goldfinch {

namespace {
constexpr std::uint32_t kMultiplier = 134775813;  // 0x08088405
constexpr int kHighestRandomNumber = 40;
}  // namespace

ClockReading ReadClock() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const auto whole_second = floor<seconds>(now);
  const std::time_t whole_seconds = system_clock::to_time_t(whole_second);
  std::tm local{};
  localtime_r(&whole_seconds, &local);
  const auto since_second = now - whole_second;
  ClockReading reading;
  reading.hours = local.tm_hour;
  reading.minutes = local.tm_min;
  reading.seconds = local.tm_sec > 59 ? 59 : local.tm_sec;  // a leap second reads as 59
  reading.hundredths = static_cast<int>(duration_cast<milliseconds>(since_second).count() / 10);
  return reading;
}

void RandomSource::SeedFromClock(const ClockReading& clock) {
  const auto high = static_cast<std::uint32_t>(clock.seconds * 256 + clock.hundredths);
  const auto low = static_cast<std::uint32_t>(clock.hours * 256 + clock.minutes);
  seed_ = high * 65536u + low;
}

int RandomSource::Random(int n) {
  seed_ = seed_ * kMultiplier + 1u;  // unsigned arithmetic wraps mod 2^32
  if (n < 1) return 0;
  // The high 32 bits of the 64-bit product: floor(seed * n / 2^32), exact.
  return static_cast<int>((static_cast<std::uint64_t>(seed_) * static_cast<std::uint64_t>(n)) >> 32);
}

RandomSet GenerateRandomNumbers(RandomSource& source, const ClockReading& clock) {
  source.SeedFromClock(clock);
  RandomSet numbers{};
  for (int k = 0; k < static_cast<int>(numbers.size()); ++k) {
    bool repeated = true;
    while (repeated) {
      numbers[k] = static_cast<std::uint8_t>(source.Random(kHighestRandomNumber) + 1);
      repeated = false;
      for (int earlier = 0; earlier < k; ++earlier) {
        if (numbers[earlier] == numbers[k]) repeated = true;
      }
    }
  }
  return numbers;
}

void SortRandomNumbers(RandomSet& numbers) {
  for (std::size_t i = 0; i + 1 < numbers.size(); ++i) {
    for (std::size_t j = i + 1; j < numbers.size(); ++j) {
      if (numbers[i] > numbers[j]) std::swap(numbers[i], numbers[j]);
    }
  }
}

}  // namespace goldfinch
