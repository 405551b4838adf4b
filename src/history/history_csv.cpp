// Reading a history from CSV records, writing the program's own CSV, and laying draws
// out as a block.
#include "history/history_csv.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

#include "calendar/draw_calendar.h"
#include "history/csv_records.h"
#include "history/history_block.h"
#include "history/history_csv_columns.h"
#include "history/history_csv_rows.h"
#include "history/history_store.h"

namespace goldfinch {

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

Failure AtLine(int line, const std::string& what) { return {"line " + std::to_string(line) + ": " + what}; }

struct ReadRows {
  std::vector<HistoryRow> rows;
  std::vector<SlashedDate> slashed_dates;
};

// Every data row read on its own, the first fault in the file's order refused.
Result<ReadRows> ReadAllRows(std::span<const CsvRecord> records, const HistoryColumns& columns) {
  ReadRows read;
  read.rows.reserve(records.size());
  for (const CsvRecord& record : records) {
    Result<HistoryRow> row = ReadHistoryRow(record, columns);
    if (!row) return row.failure();
    HistoryRow& kept = read.rows.emplace_back(std::move(row).value());
    if (kept.date && kept.date->form == WrittenDate::Form::kSlashed) {
      read.slashed_dates.push_back({kept.line, kept.date_text, *kept.date});
    }
  }
  return read;
}

HistoryReadSummary SummaryOf(const std::vector<HistoryRow>& rows, const CsvRecord& header,
                             const HistoryColumns& columns) {
  HistoryReadSummary summary = SummaryOfDraws(static_cast<int>(rows.size()));
  summary.newest_first = rows.size() >= 2 && rows[1].draw_index < rows[0].draw_index;
  for (std::size_t position = 0; position < header.fields.size(); ++position) {
    const std::string& name = header.fields[position];
    if (IsUsedColumn(columns, position)) {
      summary.used_columns.push_back(name);
    } else if (!name.empty()) {
      summary.ignored_columns.push_back(name);
    }
  }
  return summary;
}

// The separator with which the first record is a history's header: of those the first
// line holds, the most frequent that gives one (blanks around fields may be tabs).
std::optional<char> HeaderSeparator(std::string_view text) {
  for (char separator : CsvSeparatorsOf(text)) {
    const CsvRecordsResult first = ReadCsvRecords(text, separator, 0);
    if (first && !first->records.empty() && HistoryColumnsOf(first->records.front(), separator).has_value()) {
      return separator;
    }
  }
  return std::nullopt;
}

// The records after the header made a history, or the first fault.
HistoryCsvResult HistoryOfRecords(const CsvRecords& read, const HistoryReadOptions& options) {
  const CsvRecord& header = read.records.front();
  const Result<HistoryColumns> found = HistoryColumnsOf(header, read.separator);
  if (!found) return found.failure();
  const HistoryColumns& columns = *found;

  Result<ReadRows> all = ReadAllRows(std::span(read.records).subspan(1), columns);
  if (!all) return all.failure();
  ReadRows& rows = *all;
  const Result<DateOrder> order = DateOrderOfFile(rows.slashed_dates, options.date_order);
  if (!order) return order.failure();
  const bool by_index = columns.index.has_value();
  if (Result<void> found_indexes = FindDrawIndexes(rows.rows, by_index, *order); !found_indexes) {
    return found_indexes.failure();
  }
  if (Result<void> in_order = ProblemWithRowOrder(rows.rows, by_index); !in_order) return in_order.failure();

  if (static_cast<int>(rows.rows.size()) < kRingSize) {
    const int after = (rows.rows.empty() ? header.line : rows.rows.back().line) + 1;
    return AtLine(after, "the history ends after " + std::to_string(rows.rows.size()) + " draws, fewer than the " +
                             std::to_string(kRingSize) + " every history holds");
  }
  CsvHistory history{{}, SummaryOf(rows.rows, header, columns)};
  history.draws.resize(rows.rows.size());
  for (const HistoryRow& row : rows.rows) history.draws[static_cast<std::size_t>(row.draw_index)] = row.draw;
  return history;
}

}  // namespace

