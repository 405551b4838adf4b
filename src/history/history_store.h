// The draw history store: the archive of every draw, the ring of the latest 208 in the
// built-in block layout, and RecentDraws, the latest 208 draws oldest first plus the row
// for the next draw. StoreRow is the one operation that changes the history.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "history/draw.h"

namespace goldfinch {

class HistoryStore {
 public:
  // Loads from a block in the built-in layout; the block must already be valid
  // (see history_block.h). Sets HistoryCount, the ring, AllDraws and RecentDraws,
  // with row 209 cleared to zeros.
  void LoadHistory(std::span<const std::uint8_t> block);

  int HistoryCount() const { return history_count_; }
  int CountLow() const;
  int CountHigh() const;

  // AllDraws entry i, 0 <= i < HistoryCount().
  const Draw& DrawAt(int draw_index) const;
  const std::vector<Draw>& AllDraws() const { return all_draws_; }

  // RecentDraws row r, 1 <= r <= 209 (row 209 may hold zeros).
  const Draw& RecentRow(int row) const;
  // Rows 1..209 in a plain array: element r-1 is row r.
  const std::array<Draw, kRecentRows>& RecentDraws() const { return recent_draws_; }

  int DrawIndexOfRow(int row) const { return history_count_ - kRecentRows + row; }
  static int RingSlotOf(int draw_index) { return draw_index % kRingSize + 1; }
  // Ring slot s, 1 <= s <= 208.
  const Draw& RingSlot(int slot) const;

  enum class StoreResult { Stored, HistoryFull };
  // r <= 208 replaces the draw of that row; r = 209 appends a new newest draw, refused
  // (nothing changes) once the history holds kMaxHistoryCount draws.
  StoreResult StoreRow(int row, const Draw& draw);

  // Sets RecentDraws row 209 (the draft of the next draw); does not change the history.
  void SetNewDrawRow(const Draw& draw);

  // The history in the built-in block layout: header, ring, archive.
  std::vector<std::uint8_t> ToBlock() const;

 private:
  void RebuildRecentDraws();

  int history_count_ = 0;
  std::array<Draw, kRingSize> ring_{};  // element s-1 is slot s
  std::vector<Draw> all_draws_;
  std::array<Draw, kRecentRows> recent_draws_{};
  std::array<std::uint8_t, 4> header_tail_{};  // header bytes 2..5, kept as read
};

}  // namespace goldfinch
