// The history store: loading the shipped and synthetic blocks, the row and slot
// arithmetic, StoreRow's changes and appends, and the block written back.
#include "history/history_store.h"
#include "history/history_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <vector>

namespace goldfinch {
namespace {

// Checks a store that keeps each recent draw twice: in an archive ordered by index and in a ring
// of 208 slots, which rows 1 to 208 show oldest first. Tests load a block, either the built-in one
// or one from SyntheticBlock, then compare rows, slots and archive with each other. Those that
// change something go through StoreRow, often against a copy taken beforehand, and several write
// the store back with ToBlock and reload it. Row kNewDrawRow holds the draft of the next draw and
// reads as zeros after a load or an append.
constexpr Draw kZeros{};

// A valid draw that differs from one index to the next.
Draw SyntheticDraw(int index) {
  Draw draw{};
  // The offsets are all different and below 40, so the six numbers never collide: index 0 gives 1
  // 8 14 22 30 34. Draws repeat every 40 indexes, but two that share a ring slot in successive
  // turns are 208 apart and so still differ.
  const int offsets[kNumbersPerDraw] = {0, 7, 13, 21, 29, 33};
  for (int k = 0; k < kNumbersPerDraw; ++k) draw[k] = static_cast<std::uint8_t>((index + offsets[k]) % 40 + 1);
  return draw;
}

// A valid block of synthetic draws with the header exactly as given, built here byte by
// byte so that the store is checked against the layout and not against its own writer.
std::vector<std::uint8_t> SyntheticBlock(int count_low, int count_high) {
  // CountLow 123 and CountHigh 4 give 123 + 208 * 4 = 955 draws. The count must be at least 208,
  // because the ring loop below starts at count - kRingSize.
  const int count = count_low + kRingSize * count_high;
  std::vector<std::uint8_t> block(BlockSizeFor(count));
  block[0] = static_cast<std::uint8_t>(count_low);
  block[1] = static_cast<std::uint8_t>(count_high);
  auto put = [&](int record, const Draw& draw) {
    std::copy(draw.begin(), draw.end(), block.begin() + record * kRecordSize);
  };
  // The archive follows the header record and the ring, with draw 0 first.
  for (int i = 0; i < count; ++i) put(kHeaderAndRingRecords + i, SyntheticDraw(i));
  // The latest 208 draws are written a second time, each in its ring slot. With 955 draws, draw
  // 747 goes to record 124 and draw 954 to record 123, so the oldest comes right after the newest.
  for (int i = count - kRingSize; i < count; ++i) put(i % kRingSize + 1, SyntheticDraw(i));
  return block;
}

HistoryStore Loaded(std::span<const std::uint8_t> block) {
  HistoryStore store;
  store.LoadHistory(block);
  return store;
}

HistoryStore Shipped() { return Loaded(BuiltInHistory()); }

bool SameStore(const HistoryStore& a, const HistoryStore& b) {
  if (a.HistoryCount() != b.HistoryCount() || a.AllDraws() != b.AllDraws() || a.RecentDraws() != b.RecentDraws()) {
    return false;
  }
  // The slots are compared as well because the ring is stored apart from the archive, and a draw
  // written to one but not the other must show up as a difference.
  for (int slot = 1; slot <= kRingSize; ++slot) {
    if (a.RingSlot(slot) != b.RingSlot(slot)) return false;
  }
  return true;
}

TEST(HistoryStore, LoadsShippedBlock) {
  const HistoryStore store = Shipped();
  // 123 + 208 * 4 = 955, from the two header counts checked next.
  EXPECT_EQ(store.HistoryCount(), 955);
  EXPECT_EQ(store.CountLow(), 123);
  EXPECT_EQ(store.CountHigh(), 4);
  EXPECT_EQ(store.RecentRow(1), (Draw{10, 16, 19, 28, 30, 33}));
  EXPECT_EQ(store.RecentRow(1), store.DrawAt(747));
  EXPECT_EQ(store.RecentRow(208), (Draw{6, 12, 20, 21, 25, 33}));
  EXPECT_EQ(store.RecentRow(208), store.DrawAt(954));
  EXPECT_EQ(store.RecentRow(kNewDrawRow), kZeros);
  EXPECT_EQ(store.DrawIndexOfRow(1), 747);
  // The new-draw row maps to the index the next draw will take, which equals the count.
  EXPECT_EQ(store.DrawIndexOfRow(kNewDrawRow), 955);
  EXPECT_EQ(store.DrawAt(0), (Draw{4, 5, 6, 15, 20, 24}));
  EXPECT_EQ(store.DrawAt(522), (Draw{1, 14, 4, 33, 34, 40}));  // stored order kept
  EXPECT_EQ(store.AllDraws().size(), 955u);
  // Slots 124..208 become rows 1..85 and slots 1..123 rows 86..208.
  EXPECT_EQ(store.RecentRow(85), store.RingSlot(208));
  EXPECT_EQ(store.RecentRow(86), store.RingSlot(1));
  // Row r shows draw count - 209 + r, here 747 for row 1 and 954 for row 208, so the ring must
  // agree with the archive over its whole length.
  for (int row = 1; row <= kRingSize; ++row) {
    EXPECT_EQ(store.RecentRow(row), store.DrawAt(store.DrawIndexOfRow(row))) << "row " << row;
  }
}

// The slot is index % 208 + 1. Draw 747 is 3 * 208 + 123 and lands in slot 124; draw 954 is 4 *
// 208 + 122 and lands in slot 123.
TEST(HistoryStore, RingSlotOf) {
  EXPECT_EQ(HistoryStore::RingSlotOf(0), 1);
  EXPECT_EQ(HistoryStore::RingSlotOf(207), 208);
  EXPECT_EQ(HistoryStore::RingSlotOf(208), 1);
  EXPECT_EQ(HistoryStore::RingSlotOf(747), 124);
  EXPECT_EQ(HistoryStore::RingSlotOf(954), 123);
}

// The header has two spellings for a ring whose newest draw is in slot 208: CountLow 208
// or CountLow 0 with one more turn. Both must read the ring from slot 1.
TEST(HistoryStore, LoadsEitherHeaderOfAFullTurn) {
  struct Case {
    int count_low, count_high, count, newest_slot;
  };
  const Case cases[] = {
      {208, 4, 1040, 208}, {0, 5, 1040, 208}, {208, 0, 208, 208}, {0, 1, 208, 208}, {1, 1, 209, 1}, {123, 4, 955, 123},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "CountLow " << c.count_low << ", CountHigh " << c.count_high);
    const HistoryStore store = Loaded(SyntheticBlock(c.count_low, c.count_high));
    EXPECT_EQ(store.HistoryCount(), c.count);
    // A CountLow of 0 is reported as 208, so it names the slot of the newest draw under both
    // spellings.
    EXPECT_EQ(store.CountLow(), c.newest_slot);
    EXPECT_EQ(store.RecentRow(208), store.RingSlot(c.newest_slot));
    // The oldest draw sits one slot after the newest, and the modulo wraps the end: 123 leads to
    // 124, 208 leads to 1.
    EXPECT_EQ(store.RecentRow(1), store.RingSlot(c.newest_slot % kRingSize + 1));
    for (int row = 1; row <= kRingSize; ++row) {
      // kRecentRows is 209, the 208 drawn rows plus the new-draw row, so row 208 is draw count -
      // 1.
      ASSERT_EQ(store.RecentRow(row), SyntheticDraw(c.count - kRecentRows + row)) << "row " << row;
    }
    EXPECT_EQ(store.RecentRow(kNewDrawRow), kZeros);
  }
}

TEST(HistoryStore, AppendWritesTheSlotOfTheOldestDraw) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> block;
    int slot_written, count_low_after, count_high_after;
  };
  const std::span<const std::uint8_t> shipped = BuiltInHistory();
  // A new draw takes slot CountLow + 1 until the ring is full; then it takes slot 1 and CountHigh
  // goes up. From 208 and 4, draw 1040 gives a count of 1041 = 1 + 208 * 5.
  const Case cases[] = {
      {"shipped", {shipped.begin(), shipped.end()}, 124, 124, 4},
      {"ring ends in slot 207", SyntheticBlock(207, 4), 208, 208, 4},
      {"ring ends in slot 208", SyntheticBlock(208, 4), 1, 1, 5},
      {"header 0 and 5", SyntheticBlock(0, 5), 1, 1, 5},
  };
  const Draw new_draw{2, 9, 17, 23, 31, 38};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HistoryStore store = Loaded(c.block);
    const HistoryStore before = store;
    const int count = store.HistoryCount();
    ASSERT_EQ(store.RingSlot(c.slot_written), store.DrawAt(count - kRingSize));  // the oldest of the latest 208
    // The draft is filled in first so that the zeros expected in this row afterwards prove that
    // StoreRow cleared it.
    store.SetNewDrawRow(new_draw);

    ASSERT_EQ(store.StoreRow(kNewDrawRow, new_draw), HistoryStore::StoreResult::Stored);

    EXPECT_EQ(store.HistoryCount(), count + 1);
    EXPECT_EQ(store.CountLow(), c.count_low_after);
    EXPECT_EQ(store.CountHigh(), c.count_high_after);
    EXPECT_EQ(store.DrawAt(count), new_draw);
    EXPECT_EQ(store.DrawAt(count - kRingSize), before.DrawAt(count - kRingSize));  // still archived
    EXPECT_EQ(store.RingSlot(c.slot_written), new_draw);
    for (int slot = 1; slot <= kRingSize; ++slot) {
      if (slot != c.slot_written) {
        EXPECT_EQ(store.RingSlot(slot), before.RingSlot(slot)) << "slot " << slot;
      }
    }
    // Each draw moves up one row. The one that was in row 1 leaves the recent rows but stays in
    // the archive.
    for (int row = 1; row < kRingSize; ++row) {
      EXPECT_EQ(store.RecentRow(row), before.RecentRow(row + 1)) << "row " << row;
    }
    EXPECT_EQ(store.RecentRow(208), new_draw);
    EXPECT_EQ(store.RecentRow(kNewDrawRow), kZeros);
    EXPECT_EQ(store.DrawIndexOfRow(1), count - kRingSize + 1);
    EXPECT_TRUE(SameStore(store, Loaded(store.ToBlock())));
  }
}

