// The tests of one screen folder (tests/analyses, tests/datescreens, tests/generator) over
// that folder's own screens: a table of the fake main window and the folder's screens,
// which the folder's tests define (FolderScreens), and a main window that opens each of
// them by its main button as the program's does. It links the folder's library and the
// frame, not the program.
#pragma once

#include <QString>

#include <memory>
#include <span>

#include "fake_screens.h"
#include "frame_fixture.h"
#include "history/history_block.h"
#include "program_instance.h"
#include "random/random_source.h"
#include "shell/command_ids.h"
#include "shell/lottery_window.h"
#include "shell/program_state.h"
#include "shell/screen_table.h"

namespace goldfinch {

// The fake main window first, then the folder's screens; defined by each folder's tests.
std::span<const ScreenInfo> FolderScreens();

// The buttons that open the screens of the table (the program's numbers), and Exit
// Program; the start-up of the program's main window: the shipped history, a first
// random set, number 1 under test.
class FolderMainWindow : public LotteryWindow {
 public:
  explicit FolderMainWindow(ProgramState& state)
      : LotteryWindow(state, QStringLiteral("Fake Main"), "fake-main", screen::kMain) {
    int row = 0;
    for (const ScreenInfo& screen : Screens()) {
      if (!screen.OpenedByMainWindow()) continue;
      AddButton(command::OpenScreen(screen.state),
                QString::fromUtf8(screen.name.data(), static_cast<int>(screen.name.size())), 10, 10 + 30 * row++, 200,
                30);
    }
    AddButton(command::kExitProgram, QStringLiteral("Exit Program"), 259, 260, 120, 70);
    ProgramState& program = State();
    program.history.LoadHistory(BuiltInHistory());
    program.random_numbers = GenerateRandomNumbers(program.random, ReadClock());
    program.tested_number = 1;
  }
};

class FolderWindowTest : public FrameTest<FolderMainWindow> {
 protected:
  std::unique_ptr<FolderMainWindow> MakeMain() override { return std::make_unique<FolderMainWindow>(Program()); }
};

}  // namespace goldfinch
