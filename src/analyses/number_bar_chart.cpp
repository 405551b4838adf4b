// Drawing of the shared forty-number bar chart.
#include "analyses/number_bar_chart.h"

#include <string>

#include "analyses/bar_geometry.h"
#include "analyses/text_format.h"

namespace goldfinch {

namespace {

// Draws the parts that the forty-number charts share, in two stages: the frame with its number
// labels and count axis, then the bars with their dotted guides. The shorter overloads fill in a
// default array and forward to the full ones. Drawing the frame leaves the canvas with a light
// gray text background and the last label's colour, so a caller sets its own text colour
// afterwards.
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
  canvas.DrawLine(38, 357, 630, 357, PenStyle::Solid, 3, Colour::Green);
  canvas.SetTextBackground(Colour::LightGray);
  for (int n = 1; n <= kHighestNumber; ++n) {
    canvas.SetTextColour(label_colours[n]);
    const std::string label = RightAligned(n, 2);
    const int x = 14 * n + 45;
    // The two digits are stacked to fit a 14-pixel column: 40 puts "4" at y 363 and "0" at y 376,
    // both at x 605.
    canvas.TextAt(x, 363, label.substr(0, 1), 1);
    canvas.TextAt(x, 376, label.substr(1, 1), 1);
  }
}

void DrawCountAxis(Canvas& canvas) { canvas.DrawLine(40, 5, 40, 356, PenStyle::Solid, 3, Colour::Green); }

void DrawNumberBars(Canvas& canvas, const ByNumber<int>& bar_tops, const ByNumber<bool>& has_guide,
                    Colour bar_colour, int guide_left, int guide_rise) {
  ByNumber<bool> every_number;
  every_number.fill(true);
  DrawNumberBars(canvas, every_number, bar_tops, has_guide, bar_colour, guide_left, guide_rise);
}

void DrawNumberBars(Canvas& canvas, const ByNumber<bool>& has_bar, const ByNumber<int>& bar_tops,
                    const ByNumber<bool>& has_guide, Colour bar_colour, int guide_left, int guide_rise) {
  // Runs from 40 down to 1 because a guide crosses the columns of all lower numbers; their bars
  // are drawn later and so stay on top of it.
  for (int n = kHighestNumber; n >= 1; --n) {
    if (!has_bar[n]) continue;
    const int x = BarX(n);
    const int top = bar_tops[n];
    // For a height of 0 the top is 356, one below the base of 355, so a short stub still marks the
    // number.
    canvas.DrawLine(x, kBarBaseY, x, top, PenStyle::Solid, 3, bar_colour);
    if (has_guide[n]) {
      const int y = top - guide_rise;
      canvas.DrawLine(guide_left, y, x, y, PenStyle::Dot, 1, Colour::Magenta);
    }
  }
}

}  // namespace goldfinch