TEST(HistoryStore, AppendToShippedHistory) {
  HistoryStore store = Shipped();
  const Draw new_draw{2, 9, 17, 23, 31, 38};
  // No draft is set here, so the stored numbers must come from the argument and not from the
  // new-draw row.
  ASSERT_EQ(store.StoreRow(kNewDrawRow, new_draw), HistoryStore::StoreResult::Stored);
  EXPECT_EQ(store.HistoryCount(), 956);
  // 956 - 209 + 1 = 748: the window of recent draws moves on by one.
  EXPECT_EQ(store.DrawIndexOfRow(1), 748);
  EXPECT_EQ(store.RecentRow(1), store.DrawAt(748));
  EXPECT_EQ(store.DrawAt(747), (Draw{10, 16, 19, 28, 30, 33}));
  const std::vector<std::uint8_t> block = store.ToBlock();
  EXPECT_EQ(block[0], 124);
  EXPECT_EQ(block[1], 4);
  EXPECT_EQ(block.size(), BlockSizeFor(956));
}

TEST(HistoryStore, ChangeOfAnOldDrawWritesRowSlotAndArchive) {
  struct Case {
    int row, slot, draw_index;
  };
  // The rows are both ends of the window and both sides of the ring's wrap. Row 85 is draw 831,
  // with 831 % 208 + 1 = 208; row 86 is draw 832, back in slot 1.
  const Case cases[] = {{1, 124, 747}, {85, 208, 831}, {86, 1, 832}, {208, 123, 954}};
  const Draw changed{3, 8, 14, 22, 35, 39};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row);
    HistoryStore store = Shipped();
    const HistoryStore before = store;
    ASSERT_EQ(store.DrawIndexOfRow(c.row), c.draw_index);

    ASSERT_EQ(store.StoreRow(c.row, changed), HistoryStore::StoreResult::Stored);

    EXPECT_EQ(store.HistoryCount(), 955);
    EXPECT_EQ(store.CountLow(), 123);
    EXPECT_EQ(store.CountHigh(), 4);
    // Running to kRecentRows takes in the new-draw row, which a change of an old draw must leave
    // alone.
    for (int row = 1; row <= kRecentRows; ++row) {
      EXPECT_EQ(store.RecentRow(row), row == c.row ? changed : before.RecentRow(row)) << "row " << row;
    }
    for (int slot = 1; slot <= kRingSize; ++slot) {
      EXPECT_EQ(store.RingSlot(slot), slot == c.slot ? changed : before.RingSlot(slot)) << "slot " << slot;
    }
    for (int i = 0; i < store.HistoryCount(); ++i) {
      EXPECT_EQ(store.DrawAt(i), i == c.draw_index ? changed : before.DrawAt(i)) << "draw " << i;
    }
  }
}

