// The Patterns strip: the map from a click to a number, the marks of the latest 208
// draws and the text of the indicated number.
#include "analyses/patterns_stats.h"
#include "fixtures.h"

#include <gtest/gtest.h>

#include <map>

#include "history/history_block.h"
#include "history/history_csv.h"
#include "history/history_store.h"

namespace goldfinch {
namespace {

TEST(PatternsClicks, RowsSelectTheirNumbers) {
  const struct {
    int y;
    bool accepted;
    int number;
  } cases[] = {
      {33, false, 0},  {34, true, 1},   {41, true, 1},   {42, true, 2},   {200, true, 21},
      {345, true, 39}, {346, true, 40}, {353, true, 40}, {354, false, 0},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(IsPatternsClick(test.y), test.accepted) << test.y;
    if (test.accepted) {
      EXPECT_EQ(PatternsNumberAt(test.y), test.number) << test.y;
    }
  }
  // The click band of number v runs from 8v + 26 to 8v + 33, over its marks at 8v + 28..33.
  for (int v = 1; v <= 40; ++v) {
    EXPECT_EQ(PatternsNumberAt(8 * v + 26), v);
    EXPECT_EQ(PatternsNumberAt(8 * v + 33), v);
    EXPECT_EQ(PatternsNumberAt(PatternsMarkTop(v)), v);
  }
}

TEST(PatternsMarks, ShippedHistoryHasSixMarksAColumnInPlaceOfEachDrawing) {
  const RecentDrawRows rows = ShippedRows();
  const std::vector<PatternMark> marks = PatternMarks(rows, 26);
  ASSERT_EQ(marks.size(), 208u * 6);
  std::map<int, int> per_column;
  int indicated = 0;
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const PatternMark& mark = marks[i];
    const int row = static_cast<int>(i / 6) + 1;
    const int number = rows[row - 1][i % 6];
    EXPECT_EQ(mark.x, 3 * row + 5) << i;
    EXPECT_EQ(mark.top, 8 * number + 28) << i;
    EXPECT_EQ(mark.indicated, number == 26) << i;
    ++per_column[mark.x];
    indicated += mark.indicated;
  }
  EXPECT_EQ(per_column.size(), 208u);
  EXPECT_EQ(per_column.begin()->first, 8);
  EXPECT_EQ(per_column.rbegin()->first, 629);
  for (const auto& [x, count] : per_column) EXPECT_EQ(count, 6) << x;
  EXPECT_EQ(indicated, 39);  // number 26 is drawn in 39 of the latest 208 draws
}

TEST(PatternsMarks, NumberNeverDrawnHasNoMarkAndEmptyEntriesNone) {
  HistoryStore store;
  store.LoadHistory(BlockFromDraws(SparseDraws()));
  store.StoreRow(1, Draw{});
  const std::vector<PatternMark> marks = PatternMarks(store.RecentDraws(), 40);
  EXPECT_EQ(marks.size(), 207u * 6);
  for (const PatternMark& mark : marks) {
    EXPECT_FALSE(mark.indicated);
    EXPECT_NE(mark.x, 8) << "the emptied oldest row has no marks";
  }
}

TEST(PatternsText, IndicatedNumberInThreeCharacters) {
  EXPECT_EQ(IndicatedNumberText(1), " 1 ");
  EXPECT_EQ(IndicatedNumberText(7), " 7 ");
  EXPECT_EQ(IndicatedNumberText(17), "17 ");
  EXPECT_EQ(IndicatedNumberText(40), "40 ");
}

}  // namespace
}  // namespace goldfinch
