// Reading the history from CSV text, writing it, and laying draws out as a block: the
// shipped CSV gives the shipped block byte for byte and is what the shipped draws write,
// and each fault is reported with its line.
#include "history/history_csv.h"

#include "history/history_block.h"
#include "history/history_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace goldfinch {
namespace {

std::string ShippedCsv() {
  // The tests' data folder is tests/data; the shipped CSV lives with the resources.
  const std::filesystem::path path =
      (std::filesystem::path(GOLDFINCH_TEST_DATA_DIR) / ".." / ".." / "src" / "resources" / "history.csv")
          .lexically_normal();
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file) << path;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

Draw SyntheticDraw(int index) {
  Draw draw{};
  const int offsets[kNumbersPerDraw] = {0, 7, 13, 21, 29, 33};
  for (int k = 0; k < kNumbersPerDraw; ++k) draw[k] = static_cast<std::uint8_t>((index + offsets[k]) % 40 + 1);
  return draw;
}

std::string CsvLine(int index, const Draw& draw) {
  std::string line = std::to_string(index) + "," + IsoDateOfDraw(index);
  for (std::uint8_t n : draw) line += "," + std::to_string(n);
  return line;
}

// The lines of a CSV of `count` synthetic draws, header first, without line ends.
std::vector<std::string> SyntheticLines(int count) {
  std::vector<std::string> lines{"index,date,n1,n2,n3,n4,n5,n6"};
  for (int i = 0; i < count; ++i) lines.push_back(CsvLine(i, SyntheticDraw(i)));
  return lines;
}

// The lines with every date field cleared, as a user may do when a spreadsheet has
// rewritten the dates.
std::vector<std::string> WithoutDates(std::vector<std::string> lines) {
  for (std::size_t k = 1; k < lines.size(); ++k) {
    const std::size_t first = lines[k].find(',');
    const std::size_t second = lines[k].find(',', first + 1);
    lines[k].erase(first + 1, second - first - 1);
  }
  return lines;
}

std::string Joined(const std::vector<std::string>& lines, const std::string& end = "\n") {
  std::string text;
  for (const std::string& line : lines) text += line + end;
  return text;
}

std::vector<Draw> SyntheticDraws(int count) {
  std::vector<Draw> draws;
  for (int i = 0; i < count; ++i) draws.push_back(SyntheticDraw(i));
  return draws;
}

TEST(HistoryCsv, ShippedCsvGivesTheShippedDrawsAndBlock) {
  const HistoryCsvResult result = ParseHistoryCsv(ShippedCsv());
  ASSERT_TRUE(std::holds_alternative<std::vector<Draw>>(result)) << std::get<std::string>(result);
  const std::vector<Draw>& draws = std::get<std::vector<Draw>>(result);
  HistoryStore shipped;
  shipped.LoadHistory(BuiltInHistory());
  EXPECT_EQ(draws, shipped.AllDraws());
  EXPECT_EQ(draws[522], (Draw{1, 14, 4, 33, 34, 40}));

  const std::span<const std::uint8_t> shipped_block = BuiltInHistory();
  EXPECT_EQ(BlockFromDraws(draws), std::vector<std::uint8_t>(shipped_block.begin(), shipped_block.end()));
}

TEST(HistoryCsv, ShippedDrawsWriteTheShippedCsv) {
  HistoryStore shipped;
  shipped.LoadHistory(BuiltInHistory());
  EXPECT_EQ(HistoryCsvText(shipped.AllDraws()), ShippedCsv());
}

TEST(HistoryCsv, WrittenTextReadsBackAsTheSameDraws) {
  // Out-of-order numbers stay as they are, and the last index of the calendar has a date.
  std::vector<Draw> draws = SyntheticDraws(kMaxHistoryCount);
  draws[3] = Draw{40, 1, 22, 7, 13, 2};
  const std::string text = HistoryCsvText(draws);
  const HistoryCsvResult result = ParseHistoryCsv(text);
  ASSERT_TRUE(std::holds_alternative<std::vector<Draw>>(result)) << std::get<std::string>(result);
  EXPECT_EQ(std::get<std::vector<Draw>>(result), draws);
  EXPECT_TRUE(text.starts_with("index,date,n1,n2,n3,n4,n5,n6\n0,1985-09-14,"));
  EXPECT_NE(text.find("\n3,1985-10-05,40,1,22,7,13,2\n"), std::string::npos);
  EXPECT_NE(text.find("\n9603,2080-01-13,"), std::string::npos);
}

TEST(HistoryCsv, IsoDatesFollowTheDrawSchedule) {
  const struct {
    int index;
    const char* date;
  } cases[] = {{0, "1985-09-14"}, {241, "1990-04-28"}, {242, "1990-05-02"}, {243, "1990-05-05"},
               {433, "1992-02-29"}, {954, "1997-02-26"}, {9603, "2080-01-13"}, {9604, ""}, {-1, ""}};
  for (const auto& c : cases) EXPECT_EQ(IsoDateOfDraw(c.index), c.date) << c.index;
}

TEST(HistoryCsv, AcceptsLineEndsAndTheEdgesOfTheCount) {
  struct Case {
    const char* name;
    std::string text;
    std::size_t count;
  };
  const Case cases[] = {
      {"LF", Joined(SyntheticLines(208)), 208},
      {"CRLF", Joined(SyntheticLines(208), "\r\n"), 208},
      {"no final newline", Joined(SyntheticLines(209)).substr(0, Joined(SyntheticLines(209)).size() - 1), 209},
      {"blank lines at the end", Joined(SyntheticLines(209)) + "\r\n\n", 209},
      {"byte order mark", "\xEF\xBB\xBF" + Joined(SyntheticLines(208)), 208},
      {"dates left empty", Joined(WithoutDates(SyntheticLines(208))), 208},
      {"most draws", Joined(SyntheticLines(kMaxHistoryCount)), static_cast<std::size_t>(kMaxHistoryCount)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HistoryCsvResult result = ParseHistoryCsv(c.text);
    ASSERT_TRUE(std::holds_alternative<std::vector<Draw>>(result)) << std::get<std::string>(result);
    EXPECT_EQ(std::get<std::vector<Draw>>(result), SyntheticDraws(static_cast<int>(c.count)));
  }
}

TEST(HistoryCsv, ReportsFaultsWithTheirLine) {
  struct Case {
    const char* name;
    int line_to_replace;  // 1 is the header; 0 leaves the lines alone
    std::string replacement;
    int draw_count;
    std::string expected;
  };
  const Case cases[] = {
      {"empty text", 0, "", -1, "line 1: the file is empty, but the header must be index,date,n1,n2,n3,n4,n5,n6"},
      {"wrong header", 1, "index,date,a,b,c,d,e,f", 210,
       "line 1: the header must be index,date,n1,n2,n3,n4,n5,n6, not \"index,date,a,b,c,d,e,f\""},
      {"no header", 1, CsvLine(0, SyntheticDraw(0)), 210, "line 1: the header must be"},
      {"semicolons", 1, "index;date;n1;n2;n3;n4;n5;n6", 210, "line 1: the header must be"},
      {"index skips", 5, CsvLine(4, SyntheticDraw(3)), 210, "line 5: the index is 4, but the next draw is 3"},
      {"index repeats", 3, CsvLine(0, SyntheticDraw(1)), 210, "line 3: the index is 0, but the next draw is 1"},
      {"index not a number", 4, "two,,1,2,3,4,5,6", 210, "line 4: the index \"two\" is not a number"},
      {"negative index", 2, "-0,,1,2,3,4,5,6", 210, "line 2: the index \"-0\" is not a number"},
      {"date of another draw", 6, "4,1985-10-19,1,2,3,4,5,6", 210,
       "line 6: the date \"1985-10-19\" is not the date of draw 4, 1985-10-12"},
      {"date in another form", 2, "0,14/09/1985,1,2,3,4,5,6", 210,
       "line 2: the date \"14/09/1985\" is not the date of draw 0, 1985-09-14"},
      {"date with a blank", 2, "0, 1985-09-14,1,2,3,4,5,6", 210, "line 2: the date \" 1985-09-14\""},
      {"number not a number", 7, "5,,1,2,x,4,5,6", 210, "line 7: n3 \"x\" is not a number"},
      {"number with a blank", 7, "5,,1,2,3,4,5, 6", 210, "line 7: n6 \" 6\" is not a number"},
      {"fraction", 7, "5,,1,2,3.0,4,5,6", 210, "line 7: n3 \"3.0\" is not a number"},
      {"empty number", 7, "5,,1,2,3,4,,6", 210, "line 7: n5 \"\" is not a number"},
      {"number 0", 7, "5,,0,2,3,4,5,6", 210, "line 7: n1 is 0, not a number from 1 to 40"},
      {"number 41", 7, "5,,1,2,3,4,5,41", 210, "line 7: n6 is 41"},
      {"huge number", 7, "5,,1,2,3,4,5,99999999999", 210, "line 7: n6 \"99999999999\" is not a number"},
      {"duplicate number", 9, "7,,1,2,3,4,5,1", 210, "line 9: the six numbers are not all different"},
      {"seven fields", 6, "4,,1,2,3,4,5", 210, "line 6: the line has 7 fields, not 8"},
      {"nine fields", 6, "4,,1,2,3,4,5,6,7", 210, "line 6: the line has 9 fields, not 8"},
      {"blank line inside", 6, "", 210, "line 6: the line is empty"},
      {"fewer than 208", 0, "", 207, "line 209: the history ends after 207 draws, fewer than the 208"},
      {"only the header", 0, "", 0, "line 2: the history ends after 0 draws"},
      {"more than 9604", 0, "", kMaxHistoryCount + 1, "line 9606: the history holds more than 9604 draws"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines = c.draw_count < 0 ? std::vector<std::string>{} : SyntheticLines(c.draw_count);
    if (c.line_to_replace > 0) lines[static_cast<std::size_t>(c.line_to_replace - 1)] = c.replacement;
    const HistoryCsvResult result = ParseHistoryCsv(Joined(lines));
    ASSERT_TRUE(std::holds_alternative<std::string>(result));
    EXPECT_EQ(std::get<std::string>(result).rfind(c.expected, 0), 0u) << std::get<std::string>(result);
  }
}

TEST(HistoryCsv, BlockFromDrawsMatchesWhatTheStoreWrites) {
  // The header must be the one StoreRow leaves, including slot 208 (not 0) after a full turn.
  struct Case {
    int count, count_low, count_high;
  };
  const Case cases[] = {{208, 208, 0}, {209, 1, 1}, {1040, 208, 4}, {1041, 1, 5}, {kMaxHistoryCount, 36, 46}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " draws");
    const std::vector<Draw> draws = SyntheticDraws(c.count);
    const std::vector<std::uint8_t> block = BlockFromDraws(draws);
    ASSERT_EQ(ProblemWithBlock(block), std::nullopt);
    EXPECT_EQ(block[0], c.count_low);
    EXPECT_EQ(block[1], c.count_high);
    EXPECT_EQ(std::vector<std::uint8_t>(block.begin() + 2, block.begin() + 6), (std::vector<std::uint8_t>{65, 3, 6, 3}));
    HistoryStore store;
    store.LoadHistory(block);
    EXPECT_EQ(store.AllDraws(), draws);
    EXPECT_EQ(store.RecentRow(1), draws[static_cast<std::size_t>(c.count - 208)]);
    EXPECT_EQ(store.ToBlock(), block);
  }
}

TEST(HistoryCsv, NoBlockWithoutAFullRingOrBeyondTheCalendar) {
  EXPECT_TRUE(BlockFromDraws(SyntheticDraws(207)).empty());
  EXPECT_TRUE(BlockFromDraws({}).empty());
  EXPECT_TRUE(BlockFromDraws(SyntheticDraws(kMaxHistoryCount + 1)).empty());
}

}  // namespace
}  // namespace goldfinch
