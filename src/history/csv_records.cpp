// Feeding CSV text to libcsv one line at a time, so that every record knows its line.
#include "history/csv_records.h"

#include <csv.h>

#include <algorithm>
#include <utility>

namespace goldfinch {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// libcsv's blanks around a field; with tab as the separator only spaces are blanks.
int IsSpaceOnly(unsigned char c) { return c == ' '; }

std::string Trimmed(std::string_view field) {
  while (!field.empty() && IsBlank(field.front())) field.remove_prefix(1);
  while (!field.empty() && IsBlank(field.back())) field.remove_suffix(1);
  return std::string(field);
}

// The length of the line at the start of text with its end (LF, CRLF or a lone CR).
std::size_t LineWithEndLength(std::string_view text) {
  const std::size_t end = text.find_first_of("\r\n");
  if (end == std::string_view::npos) return text.size();
  return end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
}

// True for a line holding something besides blanks and separators.
bool HoldsSomething(std::string_view line) { return line.find_first_not_of(" \t,;\r\n") != std::string_view::npos; }

struct Collector {
  CsvRecords result;
  std::vector<std::string> fields;
  std::size_t max_records = 0;
  int line = 0;
  int record_line = 0;
  bool record_open = false;
  bool too_many_fields = false;
};

void OnField(void* data, std::size_t size, void* context) {
  Collector& collector = *static_cast<Collector*>(context);
  if (collector.fields.size() >= kMaxCsvFields) {
    collector.too_many_fields = true;
    return;
  }
  collector.fields.push_back(data == nullptr ? std::string() : Trimmed({static_cast<const char*>(data), size}));
}

void OnRecordEnd(int, void* context) {
  Collector& collector = *static_cast<Collector*>(context);
  const bool empty = std::all_of(collector.fields.begin(), collector.fields.end(),
                                 [](const std::string& field) { return field.empty(); });
  if (!empty && !collector.too_many_fields) {
    collector.result.records.push_back({collector.record_line, std::move(collector.fields)});
  }
  collector.fields.clear();
  collector.record_open = false;
}

Failure AtLine(int line, const std::string& what) { return {"line " + std::to_string(line) + ": " + what}; }

Failure ProblemOf(csv_parser& parser, int line, bool at_end) {
  if (csv_error(&parser) != CSV_EPARSE) return AtLine(line, "the file cannot be read: out of memory");
  if (at_end) return AtLine(line, "a quoted field is not closed by the end of the file");
  return AtLine(line,
                "a double quote is out of place (a field in quotes must be quoted whole, "
                "with a quote inside it doubled)");
}

constexpr std::size_t kFieldBufferStep = 64 * 1024;

// Sets up the parser; libcsv's strict mode refuses quotes that RFC 4180 does not allow.
struct Parser {
  explicit Parser(char separator) {
    csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
    // libcsv grows its field buffer by this many bytes at a time: by its default of 128 a
    // field of megabytes (a header line with no separator) is copied over and over, for
    // minutes.
    csv_set_blk_size(&parser, kFieldBufferStep);
    csv_set_delim(&parser, static_cast<unsigned char>(separator));
    if (separator == '\t') csv_set_space_func(&parser, IsSpaceOnly);
  }
  ~Parser() { csv_free(&parser); }
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;
  csv_parser parser{};
};

}  // namespace

std::vector<char> CsvSeparatorsOf(std::string_view text) {
  while (!text.empty()) {
    const std::string_view line = text.substr(0, LineWithEndLength(text));
    text.remove_prefix(line.size());
    if (!HoldsSomething(line)) continue;
    std::vector<std::pair<int, char>> counts{{0, ','}, {0, ';'}, {0, '\t'}};
    bool quoted = false;
    for (char c : line) {
      if (c == '"') quoted = !quoted;
      for (auto& [count, separator] : counts) count += !quoted && c == separator;
    }
    std::stable_sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<char> found;
    for (const auto& [count, separator] : counts) {
      if (count > 0) found.push_back(separator);
    }
    if (!found.empty()) return found;
    break;
  }
  return {','};
}

CsvRecordsResult ReadCsvRecords(std::string_view text, char separator, std::size_t max_records) {
  Collector collector;
  collector.result.separator = separator;
  collector.max_records = max_records;
  Parser parser(collector.result.separator);
  while (!text.empty()) {
    const std::string_view line = text.substr(0, LineWithEndLength(text));
    text.remove_prefix(line.size());
    ++collector.line;
    if (!collector.record_open && line.find_first_not_of(" \t\r\n") != std::string_view::npos) {
      collector.record_line = collector.line;
      collector.record_open = true;
    }
    if (csv_parse(&parser.parser, line.data(), line.size(), OnField, OnRecordEnd, &collector) != line.size()) {
      return ProblemOf(parser.parser, collector.line, false);
    }
    if (collector.too_many_fields) {
      return AtLine(collector.record_line, "the line has more than " + std::to_string(kMaxCsvFields) + " fields");
    }
    if (collector.result.records.size() > max_records) {
      collector.result.cut_short = true;
      return std::move(collector.result);
    }
  }
  if (csv_fini(&parser.parser, OnField, OnRecordEnd, &collector) != 0) {
    return ProblemOf(parser.parser, collector.record_line, true);
  }
  if (collector.too_many_fields) {
    return AtLine(collector.record_line, "the line has more than " + std::to_string(kMaxCsvFields) + " fields");
  }
  return std::move(collector.result);
}

}  // namespace goldfinch
