// The table of screens as the frame sees it: each screen state with its name, its title,
// the function that builds its window, its menu and help screens, and the sub-screen it
// opens. The frame knows no screen itself; the application hands it the table at
// start-up, and the menus and help screens are looked up in it. Every screen but the main
// window has a function; a button whose screen is not in the table does nothing.
#pragma once

#include <QString>

#include <span>
#include <string_view>
#include <vector>

#include "shell/command_ids.h"
#include "shell/dialog_data.h"
#include "shell/menu_data.h"
#include "shell/screen_states.h"

namespace goldfinch {

class LotteryWindow;

// What a window brings to the frame besides its picture: the menu resource its menu bar
// shows and the help screens that the menu's Help items open.
struct ScreenResources {
  MenuResource menu;
  std::vector<HelpScreen> help;
};

// How the main window reaches a screen it opens: the button, at its place in the main
// window, and the item of the main menu's Help that opens the screen's help.
struct MainWindowEntry {
  std::string_view button_caption;  // empty for a screen the main window does not open
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  std::string_view help_caption;
};

struct ScreenInfo {
  screen::State state;
  std::string_view name;  // as `goldfinch render` names it
  std::string_view title;
  LotteryWindow* (*create)(LotteryWindow* parent, const QString& title);
  const ScreenResources& (*resources)();
  // The sub-screen that the screen's button command::kOpenSubScreen opens over it;
  // kMain for a screen without one.
  screen::State sub_screen = screen::kMain;
  // For a screen the main window opens; a sub-screen is opened by its opener alone.
  MainWindowEntry main_entry = {};
  // The screen's selection is a row of the table of recent draws (`render --row`) rather
  // than a draw of the whole history (`render --draw`).
  bool selects_entry_row = false;

  constexpr bool OpenedByMainWindow() const { return !main_entry.button_caption.empty(); }
};

// True when no two entries share a state or a name, the main window comes first, every
// other screen is either opened by the main window, with its button below
// command::kExitProgram and its Help item in the main menu's range, or a sub-screen
// opened by exactly one screen. The program's table is checked at compile time.
constexpr bool IsSoundScreenTable(std::span<const ScreenInfo> screens) {
  if (screens.empty() || screens[0].state != screen::kMain || screens[0].OpenedByMainWindow()) return false;
  for (std::size_t at = 0; at < screens.size(); ++at) {
    const ScreenInfo& screen = screens[at];
    if (screen.OpenedByMainWindow() &&
        (screen::NumberOf(screen.state) < 1 || command::OpenScreen(screen.state) >= command::kExitProgram ||
         command::MainHelp(screen.state) > command::kMainHelpLast)) {
      return false;
    }
    int openers = 0;
    for (std::size_t other = 0; other < screens.size(); ++other) {
      if (other != at && (screens[other].state == screen.state || screens[other].name == screen.name)) return false;
      if (screen.state != screen::kMain && screens[other].sub_screen == screen.state) ++openers;
    }
    if (at > 0 && (screen.OpenedByMainWindow() ? openers != 0 : openers != 1)) return false;
  }
  return true;
}

// Hands the frame the table of screens; the table must outlive every window.
void SetScreenTable(std::span<const ScreenInfo> screens);

// The table handed in, empty before SetScreenTable.
std::span<const ScreenInfo> Screens();
const ScreenInfo* ScreenByState(screen::State state);
const ScreenInfo* ScreenByName(std::string_view name);
// The screen that opens `sub_screen` over itself, or null when no screen does.
const ScreenInfo* OpenerOfSubScreen(screen::State sub_screen);
// True for a screen that another screen opens over itself.
bool IsSubScreen(screen::State state);

// The menu resource of that name in the table; one that does not exist yields an empty
// menu. And the names of every menu resource, for the checks that go over all of them.
const MenuResource& MenuNamed(std::string_view name);
std::vector<std::string_view> MenuResourceNames();

// Every dialog: the help screens in the table's order, each sub-screen's right after its
// opener's, and the About box last. From the table handed in, or from `screens`.
std::vector<const DialogTemplate*> Dialogs();
std::vector<const DialogTemplate*> Dialogs(std::span<const ScreenInfo> screens);
// The dialog resource of that name, or null.
const DialogTemplate* DialogNamed(std::string_view name);
const DialogTemplate* DialogNamed(std::span<const ScreenInfo> screens, std::string_view name);
// The dialog that a help command or the About command opens, or null for any other command.
const DialogTemplate* DialogOfCommand(Command command);

}  // namespace goldfinch
