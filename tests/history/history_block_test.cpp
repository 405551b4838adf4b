// Validation of blocks in the built-in layout: the shipped block passes, and each kind of
// damage is caught with a reason that says what is wrong.
#include "history/history_block.h"
#include "fixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace goldfinch {
namespace {

// Byte offset of position `place` (0..5) of archive entry i or ring slot s.
std::size_t ArchiveByte(int draw_index, int place) {
  // The archive follows the header record and the 208 ring records. With six bytes to a record,
  // draw 0 starts at byte 209 * 6 = 1254, and 955 draws end at (209 + 955) * 6 = 6984, the length
  // the cases below expect.
  return static_cast<std::size_t>(kHeaderAndRingRecords + draw_index) * kRecordSize + place;
}
// Ring slots count from 1 because record 0 is the header; slot 124 starts at byte 744.
std::size_t RingByte(int slot, int place) { return static_cast<std::size_t>(slot) * kRecordSize + place; }

// Sets a byte in the archive entry and in its ring slot, so only the intended fault shows.
void SetArchiveAndRing(Bytes& block, int draw_index, int place, std::uint8_t value) {
  block[ArchiveByte(draw_index, place)] = value;
  // Tied to the 955 shipped draws: the ring repeats the last 208, draws 747 to 954. Draw 747 gives
  // 747 % 208 + 1 = slot 124 and draw 954 gives slot 123. Older draws have no copy to keep in
  // step.
  if (draw_index >= 955 - 208) block[RingByte(draw_index % 208 + 1, place)] = value;
}

TEST(CheckBlock, ShippedBlockIsValid) { EXPECT_TRUE(CheckBlock(BuiltInHistory()).has_value()); }

TEST(CheckBlock, ReportsEachKindOfDamage) {
  struct Case {
    const char* name;
    std::function<void(Bytes&)> damage;
    const char* reason_part;
  };
  // The header's first two bytes give the count as b[0] + 208 * b[1], so the shipped 955 draws are
  // 123 and 4. Raising b[0] to 124 claims 956 draws, which needs one more record than the block
  // has.
  const Case cases[] = {
      {"empty", [](Bytes& b) { b.clear(); }, "0 bytes long, too short"},
      {"header cut", [](Bytes& b) { b.resize(5); }, "5 bytes long, too short"},
      {"truncated by one byte", [](Bytes& b) { b.pop_back(); },
       "6983 bytes long, but a history of 955 draws takes 6984"},
      {"truncated by a record", [](Bytes& b) { b.resize(b.size() - 6); }, "6978 bytes long"},
      {"padded", [](Bytes& b) { b.push_back(0); }, "6985 bytes long"},
      {"padded by a valid record",
       [](Bytes& b) {
         // The length stays a multiple of six and the added record is a proper draw, so the fault
         // shows only against the count in the header.
         b.insert(b.end(), {1, 2, 3, 4, 5, 6});
       },
       "6990 bytes long"},
      {"CountLow 209", [](Bytes& b) { b[0] = 209; }, "ring slot 209"},
      {"CountLow 255", [](Bytes& b) { b[0] = 255; }, "ring slot 255"},
      {"count 207",
       [](Bytes& b) {
         b[0] = 207;
         b[1] = 0;
       },
       "207 draws, fewer than the 208"},
      {"count 0",
       [](Bytes& b) {
         b[0] = 0;
         b[1] = 0;
       },
       "0 draws, fewer"},
      {"count 9605",
       [](Bytes& b) {
         // 37 + 208 * 46 = 9605, one draw past the limit. The block's length no longer fits the
         // count either, yet the reason must name the limit.
         b[0] = 37;
         b[1] = 46;
       },
       "9605 draws, more than the 9604"},
      {"count 53040",
       [](Bytes& b) {
         // 208 * 255 = 53040 draws.
         b[0] = 0;
         b[1] = 255;
       },
       "more than the 9604"},
      {"count says one more draw", [](Bytes& b) { b[0] = 124; }, "a history of 956 draws takes 6990"},
      {"first draw holds 0", [](Bytes& b) { SetArchiveAndRing(b, 0, 0, 0); }, "draw 0 holds 0 5 6 15 20 24"},
      {"newest draw holds 41", [](Bytes& b) { SetArchiveAndRing(b, 954, 5, 41); }, "draw 954 holds 6 12 20 21 25 41"},
      {"draw holds 255", [](Bytes& b) { SetArchiveAndRing(b, 300, 2, 255); }, "draw 300 holds"},
      {"duplicate number", [](Bytes& b) { SetArchiveAndRing(b, 522, 2, 14); },
       "draw 522 holds 1 14 14 33 34 40, not six different"},
      {"duplicate in a ring draw", [](Bytes& b) { SetArchiveAndRing(b, 747, 5, 10); },
       "draw 747 holds 10 16 19 28 30 10"},
      {"ring slot differs", [](Bytes& b) { b[RingByte(124, 0)] = 11; },
       "ring slot 124 holds 11 16 19 28 30 33, but draw 747"},
      {"ring slot in other order", [](Bytes& b) { std::swap(b[RingByte(123, 0)], b[RingByte(123, 1)]); },
       "ring slot 123 holds 12 6"},
      {"archive differs from ring", [](Bytes& b) { b[ArchiveByte(954, 0)] = 7; },
       "ring slot 123 holds 6 12 20 21 25 33, but draw 954, which it should repeat, is 7 12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case damages a fresh copy, so no fault carries over to the next.
    Bytes block = ShippedBytes();
    c.damage(block);
    const Result<void> valid = CheckBlock(block);
    ASSERT_FALSE(valid.has_value());
    EXPECT_NE(valid.error().find(c.reason_part), std::string::npos) << valid.error();
  }
}

TEST(CheckBlock, OldDrawsOutsideTheRingMayDifferFromIt) {
  // Draw 539 shares ring slot 124 with 747 but is no longer in the ring.
  Bytes block = ShippedBytes();
  // Makes sure the next line really changes the draw: if the byte were 40 already, the test would
  // pass without proving anything.
  ASSERT_EQ(block[ArchiveByte(539, 0)], 1);
  // Only the archive is written; slot 124 goes on repeating draw 747.
  block[ArchiveByte(539, 0)] = 40;
  EXPECT_TRUE(CheckBlock(block).has_value());
}

}  // namespace
}  // namespace goldfinch
