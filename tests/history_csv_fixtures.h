// Synthetic CSV histories for the tests of the CSV reader: draws that differ from line to
// line, and their lines in the program's own form, header first, without line ends.
#pragma once

#include <string>
#include <vector>

#include "history/draw.h"
#include "history/history_csv.h"

namespace goldfinch {

inline Draw SyntheticDraw(int index) {
  Draw draw{};
  const int offsets[kNumbersPerDraw] = {0, 7, 13, 21, 29, 33};
  for (int k = 0; k < kNumbersPerDraw; ++k) draw[k] = static_cast<std::uint8_t>((index + offsets[k]) % 40 + 1);
  return draw;
}

inline std::vector<Draw> SyntheticDraws(int count) {
  std::vector<Draw> draws;
  for (int i = 0; i < count; ++i) draws.push_back(SyntheticDraw(i));
  return draws;
}

inline std::string CsvLine(int index, const Draw& draw) {
  std::string line = std::to_string(index) + "," + IsoDateOfDraw(index);
  for (std::uint8_t n : draw) line += "," + std::to_string(n);
  return line;
}

// The lines of a CSV of `count` synthetic draws, header first.
inline std::vector<std::string> SyntheticLines(int count) {
  std::vector<std::string> lines{std::string(kHistoryCsvHeader)};
  for (int i = 0; i < count; ++i) lines.push_back(CsvLine(i, SyntheticDraw(i)));
  return lines;
}

inline std::string Joined(const std::vector<std::string>& lines, const std::string& end = "\n") {
  std::string text;
  for (const std::string& line : lines) text += line + end;
  return text;
}

}  // namespace goldfinch
