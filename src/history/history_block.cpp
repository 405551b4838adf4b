// Validation of blocks in the built-in layout, and access to the embedded shipped block.
#include "history/history_block.h"

#include "history/draw.h"

namespace goldfinch {

extern const std::uint8_t kBuiltInHistoryBytes[];
extern const std::size_t kBuiltInHistorySize;

std::span<const std::uint8_t> BuiltInHistory() {
  return {kBuiltInHistoryBytes, kBuiltInHistorySize};
}

std::optional<std::string> ProblemWithBlock(std::span<const std::uint8_t> block) {
  // TODO(history): full validation
  if (block.size() < static_cast<std::size_t>(kHeaderAndRingRecords) * kRecordSize) return "too short";
  return std::nullopt;
}

}  // namespace goldfinch
