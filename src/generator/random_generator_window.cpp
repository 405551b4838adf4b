// The Random Generator's window: its two buttons and the drawing of the sorted set, each
// digit built block by block from vertical lines in the digit pen.
#include "generator/random_generator_window.h"

#include "canvas/canvas.h"
#include "generator/random_generator_screen.h"
#include "generator/random_set_layout.h"
#include "shell/command_ids.h"
#include "shell/program_state.h"

namespace goldfinch {

// Builds the screen's two command buttons and paints the current random set. Paint sorts the set
// held in the program state, has RandomNumberBoxes turn it into boxes and digit blocks, and
// strokes what that returns.
RandomGeneratorWindow::RandomGeneratorWindow(LotteryWindow* parent, const QString& title)
    : LotteryWindow(parent, title, "menu0", screen::kRandomGenerator) {
  AddButton(command::kGenerateRandom, QStringLiteral("Generate New Random Numbers"), 7, 386, 410, 50);
  AddButton(command::kExit, QStringLiteral("Exit"), 417, 386, 215, 50);
}

void RandomGeneratorWindow::Paint(Canvas& canvas) {
  canvas.DrawFrame(1, 1, 636, 438, 3, Colour::Magenta);
  // This reorders the shared set itself and must precede the layout, which expects ascending
  // numbers.
  SortRandomNumbers(State().random_numbers);

  for (const RandomNumberBox& box : RandomNumberBoxes(State().random_numbers)) {
    const Pen previous = canvas.SelectPen(Pen{PenStyle::Solid, 1, box.digit_colour});
    canvas.DrawBox(box.left, box.top, box.right, box.bottom, kRandomBoxBorderWidth, box.box_colour);
    for (const DigitBlock& block : box.blocks) {
      for (int line = 0; line < kDigitBlockLines; ++line) {
        // A block with x0 37, the left column of the first box's tens digit, gets its lines at x
        // 34 to 43.
        const int x = block.x0 + kDigitBlockLeft + line;
        canvas.MoveTo(x, block.y0 - kDigitBlockHalfHeight);
        canvas.LineTo(x, block.y0 + kDigitBlockHalfHeight);
      }
    }
    // The digit colour differs from box to box, so the pen is put back before the next one is
    // selected.
    canvas.RestorePen(previous);
  }
}

LotteryWindow* CreateRandomGeneratorWindow(LotteryWindow* parent, const QString& title) {
  return new RandomGeneratorWindow(parent, title);
}

}  // namespace goldfinch
