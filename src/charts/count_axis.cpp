// Scaling and ticks of a count axis.
#include "charts/count_axis.h"

#include <algorithm>

namespace goldfinch {

namespace {

double ScaledSpan(double span) { return span < kNarrowestSpan ? 1.0 : span; }

}  // namespace

// Truncation keeps the span inside the chart: 331 pixels for 50 counts is 6.62, so 6 pixels each
// and 300 filled. A span wider than the chart truncates to 0 and is raised to 1, and then the bars
// outgrow chart_height.
int WholePixelScale(double chart_height, double span) {
  const int scale = static_cast<int>(chart_height / ScaledSpan(span));
  return scale == 0 ? 1 : scale;
}

double PixelScale(double chart_height, double span, double minimum_scale) {
  return std::max(chart_height / ScaledSpan(span), minimum_scale);
}

// Adding one after truncating rounds the step up: 16 / 6 gives 2 + 1 = 3, labels 18 pixels apart.
// An exact quotient steps up too, so a scale of 8 also gives 3.
int LabelEvery(double label_spacing, double scale) { return static_cast<int>(label_spacing / scale) + 1; }

int CountHeight(int count, int min, double scale) { return static_cast<int>((count - min) * scale); }

// The scale must be positive for the walk to end, and label_every must not be 0. With a scale of
// 2.5 the sums 2.5, 5.0 and 7.5 give the heights 2, 5 and 7.
std::vector<CountTick> CountTicks(int min, double scale, int label_every, double walk_limit, int draw_limit) {
  std::vector<CountTick> ticks;
  double sum = 0.0;
  int height = 0;
  int value = min;
  while (height + scale < walk_limit) {
    // The sum keeps its fraction and only the height is truncated, so rounding losses do not add
    // up from tick to tick.
    sum += scale;
    height = static_cast<int>(sum);
    ++value;
    if (height < draw_limit) ticks.push_back({value, height, value % label_every == 0});
  }
  return ticks;
}

}  // namespace goldfinch
