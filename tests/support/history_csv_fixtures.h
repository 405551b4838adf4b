// CSV histories for the tests of the CSV reader: synthetic draws that differ from line to
// line, their lines in the program's own form (header first, without line ends), and
// the shipped draws as a results page lists them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "fixtures.h"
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

// kYearFirstSlashed as Gnumeric writes dates (1985/09/14), kShortMonthFirst as
// LibreOffice writes them in a US locale (9/14/85).
enum class DateForm { kIso, kDayFirst, kMonthFirst, kDotted, kYearFirstSlashed, kShortMonthFirst };

// The ISO date `iso` (YYYY-MM-DD) in `form`.
inline std::string IsoDateIn(DateForm form, const std::string& iso) {
  const std::string year = iso.substr(0, 4), month = iso.substr(5, 2), day = iso.substr(8, 2);
  const auto unpadded = [](const std::string& two) { return two[0] == '0' ? two.substr(1) : two; };
  switch (form) {
    case DateForm::kIso:
      return iso;
    case DateForm::kDayFirst:
      return day + "/" + month + "/" + year;
    case DateForm::kMonthFirst:
      return month + "/" + day + "/" + year;
    case DateForm::kDotted:
      return day + "." + month + "." + year;
    case DateForm::kYearFirstSlashed:
      return year + "/" + month + "/" + day;
    case DateForm::kShortMonthFirst:
      return unpadded(month) + "/" + unpadded(day) + "/" + year.substr(2);
  }
  return iso;
}

inline std::string DateIn(DateForm form, int draw_index) { return IsoDateIn(form, IsoDateOfDraw(draw_index)); }

// The shipped draws as a results page lists them: a draw number, the date, six balls, a
// bonus number and a jackpot, newest first; `date_of` may put a row's date another way.
inline std::string ResultsTable(char separator, DateForm form,
                                const std::function<std::string(int)>& date_of = nullptr) {
  const std::string s(1, separator);
  std::string text = "Draw" + s + "Draw Date" + s + "Ball 1" + s + "Ball 2" + s + "Ball 3" + s + "Ball 4" + s +
                     "Ball 5" + s + "Ball 6" + s + "Bonus" + s + "Jackpot\r\n";
  const std::vector<Draw> draws = ShippedDraws();
  for (int i = static_cast<int>(draws.size()) - 1; i >= 0; --i) {
    text += std::to_string(i + 1) + s + (date_of ? date_of(i) : DateIn(form, i));
    for (const std::uint8_t number : draws[static_cast<std::size_t>(i)]) text += s + std::to_string(number);
    text += s + std::to_string(i % 40 + 1) + s + "\"1,000,000\"\r\n";
  }
  return text;
}

}  // namespace goldfinch
