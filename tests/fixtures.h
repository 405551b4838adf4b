// Fixtures that many tests share: the shipped history as bytes and as RecentDraws rows.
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

}  // namespace goldfinch
