// The data entry screen's window: the hint box, the date of the draw, the six entry boxes
// and the grid of Paint, the refresh that each click on the grid runs, and the save.
#include "datescreens/data_entry_window.h"

#include "calendar/draw_calendar.h"
#include "canvas/canvas.h"
#include "charts/text_format.h"
#include "datescreens/date_screen_window.h"
#include "datescreens/date_screens.h"
#include "datescreens/entry_numbers.h"
#include "shell/command_ids.h"
#include "shell/command_table.h"
#include "shell/history_saving.h"
#include "shell/program_state.h"

namespace goldfinch {

namespace {

// A Paint's own press, far right of the grid, so that its refresh toggles nothing.
constexpr int kNoClickX = 1000;

constexpr const char* kHints[] = {
    "Use  Left Mouse Button  to  Select  or",
    "Deselect  Numbers.    Unwanted  Old",
    "Numbers Should be First Deselected.",
};
constexpr const char* kHeading = "Enter New Data for:";
// The valid message is padded so that it covers the longer invalid one.
constexpr const char* kValidMessage = "    Data is VALID and CAN be Saved   ";
constexpr const char* kInvalidMessage = "Data is INVALID and CAN'T be Saved";

int TextLength(std::string_view text) { return static_cast<int>(text.size()); }

void DrawSelectionFrame(Canvas& canvas, int n, Colour colour) {
  const EntryCell cell = EntryCellOf(n);
  canvas.DrawFrame(41 * cell.column + 67, 39 * cell.row + 146, 41 * cell.column + 93, 39 * cell.row + 172, 4, colour);
}

}  // namespace

DataEntryWindow::DataEntryWindow(LotteryWindow* parent, const QString& title)
    : LotteryWindow(parent, title, "menu_3", screen::kDataEntry) {
  ProgramState& program = State();
  AddButton(command::kSaveNewData, QStringLiteral("Save New Data and Exit"), 353, 140, 279, 80);
  AddButton(command::kExitSubScreen, QStringLiteral("Exit without Saving"), 353, 356, 279, 80);
  program.entry_numbers = program.history.RecentRow(program.entry_row);
}

void DataEntryWindow::Paint(Canvas& canvas) {
  canvas.SetTextBackground(Colour::LightGray);
  canvas.DrawFrame(1, 1, 636, 438, 3, Colour::Red);
  canvas.DrawBox(355, 244, 630, 332, 5, Colour::Red);  // the hint box
  last_click_x_ = kNoClickX;

  canvas.SetTextColour(Colour::Navy);
  for (int line = 0; line < 3; ++line) canvas.TextAt(373, 260 + 20 * line, kHints[line], TextLength(kHints[line]));
  canvas.TextAt(41, 7, kHeading, TextLength(kHeading));

  const std::string date = DateText(DrawDateOf(State().selected_draw).value());
  canvas.SetTextColour(Colour::Yellow);
  canvas.TextAt(80, 33, date, TextLength(date));

  for (int k = 1; k <= 6; ++k) canvas.DrawBox(48 * k - 4, 67, 48 * k + 34, 103, 3, Colour::Red);

  canvas.SetTextColour(Colour::Navy);
  for (int r = 0; r < kEntryGridRows; ++r) {
    for (int c = 0; c < kEntryGridColumns; ++c) {
      const int n = kEntryGridRows * c + r + 1;
      if (n > kHighestNumber) continue;
      canvas.DrawFrame(41 * c + 61, 39 * r + 141, 41 * c + 98, 39 * r + 176, 3, Colour::Navy);
      canvas.TextAt(41 * c + 72, 39 * r + 151, RightAligned(n, 2), 2);
    }
  }

  Refresh(canvas);
}

void DataEntryWindow::Refresh(Canvas& canvas) {
  canvas.SetTextBackground(Colour::LightGray);
  Draw& numbers = State().entry_numbers;
  if (const std::optional<int> n = EntryNumberAt(last_click_x_, last_click_y_)) {
    const EntryToggle toggle = ToggleEntryNumber(numbers, *n);
    if (toggle.deselected) DrawSelectionFrame(canvas, *n, Colour::LightGray);
    numbers = toggle.numbers;
  }

  canvas.SetTextColour(Colour::Blue);
  for (int k = 1; k <= 6; ++k) canvas.TextAt(48 * k + 3, 77, EntryBoxText(numbers[k - 1]), 4);
  for (const std::uint8_t n : numbers) {
    if (n > 0) DrawSelectionFrame(canvas, n, Colour::Red);
  }

  entry_valid_ = EntryValid(numbers);
  if (entry_valid_) {
    canvas.SetTextColour(Colour::Blue);
    canvas.TextAt(62, 114, kValidMessage, TextLength(kValidMessage));
  } else {
    canvas.SetTextColour(Colour::Red);
    canvas.TextAt(65, 114, kInvalidMessage, TextLength(kInvalidMessage));
  }
}

std::span<const Command> DataEntryWindow::OwnCommands() const {
  static constexpr Command kOwn[] = {command::kRefreshDataEntry, command::kSaveNewData};
  return kOwn;
}

void DataEntryWindow::RunOwnCommand(Command command) {
  if (command == command::kRefreshDataEntry) DrawNow([this](Canvas& canvas) { Refresh(canvas); });
  if (command == command::kSaveNewData) Save();
}

void DataEntryWindow::MousePress(int x, int y) {
  // A paint still to come would run first within the refresh and, as every Paint does,
  // set the last press aside: it runs now, before the press is taken.
  PaintPending();
  last_click_x_ = x;
  last_click_y_ = y;
  if (InEntryGrid(x, y)) SendRefresh(command::kRefreshDataEntry);
}

void DataEntryWindow::Save() {
  if (!entry_valid_) return;
  ProgramState& program = State();
  const StoreOutcome outcome = StoreDrawAndSave(program.history, program.entry_row, program.entry_numbers);
  if (outcome.message) TellUser(this, *outcome.message);
  // A refused draw changed nothing: the entry stays open, to be left without saving.
  if (!outcome.stored) return;
  // After an append the Entry screen's rows are counted from the grown history, so that
  // it shows the draw just saved.
  SetDateSelection(program, FollowEntryHistory(CurrentDateSelection(program), program.history.HistoryCount()));
  Dispatch(*this, command::kExitSubScreen);
}

LotteryWindow* CreateDataEntryWindow(LotteryWindow* parent, const QString& title) {
  return new DataEntryWindow(parent, title);
}

}  // namespace goldfinch
