// The Patterns strip: the latest 208 draws as one column each, oldest at the left, and
// one band per number 1..40, top to bottom; each drawing is a mark in its draw's column
// and its number's band. Also the map from a click on the strip to the number whose band
// it hits, and the text of the indicated number.
#pragma once

#include <string>
#include <vector>

#include "charts/periods.h"

namespace goldfinch {

// The rows a press selects a number in, edges included; the x of a press plays no part.
inline constexpr int kPatternsClickTop = 34;
inline constexpr int kPatternsClickBottom = 353;
// PatternsClickY when no press waits to select.
inline constexpr int kPatternsNoClick = -1;

// The column of RecentDraws row r (1..208): x 8 to 629.
constexpr int PatternsColumnX(int row) { return 3 * row + 5; }
// The top of the marks of number v: its marks cover y 8v + 28 to 8v + 33.
constexpr int PatternsMarkTop(int number) { return 8 * number + 28; }
inline constexpr int kPatternsMarkHeight = 6;

struct PatternMark {
  int x = 0;               // the column of the draw
  int top = 0;             // the top of the number's band
  bool indicated = false;  // the mark of the indicated number: drawn yellow
};

// True for a press inside the strip's click rows.
constexpr bool IsPatternsClick(int y) { return y >= kPatternsClickTop && y <= kPatternsClickBottom; }

// The number whose band holds y (34..353 gives 1..40): number v covers 8v + 26 to 8v + 33.
constexpr int PatternsNumberAt(int y) { return (y - kPatternsClickTop) / 8 + 1; }

// Every mark, row by row from 1 to 208 and within a row in stored order; six a full row.
// Entries outside 1..40 have no band and no mark.
std::vector<PatternMark> PatternMarks(const RecentDrawRows& recent, int indicated_number);

// The indicated number in three characters: " 7 " for 7, "17 " for 17.
std::string IndicatedNumberText(int number);

}  // namespace goldfinch