HistoryCsvResult ParseHistoryCsv(std::string_view text, const HistoryReadOptions& options) {
  if (LooksLikeUtf16(text)) return AtLine(1, "the file is UTF-16 text; save it as UTF-8 (CSV)");
  if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());
  // The header and one draw more than a history holds, to name the line beyond it.
  // Without a separator that makes a header, the most frequent one names the fault.
  const char separator = HeaderSeparator(text).value_or(CsvSeparatorsOf(text).front());
  CsvRecordsResult read = ReadCsvRecords(text, separator, 1 + static_cast<std::size_t>(kMaxHistoryCount));
  if (!read) return read.failure();
  const CsvRecords& records = *read;
  if (records.records.empty()) {
    return AtLine(1, "the file is empty, but a header naming the columns must come first, such as " +
                         std::string(kHistoryCsvHeader));
  }
  if (records.cut_short) {
    return AtLine(records.records.back().line, "the history holds more than " + std::to_string(kMaxHistoryCount) +
                                                   " draws, the most the draw calendar covers");
  }
  return HistoryOfRecords(records, options);
}

bool LooksLikeUtf16(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return true;
  // Without a byte order mark: the first characters (at most eight) each a byte of
  // ASCII and a zero byte, in either order.
  const std::size_t units = std::min<std::size_t>(bytes.size() / 2, 8);
  if (units < 2) return false;
  for (const std::size_t zero_at : {std::size_t{1}, std::size_t{0}}) {
    bool all = true;
    for (std::size_t k = 0; k < units && all; ++k) {
      all = bytes[2 * k + zero_at] == '\0' && bytes[2 * k + 1 - zero_at] != '\0';
    }
    if (all) return true;
  }
  return false;
}

bool BeginsWithHistoryCsvHeader(std::string_view text) {
  if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());
  const std::string_view first_line = text.substr(0, text.find_first_of("\r\n"));
  const bool plain_text = std::none_of(first_line.begin(), first_line.end(), [](char c) {
    return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F;
  });
  return plain_text && HeaderSeparator(first_line).has_value();
}

std::string IsoDateOfDraw(int draw_index) {
  const std::optional<DrawDate> date = DrawDateOf(draw_index);
  if (!date) return {};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date->year, date->month, date->day);
  return text;
}

std::string HistoryCsvText(std::span<const Draw> draws) {
  std::string text(kHistoryCsvHeader);
  text += '\n';
  for (std::size_t i = 0; i < draws.size(); ++i) {
    const int index = static_cast<int>(i);
    text += std::to_string(index) + ',' + IsoDateOfDraw(index);
    for (const std::uint8_t number : draws[i]) text += ',' + std::to_string(number);
    text += '\n';
  }
  return text;
}

std::vector<std::uint8_t> BlockFromDraws(const std::vector<Draw>& draws) {
  const int count = static_cast<int>(draws.size());
  // Without a full ring there is no block; an empty one is refused by CheckBlock.
  if (count < kRingSize || count > kMaxHistoryCount) return {};
  const int newest_slot = HistoryStore::RingSlotOf(count - 1);

  std::array<Draw, kRingSize> ring{};
  for (int i = count - kRingSize; i < count; ++i) {
    ring[static_cast<std::size_t>(HistoryStore::RingSlotOf(i) - 1)] = draws[static_cast<std::size_t>(i)];
  }

  std::vector<std::uint8_t> block;
  block.reserve(BlockSizeFor(count));
  block.push_back(static_cast<std::uint8_t>(newest_slot));
  block.push_back(static_cast<std::uint8_t>((count - newest_slot) / kRingSize));
  block.insert(block.end(), kShippedHeaderTail.begin(), kShippedHeaderTail.end());
  for (const Draw& draw : ring) block.insert(block.end(), draw.begin(), draw.end());
  for (const Draw& draw : draws) block.insert(block.end(), draw.begin(), draw.end());
  return block;
}

}  // namespace goldfinch
