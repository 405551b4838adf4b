// The Conjunction Analyzer's window: its buttons, the selection by a click on the chart,
// and the drawing of the counts of the other 39 numbers against an axis that starts at
// the lowest of them.
#include "analyses/conjunction_analyzer_window.h"

#include "analyses/analysis_screens.h"
#include "canvas/canvas.h"
#include "charts/number_bar_chart.h"
#include "charts/period_buttons.h"
#include "charts/text_format.h"
#include "shell/program_state.h"

namespace goldfinch {

namespace {

constexpr int kAxisLabelX = 8;
// The lowest count's label stands a little below where a tick's label would.
constexpr int kMinLabelY = kBarBaseY - 7;

}  // namespace

ConjunctionAnalyzerWindow::ConjunctionAnalyzerWindow(LotteryWindow* parent, const QString& title)
    : LotteryWindow(parent, title, "menu3", screen::kConjunctionAnalyzer) {
  State().time_period = 1;
  AddPeriodButtons(*this);
}

void ConjunctionAnalyzerWindow::MousePress(int x, int y) {
  if (!IsConjunctionClick(x, y)) {
    conjunction_click_x_ = kConjunctionNoClick;
    return;
  }
  conjunction_click_x_ = x;
  RequestRepaint();
}

void ConjunctionAnalyzerWindow::Paint(Canvas& canvas) {
  ProgramState& program = State();
  if (conjunction_click_x_ < kConjunctionClickLimit) {
    program.tested_number = ConjunctionNumberAt(conjunction_click_x_);
  }
  const int tested_number = program.tested_number;

  ByNumber<Colour> label_colours;
  label_colours.fill(Colour::Maroon);
  label_colours[tested_number] = Colour::Yellow;
  DrawBarChartFrame(canvas, label_colours);

  const ConjunctionStats stats =
      ComputeConjunctionStats(program.history.RecentDraws(), program.time_period, tested_number);
  canvas.SetTextColour(Colour::Maroon);
  if (!stats.title.empty()) TextAt(canvas, 230, 5, stats.title);

  canvas.SetTextColour(Colour::Yellow);
  canvas.TextAt(480, 5, RightAligned(tested_number, 2), 2);
  canvas.TextAt(558, 5, RightAligned(stats.drawn, 3), 3);
  canvas.SetTextColour(Colour::Purple);
  TextAt(canvas, 420, 5, "Number:");
  TextAt(canvas, 510, 5, "Drawn:");
  TextAt(canvas, 590, 5, stats.drawn == 1 ? "Time" : "Times");

  for (const CountTick& tick : stats.ticks) {
    const int y = AxisTickY(tick.height);
    canvas.TextAt(kAxisLabelX, AxisLabelY(tick.height), RightAligned(tick.value, 3), 3);
    canvas.DrawLine(36, y, 40, y, PenStyle::Solid, 1, Colour::Purple);
  }
  canvas.TextAt(kAxisLabelX, kMinLabelY, RightAligned(stats.min, 3), 3);

  DrawNumberBars(canvas, stats.has_bar, stats.bar_tops, stats.has_guide, Colour::Navy, 44, 0);
}

LotteryWindow* CreateConjunctionAnalyzerWindow(LotteryWindow* parent, const QString& title) {
  return new ConjunctionAnalyzerWindow(parent, title);
}

}  // namespace goldfinch
