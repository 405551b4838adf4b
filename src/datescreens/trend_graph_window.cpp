// The Trend Graph's window: its buttons, the span and dates, the grid of 18-pixel steps
// around the centre line and the red walk. The walk is not held inside the box: a line
// that climbs or falls far enough runs off it and is cut off at the window's edge.
#include "datescreens/trend_graph_window.h"

#include <string>
#include <string_view>

#include "canvas/canvas.h"
#include "charts/text_format.h"
#include "datescreens/date_screens.h"
#include "datescreens/trend_graph_stats.h"
#include "shell/command_ids.h"
#include "shell/program_state.h"

namespace goldfinch {

namespace {

constexpr int kCentreY = 220;
constexpr int kGridStep = 18;  // pixels between grid lines
constexpr int kGridLinesEachSide = 9;

}  // namespace

TrendGraphWindow::TrendGraphWindow(LotteryWindow* parent, const QString& title)
    : LotteryWindow(parent, title, "menu_2", screen::kTrendGraph) {
  // The walk may run below the chart area, over the button row's margins.
  RepaintWholeOnRequest();
  AddButton(command::kNumberDown, QStringLiteral("Number DN"), 7, 395, 208, 40);
  AddButton(command::kNumberUp, QStringLiteral("Number UP"), 215, 395, 208, 40);
  AddButton(command::kExitSubScreen, QStringLiteral("Exit"), 423, 395, 209, 40);
}

void TrendGraphWindow::Paint(Canvas& canvas) {
  const int tested_number = State().tested_number;
  const TrendGraph graph =
      TrendGraphOf(State().selected_draw, State().selection_limit, tested_number, State().history.AllDraws());

  canvas.SetTextBackground(Colour::LightGray);
  canvas.DrawBox(1, 1, 637, 439, 3, Colour::Red);
  canvas.SetTextColour(Colour::Navy);
  TextAt(canvas, 500, 5, "Tested Number:");
  TextAt(canvas, 94, 5, "From:");
  TextAt(canvas, 111, 20, "To:");
  canvas.SetTextColour(Colour::Purple);
  TextAt(canvas, 10, 5, graph.span_text);
  TextAt(canvas, 140, 5, graph.from_text);
  TextAt(canvas, 140, 20, graph.to_text);
  canvas.SetTextColour(Colour::Blue);
  canvas.TextAt(610, 5, RightAligned(tested_number, 2), 2);

  canvas.DrawLine(10, kCentreY, 610, kCentreY, PenStyle::Solid, 1, Colour::Blue);
  TextAt(canvas, 624, 212, "0");
  for (int k = 1; k <= kGridLinesEachSide; ++k) {
    const int offset = kGridStep * k;
    canvas.DrawLine(8, kCentreY + offset, 610, kCentreY + offset, PenStyle::Dot, 1, Colour::Yellow);
    canvas.DrawLine(8, kCentreY - offset, 610, kCentreY - offset, PenStyle::Dot, 1, Colour::Yellow);
    // The "-" labels stand 3 pixels further right than the "+" labels.
    TextAt(canvas, 613, kCentreY - 8 - offset, "+" + RightAligned(k, 2));
    TextAt(canvas, 616, kCentreY - 8 + offset, "-" + RightAligned(k, 2));
  }

  const Pen previous = canvas.SelectPen({PenStyle::Solid, 4, Colour::Red});
  canvas.MoveTo(kTrendStartX, static_cast<int>(kTrendStartY));
  for (const TrendPoint& point : graph.points) canvas.LineTo(point.x, point.y);
  canvas.RestorePen(previous);
}

LotteryWindow* CreateTrendGraphWindow(LotteryWindow* parent, const QString& title) {
  return new TrendGraphWindow(parent, title);
}

}  // namespace goldfinch
