// Fixtures that many tests share: the shipped history as bytes, as RecentDraws rows and
// as AllDraws, a history that draws every number equally often, a small history whose
// texts are the widest the screens show, and fair random histories.
#pragma once

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <span>
#include <vector>

#include "charts/periods.h"
#include "history/history_block.h"
#include "history/history_store.h"

namespace goldfinch {

using Bytes = std::vector<std::uint8_t>;

inline Bytes ShippedBytes() {
  const std::span<const std::uint8_t> shipped = BuiltInHistory();
  return {shipped.begin(), shipped.end()};
}

inline RecentDrawRows ShippedRows() {
  HistoryStore store;
  store.LoadHistory(BuiltInHistory());
  return store.RecentDraws();
}

inline std::vector<Draw> ShippedDraws() {
  HistoryStore store;
  store.LoadHistory(BuiltInHistory());
  return store.AllDraws();
}

// `count` draws that take the numbers 1..40 in turn, six at a time: draw k holds
// 6k + 1 .. 6k + 6, counted round from 40 to 1. Every twenty draws each number has been
// drawn three times, so after draws 0..19, 0..39, ... all forty counts are equal.
inline std::vector<Draw> CyclicDraws(int count) {
  std::vector<Draw> draws;
  for (int k = 0; k < count; ++k) {
    Draw draw{};
    for (std::size_t j = 0; j < draw.size(); ++j)
      draw[j] = static_cast<std::uint8_t>((6 * k + static_cast<int>(j)) % 40 + 1);
    draws.push_back(draw);
  }
  return draws;
}

// 208 draws, oldest first: number 40 is never drawn, number 1 is drawn in each of the
// latest twelve and in no other, and the numbers 2..39 take the other places in turn.
inline std::vector<Draw> SparseDraws() {
  std::vector<Draw> draws;
  for (int row = 1; row <= 208; ++row) {
    Draw draw{};
    std::size_t place = 0;
    if (row >= 197) draw[place++] = 1;
    for (int j = 0; place < draw.size(); ++j) draw[place++] = static_cast<std::uint8_t>(2 + (6 * row + j) % 38);
    draws.push_back(draw);
  }
  return draws;
}

// A fair random history of `count` draws from a fixed seed, numbers in the order drawn.
inline std::vector<Draw> RandomHistory(int count, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<Draw> draws;
  for (int i = 0; i < count; ++i) {
    std::vector<int> numbers(40);
    std::iota(numbers.begin(), numbers.end(), 1);
    std::shuffle(numbers.begin(), numbers.end(), random);
    Draw draw{};
    std::copy_n(numbers.begin(), 6, draw.begin());
    draws.push_back(draw);
  }
  return draws;
}

}  // namespace goldfinch
