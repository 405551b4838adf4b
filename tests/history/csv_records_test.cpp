// Splitting CSV text into records: quoting as RFC 4180 has it, blanks around fields, the
// line ends of every system, skipped blank rows, the separator found from the first line,
// each record with the line it starts on, and the faults a record can have.
#include "history/csv_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace goldfinch {
namespace {

using Fields = std::vector<std::string>;

struct Expected {
  int line;
  Fields fields;
};

TEST(CsvRecords, SplitsTextAsSpreadsheetsWriteIt) {
  struct Case {
    const char* name;
    std::string text;
    char separator;
    std::vector<Expected> records;
  };
  const Case cases[] = {
      {"quotes around separators, quotes and line ends",
       "\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",d\nx,y,z,w\n",
       ',',
       {{1, {"a,b", "say \"hi\"", "two\nlines", "d"}}, {3, {"x", "y", "z", "w"}}}},
      {"blanks around fields, quoted or not", "  a ,  \"b c\"  ,c\t\n", ',', {{1, {"a", "b c", "c"}}}},
      {"CRLF, a lone CR and no end on the last line",
       "a,b\r\nc,d\re,f",
       ',',
       {{1, {"a", "b"}}, {2, {"c", "d"}}, {3, {"e", "f"}}}},
      {"blank lines, blanks only and rows of empty fields are skipped",
       "\n  \na,b\n,,\n \t \nc,d\n\n",
       ',',
       {{3, {"a", "b"}}, {6, {"c", "d"}}}},
      {"semicolons", "a;b,c;d\n1;2,5;3\n", ';', {{1, {"a", "b,c", "d"}}, {2, {"1", "2,5", "3"}}}},
      {"tabs keep their empty fields", "a\tb\tc\n1\t\t3\n", '\t', {{1, {"a", "b", "c"}}, {2, {"1", "", "3"}}}},
      {"separators inside quotes are not counted", "\"x;y;z\",b,c\n", ',', {{1, {"x;y;z", "b", "c"}}}},
      {"a tie goes to the comma", "a,b;c\n", ',', {{1, {"a", "b;c"}}}},
      {"the first line that holds something decides", "\n;;\na;b\n", ';', {{3, {"a", "b"}}}},
      {"nothing at all", " \r\n\r\n", ',', {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The guessed separator is checked by itself. The reader is then given the expected one, so a
    // wrong guess does not upset the record checks below as well.
    EXPECT_EQ(CsvSeparatorsOf(c.text).front(), c.separator);
    // The limit of 100 is far above what any case holds, so cut_short has to stay false here.
    const CsvRecordsResult result = ReadCsvRecords(c.text, c.separator, 100);
    ASSERT_TRUE(result.has_value()) << result.error();
    const CsvRecords& read = result.value();
    EXPECT_EQ(read.separator, c.separator);
    EXPECT_FALSE(read.cut_short);
    // A wrong count has to end the test, because the loop below indexes the records read by the
    // positions of the expected ones.
    ASSERT_EQ(read.records.size(), c.records.size());
    for (std::size_t k = 0; k < c.records.size(); ++k) {
      EXPECT_EQ(read.records[k].line, c.records[k].line) << k;
      EXPECT_EQ(read.records[k].fields, c.records[k].fields) << k;
    }
  }
}

// Counts decide first: the first text has two semicolons, one comma and one tab. Equal counts put
// the comma ahead of the semicolon and the tab. A quoted separator does not count, and a text
// without any still yields the comma, so the list has a front element even for empty text.
TEST(CsvRecords, SeparatorsOfTheFirstLineMostFrequentFirst) {
  const struct {
    const char* text;
    std::vector<char> separators;
  } cases[] = {
      {"a,b;c;d\tx\n", {';', ',', '\t'}},
      {"a\tb,c\t\n", {'\t', ','}},
      {"a;b,c\n", {',', ';'}},
      {"\"a;b\"\n", {','}},
      {"", {','}},
  };
  for (const auto& c : cases) EXPECT_EQ(CsvSeparatorsOf(c.text), c.separators) << c.text;
}

TEST(CsvRecords, RefusesQuotesOutOfPlaceAndOverlongLines) {
  std::string wide_line;
  // The loop includes kMaxCsvFields itself, so with a limit of 256 it writes 257 filled fields,
  // one too many even before the empty field after the last comma.
  for (std::size_t k = 0; k <= kMaxCsvFields; ++k) wide_line += "x,";
  const struct {
    const char* name;
    std::string text;
    std::string message;
  } cases[] = {
      {"a quote inside an unquoted field", "a\"b,c\n", "line 1: a double quote is out of place"},
      {"text after a closing quote", "a,b\n\"x\"y,z\n", "line 2: a double quote is out of place"},
      {"a quote never closed", "a,b\n\"open,\nmore\n", "line 2: a quoted field is not closed by the end of the file"},
      {"more fields than any header", "a,b\n" + wide_line + "\n", "line 2: the line has more than 256 fields"},
      {"more fields on the last line", "a,b\n" + wide_line, "line 2: the line has more than 256 fields"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CsvRecordsResult result = ReadCsvRecords(c.text, ',', 100);
    ASSERT_TRUE(!result.has_value());
    EXPECT_TRUE(result.error().starts_with(c.message)) << result.error();
  }
}

TEST(CsvRecords, StopsOneRecordBeyondTheLimit) {
  const CsvRecordsResult result = ReadCsvRecords("a\nb\n\nc\nd\ne\n", ',', 2);
  ASSERT_TRUE(result.has_value());
  const CsvRecords& read = result.value();
  EXPECT_TRUE(read.cut_short);
  ASSERT_EQ(read.records.size(), 3u);
  EXPECT_EQ(read.records.back().line, 4);
}

}  // namespace
}  // namespace goldfinch
