// Reading the history from CSV text line by line, and laying draws out as a block.
#include "history/history_csv.h"

#include <array>
#include <cstdio>
#include <optional>

#include "calendar/draw_calendar.h"
#include "history/history_block.h"
#include "history/history_store.h"
#include "history/quoted_text.h"

namespace goldfinch {

namespace {

constexpr int kCsvFields = 2 + kNumbersPerDraw;
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
// Longer digit runs cannot be an index or a number and would overflow an int.
constexpr std::size_t kMaxDigits = 9;

std::string AtLine(int line, const std::string& what) { return "line " + std::to_string(line) + ": " + what; }

// Splits at commas; returns fewer or more than kCsvFields fields as they are, so the
// caller can say how many there were.
std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = line.find(',', start);
    if (comma == std::string_view::npos) {
      fields.push_back(line.substr(start));
      return fields;
    }
    fields.push_back(line.substr(start, comma - start));
    start = comma + 1;
  }
}

// A plain unsigned decimal number, or -1.
int ParseNumber(std::string_view field) {
  if (field.empty() || field.size() > kMaxDigits) return -1;
  int value = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

HistoryCsvResult ParseHistoryCsv(std::string_view text) {
  if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());

  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  // Empty lines at the end are what editors leave behind; elsewhere they are a fault.
  while (!lines.empty() && lines.back().empty()) lines.pop_back();

  const std::string header_rule = "the header must be " + std::string(kHistoryCsvHeader);
  if (lines.empty()) return AtLine(1, "the file is empty, but " + header_rule);
  if (lines[0] != kHistoryCsvHeader) return AtLine(1, header_rule + ", not " + QuotedFileText(lines[0]));

  std::vector<Draw> draws;
  draws.reserve(lines.size() - 1);
  for (std::size_t k = 1; k < lines.size(); ++k) {
    const int line_number = static_cast<int>(k) + 1;
    const int expected_index = static_cast<int>(draws.size());
    if (expected_index == kMaxHistoryCount) {
      return AtLine(line_number, "the history holds more than " + std::to_string(kMaxHistoryCount) +
                                     " draws, the most the draw calendar covers");
    }
    if (lines[k].empty()) return AtLine(line_number, "the line is empty");
    const std::vector<std::string_view> fields = SplitFields(lines[k]);
    if (static_cast<int>(fields.size()) != kCsvFields) {
      return AtLine(line_number, "the line has " + std::to_string(fields.size()) + " fields, not " +
                                     std::to_string(kCsvFields));
    }
    const int index = ParseNumber(fields[0]);
    if (index < 0) return AtLine(line_number, "the index " + QuotedFileText(fields[0]) + " is not a number");
    if (index != expected_index) {
      return AtLine(line_number, "the index is " + std::to_string(index) + ", but the next draw is " +
                                     std::to_string(expected_index));
    }
    if (!fields[1].empty() && fields[1] != IsoDateOfDraw(index)) {
      return AtLine(line_number, "the date " + QuotedFileText(fields[1]) + " is not the date of draw " +
                                     std::to_string(index) + ", " + IsoDateOfDraw(index) +
                                     " (dates are YYYY-MM-DD, or the field may be left empty)");
    }
    Draw draw{};
    for (int n = 0; n < kNumbersPerDraw; ++n) {
      const std::string_view field = fields[2 + static_cast<std::size_t>(n)];
      const int number = ParseNumber(field);
      if (number < 0) {
        return AtLine(line_number, "n" + std::to_string(n + 1) + " " + QuotedFileText(field) + " is not a number");
      }
      if (number < 1 || number > kHighestNumber) {
        return AtLine(line_number, "n" + std::to_string(n + 1) + " is " + std::to_string(number) +
                                       ", not a number from 1 to " + std::to_string(kHighestNumber));
      }
      draw[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(number);
    }
    if (!IsCompleteDraw(draw)) return AtLine(line_number, "the six numbers are not all different");
    draws.push_back(draw);
  }

  if (static_cast<int>(draws.size()) < kRingSize) {
    return AtLine(static_cast<int>(lines.size()) + 1,
                  "the history ends after " + std::to_string(draws.size()) + " draws, fewer than the " +
                      std::to_string(kRingSize) + " every history holds");
  }
  return draws;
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
  // Without a full ring there is no block; an empty one is refused by ProblemWithBlock.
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
