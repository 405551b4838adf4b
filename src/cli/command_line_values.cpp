// The reading of option values from their text.
#include "cli/command_line_values.h"

#include <charconv>
#include <system_error>

#include "history/draw.h"

namespace goldfinch {

// Turns option text into numbers, giving nothing unless the whole text fits. Lists go through
// ParseIntList, which reads each piece with ParseInt, and the random set and the client point then
// test count and range. std::from_chars ignores the locale and takes neither leading spaces nor a
// plus sign.
std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, value);
  // A number too large for int sets `error`; "12x" stops early, so ptr differs from end.
  if (text.empty() || error != std::errc{} || ptr != end) return std::nullopt;
  return value;
}

std::optional<std::vector<int>> ParseIntList(std::string_view text) {
  std::vector<int> values;
  while (true) {
    const std::size_t comma = text.find(',');
    // Without a comma, substr takes the rest. "3," leaves an empty last piece, which ParseInt
    // refuses.
    std::optional<int> value = ParseInt(text.substr(0, comma));
    if (!value) return std::nullopt;
    values.push_back(*value);
    if (comma == std::string_view::npos) return values;
    text.remove_prefix(comma + 1);
  }
}

std::optional<RandomSet> RandomSetFrom(const std::string& text) {
  const std::optional<std::vector<int>> values = ParseIntList(text);
  RandomSet set{};
  if (!values || values->size() != set.size()) return std::nullopt;
  for (std::size_t k = 0; k < set.size(); ++k) {
    // The range is tested before the cast, which would turn 257 into 1.
    if ((*values)[k] < 1 || (*values)[k] > 40) return std::nullopt;
    set[k] = static_cast<std::uint8_t>((*values)[k]);
  }
  return IsCompleteDraw(set) ? std::optional(set) : std::nullopt;
}

std::optional<std::pair<int, int>> ClientPointFrom(const std::string& text) {
  const std::optional<std::vector<int>> values = ParseIntList(text);
  if (!values || values->size() != 2) return std::nullopt;
  const int x = (*values)[0];
  const int y = (*values)[1];
  if (x < 0 || y < 0 || x >= 640 || y >= 440) return std::nullopt;
  return std::pair(x, y);
}

std::optional<std::uint64_t> WholeNumber(const std::string& text, std::uint64_t lowest, std::uint64_t highest) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // An unsigned from_chars accepts no minus sign, so "-1" fails instead of wrapping round.
  if (error != std::errc() || end != text.data() + text.size() || value < lowest || value > highest) {
    return std::nullopt;
  }
  return value;
}

}  // namespace goldfinch
