// The values that options of the command line take, read from their text: whole numbers,
// a random set and a point of the client area. Each gives nothing for text that is not
// exactly such a value, so that a check can refuse it with its own words.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "random/random_source.h"

namespace goldfinch {

// A decimal int and nothing else; a comma-separated list of them.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::vector<int>> ParseIntList(std::string_view text);

// Six different numbers from 1 to 40, "A,B,C,D,E,F".
std::optional<RandomSet> RandomSetFrom(const std::string& text);

// A point of the 640 x 440 client area, "X,Y".
std::optional<std::pair<int, int>> ClientPointFrom(const std::string& text);

// A whole decimal number from `lowest` to `highest`, and nothing else.
std::optional<std::uint64_t> WholeNumber(const std::string& text, std::uint64_t lowest, std::uint64_t highest);

}  // namespace goldfinch
