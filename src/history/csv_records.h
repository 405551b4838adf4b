// The records of CSV text as spreadsheets and results pages write it, read by libcsv:
// fields in double quotes with a doubled quote inside (RFC 4180), blanks around fields,
// LF, CRLF or CR line ends, and blank lines or rows of empty fields, which hold nothing
// and are skipped. Each record keeps the line it starts on, for messages.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace goldfinch {

// More fields than any history's header names; a longer line is refused rather than
// held in memory.
inline constexpr std::size_t kMaxCsvFields = 256;

struct CsvRecord {
  int line = 0;                     // the line the record starts on, counted from 1
  std::vector<std::string> fields;  // without their quotes and the blanks around them
};

struct CsvRecords {
  char separator = ',';
  std::vector<CsvRecord> records;
  // The text holds more records than were asked for; the last one kept is the first
  // beyond the limit, so that a message can name its line.
  bool cut_short = false;
};

// A message for the user naming the line at fault, or the records.
using CsvRecordsResult = Result<CsvRecords>;

// The separators that the first line holding anything has outside quotes, of comma,
// semicolon and tab, the most frequent first (on a tie comma, then semicolon); a comma
// alone when it has none.
std::vector<char> CsvSeparatorsOf(std::string_view text);

// Reads the records of UTF-8 text (without a byte order mark) split at `separator`,
// stopping after max_records + 1 records.
CsvRecordsResult ReadCsvRecords(std::string_view text, char separator, std::size_t max_records);

}  // namespace goldfinch
