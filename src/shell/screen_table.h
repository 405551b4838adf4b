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

struct ScreenInfo {
  screen::State state;
  std::string_view name;   // as `goldfinch render` names it
  std::string_view title;
  LotteryWindow* (*create)(LotteryWindow* parent, const QString& title);
  const ScreenResources& (*resources)();
  // The sub-screen that the screen's button command::kOpenSubScreen opens over it;
  // kMain for a screen without one.
  screen::State sub_screen = screen::kMain;
};

// True when no two entries share a state or a name, the main window comes first, every
// screen the main window opens has its button below command::kExitProgram and its Help
// item in the main menu's range, and each sub-screen is above kLastMainScreen and opened
// by exactly one screen. The program's table is checked at compile time.
constexpr bool IsSoundScreenTable(std::span<const ScreenInfo> screens) {
  if (screens.empty() || screens[0].state != screen::kMain) return false;
  for (std::size_t at = 0; at < screens.size(); ++at) {
    const ScreenInfo& screen = screens[at];
    const bool opened_by_main = screen.state != screen::kMain && screen.state <= screen::kLastMainScreen;
    if (opened_by_main && (command::OpenScreen(screen.state) >= command::kExitProgram ||
                           command::MainHelp(screen.state) > command::kMainHelpLast)) {
      return false;
    }
    int openers = 0;
    for (std::size_t other = 0; other < screens.size(); ++other) {
      if (other != at && (screens[other].state == screen.state || screens[other].name == screen.name)) return false;
      if (screens[other].sub_screen == screen.state) ++openers;
    }
    if (screen.state > screen::kLastMainScreen && openers != 1) return false;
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
