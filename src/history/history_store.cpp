// The draw history store: loading from the block layout, the row and index arithmetic,
// and StoreRow, which keeps ring, archive and RecentDraws in step.
#include "history/history_store.h"

#include <cassert>
#include <cstring>

#include "history/history_block.h"

namespace goldfinch {

namespace {

Draw RecordAt(std::span<const std::uint8_t> block, int record) {
  Draw draw{};
  std::memcpy(draw.data(), block.data() + static_cast<std::size_t>(record) * kRecordSize, kRecordSize);
  return draw;
}

}  // namespace

void HistoryStore::LoadHistory(std::span<const std::uint8_t> block) {
  const int count_low = block[0];
  const int count_high = block[1];
  history_count_ = count_low + kRingSize * count_high;
  for (int i = 0; i < 4; ++i) header_tail_[i] = block[2 + i];
  for (int slot = 1; slot <= kRingSize; ++slot) ring_[slot - 1] = RecordAt(block, slot);
  all_draws_.clear();
  all_draws_.reserve(static_cast<std::size_t>(history_count_) + 1);
  for (int i = 0; i < history_count_; ++i) all_draws_.push_back(RecordAt(block, kHeaderAndRingRecords + i));
  RebuildRecentDraws();
}

void HistoryStore::RebuildRecentDraws() {
  // The oldest of the latest 208 draws lies in the slot after the newest one.
  int slot = CountLow();
  for (int row = 1; row <= kRingSize; ++row) {
    slot = slot + 1;
    if (slot > kRingSize) slot = 1;
    recent_draws_[row - 1] = ring_[slot - 1];
  }
  recent_draws_[kNewDrawRow - 1] = Draw{};
}

int HistoryStore::CountLow() const {
  // The slot of the newest draw, as StoreRow writes it: 208 (never 0) after a whole
  // number of turns. A block read with CountLow 0 means the same history.
  return RingSlotOf(history_count_ - 1);
}

int HistoryStore::CountHigh() const { return (history_count_ - CountLow()) / kRingSize; }

const Draw& HistoryStore::DrawAt(int draw_index) const {
  assert(draw_index >= 0 && draw_index < history_count_);
  return all_draws_[static_cast<std::size_t>(draw_index)];
}

const Draw& HistoryStore::RecentRow(int row) const {
  assert(row >= 1 && row <= kRecentRows);
  return recent_draws_[static_cast<std::size_t>(row - 1)];
}

const Draw& HistoryStore::RingSlot(int slot) const {
  assert(slot >= 1 && slot <= kRingSize);
  return ring_[static_cast<std::size_t>(slot - 1)];
}

HistoryStore::StoreResult HistoryStore::StoreRow(int row, const Draw& draw) {
  assert(row >= 1 && row <= kNewDrawRow);
  if (row <= kRingSize) {
    const int index = DrawIndexOfRow(row);
    recent_draws_[row - 1] = draw;
    ring_[RingSlotOf(index) - 1] = draw;
    all_draws_[static_cast<std::size_t>(index)] = draw;
    return StoreResult::Stored;
  }
  if (history_count_ >= kMaxHistoryCount) return StoreResult::HistoryFull;
  const int index = history_count_;
  ring_[RingSlotOf(index) - 1] = draw;
  all_draws_.push_back(draw);
  history_count_ = index + 1;
  for (int r = 1; r < kRingSize; ++r) recent_draws_[r - 1] = recent_draws_[r];
  recent_draws_[kRingSize - 1] = draw;
  recent_draws_[kNewDrawRow - 1] = Draw{};
  return StoreResult::Stored;
}

void HistoryStore::SetNewDrawRow(const Draw& draw) { recent_draws_[kNewDrawRow - 1] = draw; }

std::vector<std::uint8_t> HistoryStore::ToBlock() const {
  std::vector<std::uint8_t> block;
  block.reserve(static_cast<std::size_t>(kHeaderAndRingRecords + history_count_) * kRecordSize);
  block.push_back(static_cast<std::uint8_t>(CountLow()));
  block.push_back(static_cast<std::uint8_t>(CountHigh()));
  block.insert(block.end(), header_tail_.begin(), header_tail_.end());
  for (const Draw& draw : ring_) block.insert(block.end(), draw.begin(), draw.end());
  for (const Draw& draw : all_draws_) block.insert(block.end(), draw.begin(), draw.end());
  return block;
}

}  // namespace goldfinch
