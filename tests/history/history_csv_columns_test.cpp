// The columns of a CSV history found by their header names: the program's own, the
// names results tables use in any order and letter case, other columns left alone, and
// a header that lacks a column or names one twice refused on its line.
#include "history/history_csv_columns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace goldfinch {
namespace {

using Positions = std::array<std::size_t, kNumbersPerDraw>;

TEST(HistoryCsvColumns, FindsTheColumnsByTheirNames) {
  // Positions count from 0 in the header, and numbers[k] is the place of number k + 1. In the case
  // that starts with "NUMBER 6", number 1 stands at position 5, hence 5, 4, 3, 2, 1, 0. An index
  // or date without a column is nullopt; one of the two is enough.
  struct Case {
    std::vector<std::string> header;
    std::optional<std::size_t> index, date;
    Positions numbers;
  };
  const Case cases[] = {
      {{"index", "date", "n1", "n2", "n3", "n4", "n5", "n6"}, 0, 1, {2, 3, 4, 5, 6, 7}},
      {{"Draw", "Draw Date", "Ball 1", "Ball 2", "Ball 3", "Ball 4", "Ball 5", "Ball 6", "Bonus", "Jackpot"},
       std::nullopt,
       1,
       {2, 3, 4, 5, 6, 7}},
      {{"NUMBER 6", "Number 5", "number 4", "number_3", "Number-2", "number1", "DATE"},
       std::nullopt,
       6,
       {5, 4, 3, 2, 1, 0}},
      {{"b1", "B2", "num3", "Num 4", "N5", "n6", "draw_date", "winners"}, std::nullopt, 6, {0, 1, 2, 3, 4, 5}},
      {{"n1", "n2", "n3", "n4", "n5", "n6", "Index"}, 6, std::nullopt, {0, 1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header.front());
    // The first argument is a CSV record, made of the line it starts on and its fields.
    const auto found = HistoryColumnsOf({1, c.header}, ',');
    ASSERT_TRUE(found.has_value()) << found.error();
    const HistoryColumns& columns = found.value();
    EXPECT_EQ(columns.index, c.index);
    EXPECT_EQ(columns.date, c.date);
    EXPECT_EQ(columns.numbers, c.numbers);
    // Ignored columns count too: the results table with a bonus and a jackpot has 10 header
    // fields, though seven are used.
    EXPECT_EQ(columns.header_fields, c.header.size());
  }
}

// Near misses that must get role 0. The digit has to be 1 to 6 with nothing after it, so n10 is
// not n1, and a bare 1 is no name, which keeps a line of data from passing as a header. "draw" is
// not the index either.
TEST(HistoryCsvColumns, NamesThatAreNotAColumnOfTheHistory) {
  for (const char* name :
       {"", "n0", "n7", "n10", "ball", "bonus", "draw", "draw number", "dates", "idx", "nn1", "1", "ball 1 extra"}) {
    EXPECT_EQ(HistoryColumnRole(name), 0) << name;
  }
}

// Missing numbers are named singly while the rest of the header makes sense; a header with none of
// the columns gets the general message, which quotes it back.
TEST(HistoryCsvColumns, RefusesAHeaderThatLacksOrRepeatsAColumn) {
  const struct {
    const char* name;
    std::vector<std::string> header;
    std::string message;
  } cases[] = {
      {"no number column",
       {"index", "date", "a", "b", "c", "d", "e", "f"},
       "line 3: the header names no column for number 1 of the draw (n1, ball 1, number 1, num1 or b1)"},
      {"one number missing",
       {"date", "n1", "n2", "n3", "n4", "n6"},
       "line 3: the header names no column for number 5 of the draw (n5, ball 5, number 5, num5 or b5)"},
      {"no date and no index",
       {"draw", "n1", "n2", "n3", "n4", "n5", "n6"},
       "line 3: the header names no column for the date (date or draw date) or the index"},
      {"a data line instead of a header",
       {"0", "1985-09-14", "4", "5", "6", "15", "20", "24"},
       "line 3: the header must name the columns of a draw: the date (date or draw date) or the index, and six "
       "numbers (n1..n6, ball 1..ball 6, number 1..number 6, num1..num6 or b1..b6), not \"0;1985-09-14;4;5;6;15;"
       "20;24\""},
      {"a number twice",
       {"date", "n1", "Ball 1", "n2", "n3", "n4", "n5", "n6"},
       "line 3: the columns \"n1\" and \"Ball 1\" both hold number 1 of the draw"},
      {"two dates",
       {"Date", "n1", "n2", "n3", "n4", "n5", "n6", "Draw Date"},
       "line 3: the columns \"Date\" and \"Draw Date\" both hold the date"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto found = HistoryColumnsOf({3, c.header}, ';');
    ASSERT_TRUE(!found.has_value());
    EXPECT_EQ(found.error(), c.message);
  }
}

}  // namespace
}  // namespace goldfinch
