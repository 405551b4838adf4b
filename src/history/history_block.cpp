// Validation of blocks in the built-in layout, and access to the embedded shipped block.
#include "history/history_block.h"

#include "history/draw.h"

namespace goldfinch {

// Decides whether a block of bytes is a consistent history and describes the first fault found.
// CheckBlock goes from cheap to costly: length of the header, draw count, total size, then each
// archived draw, then the ring against the archive. The order matters, because each step relies on
// bounds the earlier ones have established.
extern const std::uint8_t kBuiltInHistoryBytes[];
extern const std::size_t kBuiltInHistorySize;

namespace {

std::string NumbersText(std::span<const std::uint8_t> record) {
  std::string text;
  for (std::size_t i = 0; i < record.size(); ++i) {
    if (i > 0) text += ' ';
    text += std::to_string(record[i]);
  }
  return text;
}

// Counts in whole records from the start of the block: 0 is the header, 1 to 208 are the ring
// slots, and 209 is draw 0. It checks no bounds, so the caller must know that the record lies
// inside the block.
Draw DrawOfRecord(std::span<const std::uint8_t> block, int record) {
  Draw draw{};
  const std::size_t start = static_cast<std::size_t>(record) * kRecordSize;
  for (int k = 0; k < kRecordSize; ++k) draw[k] = block[start + k];
  return draw;
}

std::string LengthText(std::size_t bytes) { return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes"); }

}  // namespace

std::span<const std::uint8_t> BuiltInHistory() { return {kBuiltInHistoryBytes, kBuiltInHistorySize}; }

// The smallest history, 208 draws, takes (209 + 208) * 6 = 2502 bytes.
std::size_t BlockSizeFor(int history_count) {
  return static_cast<std::size_t>(kHeaderAndRingRecords + history_count) * kRecordSize;
}

Result<void> CheckBlock(std::span<const std::uint8_t> block) {
  if (block.size() < static_cast<std::size_t>(kRecordSize)) {
    return Failure{"it is " + LengthText(block.size()) + " long, too short to hold even the header of a history"};
  }
  const int count_low = block[0];
  const int count_high = block[1];
  if (count_low > kRingSize) {
    return Failure{"its header names ring slot " + std::to_string(count_low) +
                   " for the newest draw, but the ring has only " + std::to_string(kRingSize) + " slots"};
  }
  // The low byte is the newest draw's ring slot and the high byte counts the full rings before it:
  // 209 draws are stored as low 1, high 1.
  const int count = count_low + kRingSize * count_high;
  if (count < kRingSize) {
    return Failure{"its header gives " + std::to_string(count) + " draws, fewer than the " + std::to_string(kRingSize) +
                   " every history holds"};
  }
  if (count > kMaxHistoryCount) {
    return Failure{"its header gives " + std::to_string(count) + " draws, more than the " +
                   std::to_string(kMaxHistoryCount) + " the draw calendar covers"};
  }
  // From here on the block holds exactly the records that the count promises, which the reads in
  // both loops below depend on.
  if (block.size() != BlockSizeFor(count)) {
    return Failure{"it is " + LengthText(block.size()) + " long, but a history of " + std::to_string(count) +
                   " draws takes " + std::to_string(BlockSizeFor(count)) + " bytes"};
  }
  for (int i = 0; i < count; ++i) {
    const Draw draw = DrawOfRecord(block, kHeaderAndRingRecords + i);
    if (!IsCompleteDraw(draw)) {
      return Failure{"draw " + std::to_string(i) + " holds " + NumbersText(draw) +
                     ", not six different numbers from 1 to " + std::to_string(kHighestNumber)};
    }
  }
  // Each of the latest draws must sit in its ring slot exactly as in the archive, because
  // the screens read the ring and the archive interchangeably.
  for (int i = count - kRingSize; i < count; ++i) {
    // Slots start at 1 because record 0 is the header: draw 207 sits in slot 208, and draw 208
    // wraps round to slot 1.
    const int slot = i % kRingSize + 1;
    if (DrawOfRecord(block, slot) != DrawOfRecord(block, kHeaderAndRingRecords + i)) {
      return Failure{"ring slot " + std::to_string(slot) + " holds " + NumbersText(DrawOfRecord(block, slot)) +
                     ", but draw " + std::to_string(i) + ", which it should repeat, is " +
                     NumbersText(DrawOfRecord(block, kHeaderAndRingRecords + i))};
    }
  }
  return {};
}

}  // namespace goldfinch