TEST(HistoryStore, ToBlockOfShippedHistoryIsTheShippedBlock) {
  const std::span<const std::uint8_t> shipped = BuiltInHistory();
  EXPECT_EQ(Shipped().ToBlock(), std::vector<std::uint8_t>(shipped.begin(), shipped.end()));
}

TEST(HistoryStore, ToBlockAfterChangesIsValidAndReloadsTheSameStore) {
  HistoryStore store = Shipped();
  ASSERT_EQ(store.StoreRow(kNewDrawRow, Draw{2, 9, 17, 23, 31, 38}), HistoryStore::StoreResult::Stored);
  // After the append, row 1 is draw 748 and row 208 is the draw just appended, which the next call
  // overwrites. The numbers here are out of order on purpose: a draw need not be sorted to be
  // valid.
  ASSERT_EQ(store.StoreRow(1, Draw{40, 1, 39, 2, 38, 3}), HistoryStore::StoreResult::Stored);
  ASSERT_EQ(store.StoreRow(208, Draw{5, 6, 7, 8, 9, 10}), HistoryStore::StoreResult::Stored);
  const std::vector<std::uint8_t> block = store.ToBlock();
  EXPECT_TRUE(CheckBlock(block).has_value());
  const HistoryStore reloaded = Loaded(block);
  EXPECT_TRUE(SameStore(store, reloaded));
  EXPECT_EQ(reloaded.ToBlock(), block);
  // SameStore does not look at header bytes 2 to 5, so they are checked here. They are carried
  // over from the loaded block; a synthetic block has zeros there and gets zeros back.
  EXPECT_EQ(std::vector<std::uint8_t>(block.begin() + 2, block.begin() + 6), (std::vector<std::uint8_t>{65, 3, 6, 3}));
}

