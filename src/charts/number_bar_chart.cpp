// Drawing of the shared forty-number bar chart.
#include "charts/number_bar_chart.h"

#include <string>

#include "charts/text_format.h"

namespace goldfinch {

namespace {

// The base line, three pixels wide, runs just below the bars' foot; the count axis comes
// down to the stub of a bar of height 0.
constexpr int kBaseLineY = kBarBaseY + 2;

// The array starts without set values, so fill gives every element its colour, the unused element
// 0 included.
ByNumber<Colour> AllYellow() {
  ByNumber<Colour> yellow;
  yellow.fill(Colour::Yellow);
  return yellow;
}

}  // namespace

void DrawBarChartFrame(Canvas& canvas) { DrawBarChartFrame(canvas, AllYellow()); }

void DrawBarChartFrame(Canvas& canvas, const ByNumber<Colour>& label_colours) {
  DrawBarChartBase(canvas, label_colours);
  DrawCountAxis(canvas);
}

void DrawBarChartBase(Canvas& canvas) { DrawBarChartBase(canvas, AllYellow()); }

void DrawBarChartBase(Canvas& canvas, const ByNumber<Colour>& label_colours) {
  canvas.DrawBox(1, 1, 637, 439, 3, Colour::Red);
  canvas.DrawLine(38, kBaseLineY, 630, kBaseLineY, PenStyle::Solid, 3, Colour::Green);
  canvas.SetTextBackground(Colour::LightGray);
  for (int n = 1; n <= kHighestNumber; ++n) {
    // The last label's colour and the light gray background stay set after the loop, so texts
    // drawn later, such as the labels of DrawCountTicks, take them unless the caller sets others.
    canvas.SetTextColour(label_colours[n]);
    // Two characters for every number let both substr calls find one: 23 puts "2" above "3", while
    // 7 becomes " 7" and draws a blank in the tens place.
    const std::string label = RightAligned(n, 2);
    const int x = BarLabelX(n);
    canvas.TextAt(x, kLabelTensY, label.substr(0, 1), 1);
    canvas.TextAt(x, kLabelUnitsY, label.substr(1, 1), 1);
  }
}

void DrawCountAxis(Canvas& canvas) {
  canvas.DrawLine(kCountAxisX, 5, kCountAxisX, kBarStubTopY, PenStyle::Solid, 3, Colour::Green);
}

void DrawCountTicks(Canvas& canvas, std::span<const CountTick> ticks, int label_x, int digits, Colour tick_colour) {
  for (const CountTick& tick : ticks) {
    // Heights count upwards and y downwards: a tick of height 60 lies at y 295, and its label's
    // text at 287.
    const int y = AxisTickY(tick.height);
    if (tick.labelled) {
      // The label goes first, so that the mark stays on top where the background of the text
      // reaches it.
      canvas.TextAt(label_x, AxisLabelY(tick.height), RightAligned(tick.value, digits), digits);
      canvas.DrawLine(35, y, 39, y, PenStyle::Solid, 1, tick_colour);
    } else {
      canvas.DrawLine(37, y, 39, y, PenStyle::Solid, 1, tick_colour);
    }
  }
}

void DrawNumberBars(Canvas& canvas, const ByNumber<int>& bar_tops, const ByNumber<bool>& has_guide, Colour bar_colour,
                    int guide_left, int guide_rise) {
  ByNumber<bool> every_number;
  every_number.fill(true);
  DrawNumberBars(canvas, every_number, bar_tops, has_guide, bar_colour, guide_left, guide_rise);
}

void DrawNumberBars(Canvas& canvas, const ByNumber<bool>& has_bar, const ByNumber<int>& bar_tops,
                    const ByNumber<bool>& has_guide, Colour bar_colour, int guide_left, int guide_rise) {
  for (int n = kHighestNumber; n >= 1; --n) {
    if (!has_bar[n]) continue;
    const int x = BarX(n);
    const int top = bar_tops[n];
    // bar_tops holds y coordinates as BarTopY gives them, not heights. A height of 0 has its top
    // at 356, one pixel below the base line's 355, so the line still leaves a stub.
    canvas.DrawLine(x, kBarBaseY, x, top, PenStyle::Solid, 3, bar_colour);
    if (has_guide[n]) {
      // Subtracting moves the guide up: a top of 255 with a rise of 2 puts it at y 253. It ends at
      // the bar's own x, so it crosses only the columns to the left, those of lower numbers.
      const int y = top - guide_rise;
      canvas.DrawLine(guide_left, y, x, y, PenStyle::Dot, 1, Colour::Magenta);
    }
  }
}

}  // namespace goldfinch
