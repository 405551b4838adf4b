// The count axis of the forty-number bar charts: how many pixels a count is worth when
// the span of counts is to fill the chart's height, how far apart the labels stand, and
// where the ticks of the counts above the axis's lowest count stand. Every chart with a
// count axis scales it here; each keeps its own heights and limits.
#pragma once

#include <vector>

namespace goldfinch {

// The pixels the span of counts may fill on the charts drawn to the full height.
inline constexpr int kCountSpanHeight = 331;
// The pixels between two labels of a count axis, at least.
inline constexpr int kAxisLabelSpacing = 16;
// A span narrower than this has nothing to divide by (equal counts, or rounding noise
// between equal scores) and is scaled as a span of one.
inline constexpr double kNarrowestSpan = 1e-9;

// Whole pixels per unit for `span` units to fill at most `chart_height` pixels; at least 1.
int WholePixelScale(double chart_height, double span);
// Pixels per unit for `span` units to fill `chart_height` pixels; at least `minimum_scale`.
double PixelScale(double chart_height, double span, double minimum_scale);
// The step of the labelled counts that keeps labels `label_spacing` pixels apart at least.
int LabelEvery(double label_spacing, double scale);
// Pixels above the base line of `count` on an axis that starts at `min`, truncated.
int CountHeight(int count, int min, double scale);

struct CountTick {
  int value = 0;          // the count the tick stands for: min + 1, min + 2, ...
  int height = 0;         // pixels above the base line, from the running sum of the scale
  bool labelled = false;  // value is a multiple of label_every: a long tick with its label
};

// The ticks of min + 1, min + 2, ... in rising order, their heights from a running sum of
// `scale` (which may differ by a pixel from CountHeight for a real scale). The walk goes
// on while the last height plus the scale is below `walk_limit`; only ticks below
// `draw_limit` are kept.
std::vector<CountTick> CountTicks(int min, double scale, int label_every, double walk_limit, int draw_limit);

}  // namespace goldfinch
