// Reading the history from CSV text, writing it, and laying draws out as a block: the
// shipped CSV gives the shipped block byte for byte and is what the shipped draws write,
// and each fault is reported with its line.
#include "history/history_csv.h"

#include "history/history_block.h"
#include "history/history_store.h"
#include "history_csv_fixtures.h"
#include "shipped_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace goldfinch {
namespace {

std::string ShippedCsv() {
  // The path is tidied as text only, by folding its dot and dot-dot parts, without asking the file
  // system.
  const std::filesystem::path path = std::filesystem::path(kShippedCsvPath).lexically_normal();
  // Binary mode keeps the line ends as they are stored; the tests compare this text byte for byte
  // with what HistoryCsvText writes.
  std::ifstream file(path, std::ios::binary);
  // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that returns
  // a value. If the file does not open, the text returned is empty.
  EXPECT_TRUE(file) << path;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The lines with every date field cleared, as a user may do when a spreadsheet has
// rewritten the dates.
std::vector<std::string> WithoutDates(std::vector<std::string> lines) {
  // Skips the header, then removes what lies between the first two commas but keeps both commas,
  // so the number of fields stays the same: "4,1985-10-12,1" becomes "4,,1".
  for (std::size_t k = 1; k < lines.size(); ++k) {
    const std::size_t first = lines[k].find(',');
    const std::size_t second = lines[k].find(',', first + 1);
    lines[k].erase(first + 1, second - first - 1);
  }
  return lines;
}

// Each line with `change` made to every field, header included.
std::vector<std::string> EachField(std::vector<std::string> lines, std::string (*change)(const std::string&)) {
  // Splits at every comma and knows nothing of quotes, so it suits plain lines such as those of
  // SyntheticLines, not fields that hold a comma.
  for (std::string& line : lines) {
    std::string changed;
    std::size_t start = 0;
    while (true) {
      const std::size_t comma = line.find(',', start);
      // For the last field comma is npos, and substr cuts the oversized length down to the end of
      // the line.
      changed += change(line.substr(start, comma - start));
      // Leaves before a comma is added, so the line keeps exactly the separators it had.
      if (comma == std::string::npos) break;
      changed += ',';
      start = comma + 1;
    }
    line = changed;
  }
  return lines;
}

// The dates rewritten as a spreadsheet set to another locale writes them.
std::string DayFirstSlashed(const std::string& field) {
  // Ten characters with a dash at position 4 pick out dates such as 1985-09-14, which becomes
  // 14/09/1985. Header names, indexes and numbers pass unchanged, which lets EachField call this
  // on every field.
  if (field.size() != 10 || field[4] != '-') return field;
  return field.substr(8, 2) + "/" + field.substr(5, 2) + "/" + field.substr(0, 4);
}
std::string DayFirstDotted(const std::string& field) {
  // The same test as in DayFirstSlashed; 1985-09-14 becomes 14.09.1985.
  if (field.size() != 10 || field[4] != '-') return field;
  return field.substr(8, 2) + "." + field.substr(5, 2) + "." + field.substr(0, 4);
}

std::vector<std::string> NewestFirst(std::vector<std::string> lines) {
  // The header stays first and only the draws turn round.
  std::reverse(lines.begin() + 1, lines.end());
  return lines;
}

TEST(HistoryCsv, ShippedCsvGivesTheShippedDrawsAndBlock) {
  const HistoryCsvResult result = ParseHistoryCsv(ShippedCsv());
  ASSERT_TRUE(result.has_value()) << result.error();
  const std::vector<Draw>& draws = result.value().draws;
  HistoryStore shipped;
  shipped.LoadHistory(BuiltInHistory());
  EXPECT_EQ(draws, shipped.AllDraws());
  // This draw is stored with 14 before 4, so the reader must keep the numbers in the order written
  // and not sort them.
  EXPECT_EQ(draws[522], (Draw{1, 14, 4, 33, 34, 40}));

  // Copied into a vector because the built-in block is a span, which has no comparison of its own.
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
  // Numbers out of ascending order would show up any sorting on the way out or back in.
  draws[3] = Draw{40, 1, 22, 7, 13, 2};
  const std::string text = HistoryCsvText(draws);
  const HistoryCsvResult result = ParseHistoryCsv(text);
  ASSERT_TRUE(result.has_value()) << result.error();
  EXPECT_EQ(result.value().draws, draws);
  EXPECT_TRUE(text.starts_with("index,date,n1,n2,n3,n4,n5,n6\n0,1985-09-14,"));
  EXPECT_NE(text.find("\n3,1985-10-05,40,1,22,7,13,2\n"), std::string::npos);
  // Indexes start at 0, so the last of the 9604 draws is 9603.
  EXPECT_NE(text.find("\n9603,2080-01-13,"), std::string::npos);
}

// Draws are weekly up to index 241 and twice a week from 242: after Saturday 1990-04-28 come
// Wednesday 1990-05-02 and Saturday 1990-05-05. Index 433 falls on a leap day. An index on either
// side of 0..9603 gives an empty text rather than a date.
TEST(HistoryCsv, IsoDatesFollowTheDrawSchedule) {
  const struct {
    int index;
    const char* date;
  } cases[] = {{0, "1985-09-14"},    {241, "1990-04-28"}, {242, "1990-05-02"},
               {243, "1990-05-05"},  {433, "1992-02-29"}, {954, "1997-02-26"},
               {9603, "2080-01-13"}, {9604, ""},          {-1, ""}};
  for (const auto& c : cases) EXPECT_EQ(IsoDateOfDraw(c.index), c.date) << c.index;
}

TEST(HistoryCsv, AcceptsLineEndsAndTheEdgesOfTheCount) {
  struct Case {
    const char* name;
    std::string text;
    std::size_t count;
  };
  // The case with blank lines anywhere cuts the text after the header and five draws:
  // Joined(SyntheticLines(5)) is the beginning of the longer text, so its size is the place to
  // cut. The separator at the end of every line gives the header a ninth, nameless field as well,
  // so header and rows still agree. Dates may be empty here because the index tells which draw a
  // line holds.
  const Case cases[] = {
      {"LF", Joined(SyntheticLines(208)), 208},
      {"CRLF", Joined(SyntheticLines(208), "\r\n"), 208},
      {"no final newline", Joined(SyntheticLines(209)).substr(0, Joined(SyntheticLines(209)).size() - 1), 209},
      {"blank lines at the end", Joined(SyntheticLines(209)) + "\r\n\n", 209},
      {"byte order mark", "\xEF\xBB\xBF" + Joined(SyntheticLines(208)), 208},
      {"dates left empty", Joined(WithoutDates(SyntheticLines(208))), 208},
      {"lone CR line ends", Joined(SyntheticLines(208), "\r"), 208},
      {"blank and blank-only lines anywhere",
       "\n" + Joined(SyntheticLines(5)) + " \t\r\n\n" +
           Joined(SyntheticLines(208)).substr(Joined(SyntheticLines(5)).size()),
       208},
      {"blanks around every field",
       Joined(EachField(SyntheticLines(208), [](const std::string& f) { return "  " + f + "\t"; })), 208},
      {"every field quoted",
       Joined(EachField(SyntheticLines(208), [](const std::string& f) { return "\"" + f + "\""; }), "\r\n"), 208},
      {"a separator at the end of every line",
       Joined(EachField(SyntheticLines(208), [](const std::string& f) { return f; }), ",\n"), 208},
      {"dates rewritten as DD/MM/YYYY", Joined(EachField(SyntheticLines(208), DayFirstSlashed)), 208},
      {"dates rewritten as DD.MM.YYYY", Joined(EachField(SyntheticLines(208), DayFirstDotted)), 208},
      {"newest first", Joined(NewestFirst(SyntheticLines(209))), 209},
      {"most draws", Joined(SyntheticLines(kMaxHistoryCount)), static_cast<std::size_t>(kMaxHistoryCount)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HistoryCsvResult result = ParseHistoryCsv(c.text);
    ASSERT_TRUE(result.has_value()) << result.error();
    // All variants must give the very same draws, so line ends, quotes, blanks, date forms and the
    // order of the lines leave no trace in the result.
    EXPECT_EQ(result.value().draws, SyntheticDraws(static_cast<int>(c.count)));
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
      {"empty text", 0, "", -1,
       "line 1: the file is empty, but a header naming the columns must come first, such as "
       "index,date,n1,n2,n3,n4,n5,n6"},
      {"wrong header", 1, "index,date,a,b,c,d,e,f", 210,
       "line 1: the header names no column for number 1 of the draw (n1, ball 1, number 1, num1 or b1)"},
      {"no header", 1, CsvLine(0, SyntheticDraw(0)), 210,
       "line 1: the header must name the columns of a draw: the date (date or draw date) or the index"},
      {"semicolons in the header alone", 1, "index;date;n1;n2;n3;n4;n5;n6", 210, "line 2: the line has 1 field, not 8"},
      {"index skips", 5, CsvLine(4, SyntheticDraw(3)), 210, "line 5: the index is 4, but the next draw is 3"},
      {"index repeats", 3, CsvLine(0, SyntheticDraw(1)), 210, "line 3: the index is 0, but the next draw is 1"},
      {"index not a number", 4, "two,,1,2,3,4,5,6", 210, "line 4: the index \"two\" is not a number"},
      {"negative index", 2, "-0,,1,2,3,4,5,6", 210, "line 2: the index \"-0\" is not a number"},
      {"date of another draw", 6, "4,1985-10-19,1,2,3,4,5,6", 210,
       "line 6: the date \"1985-10-19\" is not the date of draw 4, 1985-10-12"},
      {"date of another draw, day first", 6, "4,19/10/1985,1,2,3,4,5,6", 210,
       "line 6: the date \"19/10/1985\" is not the date of draw 4, 1985-10-12"},
      {"date in no known form", 2, "0,14-09-1985,1,2,3,4,5,6", 210,
       "line 2: the date \"14-09-1985\" is not written as YYYY-MM-DD, YYYY/MM/DD, DD/MM/YYYY, DD.MM.YYYY or "
       "MM/DD/YYYY (the last three also with a two-digit year)"},
      {"date with a three-digit year", 2, "0,14/09/985,1,2,3,4,5,6", 210,
       "line 2: the date \"14/09/985\" is not written"},
      {"date with a two-digit year first", 2, "0,85/09/14,1,2,3,4,5,6", 210, "line 2: the date \"85/09/14\" is no day"},
      {"date that is no day", 2, "0,1985-02-30,1,2,3,4,5,6", 210, "line 2: the date \"1985-02-30\" is no day"},
      {"index beyond the calendar", 5, "99999,,1,2,3,4,5,6", 210,
       "line 5: the index 99999 is past 9603, the last draw the calendar covers"},
      {"number not a number", 7, "5,,1,2,x,4,5,6", 210, "line 7: n3 \"x\" is not a number"},
      {"number with a blank inside", 7, "5,,1,2,3,4,5,\"1 6\"", 210, "line 7: n6 \"1 6\" is not a number"},
      {"fraction", 7, "5,,1,2,3.0,4,5,6", 210, "line 7: n3 \"3.0\" is not a number"},
      {"empty number", 7, "5,,1,2,3,4,,6", 210, "line 7: n5 \"\" is not a number"},
      {"number 0", 7, "5,,0,2,3,4,5,6", 210, "line 7: n1 is 0, not a number from 1 to 40"},
      {"number 41", 7, "5,,1,2,3,4,5,41", 210, "line 7: n6 is 41"},
      {"huge number", 7, "5,,1,2,3,4,5,99999999999", 210, "line 7: n6 \"99999999999\" is not a number"},
      {"duplicate number", 9, "7,,1,2,3,4,5,1", 210, "line 9: the six numbers are not all different"},
      {"seven fields", 6, "4,,1,2,3,4,5", 210, "line 6: the line has 7 fields, not 8"},
      {"nine fields", 6, "4,,1,2,3,4,5,6,7", 210, "line 6: the line has 9 fields, not 8"},
      {"quote out of place", 7, "5,,1,2,3\"x,4,5,6", 210, "line 7: a double quote is out of place"},
      {"fewer than 208", 0, "", 207, "line 209: the history ends after 207 draws, fewer than the 208"},
      {"only the header", 0, "", 0, "line 2: the history ends after 0 draws"},
      {"more than 9604", 0, "", kMaxHistoryCount + 1, "line 9606: the history holds more than 9604 draws"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A count of -1 stands for a text without any line, not even a header, while 0 keeps the
    // header alone.
    std::vector<std::string> lines = c.draw_count < 0 ? std::vector<std::string>{} : SyntheticLines(c.draw_count);
    if (c.line_to_replace > 0) lines[static_cast<std::size_t>(c.line_to_replace - 1)] = c.replacement;
    const HistoryCsvResult result = ParseHistoryCsv(Joined(lines));
    ASSERT_TRUE(!result.has_value());
    // rfind with position 0 can match only at the start, so this compares a prefix, and a case may
    // give just the beginning of a long message.
    EXPECT_EQ(result.error().rfind(c.expected, 0), 0u) << result.error();
  }
}

TEST(HistoryCsv, NewestFirstCountsDownToTheFirstDraw) {
  std::vector<std::string> repeated = NewestFirst(SyntheticLines(210));
  repeated[4] = CsvLine(207, SyntheticDraw(207));
  std::vector<std::string> without_first = NewestFirst(SyntheticLines(210));
  without_first.pop_back();
  const struct {
    const char* name;
    std::vector<std::string> lines;
    std::string expected;
  } cases[] = {
      {"an index repeated", repeated, "line 5: the index is 207, but the next draw is 206"},
      {"the first draw left off", without_first,
       "line 210: the index is 1, but a history goes down to the first draw, index 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const HistoryCsvResult result = ParseHistoryCsv(Joined(c.lines));
    ASSERT_TRUE(!result.has_value());
    EXPECT_EQ(result.error(), c.expected);
  }
}

TEST(HistoryCsv, BlockFromDrawsMatchesWhatTheStoreWrites) {
  // The header must be the one StoreRow leaves, including slot 208 (not 0) after a full turn.
  struct Case {
    int count, count_low, count_high;
  };
  // The count is count_low + 208 * count_high with count_low from 1 to 208. A full turn therefore
  // keeps 208 in the low part: 1040 is 208 + 208 * 4, not 0 and 5, and 1041 goes on with 1 and 5.
  // The largest history, 9604, is 36 + 208 * 46.
  const Case cases[] = {{208, 208, 0}, {209, 1, 1}, {1040, 208, 4}, {1041, 1, 5}, {kMaxHistoryCount, 36, 46}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " draws");
    const std::vector<Draw> draws = SyntheticDraws(c.count);
    const std::vector<std::uint8_t> block = BlockFromDraws(draws);
    // Fatal, because BlockFromDraws can return an empty vector and the lines below read the header
    // bytes.
    ASSERT_TRUE(CheckBlock(block).has_value());
    EXPECT_EQ(block[0], c.count_low);
    EXPECT_EQ(block[1], c.count_high);
    // The other four header bytes are the same whatever the count.
    EXPECT_EQ(std::vector<std::uint8_t>(block.begin() + 2, block.begin() + 6),
              (std::vector<std::uint8_t>{65, 3, 6, 3}));
    HistoryStore store;
    store.LoadHistory(block);
    EXPECT_EQ(store.AllDraws(), draws);
    // Row 1 is the oldest of the latest 208 draws: draw 0 when there are 208 draws, draw 1 when
    // there are 209.
    EXPECT_EQ(store.RecentRow(1), draws[static_cast<std::size_t>(c.count - 208)]);
    // Loading the block and writing it again must change nothing, header included.
    EXPECT_EQ(store.ToBlock(), block);
  }
}

TEST(HistoryCsv, NoBlockWithoutAFullRingOrBeyondTheCalendar) {
  // One draw short of a full ring. The refusal is an empty block, with no message, so a caller has
  // to test for empty.
  EXPECT_TRUE(BlockFromDraws(SyntheticDraws(207)).empty());
  EXPECT_TRUE(BlockFromDraws({}).empty());
  // One draw past the last that has a date.
  EXPECT_TRUE(BlockFromDraws(SyntheticDraws(kMaxHistoryCount + 1)).empty());
}

}  // namespace
}  // namespace goldfinch
