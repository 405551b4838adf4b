// History files named by the user: a block is taken as it is, text is judged as CSV, and
// anything else is refused in the terms of both forms.
#include "storage/history_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "fixtures.h"
#include "history/history_csv.h"
#include "history_csv_fixtures.h"

namespace goldfinch {
namespace {

// Feeds whole history files, as bytes, to HistoryFromFileBytes and compares either the block it
// returns with the shipped one or its error with the expected words. The accepted inputs grow out
// of one source: ShippedCsv exports the built-in history, and ExportRewritten and Rewritten change
// its separators, line ends, quotes and dates, while ResultsTable supplies tables in another
// layout. The refused ones are mostly such texts with a single fault put in. The last test goes
// through ReadHistoryFile instead, with files in a temporary folder.
Bytes BytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

// Goes through a HistoryStore because the export is written from the store's draws, so the text
// follows the exporter and no copy of it has to be kept here.
std::string ShippedCsv() {
  HistoryStore shipped;
  shipped.LoadHistory(BuiltInHistory());
  return HistoryCsvText(shipped.AllDraws());
}

TEST(HistoryFile, BlockAndCsvGiveTheSameHistory) {
  const HistoryFileResult from_block = HistoryFromFileBytes(ShippedBytes());
  const HistoryFileResult from_csv = HistoryFromFileBytes(BytesOf(ShippedCsv()));
  ASSERT_TRUE(from_block.has_value()) << from_block.error();
  ASSERT_TRUE(from_csv.has_value()) << from_csv.error();
  // Both results are held against the shipped bytes and not just against each other, so the same
  // mistake in both readers would still show.
  EXPECT_EQ(from_block.value().block, ShippedBytes());
  EXPECT_EQ(from_csv.value().block, ShippedBytes());
}

// The shipped export with every field changed by `field` and lines joined by line_end.
std::string ExportRewritten(char separator, const std::string& line_end,
                            const std::function<std::string(const std::string&)>& field) {
  std::string text;
  std::size_t start = 0;
  const std::string csv = ShippedCsv();
  while (start < csv.size()) {
    // Each line of the export, the last one included, has to end in a newline: the next start is
    // taken from the position found here.
    const std::size_t end = csv.find('\n', start);
    std::string line = csv.substr(start, end - start);
    std::string rewritten;
    // The bound is <= so that an empty field at the end of a line is still visited: for "a," the
    // second round starts at 2, the line's size, and passes an empty string to field. With no
    // comma left, the min turns npos into the line's size, and the next start lies past the bound.
    for (std::size_t k = 0, at = 0; at <= line.size(); ++k) {
      const std::size_t comma = std::min(line.find(',', at), line.size());
      // The split is at each comma, whatever quotes surround it, and the header's column names
      // pass through field as well.
      rewritten += (k > 0 ? std::string(1, separator) : "") + field(line.substr(at, comma - at));
      at = comma + 1;
    }
    text += rewritten + line_end;
    start = end + 1;
  }
  return text;
}

// Widens each character to two bytes by adding a zero, which is right for ASCII only: 'A' becomes
// 41 00, or 00 41 when big_endian is set.
std::string Utf16(const std::string& ascii, bool big_endian, bool byte_order_mark) {
  std::string text = byte_order_mark ? (big_endian ? "\xFE\xFF" : "\xFF\xFE") : "";
  // The braces build a string of exactly two characters; a literal that began with a zero byte
  // would be cut to nothing.
  for (char c : ascii) text += big_endian ? std::string{'\0', c} : std::string{c, '\0'};
  return text;
}

// A field of the export as a spreadsheet rewrites it: an ISO date in `form`, quoted or not.
std::function<std::string(const std::string&)> Rewritten(DateForm form, bool quoted = false) {
  // Captures by value, since the returned function outlives this call's parameters.
  return [form, quoted](const std::string& field) {
    // A date is known by its shape alone, ten characters with dashes at 4 and 7, so column names,
    // indexes and drawn numbers keep their text. An empty date field does too.
    const bool date = field.size() == 10 && field[4] == '-' && field[7] == '-';
    const std::string text = date ? IsoDateIn(form, field) : field;
    return quoted ? "\"" + text + "\"" : text;
  };
}

// Equality of the whole block shows that row order, date form and the extra bonus column leave no
// trace in the history read.
TEST(HistoryFile, TheFormsPeopleSaveGiveTheHistoryOfTheirExport) {
  const auto same = [](const std::string& field) { return field; };
  const DateForm gnumeric = DateForm::kYearFirstSlashed, libreoffice = DateForm::kShortMonthFirst;
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"the program's own export", ShippedCsv()},
      {"saved by a spreadsheet: quotes, CRLF, a byte order mark",
       "\xEF\xBB\xBF" + ExportRewritten(',', "\r\n", [](const std::string& f) { return "\"" + f + "\""; })},
      {"separated by semicolons", ExportRewritten(';', "\n", same)},
      {"separated by tabs", ExportRewritten('\t', "\n", same)},
      {"results newest first with a bonus, DD/MM/YYYY", ResultsTable(';', DateForm::kDayFirst)},
      {"results newest first with a bonus, MM/DD/YYYY", ResultsTable(',', DateForm::kMonthFirst)},
      {"results by tabs, DD.MM.YYYY", ResultsTable('\t', DateForm::kDotted)},
      {"Gnumeric's CSV", ExportRewritten(',', "\n", Rewritten(gnumeric))},
      {"Gnumeric's CSV by semicolons", ExportRewritten(';', "\n", Rewritten(gnumeric))},
      {"Gnumeric's CSV by tabs", ExportRewritten('\t', "\n", Rewritten(gnumeric))},
      {"Gnumeric's CSV quoted, CRLF", ExportRewritten(',', "\r\n", Rewritten(gnumeric, true))},
      {"Gnumeric's conversion of an .xlsx results table", ResultsTable(',', gnumeric)},
      {"LibreOffice's M/D/YY dates", ExportRewritten(',', "\n", Rewritten(libreoffice))},
      {"LibreOffice's M/D/YY results table", ResultsTable(';', libreoffice)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const HistoryFileResult result = HistoryFromFileBytes(BytesOf(c.text));
    // ASSERT leaves the test at the first refused case, before value() is called on a result that
    // has none.
    ASSERT_TRUE(result.has_value()) << result.error();
    EXPECT_EQ(result.value().block, ShippedBytes());
  }
}

TEST(HistoryFile, TheFormsPeopleSaveAreRefusedWithTheirFault) {
  // Newest first: line 2 holds draw 954, line 956 - i draw i.
  const auto line_of = [](int draw_index) { return std::to_string(956 - draw_index); };
  std::string missing = ResultsTable(';', DateForm::kDayFirst);
  // A line shows the draw's index plus one, so draw 500 is the line beginning "501;". Searching
  // with the preceding line end keeps the match at the start of a line, and adding 2 steps over
  // that line end.
  const std::size_t draw_500 = missing.find("\r\n501;") + 2;
  missing.erase(draw_500, missing.find("\r\n", draw_500) + 2 - draw_500);
  const std::string results = ResultsTable(';', DateForm::kDayFirst);
  const struct {
    const char* name;
    std::string text;
    std::string message;
  } cases[] = {
      {"a file mixing day first and month first",
       ResultsTable(';', DateForm::kDayFirst,
                    [](int i) { return DateIn(i == 0 ? DateForm::kMonthFirst : DateForm::kDayFirst, i); }),
       "line 956: the date \"09/14/1985\" can only be month first, but line 2 has \"26/02/1997\", which can only "
       "be day first: the file mixes the two orders"},
      {"a draw missing", missing,
       "line " + line_of(500) + ": the draw of " + IsoDateOfDraw(500) + " is missing between line " + line_of(501) +
           " (" + IsoDateOfDraw(501) + ") and this line (" + IsoDateOfDraw(499) + ")"},
      {"a date off the schedule",
       ResultsTable(';', DateForm::kDayFirst,
                    [](int i) { return i == 100 ? std::string("16/08/1987") : DateIn(DateForm::kDayFirst, i); }),
       "line " + line_of(100) +
           ": the date \"16/08/1987\" is not a draw date: the draws nearest to it are on "
           "1987-08-15 and 1987-08-22"},
      {"UTF-16 with a byte order mark", Utf16(results, false, true),
       "line 1: the file is UTF-16 text; save it as UTF-8 (CSV)"},
      {"UTF-16 big-endian", Utf16(results, true, true), "line 1: the file is UTF-16 text; save it as UTF-8 (CSV)"},
      {"UTF-16 without a byte order mark", Utf16(results, false, false),
       "line 1: the file is UTF-16 text; save it as UTF-8 (CSV)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const HistoryFileResult result = HistoryFromFileBytes(BytesOf(c.text));
    ASSERT_TRUE(!result.has_value());
    // Compares the whole message, so any change of its wording, line number or dates has to be
    // made in the cases too.
    EXPECT_EQ(result.error(), c.message);
  }
}

// The order given settles an ambiguous date but does not override the file: asked for month first,
// the results table is refused at its first row, 26/02/1997.
TEST(HistoryFile, TheDateOrderGivenDecidesWhereTheFileCannot) {
  // 05/10/1985 is draw 3 read day first, and a day before the first draw read month first.
  const std::string ambiguous =
      "date,n1,n2,n3,n4,n5,n6\n1985-09-14,1,2,3,4,5,6\n1985-09-21,1,2,3,4,5,6\n1985-09-28,1,2,3,4,5,6\n"
      "05/10/1985,1,2,3,4,5,6\n";
  const std::string results = ResultsTable(';', DateForm::kDayFirst);
  const struct {
    const char* name;
    std::string text;
    std::optional<DateOrder> order;
    std::string message;  // empty: the shipped history
  } cases[] = {
      {"nothing tells", ambiguous, std::nullopt,
       "line 5: the date \"05/10/1985\" may be day first or month first, and no date of the file tells which; say "
       "which with --date-order dmy or mdy"},
      {"day first told", ambiguous, DateOrder::kDayFirst,
       "line 6: the history ends after 4 draws, fewer than the 208 every history holds"},
      {"month first told", ambiguous, DateOrder::kMonthFirst,
       "line 5: the date \"05/10/1985\" is before the game's first draw, on 1985-09-14"},
      {"the file agrees", results, DateOrder::kDayFirst, ""},
      {"the file says otherwise", results, DateOrder::kMonthFirst,
       "line 2: the date \"26/02/1997\" cannot be read month first, as the date order mdy asks"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // An unset order is passed on as it is, and the file's own dates must then decide.
    const HistoryFileResult result = HistoryFromFileBytes(BytesOf(c.text), HistoryReadOptions{c.order});
    if (c.message.empty()) {
      ASSERT_TRUE(result.has_value()) << result.error();
      EXPECT_EQ(result.value().block, ShippedBytes());
    } else {
      ASSERT_TRUE(!result.has_value());
      EXPECT_EQ(result.error(), c.message);
    }
  }
}

TEST(HistoryFile, EachFormIsRefusedInItsOwnTerms) {
  Bytes damaged_block = ShippedBytes();
  // This is the byte at offset 1256. The value 41 is one above the highest number allowed, so only
  // the numbers of draw 0 are at fault, and the message lists them as 4 5 41 15 20 24.
  damaged_block[209 * 6 + 2] = 41;  // draw 0, third number
  std::string csv_with_control = ShippedCsv();
  csv_with_control.replace(csv_with_control.find("\n2,") + 1, 1, "\x01");

  const struct {
    const char* name;
    Bytes bytes;
    std::string expected_start;
    std::string also_holds;
  } cases[] = {
      // A one-line text reads as a block header of 20279 draws; it is text, so it is CSV.
      {"a word", BytesOf("garbage\n"), "line 1: the header must name the columns of a draw", "not \"garbage\""},
      {"empty file", {}, "line 1: the file is empty", ""},
      {"text with a bad line", BytesOf("index,date,n1,n2,n3,n4,n5,n6\n0,,1,2,3\n"), "line 2: the line has 5 fields",
       ""},
      {"CSV with a control code", BytesOf(csv_with_control), "line 4: the index \"\\x01\" is not a number", ""},
      {"damaged block", damaged_block, "it is neither CSV text (the byte at offset 1 is 0x04",
       "block layout (draw 0 holds 4 5 41 15 20 24, not six different numbers from 1 to 40)"},
      {"binary bytes", Bytes{'a', 'b', 0, 'c', 'd', 'e'}, "it is neither CSV text (the byte at offset 2 is 0x00",
       "(its header gives 20481 draws"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const HistoryFileResult result = HistoryFromFileBytes(c.bytes);
    ASSERT_TRUE(!result.has_value());
    const std::string& message = result.error();
    EXPECT_TRUE(message.starts_with(c.expected_start)) << message;
    // An empty also_holds is found at position 0, so those cases check only the start of the
    // message.
    EXPECT_NE(message.find(c.also_holds), std::string::npos) << message;
  }
}

TEST(HistoryFile, FilesThatCannotBeReadOrAreFarTooLong) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const HistoryFileResult missing = ReadHistoryFile(folder.filePath("missing.csv"));
  ASSERT_TRUE(!missing.has_value());
  // Only the start is compared here; the reason that follows is shown on failure but not fixed by
  // the test.
  EXPECT_TRUE(missing.error().starts_with("it cannot be read")) << missing.error();

  QFile huge(folder.filePath("huge.csv"));
  ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
  // 64 * 1024 * 1024 is 67108864, the length the message below must give.
  ASSERT_TRUE(huge.resize(64 * 1024 * 1024));  // sparse: takes no room on disk
  huge.close();
  const HistoryFileResult too_long = ReadHistoryFile(huge.fileName());
  ASSERT_TRUE(!too_long.has_value());
  EXPECT_EQ(too_long.error(), "it is 67108864 bytes long, far more than any history takes");

  QFile csv(folder.filePath("history.csv"));
  ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
  csv.write(QByteArray::fromStdString(ShippedCsv()));
  // Closing writes out what QFile still buffers; otherwise ReadHistoryFile, which opens the file
  // by name, could find it cut short.
  csv.close();
  const HistoryFileResult read = ReadHistoryFile(csv.fileName());
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read.value().block, ShippedBytes());
}

}  // namespace
}  // namespace goldfinch
