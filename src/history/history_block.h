// The built-in block layout of the history: 6-byte records, the header (CountLow,
// CountHigh), the ring of the latest 208 draws, then every draw. Checks a block before
// it is loaded, so that a damaged file is never used in part.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace goldfinch {

inline constexpr int kRecordSize = 6;
inline constexpr int kHeaderAndRingRecords = 209;

// Why a block cannot be loaded, in words for the user; empty optional when it is valid.
std::optional<std::string> ProblemWithBlock(std::span<const std::uint8_t> block);

// The shipped history, embedded at build time.
std::span<const std::uint8_t> BuiltInHistory();

}  // namespace goldfinch
