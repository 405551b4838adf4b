// Fair draws for the report: six different numbers of 1..40, each set equally likely,
// from a PCG generator (pcg-cpp's pcg64: 128 bits of state, one of 2^127 streams), whose
// few words of state cost next to nothing to seed for each simulated history and whose
// output takes a multiplication. Each stream is seeded from a seed and a stream number,
// so that work split among threads gives the same draws.
#pragma once

#include <array>
#include <cstdint>

#include <pcg_random.hpp>

#include "history/draw.h"

namespace goldfinch {

// A stream of fair draws of six of forty, its own for each (seed, stream) pair. One
// engine output makes a whole draw by Floyd's sampling: for j = 35, 36, ..., 40 a choice
// t of 1..j is taken, and j joins the draw if t already stands in it, t otherwise; every
// set of six is then equally likely, and the draw lives in one word of bits, which keeps
// it fast. The six choices, one of 35 x 36 x ... x 40 ways, come from the output by
// Lemire's multiply-and-reject, digit by digit: each multiplication by the next range
// gives a choice in its high half and keeps the rest of the randomness in its low half.
// The arithmetic is the program's own, unlike the standard distributions, so that a
// seed gives the same draws on every platform.
class FairDraws {
 public:
  // The state from a word that mixes seed and stream, the stream itself as the engine's
  // sequence: the streams of one seed all differ.
  FairDraws(std::uint64_t seed, std::uint64_t stream) : engine_(Mixed(Mixed(seed) + stream), stream) {}

  // Six different numbers; the set is fair, the order in which they stand is not.
  std::array<std::uint8_t, kNumbersPerDraw> Next() {
    std::array<std::uint8_t, kNumbersPerDraw> drawn{};
    while (!TryDraw(drawn)) {
    }
    return drawn;
  }

 private:
  __extension__ using Wide = unsigned __int128;

  // SplitMix64's finaliser: a one-to-one mixing of the bits of a word.
  static constexpr std::uint64_t Mixed(std::uint64_t z) {
    z += 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }
  static constexpr int kFirstRange = kHighestNumber - kNumbersPerDraw + 1;  // 35
  static constexpr std::uint64_t kWays = 35ull * 36 * 37 * 38 * 39 * 40;
  // 2^64 mod the number of ways: a rest below it would favour some draws.
  static constexpr std::uint64_t kRejectBelow = (0 - kWays) % kWays;

  // False, rarely, when the engine's output must be drawn again.
  bool TryDraw(std::array<std::uint8_t, kNumbersPerDraw>& drawn) {
    std::uint64_t rest = engine_();
    std::uint64_t taken = 0;
    for (int i = 0; i < kNumbersPerDraw; ++i) {
      const std::uint64_t range = kFirstRange + i;
      const Wide product = static_cast<Wide>(rest) * range;
      const std::uint64_t choice = 1 + static_cast<std::uint64_t>(product >> 64);
      rest = static_cast<std::uint64_t>(product);
      const std::uint64_t number = (taken >> choice) & 1 ? range : choice;
      taken |= std::uint64_t{1} << number;
      drawn[i] = static_cast<std::uint8_t>(number);
    }
    return rest >= kRejectBelow;
  }

  pcg64 engine_;
};

}  // namespace goldfinch
