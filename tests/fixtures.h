// Fixtures that many tests share: the shipped history as bytes and as RecentDraws rows,
// and a small history whose texts are the widest the screens show.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "analyses/periods.h"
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

// 208 draws, oldest first: number 40 is never drawn, number 1 is drawn in each of the
// latest twelve and in no other, and the numbers 2..39 take the other places in turn.
inline std::vector<Draw> SparseDraws() {
  std::vector<Draw> draws;
  for (int row = 1; row <= 208; ++row) {
    Draw draw{};
    std::size_t place = 0;
    if (row >= 197) draw[place++] = 1;
    for (int j = 0; place < draw.size(); ++j)
      draw[place++] = static_cast<std::uint8_t>(2 + (6 * row + j) % 38);
    draws.push_back(draw);
  }
  return draws;
}

}  // namespace goldfinch
