// The table of screens handed to the frame, and the look-ups in it: screens, menus and
// help screens.
#include "shell/screen_table.h"

#include <algorithm>

namespace goldfinch {

namespace {

// A view only: the rows stay with the caller of SetScreenTable.
std::span<const ScreenInfo> screen_table;

// Takes the table as an argument so that HelpScreens can also search one that was never handed in.
const ScreenInfo* FindState(std::span<const ScreenInfo> screens, screen::State state) {
  for (const ScreenInfo& screen : screens) {
    if (screen.state == state) return &screen;
  }
  return nullptr;
}

bool IsSubScreenOf(std::span<const ScreenInfo> screens, screen::State state) {
  for (const ScreenInfo& screen : screens) {
    // kMain in sub_screen means no sub-screen; without the first test, the main window would count
    // as the sub-screen of every such row and lose its help in HelpScreens.
    if (state != screen::kMain && screen.sub_screen == state) return true;
  }
  return false;
}

// Every help screen of `screens` in the order of Dialogs.
std::vector<const HelpScreen*> HelpScreens(std::span<const ScreenInfo> screens) {
  std::vector<const HelpScreen*> help;
  const auto add = [&](const ScreenInfo& screen) {
    if (screen.resources == nullptr) return;
    // Stores addresses inside the object that resources() refers to, so that object must stay in
    // place while the list is used.
    for (const HelpScreen& item : screen.resources().help) help.push_back(&item);
  };
  for (const ScreenInfo& screen : screens) {
    // A sub-screen is added with its opener instead. With rows B, A, where A opens B, B is skipped
    // here and the list becomes A's help, then B's.
    if (IsSubScreenOf(screens, screen.state)) continue;
    add(screen);
    const ScreenInfo* sub_screen = FindState(screens, screen.sub_screen);
    // For a screen without a sub-screen, FindState may find the main window's row; the kMain test
    // keeps its help from being added again.
    if (sub_screen != nullptr && screen.sub_screen != screen::kMain) add(*sub_screen);
  }
  help.push_back(&AboutHelp());
  return help;
}

}  // namespace

void SetScreenTable(std::span<const ScreenInfo> screens) { screen_table = screens; }

std::span<const ScreenInfo> Screens() { return screen_table; }

const ScreenInfo* ScreenByState(screen::State state) { return FindState(screen_table, state); }

const ScreenInfo* ScreenByName(std::string_view name) {
  for (const ScreenInfo& screen : screen_table) {
    if (screen.name == name) return &screen;
  }
  return nullptr;
}

const ScreenInfo* OpenerOfSubScreen(screen::State sub_screen) {
  // Without this, kMain would match the first row that has no sub-screen.
  if (sub_screen == screen::kMain) return nullptr;
  for (const ScreenInfo& screen : screen_table) {
    if (screen.sub_screen == sub_screen) return &screen;
  }
  return nullptr;
}

bool IsSubScreen(screen::State state) { return IsSubScreenOf(screen_table, state); }

const MenuResource& MenuNamed(std::string_view name) {
  // Static, so that the reference returned for an unknown name stays valid after the call.
  static const MenuResource empty{};
  for (const ScreenInfo& screen : screen_table) {
    if (screen.resources != nullptr && screen.resources().menu.name == name) return screen.resources().menu;
  }
  return empty;
}

std::vector<std::string_view> MenuResourceNames() {
  std::vector<std::string_view> names;
  for (const ScreenInfo& screen : screen_table) {
    if (screen.resources != nullptr) names.emplace_back(screen.resources().menu.name);
  }
  // Sorted, so the result does not depend on row order; equal names all stay.
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<const DialogTemplate*> Dialogs() { return Dialogs(screen_table); }

std::vector<const DialogTemplate*> Dialogs(std::span<const ScreenInfo> screens) {
  std::vector<const DialogTemplate*> dialogs;
  // The list is temporary, but its pointers lead to the help screens themselves, so the dialog
  // addresses outlast it.
  for (const HelpScreen* help : HelpScreens(screens)) dialogs.push_back(&help->dialog);
  return dialogs;
}

const DialogTemplate* DialogNamed(std::string_view name) { return DialogNamed(screen_table, name); }

const DialogTemplate* DialogNamed(std::span<const ScreenInfo> screens, std::string_view name) {
  for (const HelpScreen* help : HelpScreens(screens)) {
    if (help->dialog.name == name) return &help->dialog;
  }
  return nullptr;
}

const DialogTemplate* DialogOfCommand(Command command) {
  // AboutHelp() is in this list too, so its command needs no case of its own.
  for (const HelpScreen* help : HelpScreens(screen_table)) {
    if (help->command == command) return &help->dialog;
  }
  return nullptr;
}

}  // namespace goldfinch
