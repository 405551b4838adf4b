// The histories the benchmarks run on, by their number of draws: the shipped one (955)
// and one at the capacity of the store (9,604), made by repeating the shipped draws.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "history/history_block.h"
#include "history/history_csv.h"
#include "history/history_store.h"

namespace goldfinch {

inline constexpr int kShippedDraws = 955;
inline const std::vector<std::int64_t> kBenchHistorySizes{kShippedDraws, kMaxHistoryCount};

// The history of that many draws in the block layout.
inline const std::vector<std::uint8_t>& BenchHistoryBlock(std::int64_t draws) {
  static const std::vector<std::uint8_t> shipped(BuiltInHistory().begin(), BuiltInHistory().end());
  static const std::vector<std::uint8_t> at_capacity = [] {
    HistoryStore store;
    store.LoadHistory(BuiltInHistory());
    std::vector<Draw> all(kMaxHistoryCount);
    for (int i = 0; i < kMaxHistoryCount; ++i) all[i] = store.DrawAt(i % store.HistoryCount());
    return BlockFromDraws(all);
  }();
  return draws == kMaxHistoryCount ? at_capacity : shipped;
}

inline const HistoryStore& BenchHistory(std::int64_t draws) {
  static const HistoryStore shipped = [] {
    HistoryStore store;
    store.LoadHistory(BenchHistoryBlock(kShippedDraws));
    return store;
  }();
  static const HistoryStore at_capacity = [] {
    HistoryStore store;
    store.LoadHistory(BenchHistoryBlock(kMaxHistoryCount));
    return store;
  }();
  return draws == kMaxHistoryCount ? at_capacity : shipped;
}

}  // namespace goldfinch
