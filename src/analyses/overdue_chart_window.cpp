// The 'OVERDUE' chart's window: its Exit button and the drawing of the ratings against
// a 0 to 10 axis of 33 pixels a unit.
#include "analyses/overdue_chart_window.h"

#include "analyses/analysis_screens.h"
#include "analyses/overdue_stats.h"
#include "canvas/canvas.h"
#include "charts/number_bar_chart.h"
#include "charts/text_format.h"
#include "shell/command_ids.h"
#include "shell/program_state.h"

namespace goldfinch {

// Shows the overdue ratings as bars, recomputing them from the recent draws on every paint, so the
// window keeps no results of its own. Paint draws the frame first, then the axis labels, then the
// bars over both.
OverdueChartWindow::OverdueChartWindow(LotteryWindow* parent, const QString& title)
    : LotteryWindow(parent, title, "menu4", screen::kOverdueChart) {
  State().time_period = 1;
  AddButton(command::kExit, QStringLiteral("Exit"), 7, 395, 625, 40);
}

void OverdueChartWindow::Paint(Canvas& canvas) {
  DrawBarChartFrame(canvas);

  const OverdueStats stats = ComputeOverdueStats(State().history.RecentDraws());
  canvas.SetTextColour(Colour::Navy);
  for (int rating = 0; rating <= 10; ++rating) {
    const int rise = kOverduePixelsPerRating * rating;
    // Rating 0 gets a label but no tick, since it lies at the foot of the axis.
    if (rating >= 1) canvas.DrawLine(36, AxisTickY(rise), 39, AxisTickY(rise), PenStyle::Solid, 1, Colour::Blue);
    canvas.TextAt(18, AxisLabelY(rise), RightAligned(rating, 2), 2);
  }

  // Guides are raised by 1 pixel to clear the bar tops, and a bar of height 0 has none.
  DrawNumberBars(canvas, stats.bar_tops, stats.has_guide, Colour::Maroon, 45, 1);
}

LotteryWindow* CreateOverdueChartWindow(LotteryWindow* parent, const QString& title) {
  return new OverdueChartWindow(parent, title);
}

}  // namespace goldfinch
