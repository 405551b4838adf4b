// The Frequency Analyzer's window: its buttons and the drawing of its bar chart, with
// the count axis starting at the lowest count.
#include "analyses/frequency_analyzer_window.h"

#include "analyses/frequency_stats.h"
#include "analyses/number_bar_chart.h"
#include "analyses/period_buttons.h"
#include "analyses/text_format.h"
#include "canvas/canvas.h"
#include "shell/program_state.h"
#include "shell/screen_states.h"

namespace goldfinch {

FrequencyAnalyzerWindow::FrequencyAnalyzerWindow(LotteryWindow* parent, const QString& title)
    : LotteryWindow(parent, title, "menu1", screen::kFrequencyAnalyzer) {
  State().screen_state = screen::kFrequencyAnalyzer;
  State().time_period = 1;
  AddPeriodButtons(*this);
}

void FrequencyAnalyzerWindow::Paint(Canvas& canvas) {
  DrawBarChartFrame(canvas);

  const FrequencyStats stats = ComputeFrequencyStats(State().history.RecentDraws(), State().time_period);
  canvas.SetTextColour(Colour::Maroon);
  canvas.TextAt(450, 5, stats.title, static_cast<int>(stats.title.size()));

  canvas.SetTextColour(Colour::Navy);
  for (const CountTick& tick : stats.ticks) {
    const int y = 355 - tick.height;
    if (tick.labelled) {
      canvas.TextAt(8, 347 - tick.height, RightAligned(tick.value, 3), 3);
      canvas.DrawLine(35, y, 39, y, PenStyle::Solid, 1, Colour::Purple);
    } else {
      canvas.DrawLine(37, y, 39, y, PenStyle::Solid, 1, Colour::Purple);
    }
  }
  canvas.TextAt(8, 350, RightAligned(stats.min, 3), 3);

  DrawNumberBars(canvas, stats.bar_tops, stats.has_guide, Colour::Purple, 41, 0);
}

LotteryWindow* CreateFrequencyAnalyzerWindow(LotteryWindow* parent, const QString& title) {
  return new FrequencyAnalyzerWindow(parent, title);
}

}  // namespace goldfinch
