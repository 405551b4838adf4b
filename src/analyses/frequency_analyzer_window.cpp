// The Frequency Analyzer's window: its buttons and the drawing of its bar chart, with
// the count axis starting at the lowest count.
#include "analyses/frequency_analyzer_window.h"

#include "analyses/analysis_screens.h"
#include "analyses/frequency_stats.h"
#include "canvas/canvas.h"
#include "charts/number_bar_chart.h"
#include "charts/period_buttons.h"
#include "charts/text_format.h"
#include "shell/program_state.h"

namespace goldfinch {

namespace {

constexpr int kAxisLabelX = 8;
// The lowest count's label stands a little below where a tick's label would.
constexpr int kMinLabelY = kBarBaseY - 5;

}  // namespace

FrequencyAnalyzerWindow::FrequencyAnalyzerWindow(LotteryWindow* parent, const QString& title)
    : LotteryWindow(parent, title, "menu1", screen::kFrequencyAnalyzer) {
  State().time_period = 1;
  AddPeriodButtons(*this);
}

void FrequencyAnalyzerWindow::Paint(Canvas& canvas) {
  DrawBarChartFrame(canvas);

  const FrequencyStats stats = ComputeFrequencyStats(State().history.RecentDraws(), State().time_period);
  canvas.SetTextColour(Colour::Maroon);
  canvas.TextAt(450, 5, stats.title, static_cast<int>(stats.title.size()));

  canvas.SetTextColour(Colour::Navy);
  DrawCountTicks(canvas, stats.ticks, kAxisLabelX, 3, Colour::Purple);
  canvas.TextAt(kAxisLabelX, kMinLabelY, RightAligned(stats.min, 3), 3);

  DrawNumberBars(canvas, stats.bar_tops, stats.has_guide, Colour::Purple, 41, 0);
}

LotteryWindow* CreateFrequencyAnalyzerWindow(LotteryWindow* parent, const QString& title) {
  return new FrequencyAnalyzerWindow(parent, title);
}

}  // namespace goldfinch
