// The program's table of screens as a whole: no two screens share a menu resource, a
// help screen's name or the command that opens it, and every menu item of every screen
// reaches exactly one handler, either one entry of the shared command table or one help
// screen. A new screen whose numbers collide with another's fails here.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/screen_registry.h"
#include "shell/command_table.h"
#include "shell/menu_data.h"
#include "shell/screen_table.h"

namespace goldfinch {
namespace {

std::vector<int> MenuCommands(const MenuResource& menu) {
  std::vector<int> commands;
  for (const PopupData& popup : menu.popups) {
    for (const MenuItemData& item : popup.items) commands.push_back(item.command);
    for (const SubmenuData& submenu : popup.submenus) {
      for (const MenuItemData& item : submenu.items) commands.push_back(item.command);
    }
  }
  return commands;
}

int SharedEntriesServing(int command) {
  int entries = 0;
  for (const CommandEntry& entry : CommandTable()) {
    if (command >= entry.first && command <= entry.last) ++entries;
  }
  return entries;
}

TEST(ProgramScreenTable, NoTwoScreensShareAMenuAHelpScreenOrItsCommand) {
  std::set<std::string> menus;
  std::map<int, std::string> help_commands;
  std::set<std::string> dialogs;
  for (const ScreenInfo& screen : ProgramScreens()) {
    ASSERT_NE(screen.resources, nullptr) << screen.name;
    const ScreenResources& resources = screen.resources();
    EXPECT_TRUE(menus.insert(resources.menu.name).second) << screen.name << ": menu " << resources.menu.name;
    for (const HelpScreen& help : resources.help) {
      const auto [at, fresh] = help_commands.emplace(help.command, help.dialog.name);
      EXPECT_TRUE(fresh) << screen.name << ": " << help.dialog.name << " has the command of " << at->second;
      EXPECT_TRUE(dialogs.insert(help.dialog.name).second) << screen.name << ": " << help.dialog.name;
    }
  }
  EXPECT_EQ(help_commands.count(AboutHelp().command), 0u) << "a help screen has the About command";
  EXPECT_EQ(dialogs.count(AboutHelp().dialog.name), 0u);
}

TEST(ProgramScreenTable, EveryMenuItemReachesExactlyOneHandler) {
  SetScreenTable(ProgramScreens());
  for (const ScreenInfo& screen : ProgramScreens()) {
    for (int command : MenuCommands(screen.resources().menu)) {
      const int shared = SharedEntriesServing(command);
      const int dialogs = DialogOfCommand(command) != nullptr ? 1 : 0;
      EXPECT_EQ(shared + dialogs, 1) << screen.name << ": command " << command << " has " << shared
                                     << " shared entries and " << dialogs << " help screens";
    }
  }
}

TEST(ProgramScreenTable, NoTwoEntriesOfTheSharedCommandTableOverlap) {
  const std::span<const CommandEntry> entries = CommandTable();
  for (std::size_t at = 0; at < entries.size(); ++at) {
    for (std::size_t other = at + 1; other < entries.size(); ++other) {
      EXPECT_TRUE(entries[at].last < entries[other].first || entries[other].last < entries[at].first)
          << entries[at].effect << " and " << entries[other].effect;
    }
  }
}

}  // namespace
}  // namespace goldfinch
