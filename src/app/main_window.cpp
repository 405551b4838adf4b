// The main window and the start-up steps of its constructor.
#include "app/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/screen_registry.h"
#include "random/random_source.h"
#include "shell/command_ids.h"
#include "shell/program_state.h"
#include "shell/screen_states.h"

namespace goldfinch {

namespace {

// The exit button stands between the two columns of screen buttons.
constexpr MainWindowEntry kExitProgramButton{"Exit Program", 259, 260, 120, 70, {}};

QString TextOf(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

// The screens the main window opens, in the order of its buttons and its Help items: down
// the left column, then down the right.
std::vector<const ScreenInfo*> MainWindowScreens() {
  std::vector<const ScreenInfo*> screens;
  for (const ScreenInfo& screen : ProgramScreens()) {
    if (screen.OpenedByMainWindow()) screens.push_back(&screen);
  }
  const auto column_then_row = [](const ScreenInfo* screen) {
    return std::pair(screen->main_entry.x >= kExitProgramButton.x, screen->main_entry.y);
  };
  std::stable_sort(screens.begin(), screens.end(), [&](const ScreenInfo* left, const ScreenInfo* right) {
    return column_then_row(left) < column_then_row(right);
  });
  return screens;
}

}  // namespace

const ScreenResources& MainWindowResources() {
  static const ScreenResources resources = [] {
    PopupData help{"Help", {}, {}, true};
    for (const ScreenInfo* screen : MainWindowScreens()) {
      help.items.push_back({command::MainHelp(screen->state), std::string(screen->main_entry.help_caption)});
    }
    return ScreenResources{
        MenuResource{"menum",
                     {PopupData{"About", {{command::kAbout, "About Northmark 'Goldfinch' Analyzer"}}, {}, false},
                      std::move(help)}},
        {}};
  }();
  return resources;
}

MainWindow::MainWindow(ProgramState& state, std::span<const std::uint8_t> history_block)
    : LotteryWindow(state, TextOf(kMainWindowScreen.title), "menum", screen::kMain) {
  for (const ScreenInfo* screen : MainWindowScreens()) {
    const MainWindowEntry& button = screen->main_entry;
    AddButton(command::OpenScreen(screen->state), TextOf(button.button_caption), button.x, button.y, button.width,
              button.height);
  }
  const MainWindowEntry& exit = kExitProgramButton;
  AddButton(command::kExitProgram, TextOf(exit.button_caption), exit.x, exit.y, exit.width, exit.height);
  SetPicture("BITMAP_1");
  PlaceFrameAt(*this, QPoint(0, 0));

  ProgramState& program = State();
  program.history.LoadHistory(history_block);
  program.random_numbers = GenerateRandomNumbers(program.random, ReadClock());
  program.tested_number = 1;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Whatever page is open, the window's close ends the program; the screens, its pages,
  // are not asked (they refuse every close but their own Exit) and go with it.
  event->accept();
  emit Closed();
}

void EndProgramWhenClosed(MainWindow& main) {
  // exit(), not quit(): quit() would first ask every window to close and give up at the
  // first screen that refuses, leaving a process without a window.
  QObject::connect(&main, &MainWindow::Closed, qApp, [] { QCoreApplication::exit(0); });
}

}  // namespace goldfinch
