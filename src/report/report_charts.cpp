// Drawing of the report's pictures. The count chart keeps the screens' bar chart (frame,
// labels, bars from 40 down to 1) and only gives it an axis from zero, which is what a
// reader of a printed page expects; the hit chart pairs each number of hits with a hollow
// bar of what a fair draw gives.
#include "report/report_charts.h"

#include <algorithm>
#include <cmath>

#include "charts/bar_geometry.h"
#include "charts/count_axis.h"
#include "charts/number_bar_chart.h"
#include "charts/text_format.h"

namespace goldfinch {

namespace {

constexpr int kHitBaseY = 140;     // base line of the hit chart's bars
constexpr int kHitChartTop = 100;  // pixels the highest bar fills
constexpr int kHitGroupLeft = 30;  // x of the first pair of bars
constexpr int kHitGroupStep = 40;  // pixels from one number of hits to the next
constexpr int kHitBarWidth = 12;

int Pixels(double value, double pixels_per_count) { return static_cast<int>(value * pixels_per_count); }

void Caption(Canvas& canvas, int x, int y, Colour colour, const std::string& text) {
  canvas.SetTextColour(colour);
  TextAt(canvas, x, y, text);
}

}  // namespace

ZeroBasedAxis ZeroBasedCountAxis(double highest, int height, int spacing) {
  ZeroBasedAxis axis;
  axis.pixels_per_count = height / std::max(highest, 1.0);
  for (int step : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000}) {
    axis.label_step = step;
    if (step * axis.pixels_per_count >= spacing) break;
  }
  return axis;
}

void DrawCountChart(Canvas& canvas, const CountChart& chart) {
  DrawBarChartFrame(canvas);
  const int highest = *std::max_element(chart.counts.begin() + 1, chart.counts.end());
  const ZeroBasedAxis axis = ZeroBasedCountAxis(highest, kCountSpanHeight, kAxisLabelSpacing);
  canvas.SetTextColour(Colour::Navy);
  for (int value = 0; value <= std::max(highest, 1); value += axis.label_step) {
    const int height = Pixels(value, axis.pixels_per_count);
    const int y = AxisTickY(height);
    canvas.TextAt(3, AxisLabelY(height), RightAligned(value, 4), 4);
    canvas.DrawLine(35, y, kCountAxisX - 1, y, PenStyle::Solid, 1, Colour::Purple);
  }
  const int expected_y = AxisTickY(Pixels(chart.expected, axis.pixels_per_count));
  canvas.DrawLine(kCountAxisX + 1, expected_y, 630, expected_y, PenStyle::Dot, 1, Colour::Blue);
  ByNumber<int> tops{};
  const ByNumber<bool> no_guides{};
  for (int n = 1; n <= kHighestNumber; ++n) tops[n] = BarTopY(Pixels(chart.counts[n], axis.pixels_per_count));
  DrawNumberBars(canvas, tops, no_guides, Colour::Purple, kCountAxisX + 1, 0);
  Caption(canvas, 50, 5, Colour::Maroon, chart.title);
  Caption(canvas, 50, 400, Colour::Blue, "dotted: the average of a fair draw, " + FormatFixed(chart.expected, 2));
}

void DrawHitChart(Canvas& canvas, const HitChart& chart) {
  canvas.DrawBox(1, 1, kHitChartWidth - 3, kHitChartHeight - 3, 3, Colour::Red);
  canvas.DrawLine(kHitGroupLeft - 8, kHitBaseY + 1, kHitChartWidth - 12, kHitBaseY + 1, PenStyle::Solid, 3,
                  Colour::Green);
  double highest = 1;
  for (int k = 0; k < 7; ++k) highest = std::max({highest, double(chart.hits[k]), chart.expected[k]});
  const ZeroBasedAxis axis = ZeroBasedCountAxis(highest, kHitChartTop, kAxisLabelSpacing);
  canvas.SetTextBackground(Colour::LightGray);
  for (int k = 0; k < 7; ++k) {
    const int x = kHitGroupLeft + kHitGroupStep * k;
    const int drawn = Pixels(chart.hits[k], axis.pixels_per_count);
    if (drawn > 0) {
      canvas.DrawLine(x + kHitBarWidth / 2, kHitBaseY, x + kHitBarWidth / 2, kHitBaseY - drawn, PenStyle::Solid,
                      kHitBarWidth, Colour::Purple);
    }
    const int fair = Pixels(chart.expected[k], axis.pixels_per_count);
    canvas.DrawFrame(x + kHitBarWidth + 2, kHitBaseY - fair, x + 2 * kHitBarWidth + 2, kHitBaseY, 1, Colour::Blue);
    Caption(canvas, x + 8, kHitBaseY + 5, Colour::Navy, std::to_string(k));
    // Above the taller of the pair: a count wider than its bar would cut the hollow one.
    Caption(canvas, x, kHitBaseY - std::max(drawn, fair) - 14, Colour::Purple, std::to_string(chart.hits[k]));
  }
  Caption(canvas, 8, 6, Colour::Maroon, chart.title + ": draws by hits");
  Caption(canvas, 8, kHitBaseY + 19, Colour::Blue, "solid: these picks; hollow: a fair draw");
}

}  // namespace goldfinch
