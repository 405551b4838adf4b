// The shared command table and the dispatch of commands to it. Handlers that mean
// something on several screens decide by the screen state; a command whose guard does not
// hold is ignored without a message.
#include "shell/command_table.h"

#include <algorithm>

#include "shell/command_ids.h"
#include "shell/dialog_data.h"
#include "shell/help_dialog.h"
#include "shell/lottery_window.h"
#include "shell/program_state.h"
#include "shell/screen_states.h"
#include "shell/screen_table.h"

namespace goldfinch {

namespace {

// The main menu (About and the help items), which stays grayed while a screen is open.
void SetMainMenuEnabled(bool enabled) {
  if (LotteryWindow* main = LotteryWindow::MainWindowOf()) main->SetOwnMenuEnabled(enabled);
}

QString TitleOf(const ScreenInfo& screen) {
  return QString::fromUtf8(screen.title.data(), static_cast<int>(screen.title.size()));
}

void OpenScreen(LotteryWindow& window, Command command) {
  if (window.State().screen_state != screen::kMain) return;
  const ScreenInfo* screen = ScreenByState(command::ScreenOpenedBy(command));
  if (screen == nullptr || screen->create == nullptr || !screen->OpenedByMainWindow()) return;
  SetMainMenuEnabled(false);
  LotteryWindow* opened = screen->create(&window, TitleOf(*screen));
  opened->ShowOnTop();
}

void ExitProgram(LotteryWindow& window, Command) {
  if (window.State().screen_state != screen::kMain) return;
  window.close();
}

void ExitScreen(LotteryWindow& window, Command) {
  if (IsSubScreen(window.State().screen_state)) return;
  SetMainMenuEnabled(true);
  window.State().screen_state = screen::kMain;
  window.CloseScreen();
}

// The sub-screen of the date screen that holds the button. While it is open the date
// screen's own menu items (its Help item, its Go menus) are grayed and its own commands
// are ignored.
void OpenSubScreen(LotteryWindow& window, Command) {
  if (IsSubScreen(window.State().screen_state)) return;
  const ScreenInfo* date_screen = ScreenByState(window.ScreenStateOfWindow());
  if (date_screen == nullptr) return;
  const ScreenInfo* screen = ScreenByState(date_screen->sub_screen);
  if (screen == nullptr || screen->create == nullptr || OpenerOfSubScreen(screen->state) != date_screen) return;
  window.SetOwnMenuEnabled(false);
  LotteryWindow* opened = screen->create(&window, TitleOf(*screen));
  opened->ShowOnTop();
}

// Back to the date screen, which shows its selection again from a whole new paint.
void ExitSubScreen(LotteryWindow& window, Command) {
  LotteryWindow* date_screen = window.ParentWindow();
  if (date_screen == nullptr || !IsSubScreen(window.ScreenStateOfWindow())) return;
  date_screen->SetOwnMenuEnabled(true);
  if (const ScreenInfo* opener = OpenerOfSubScreen(window.State().screen_state)) {
    window.State().screen_state = opener->state;
  }
  window.CloseScreen();
  date_screen->RepaintWhole();
}

// A navigation button or Go menu item of a date screen, which moves its selection and
// redraws it.
void MoveDrawSelection(LotteryWindow& window, Command command) {
  if (IsSubScreen(window.State().screen_state)) return;
  window.MoveDrawSelection(command);
}

// After a change of selection the window on top shows it, each in its own way.
void ShowNewSelection(LotteryWindow& window) { window.ShowNewSelection(); }

void NumberDown(LotteryWindow& window, Command) {
  int& number = window.State().tested_number;
  number = number <= 1 ? 40 : number - 1;
  ShowNewSelection(window);
}

void NumberUp(LotteryWindow& window, Command) {
  int& number = window.State().tested_number;
  number = number >= 40 ? 1 : number + 1;
  ShowNewSelection(window);
}

void ChooseNumber(LotteryWindow& window, Command command) {
  window.State().tested_number = command::TestedNumberOf(command);
  ShowNewSelection(window);
}

void ChooseTimePeriod(LotteryWindow& window, Command command) {
  window.State().time_period = command::TimePeriodOf(command);
  ShowNewSelection(window);
}

void ChoosePeriodButton(LotteryWindow& window, Command command) {
  window.State().time_period = command::PeriodOfButton(command);
  window.RequestRepaint();
}

// The repaint is asked for first; it runs after the new set is drawn.
void GenerateNewRandomSet(LotteryWindow& window, Command) {
  window.RequestRepaint();
  window.State().random_numbers = GenerateRandomNumbers(window.State().random, ReadClock());
}

const CommandEntry kCommandTable[] = {
    {command::kExit, command::kExit, "leave a screen for the main window", ExitScreen},
    {command::kExitSubScreen, command::kExitSubScreen, "leave a sub-screen for its date screen", ExitSubScreen},
    {command::kOpenSubScreen, command::kOpenSubScreen, "open the sub-screen of a date screen", OpenSubScreen},
    {command::kOneDrawBack, command::kLastEnteredDraw, "move the selected draw by 1 or 8, or to an end",
     MoveDrawSelection},
    {command::kGoBackFirst, command::kGoBackLast, "selected draw 100, 200, 500, 1000 back", MoveDrawSelection},
    {command::kGoForwardFirst, command::kGoForwardLast, "selected draw 100, 200, 500, 1000 ahead", MoveDrawSelection},
    {command::kNumberDown, command::kNumberDown, "tested number one lower, 1 wraps to 40", NumberDown},
    {command::kNumberUp, command::kNumberUp, "tested number one higher, 40 wraps to 1", NumberUp},
    {command::kPeriodFirst, command::kPeriodLast, "time period 1 to 5 by button", ChoosePeriodButton},
    {command::kNumberToTestFirst, command::kNumberToTestLast, "choose the tested number", ChooseNumber},
    {command::kTimePeriodFirst, command::kTimePeriodLast, "choose the time period 1 to 6", ChooseTimePeriod},
    {command::kGenerateRandom, command::kGenerateRandom, "a new random set, repaint", GenerateNewRandomSet},
    {command::kOpenFrequencyAnalyzer, command::kOpenRandomGenerator, "open screen 1 to 10", OpenScreen},
    {command::kExitProgram, command::kExitProgram, "end the program", ExitProgram},
};

}  // namespace

std::span<const CommandEntry> CommandTable() { return kCommandTable; }

void Dispatch(LotteryWindow& target, Command command) {
  for (LotteryWindow* window = &target; window != nullptr; window = window->ParentWindow()) {
    const std::span<const Command> own = window->OwnCommands();
    if (std::find(own.begin(), own.end(), command) != own.end()) {
      window->RunOwnCommand(command);
      return;
    }
  }
  for (const CommandEntry& entry : kCommandTable) {
    if (command >= entry.first && command <= entry.last) {
      entry.handler(target, command);
      return;
    }
  }
  // The help screens and the About box: modal dialogs owned by the window whose menu
  // sent the command.
  if (const DialogTemplate* dialog = DialogOfCommand(command)) RunDialog(*dialog, target);
}

void SendRefresh(Command command) {
  if (LotteryWindow* top = LotteryWindow::TopWindow()) Dispatch(*top, command);
}

}  // namespace goldfinch
