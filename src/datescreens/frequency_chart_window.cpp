// The Frequency Chart's window: its Exit button, the captions with the dates counted,
// and the bars of the counts of draws 0 up to the chosen draw.
#include "datescreens/frequency_chart_window.h"

#include <string>
#include <string_view>

#include "calendar/draw_calendar.h"
#include "canvas/canvas.h"
#include "charts/bar_geometry.h"
#include "charts/number_bar_chart.h"
#include "charts/text_format.h"
#include "datescreens/date_screens.h"
#include "datescreens/frequency_chart_stats.h"
#include "shell/command_ids.h"
#include "shell/program_state.h"

namespace goldfinch {

namespace {

// Paints the frequency chart for the draw currently selected in the program's state, which is read
// anew at each paint. The keeper supplies counts, scale and bar positions, and recounts only when
// the end draw or the counted draws differ from last time. Paint then only places texts, axis,
// ticks and bars. The start date is a fixed text because counting starts at draw 0.
constexpr std::string_view kFirstDrawDate = "Saturday September 14, 1985";
constexpr int kAxisLabelX = 3;

}  // namespace

FrequencyChartWindow::FrequencyChartWindow(LotteryWindow* parent, const QString& title)
    : LotteryWindow(parent, title, "menu_1", screen::kFrequencyChart) {
  AddButton(command::kExitSubScreen, QStringLiteral("Exit"), 383, 396, 250, 40);
}

void FrequencyChartWindow::Paint(Canvas& canvas) {
  const int end_draw = State().selected_draw;
  canvas.SetTextBackground(Colour::LightGray);
  DrawBarChartBase(canvas);

  canvas.SetTextColour(Colour::Navy);
  TextAt(canvas, 50, 5, "Number of Times Numbers Drawn");
  TextAt(canvas, 5, 395, "From:");
  TextAt(canvas, 22, 415, "To:");
  canvas.SetTextColour(Colour::Blue);
  TextAt(canvas, 51, 395, kFirstDrawDate);
  TextAt(canvas, 51, 415, CountedDateText(end_draw));

  DrawCountAxis(canvas);

  // The reference points into the keeper and holds until its next ChartOf call, so it is used only
  // within this paint.
  const FrequencyChart& chart = chart_.ChartOf(end_draw, State().history.AllDraws());
  canvas.SetTextColour(Colour::Purple);
  DrawCountTicks(canvas, chart.ticks, kAxisLabelX, 4, Colour::Purple);
  // The lowest count is written at the base line by itself, since the ticks begin above it.
  canvas.TextAt(kAxisLabelX, kBarBaseY, RightAligned(chart.min, 4), 4);

  DrawNumberBars(canvas, chart.bar_tops, chart.has_guide, Colour::Purple, 41, 0);
}

LotteryWindow* CreateFrequencyChartWindow(LotteryWindow* parent, const QString& title) {
  return new FrequencyChartWindow(parent, title);
}

}  // namespace goldfinch
