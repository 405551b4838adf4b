// CSV histories without an index column, as results tables list them: each draw found
// from its date through the draw calendar, rows oldest or newest first, short rows and
// ignored columns, and every way the dates can fail to make a history, named by line.
// Also what the reader says it read.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "history/history_csv.h"
#include "history/history_read_summary.h"
#include "history_csv_fixtures.h"

namespace goldfinch {
namespace {

// There is no index column here, so the date alone tells which draw a line holds.
constexpr const char* kDateHeader = "date,n1,n2,n3,n4,n5,n6";

// The index picks the numbers and has no say in the date, so a case can put any text in the date
// field, even an empty one, and still have six valid numbers after it.
std::string DateLine(const std::string& date, int index) {
  std::string line = date;
  for (std::uint8_t n : SyntheticDraw(index)) line += "," + std::to_string(n);
  return line;
}

// The first number of a line written by DateLine.
int NumberOne(const std::string& line) {
  // Takes the text between the first two commas. This relies on the date field holding no comma of
  // its own.
  const std::size_t comma = line.find(',');
  return std::stoi(line.substr(comma + 1, line.find(',', comma + 1) - comma - 1));
}

// Header and the lines of draws 0..count-1 by date, oldest or newest first.
std::vector<std::string> DateLines(int count, bool newest_first = false) {
  // The header is element 0, so oldest first draw i is element i + 1 and stands on line i + 2 of
  // the file.
  std::vector<std::string> lines{kDateHeader};
  for (int i = 0; i < count; ++i) lines.push_back(DateLine(IsoDateOfDraw(i), i));
  // Starts after the header, which has to stay on the first line.
  if (newest_first) std::reverse(lines.begin() + 1, lines.end());
  return lines;
}

TEST(HistoryCsvDates, DrawsAreFoundByTheirDates) {
  std::vector<std::string> with_extras = DateLines(210);
  with_extras[0] += ",bonus,jackpot";
  // The header now names nine columns. Odd elements get one extra field and so leave off the
  // jackpot; even ones get both and a closing separator, which makes ten fields with the last one
  // empty. The quoted 1,000 must stay one field, or its comma would add another.
  for (std::size_t k = 1; k < with_extras.size(); ++k) with_extras[k] += k % 2 ? ",7" : ",7,\"1,000\",";
  const struct {
    const char* name;
    std::vector<std::string> lines;
  } cases[] = {
      {"oldest first", DateLines(210)},
      {"newest first", DateLines(210, true)},
      {"other columns, left off at the end of some lines, a separator after others", with_extras},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const HistoryCsvResult result = ParseHistoryCsv(Joined(c.lines));
    ASSERT_TRUE(result.has_value()) << result.error();
    // The expected draws are the same for all cases, so a file listed newest first must come back
    // oldest first.
    EXPECT_EQ(result.value().draws, SyntheticDraws(210));
  }
}

TEST(HistoryCsvDates, DatesThatDoNotMakeAHistoryAreRefused) {
  using Lines = std::vector<std::string>;
  // Line n of the file is lines[n - 1]; each case edits the 210 draws, oldest first
  // unless it says otherwise.
  const auto set = [](int line, std::string text) { return [=](Lines& lines) { lines[line - 1] = text; }; };
  // Edits run in the order listed and count lines in the file as the edits before them left it.
  // After newest_first, line n holds draw 211 - n, so remove(207) takes out draw 4, the same draw
  // that remove(6) takes out oldest first.
  const auto remove = [](int line) { return [=](Lines& lines) { lines.erase(lines.begin() + (line - 1)); }; };
  const auto newest_first = [](Lines& lines) { std::reverse(lines.begin() + 1, lines.end()); };
  const auto date_of = [](int index) { return IsoDateOfDraw(index); };
  const struct {
    const char* name;
    std::vector<std::function<void(Lines&)>> edits;
    std::string expected;
  } cases[] = {
      {"a draw missing",
       {remove(6)},
       "line 6: the draw of " + date_of(4) + " is missing between line 5 (" + date_of(3) + ") and this line (" +
           date_of(5) + ")"},
      {"a draw missing, newest first",
       {newest_first, remove(207)},
       "line 207: the draw of " + date_of(4) + " is missing between line 206 (" + date_of(5) + ") and this line (" +
           date_of(3) + ")"},
      {"a draw twice",
       {set(6, DateLine(date_of(3), 3))},
       "line 6: the draw of " + date_of(3) + " is given twice, on line 5 and on this line"},
      {"two draws the wrong way round",
       {set(6, DateLine(date_of(5), 5)), set(7, DateLine(date_of(4), 4))},
       "line 7: the lines are not in date order: " + date_of(4) + " comes after line 6 (" + date_of(5) +
           "), but the lines before it run oldest first"},
      {"the first draw last",
       {remove(2), [](Lines& lines) { lines.push_back(DateLine(IsoDateOfDraw(0), 0)); }},
       "line 211: the lines are not in date order: 1985-09-14 comes after line 210 (" + date_of(209) +
           "), but the lines before it run oldest first"},
      {"lines sorted by n1",
       {[](Lines& lines) {
         std::stable_sort(lines.begin() + 1, lines.end(),
                          [](const std::string& a, const std::string& b) { return NumberOne(a) < NumberOne(b); });
       }},
       "line 8: the lines are not in date order: " + date_of(1) + " comes after line 7 (" + date_of(200) +
           "), but the lines before it run oldest first"},
      {"the first draw missing",
       {remove(2)},
       "line 2: the draw of 1985-09-14 is missing: a history starts at the game's first draw, and the file's first "
       "date is 1985-09-21"},
      {"the first draw missing, newest first",
       {newest_first, remove(211)},
       "line 210: the draw of 1985-09-14 is missing: a history starts at the game's first draw, and the file's "
       "oldest date is 1985-09-21"},
      {"a Sunday",
       {set(6, DateLine("1985-10-13", 4))},
       "line 6: the date \"1985-10-13\" is not a draw date: the draws nearest to it are on 1985-10-12 and "
       "1985-10-19"},
      {"a Wednesday before the twice-weekly draws",
       {set(6, DateLine("25/04/1990", 4))},
       "line 6: the date \"25/04/1990\" is not a draw date: the draws nearest to it are on 1990-04-21 and "
       "1990-04-28"},
      {"before the first draw",
       {set(2, DateLine("07.09.1985", 0))},
       "line 2: the date \"07.09.1985\" is before the game's first draw, on 1985-09-14"},
      {"after the calendar",
       {set(6, DateLine("2080-01-16", 4))},
       "line 6: the date \"2080-01-16\" is after 2080-01-13, the last draw the calendar covers"},
      {"no date",
       {set(6, DateLine("", 4))},
       "line 6: the date is empty, and without an index column only the date tells which draw it is"},
      {"a number column left off", {set(6, "1985-10-12,1,2,3,4,5")}, "line 6: the line has 6 fields, not 7"},
      {"too few draws, blank lines after them",
       {[](Lines& lines) { lines.resize(208); }, set(208, " ")},
       "line 208: the history ends after 206 draws, fewer than the 208 every history holds"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case edits its own copy of the 210 draws.
    Lines lines = DateLines(210);
    for (const auto& edit : c.edits) edit(lines);
    const HistoryCsvResult result = ParseHistoryCsv(Joined(lines));
    ASSERT_TRUE(!result.has_value());
    EXPECT_EQ(result.error(), c.expected);
  }
}

TEST(HistoryCsvDates, TheSummarySaysWhatWasRead) {
  // With 209 draws newest first, the dates in the summary must still run from the oldest to the
  // newest: from draw 0 on 1985-09-14 to draw 208 on 1989-09-09.
  std::vector<std::string> results = DateLines(209, true);
  results[0] = "Draw;Draw Date;Ball 1;Ball 2;Ball 3;Ball 4;Ball 5;Ball 6;Bonus;;Jackpot";
  for (std::size_t k = 1; k < results.size(); ++k) {
    // Makes a table separated by semicolons, with 11 fields per row to match the header: one
    // before the date, the seven of DateLine and three after. The first field is 1 in every row,
    // which would fail at once if the "Draw" column were taken for an index. The column without a
    // name is not listed among the ignored ones.
    std::replace(results[k].begin(), results[k].end(), ',', ';');
    results[k] = "1;" + results[k] + ";7;;100";
  }
  const struct {
    const char* name;
    std::string text;
    std::string summary;
  } cases[] = {
      {"the program's own export", Joined(SyntheticLines(208)),
       "read 208 draws from 1985-09-14 to 1989-09-02 from the columns \"index\", \"date\", \"n1\", \"n2\", \"n3\", "
       "\"n4\", \"n5\", \"n6\"; no column ignored"},
      {"a results table", Joined(results),
       "read 209 draws from 1985-09-14 to 1989-09-09, newest first, from the columns \"Draw Date\", \"Ball 1\", "
       "\"Ball 2\", \"Ball 3\", \"Ball 4\", \"Ball 5\", \"Ball 6\"; ignored \"Draw\", \"Bonus\", \"Jackpot\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const HistoryCsvResult result = ParseHistoryCsv(c.text);
    ASSERT_TRUE(result.has_value()) << result.error();
    EXPECT_EQ(HistoryReadSummaryText(result.value().summary), c.summary);
  }
  // A block has no columns to name, so the flag makes the text end with the layout instead. Draw
  // 954, the last of 955, is dated 1997-02-26.
  HistoryReadSummary block = SummaryOfDraws(955);
  block.block_layout = true;
  EXPECT_EQ(HistoryReadSummaryText(block), "read 955 draws from 1985-09-14 to 1997-02-26 in the built-in block layout");
  // Names from the file are shown escaped.
  HistoryReadSummary hostile = SummaryOfDraws(208);
  hostile.used_columns = {"date"};
  // The name holds the control characters ESC and BEL, which a terminal would act on if they were
  // printed raw. They must come out as visible \x escapes.
  hostile.ignored_columns = {"\x1b]0;owned\x07"};
  EXPECT_TRUE(HistoryReadSummaryText(hostile).ends_with("; ignored \"\\x1b]0;owned\\x07\""))
      << HistoryReadSummaryText(hostile);
}

}  // namespace
}  // namespace goldfinch
