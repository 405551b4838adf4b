// Fair draws for the report: six different numbers of 1..40, each set equally likely,
// from the standard library's 64-bit Mersenne Twister. Each stream is seeded from a seed
// and a stream number, so that work split among threads gives the same draws.
#pragma once

#include <bit>
#include <cstdint>
#include <random>

#include "history/draw.h"

namespace goldfinch {

// A stream of fair draws of six of forty, its own for each (seed, stream) pair.
class FairDraws {
 public:
  FairDraws(std::uint64_t seed, std::uint64_t stream) {
    std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                           static_cast<std::uint32_t>(stream), static_cast<std::uint32_t>(stream >> 32)};
    engine_.seed(sequence);
  }

  // Six different numbers as bits 1..40.
  std::uint64_t Next() {
    std::uint64_t numbers = 0;
    while (std::popcount(numbers) < kNumbersPerDraw) numbers |= std::uint64_t{1} << (1 + Below40());
    return numbers;
  }

 private:
  // Lemire's multiply-and-reject: unbiased, and the same on every platform, unlike the
  // standard library's distributions.
  std::uint32_t Below40() {
    constexpr std::uint64_t kRange = kHighestNumber;
    constexpr std::uint32_t kRejectBelow = static_cast<std::uint32_t>((std::uint64_t{1} << 32) % kRange);
    while (true) {
      const std::uint64_t product = Next32() * kRange;
      if (static_cast<std::uint32_t>(product) >= kRejectBelow) return static_cast<std::uint32_t>(product >> 32);
    }
  }

  std::uint64_t Next32() {
    if (halves_left_ == 0) {
      buffer_ = engine_();
      halves_left_ = 2;
    }
    --halves_left_;
    const std::uint64_t half = buffer_ & 0xffffffffu;
    buffer_ >>= 32;
    return half;
  }

  std::mt19937_64 engine_;
  std::uint64_t buffer_ = 0;
  int halves_left_ = 0;
};

}  // namespace goldfinch
