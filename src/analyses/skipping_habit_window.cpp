// The Skipping Habit Table's window: its buttons, the grid with its headers, and the
// refresh that redraws the cells, the number and the title over what stood there, with
// boxes and blanks that clear the old values.
#include "analyses/skipping_habit_window.h"

#include <string>
#include <string_view>

#include "analyses/analysis_screens.h"
#include "analyses/skipping_habit_stats.h"
#include "canvas/canvas.h"
#include "charts/text_format.h"
#include "shell/command_ids.h"
#include "shell/command_table.h"
#include "shell/program_state.h"

namespace goldfinch {

namespace {

constexpr int kGridSize = 10;  // rows of ten skip lengths, columns by the units digit
// The box that clears a cell before its new count covers the whole cell of a count of
// three characters in the screen font, 14 pixels high from the text's own top, so that
// no row of an old count's digits is left over when the new count is 0.
constexpr int kCellClearWidth = 25;
constexpr int kCellClearHeight = 14;

}  // namespace

SkippingHabitWindow::SkippingHabitWindow(LotteryWindow* parent, const QString& title)
    : LotteryWindow(parent, title, "menu9", screen::kSkippingHabit) {
  State().time_period = 1;
  AddButton(command::kNumberDown, QStringLiteral("Number DN"), 7, 395, 208, 40);
  AddButton(command::kNumberUp, QStringLiteral("Number UP"), 215, 395, 208, 40);
  AddButton(command::kExit, QStringLiteral("Exit"), 423, 395, 209, 40);
}

void SkippingHabitWindow::Paint(Canvas& canvas) {
  canvas.DrawFrame(1, 1, 636, 438, 3, Colour::Red);
  canvas.SetTextBackground(Colour::LightGray);
  canvas.SetTextColour(Colour::Black);
  for (int i = 0; i < kGridSize; ++i) {
    TextAt(canvas, 40 * i + 156, 40, std::to_string(i));
    if (i == 0) continue;
    TextAt(canvas, 111, 30 * i + 70, std::to_string(10 * i));
    canvas.DrawLine(102, 30 * i + 63, 536, 30 * i + 63, PenStyle::Solid, 2, Colour::Blue);
    canvas.DrawLine(40 * i + 139, 36, 40 * i + 139, 360, PenStyle::Solid, 2, Colour::Blue);
  }
  canvas.DrawLine(98, 32, 539, 32, PenStyle::Solid, 5, Colour::Red);
  canvas.DrawLine(98, 62, 539, 62, PenStyle::Solid, 5, Colour::Red);
  canvas.DrawLine(98, 363, 539, 363, PenStyle::Solid, 5, Colour::Red);
  canvas.DrawLine(98, 35, 98, 363, PenStyle::Solid, 5, Colour::Red);
  canvas.DrawLine(138, 35, 138, 363, PenStyle::Solid, 5, Colour::Red);
  canvas.DrawLine(539, 35, 539, 363, PenStyle::Solid, 5, Colour::Red);
  canvas.SetTextColour(Colour::Navy);
  TextAt(canvas, 500, 7, "Tested Number:");
  RefreshTable(canvas);
}

void SkippingHabitWindow::RefreshTable(Canvas& canvas) const {
  const ProgramState& program = State();
  const int time_period = program.time_period;
  const SkipTally tally = ComputeSkipTally(program.history.AllDraws(), program.tested_number, time_period);

  canvas.SetTextBackground(Colour::LightGray);
  canvas.SetTextColour(Colour::Yellow);
  // Two characters, without the trailing blanks of a wider font's layout: every number
  // drawn here before was two characters wide too, and blanks of a digit's width would
  // reach over the frame at x 635.
  canvas.TextAt(610, 7, RightAligned(program.tested_number, 2), 2);

  canvas.SetTextColour(Colour::Purple);
  for (int row = 0; row < kGridSize; ++row) {
    for (int column = 0; column < kGridSize; ++column) {
      const int x = 40 * column + 147;
      const int y = 30 * row + 70;
      canvas.DrawBox(x, y, x + kCellClearWidth, y + kCellClearHeight, 1, Colour::LightGray);
      const int count = tally[static_cast<std::size_t>(kGridSize * row + column)];
      if (count > 0) canvas.TextAt(x, y, RightAligned(count, 3), 3);
    }
  }

  canvas.SetTextColour(Colour::Blue);
  TextAt(canvas, 200, 7, "          ");
  const std::string_view title = SkipPeriodTitle(time_period);
  if (!title.empty()) TextAt(canvas, 240, 7, title);
  if (time_period == kAllDrawsPeriod) {
    canvas.SetTextColour(Colour::Yellow);
    TextAt(canvas, 200, 7, std::to_string(program.history.HistoryCount()));
  }
}

std::span<const Command> SkippingHabitWindow::OwnCommands() const {
  static constexpr Command kOwn[] = {command::kRefreshSkippingHabit};
  return kOwn;
}

void SkippingHabitWindow::RunOwnCommand(Command) {
  DrawNow([this](Canvas& canvas) { RefreshTable(canvas); });
}

void SkippingHabitWindow::ShowNewSelection() { SendRefresh(command::kRefreshSkippingHabit); }

LotteryWindow* CreateSkippingHabitWindow(LotteryWindow* parent, const QString& title) {
  return new SkippingHabitWindow(parent, title);
}

}  // namespace goldfinch