TEST(HistoryStore, HeaderZeroIsWrittenBackAsSlot208) {
  const HistoryStore store = Loaded(SyntheticBlock(0, 5));
  const std::vector<std::uint8_t> block = store.ToBlock();
  // Both spellings mean 1040 draws, 0 + 208 * 5 and 208 + 208 * 4, but ToBlock writes the second,
  // so a block loaded with the first does not come back byte for byte.
  EXPECT_EQ(block[0], 208);
  EXPECT_EQ(block[1], 4);
  EXPECT_EQ(block, SyntheticBlock(208, 4));
}

TEST(HistoryStore, AppendBeyondTheCalendarIsRefused) {
  // 9604 = 36 + 208 * 46
  HistoryStore store = Loaded(SyntheticBlock(35, 46));
  // 35 + 208 * 46 = 9603, which leaves room for exactly one more draw.
  ASSERT_EQ(store.HistoryCount(), kMaxHistoryCount - 1);
  ASSERT_EQ(store.StoreRow(kNewDrawRow, SyntheticDraw(9603)), HistoryStore::StoreResult::Stored);
  ASSERT_EQ(store.HistoryCount(), kMaxHistoryCount);

  // These are six different numbers in range, so the refusal can come from the full history alone.
  const Draw draft{1, 2, 3, 4, 5, 6};
  store.SetNewDrawRow(draft);
  const HistoryStore before = store;
  const std::vector<std::uint8_t> block_before = store.ToBlock();

  EXPECT_EQ(store.StoreRow(kNewDrawRow, draft), HistoryStore::StoreResult::HistoryFull);

  EXPECT_EQ(store.HistoryCount(), kMaxHistoryCount);
  EXPECT_TRUE(SameStore(store, before));
  // A refused append keeps the draft, unlike a stored one, which clears the row.
  EXPECT_EQ(store.RecentRow(kNewDrawRow), draft);
  EXPECT_EQ(store.ToBlock(), block_before);
  // Old draws can still be corrected in a full history.
  EXPECT_EQ(store.StoreRow(208, draft), HistoryStore::StoreResult::Stored);
}

}  // namespace
}  // namespace goldfinch
