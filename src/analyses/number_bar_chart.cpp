// Drawing of the shared forty-number bar chart.
#include "analyses/number_bar_chart.h"

#include <string>

#include "analyses/bar_geometry.h"
#include "analyses/text_format.h"

namespace goldfinch {

void DrawBarChartFrame(Canvas& canvas) {
  DrawBarChartBase(canvas);
  DrawCountAxis(canvas);
}

void DrawBarChartBase(Canvas& canvas) {
  canvas.DrawBox(1, 1, 637, 439, 3, Colour::Red);
  canvas.DrawLine(38, 357, 630, 357, PenStyle::Solid, 3, Colour::Green);
  canvas.SetTextBackground(Colour::LightGray);
  canvas.SetTextColour(Colour::Yellow);
  for (int n = 1; n <= kHighestNumber; ++n) {
    const std::string label = RightAligned(n, 2);
    const int x = 14 * n + 45;
    canvas.TextAt(x, 363, label.substr(0, 1), 1);
    canvas.TextAt(x, 376, label.substr(1, 1), 1);
  }
}

void DrawCountAxis(Canvas& canvas) { canvas.DrawLine(40, 5, 40, 356, PenStyle::Solid, 3, Colour::Green); }

void DrawNumberBars(Canvas& canvas, const ByNumber<int>& bar_tops, const ByNumber<bool>& has_guide,
                    Colour bar_colour, int guide_left, int guide_rise) {
  for (int n = kHighestNumber; n >= 1; --n) {
    const int x = BarX(n);
    const int top = bar_tops[n];
    canvas.DrawLine(x, kBarBaseY, x, top, PenStyle::Solid, 3, bar_colour);
    if (has_guide[n]) {
      const int y = top - guide_rise;
      canvas.DrawLine(guide_left, y, x, y, PenStyle::Dot, 1, Colour::Magenta);
    }
  }
}

}  // namespace goldfinch
