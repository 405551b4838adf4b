// History files named by the user: a block is taken as it is, text is judged as CSV, and
// anything else is refused in the terms of both forms.
#include "history/history_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

#include "fixtures.h"
#include "history/history_csv.h"

namespace goldfinch {
namespace {

// Checks that a history given as a raw block or as CSV text ends up as the same block bytes, and
// that other input comes back as an error message. ShippedCsv turns the built-in history into text
// through a HistoryStore, and BytesOf turns text into the bytes HistoryFromFileBytes takes. The
// result is a variant of Bytes or std::string, so the tests check which one it holds before
// reading it. The last test goes through ReadHistoryFile with real files in a temporary folder.
Bytes BytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

std::string ShippedCsv() {
  HistoryStore shipped;
  shipped.LoadHistory(BuiltInHistory());
  return HistoryCsvText(shipped.AllDraws());
}

TEST(HistoryFile, BlockAndCsvGiveTheSameHistory) {
  const HistoryFileResult from_block = HistoryFromFileBytes(ShippedBytes());
  const HistoryFileResult from_csv = HistoryFromFileBytes(BytesOf(ShippedCsv()));
  // The streamed std::get<std::string> is evaluated on failure alone, when the variant does hold
  // the message; on success it would throw.
  ASSERT_TRUE(std::holds_alternative<Bytes>(from_block)) << std::get<std::string>(from_block);
  ASSERT_TRUE(std::holds_alternative<Bytes>(from_csv)) << std::get<std::string>(from_csv);
  EXPECT_EQ(std::get<Bytes>(from_block), ShippedBytes());
  EXPECT_EQ(std::get<Bytes>(from_csv), ShippedBytes());
}

TEST(HistoryFile, EachFormIsRefusedInItsOwnTerms) {
  Bytes damaged_block = ShippedBytes();
  // Byte 1254 lies past the header record and 208 ring records of six bytes each. 41 is one above
  // the highest number allowed, so draw 0 reads 4 5 41 15 20 24.
  damaged_block[209 * 6 + 2] = 41;  // draw 0, third number
  std::string csv_with_control = ShippedCsv();
  csv_with_control.replace(csv_with_control.find("\n2,") + 1, 1, "\x01");

  const struct {
    const char* name;
    Bytes bytes;
    std::string expected_start;
    // A second part of the message, for input refused as both CSV and block: the CSV reason comes
    // first and the block reason follows later in the text.
    std::string also_holds;
  } cases[] = {
      // A one-line text reads as a block header of 20279 draws; it is text, so it is CSV.
      {"a word", BytesOf("garbage\n"), "line 1: the header must be index,date,n1,n2,n3,n4,n5,n6, not \"garbage\"", ""},
      {"empty file", {}, "line 1: the file is empty", ""},
      {"text with a bad line", BytesOf("index,date,n1,n2,n3,n4,n5,n6\n0,,1,2,3\n"), "line 2: the line has 5 fields", ""},
      {"CSV with a control code", BytesOf(csv_with_control), "line 4: the index \"\\x01\" is not a number", ""},
      {"damaged block", damaged_block, "it is neither CSV text (the byte at offset 1 is 0x04",
       "block layout (draw 0 holds 4 5 41 15 20 24, not six different numbers from 1 to 40)"},
      {"binary bytes", Bytes{'a', 'b', 0, 'c', 'd', 'e'}, "it is neither CSV text (the byte at offset 2 is 0x00",
       "(its header gives 20481 draws"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const HistoryFileResult result = HistoryFromFileBytes(c.bytes);
    ASSERT_TRUE(std::holds_alternative<std::string>(result));
    const std::string& message = std::get<std::string>(result);
    EXPECT_TRUE(message.starts_with(c.expected_start)) << message;
    EXPECT_NE(message.find(c.also_holds), std::string::npos) << message;
  }
}

TEST(HistoryFile, FilesThatCannotBeReadOrAreFarTooLong) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const HistoryFileResult missing = ReadHistoryFile(folder.filePath("missing.csv"));
  ASSERT_TRUE(std::holds_alternative<std::string>(missing));
  EXPECT_TRUE(std::get<std::string>(missing).starts_with("it cannot be read")) << std::get<std::string>(missing);

  QFile huge(folder.filePath("huge.csv"));
  ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
  ASSERT_TRUE(huge.resize(64 * 1024 * 1024));  // sparse: takes no room on disk
  huge.close();
  const HistoryFileResult too_long = ReadHistoryFile(huge.fileName());
  ASSERT_TRUE(std::holds_alternative<std::string>(too_long));
  EXPECT_EQ(std::get<std::string>(too_long), "it is 67108864 bytes long, far more than any history takes");

  QFile csv(folder.filePath("history.csv"));
  ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
  csv.write(QByteArray::fromStdString(ShippedCsv()));
  // Closing flushes what QFile has buffered; without it ReadHistoryFile could find the file short
  // or empty.
  csv.close();
  const HistoryFileResult read = ReadHistoryFile(csv.fileName());
  ASSERT_TRUE(std::holds_alternative<Bytes>(read));
  EXPECT_EQ(std::get<Bytes>(read), ShippedBytes());
}

}  // namespace
}  // namespace goldfinch
