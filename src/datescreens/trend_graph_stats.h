// The statistics of the Trend Graph: a walk over up to 600 draws from a start draw, one
// pixel to the right per draw, down 1 pixel for a draw without the tested number and up
// 5.67 pixels for a draw with it. A number drawn at the expected rate (6 of 40) keeps the
// line level; a climbing line means it was drawn more often than expected.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "history/draw.h"

namespace goldfinch {

inline constexpr int kTrendMaxDraws = 600;  // draws plotted at most
inline constexpr int kTrendStartX = 7;      // the walk starts at (7, 220)
inline constexpr double kTrendStartY = 220.0;
inline constexpr double kTrendStepNotDrawn = 1.0;  // pixels down
inline constexpr double kTrendStepDrawn = -5.67;   // pixels up

struct TrendPoint {
  int x = 0;
  int y = 0;
};

struct TrendGraph {
  int span = 0;           // draws from the start draw to the newest, inclusive
  std::string span_text;  // "600  Draws", "55  Draws", "1 Draw"
  int start_draw = 0;
  int end_draw = 0;                // the last draw plotted
  std::string from_text;           // the date of the start draw
  std::string to_text;             // the date of the end draw, two blanks after the weekday
  std::vector<TrendPoint> points;  // joined by lines from (7, 220), one per draw plotted
};

// The graph of `tested_number` from draw `start_draw` in a history whose draws 0 to
// `selection_limit` - 1 are selectable. Draws at or past the limit, or past the end of
// `all_draws`, are not plotted. A date outside the draw calendar gives an empty text.
TrendGraph TrendGraphOf(int start_draw, int selection_limit, int tested_number, std::span<const Draw> all_draws);

}  // namespace goldfinch
