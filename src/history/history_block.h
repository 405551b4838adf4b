// The built-in block layout of the history: 6-byte records, the header (CountLow,
// CountHigh), the ring of the latest 208 draws, then every draw. Checks a block before
// it is loaded, so that a damaged file is never used in part.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "base/result.h"

namespace goldfinch {

inline constexpr int kRecordSize = 6;
inline constexpr int kHeaderAndRingRecords = 209;
// Header bytes 2..5 are not read; blocks made by the program carry the shipped values.
inline constexpr std::array<std::uint8_t, 4> kShippedHeaderTail{65, 3, 6, 3};

// The size in bytes of a block holding history_count draws.
std::size_t BlockSizeFor(int history_count);

// Whether a block can be loaded: it can when the size matches its count, the count is
// 208..9604, every archived draw is six different numbers 1..40, and every ring slot
// repeats the archived draw it holds; else a failure with a sentence fragment for the
// user ("it is 12 bytes long, ...").
Result<void> CheckBlock(std::span<const std::uint8_t> block);

// The shipped history, embedded at build time.
std::span<const std::uint8_t> BuiltInHistory();

}  // namespace goldfinch
