// The Regression Analyzer's window: its buttons, the captions, the draws of the latest
// 208 in which the tested number came up, and each period's row of texts and fitted line.
#include "analyses/regression_analyzer_window.h"

#include <string_view>

#include "analyses/analysis_screens.h"
#include "analyses/regression_stats.h"
#include "canvas/canvas.h"
#include "charts/text_format.h"
#include "shell/command_ids.h"
#include "shell/program_state.h"

namespace goldfinch {

namespace {

// The colour of each period's texts and line; element p-1 is period p.
constexpr Colour kPeriodColours[] = {Colour::Blue, Colour::Green, Colour::Gray, Colour::Red, Colour::Magenta};

}  // namespace

RegressionAnalyzerWindow::RegressionAnalyzerWindow(LotteryWindow* parent, const QString& title)
    : LotteryWindow(parent, title, "menu2", screen::kRegressionAnalyzer) {
  State().time_period = 1;
  AddButton(command::kNumberDown, QStringLiteral("Number DOWN"), 7, 395, 208, 40);
  AddButton(command::kNumberUp, QStringLiteral("Number UP"), 215, 395, 208, 40);
  AddButton(command::kExit, QStringLiteral("Exit"), 423, 395, 209, 40);
}

// Fits all five periods afresh on each paint from the history and the shared tested_number, and
// keeps no results in the window.
void RegressionAnalyzerWindow::Paint(Canvas& canvas) {
  canvas.DrawBox(1, 1, 637, 439, 3, Colour::Red);
  canvas.SetTextBackground(Colour::LightGray);
  canvas.SetTextColour(Colour::Maroon);
  TextAt(canvas, 230, 375, "Frequency and Regression Chart");
  canvas.SetTextColour(Colour::Navy);
  TextAt(canvas, 10, 3, "Tested Time-Period");
  TextAt(canvas, 7, 375, "<-Two Years Ago");
  TextAt(canvas, 569, 375, "Present->");
  TextAt(canvas, 500, 3, "Tested Number:");
  for (int row = 1; row <= kRingSize; ++row) {
    // Row 1 stands at x 9 and row 208 at x 630. The bars below and the left ends of the fitted
    // lines use the same 3 * row + 6, so a line starts at the tick of its period's oldest draw.
    canvas.DrawLine(3 * row + 6, 368, 3 * row + 6, 371, PenStyle::Solid, 2, Colour::Navy);
  }

  const int tested_number = State().tested_number;
  canvas.SetTextColour(Colour::Yellow);
  canvas.TextAt(610, 3, RightAligned(tested_number, 2), 2);

  const RegressionStats stats = ComputeRegressionStats(State().history.RecentDraws(), tested_number);
  // The bars go down before the fitted lines, which would otherwise be crossed by them. From 365
  // up to 95 they are 270 pixels high, the same length that one unit of the fit has.
  for (int row = 1; row <= kRingSize; ++row) {
    if (stats.drawn_flags[row]) {
      canvas.DrawLine(3 * row + 6, 365, 3 * row + 6, 95, PenStyle::Solid, 2, Colour::Purple);
    }
  }

  for (const PeriodRegression& period : stats.periods) {
    // ComputeRegressionStats numbers the periods 1 to 5, which keeps this index within the five
    // colours.
    const Colour colour = kPeriodColours[period.period - 1];
    const int y = period.text_y;
    canvas.SetTextColour(colour);
    TextAt(canvas, 10, y, period.name);
    canvas.TextAt(280, y, "Cor=", 4);
    canvas.TextAt(310, y, period.correlation_text, 8);
    canvas.TextAt(370, y, period.percentage_text, 9);
    canvas.TextAt(130, y, "Reg.Factor=", 11);
    canvas.TextAt(205, y, period.factor_text, 7);
    canvas.TextAt(470, y, "Freq=", 5);
    canvas.TextAt(510, y, period.frequency_text, 6);
    // The expected frequency, to compare with the actual one on its left: 6 numbers out of 40 are
    // 15 percent.
    canvas.TextAt(570, y, "{15.00%}", 8);
    // The line shares its colour with the row of texts, which is what ties the two together on the
    // chart.
    canvas.DrawLine(period.line_left_x, period.line_left_y, period.line_right_x, period.line_right_y, PenStyle::Solid,
                    3, colour);
  }
}

LotteryWindow* CreateRegressionAnalyzerWindow(LotteryWindow* parent, const QString& title) {
  return new RegressionAnalyzerWindow(parent, title);
}

}  // namespace goldfinch
