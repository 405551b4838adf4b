// The program's table of screens as a whole: no two screens share a menu resource, a
// help screen's name or the command that opens it, every menu item of every screen
// reaches exactly one handler, either one entry of the shared command table or one help
// screen, and no screen can receive two commands of one number. A new screen whose
// numbers collide with another's fails here.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/screen_registry.h"
#include "shell/command_table.h"
#include "shell/lottery_window.h"
#include "shell/menu_data.h"
#include "shell/screen_table.h"
#include "test_ids.h"
#include "window_fixture.h"

namespace goldfinch {
namespace {

std::vector<Command> MenuCommands(const MenuResource& menu) {
  std::vector<Command> commands;
  for (const PopupData& popup : menu.popups) {
    for (const MenuItemData& item : popup.items) commands.push_back(item.command);
    for (const SubmenuData& submenu : popup.submenus) {
      for (const MenuItemData& item : submenu.items) commands.push_back(item.command);
    }
  }
  return commands;
}

int SharedEntriesServing(Command command) {
  int entries = 0;
  for (const CommandEntry& entry : CommandTable()) {
    if (command >= entry.first && command <= entry.last) ++entries;
  }
  return entries;
}

TEST(ProgramScreenTable, NoTwoScreensShareAMenuAHelpScreenOrItsCommand) {
  std::set<std::string> menus;
  std::map<Command, std::string> help_commands;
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
    for (Command command : MenuCommands(screen.resources().menu)) {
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

// A command that a window can receive, and where it comes from.
struct ReceivedCommand {
  Command command;
  std::string source;
};

// Everything `window` can receive while it is on top: its buttons, the items of its menu,
// its own commands that none of these carries (its refreshes, which SendRefresh
// delivers), and the own commands of the windows it is opened over, which the dispatch
// offers them before the shared table. An own command that a button carries, as the
// entry's Save, is that button's.
std::vector<ReceivedCommand> CommandsReceivedBy(const LotteryWindow& window, const MenuResource& menu) {
  std::vector<ReceivedCommand> received;
  for (Command command : window.ButtonCommands()) received.push_back({command, "a button"});
  for (Command command : MenuCommands(menu)) received.push_back({command, "an item of menu " + menu.name});
  const std::size_t controls = received.size();
  const auto carried = [&](Command command) {
    for (std::size_t at = 0; at < controls; ++at) {
      if (received[at].command == command) return true;
    }
    return false;
  };
  for (const LotteryWindow* owner = &window; owner != nullptr; owner = owner->ParentWindow()) {
    for (Command command : owner->OwnCommands()) {
      if (owner == &window && carried(command)) continue;
      received.push_back({command, "a command of " + owner->Title().toStdString() + "'s own"});
    }
  }
  return received;
}

// One line for each pair of received commands that share a number; empty when none do.
std::string Collisions(const std::vector<ReceivedCommand>& received) {
  std::string lines;
  for (std::size_t at = 0; at < received.size(); ++at) {
    for (std::size_t other = at + 1; other < received.size(); ++other) {
      if (received[at].command != received[other].command) continue;
      lines += std::to_string(command::NumberOf(received[at].command)) + " is " + received[at].source + " and " +
               received[other].source + "\n";
    }
  }
  return lines;
}

class ScreenCommands : public WindowTest {
 protected:
  // The window of `screen` built through the table, over the window of its opener; the
  // main window for the main window itself.
  LotteryWindow* Build(const ScreenInfo& screen) {
    if (screen.create == nullptr) return main_.get();
    const ScreenInfo* opener = OpenerOfSubScreen(screen.state);
    LotteryWindow* parent = opener != nullptr ? Build(*opener) : main_.get();
    return screen.create(parent, QString::fromUtf8(screen.title.data(), static_cast<int>(screen.title.size())));
  }
};

// Numbers are scoped per screen (the entry's own Save has the number of the main window's
// first button), so the check goes screen by screen.
TEST_F(ScreenCommands, NoScreenCanReceiveTwoCommandsOfOneNumber) {
  for (const ScreenInfo& screen : ProgramScreens()) {
    LotteryWindow* window = Build(screen);
    EXPECT_EQ(Collisions(CommandsReceivedBy(*window, screen.resources().menu)), "") << screen.name;
    // The windows built go with the screen opened over the main window.
    for (LotteryWindow* page = window; page != main_.get(); page = page->ParentWindow()) {
      if (page->ParentWindow() == main_.get()) {
        delete page;
        break;
      }
    }
    Settle();
  }
}

// A window whose own command has the number of an item of its menu, as the entry's Save
// has its button's.
class PlantedWindow : public LotteryWindow {
 public:
  explicit PlantedWindow(LotteryWindow* parent) : LotteryWindow(parent, "planted", "menum", screen::State{11}) {}
  std::span<const Command> OwnCommands() const override {
    static constexpr Command kOwn[] = {Command{118}};
    return kOwn;
  }
};

// The check itself: a new main screen's button after the last has the number of Exit
// Program, and a Help item of a sub-screen has the number of an own command of the
// window below, which would take it first.
TEST_F(ScreenCommands, TheCheckFindsTwoCommandsOfOneNumber) {
  PlantedWindow planted(main_.get());
  planted.AddButton(command::kExitProgram, QStringLiteral("Exit Program"), 0, 0, 10, 10);
  planted.AddButton(command::OpenScreen(screen::State{11}), QStringLiteral("Eleventh"), 0, 10, 10, 10);
  const std::string collisions = Collisions(CommandsReceivedBy(planted, MenuNamed("menum")));
  EXPECT_NE(collisions.find("1010 is a button and a button\n"), std::string::npos) << collisions;
  EXPECT_EQ(collisions.find("118"), std::string::npos) << "an own command that an item carries is that item's";

  LotteryWindow over_planted(&planted, QStringLiteral("over"), "menu0", screen::State{12});
  EXPECT_EQ(Collisions(CommandsReceivedBy(over_planted, MenuNamed("menu0"))),
            "118 is an item of menu menu0 and a command of planted's own\n");
}

}  // namespace
}  // namespace goldfinch
