// The Patterns window: its Exit button, the captions and ticks under the strip, and the
// strip itself, which the refresh redraws whole so that the marks of the previous
// indicated number turn purple without clearing anything.
#include "analyses/patterns_window.h"

#include "analyses/analysis_screens.h"
#include "canvas/canvas.h"
#include "shell/command_ids.h"
#include "shell/command_table.h"
#include "shell/program_state.h"

namespace goldfinch {

// Lets a press pick the indicated number and redraws the strip around that choice. MousePress only
// stores the y and sends the refresh command; RunOwnCommand then has RefreshStrip turn the y into
// the shared tested_number and draw the text and marks from it. Paint draws the fixed parts and
// ends in the same RefreshStrip, so a full repaint also takes up a waiting press.
PatternsWindow::PatternsWindow(LotteryWindow* parent, const QString& title)
    : LotteryWindow(parent, title, "menu6", screen::kPatterns) {
  State().time_period = 1;
  AddButton(command::kExit, QStringLiteral("Exit"), 7, 395, 625, 40);
}

void PatternsWindow::Paint(Canvas& canvas) {
  canvas.DrawFrame(1, 1, 636, 438, 3, Colour::Violet);
  for (int row = 1; row <= kRingSize; ++row) {
    const int x = PatternsColumnX(row);
    canvas.DrawLine(x, 357, x, 363, PenStyle::Solid, 1, Colour::Maroon);
  }
  canvas.SetTextBackground(Colour::LightGray);
  canvas.SetTextColour(Colour::Navy);
  TextAt(canvas, 7, 370, "<-Two Years Ago");
  TextAt(canvas, 569, 370, "Present->");
  canvas.SetTextColour(Colour::Blue);
  TextAt(canvas, 260, 370, "Two Year Draws");
  canvas.SetTextColour(Colour::Maroon);
  TextAt(canvas, 480, 13, "Indicated Number:");
  RefreshStrip(canvas);
}

void PatternsWindow::RefreshStrip(Canvas& canvas) {
  ProgramState& program = State();
  // The selection must come before the drawing below, which reads tested_number for both the text
  // and the colours. A press at y 90 gives (90 - 34) / 8 + 1 = 8.
  if (patterns_click_y_ != kPatternsNoClick) {
    program.tested_number = PatternsNumberAt(patterns_click_y_);
    // Used up here, so that a later repaint does not select the old press again over a number
    // chosen since.
    patterns_click_y_ = kPatternsNoClick;
  }
  canvas.SetTextBackground(Colour::LightGray);
  canvas.SetTextColour(Colour::Yellow);
  canvas.TextAt(604, 13, IndicatedNumberText(program.tested_number), 3);
  for (const PatternMark& mark : PatternMarks(program.history.RecentDraws(), program.tested_number)) {
    canvas.DrawBox(mark.x, mark.top, mark.x + 1, mark.top + kPatternsMarkHeight, 1,
                   mark.indicated ? Colour::Yellow : Colour::Purple);
  }
}

std::span<const Command> PatternsWindow::OwnCommands() const {
  static constexpr Command kOwn[] = {command::kRefreshPatterns};
  return kOwn;
}

// The command needs no test, since OwnCommands lists just one.
void PatternsWindow::RunOwnCommand(Command) {
  DrawNow([this](Canvas& canvas) { RefreshStrip(canvas); });
}

void PatternsWindow::MousePress(int, int y) {
  if (!IsPatternsClick(y)) return;
  patterns_click_y_ = y;
  SendRefresh(command::kRefreshPatterns);
}

LotteryWindow* CreatePatternsWindow(LotteryWindow* parent, const QString& title) {
  return new PatternsWindow(parent, title);
}

}  // namespace goldfinch
