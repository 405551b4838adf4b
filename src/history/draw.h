// The basic values of the draw history: one draw of six numbers and the fixed sizes of
// the store, shared by every part of the program that reads draws.
#pragma once

#include <array>
#include <cstdint>

namespace goldfinch {

// Six numbers 1..40 in stored order; 0 marks an empty place (only in the new-draw row).
using Draw = std::array<std::uint8_t, 6>;

inline constexpr int kNumbersPerDraw = 6;
inline constexpr int kHighestNumber = 40;
inline constexpr int kRingSize = 208;          // the latest draws held in the ring
inline constexpr int kRecentRows = 209;        // RecentDraws rows 1..209
inline constexpr int kNewDrawRow = 209;        // the row standing for the draw after the newest
inline constexpr int kMaxHistoryCount = 9604;  // the draw calendar covers indexes 0..9603

// True when the draw holds six different numbers, each 1..40.
bool IsCompleteDraw(const Draw& draw);

// True when the draw holds the number n among its six places.
bool DrawHolds(const Draw& draw, int n);

}  // namespace goldfinch
