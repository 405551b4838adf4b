// A window's menu resource as plain data: popups, their items and submenus, with the
// texts the menus show; and the popups that several screens share. Each screen's own
// resource lives in its folder and reaches the frame by the table of screens.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/command_ids.h"

namespace goldfinch {

struct MenuItemData {
  Command command;
  std::string text;
};

struct SubmenuData {
  std::string title;
  std::vector<MenuItemData> items;
};

struct PopupData {
  std::string title;
  std::vector<MenuItemData> items;
  std::vector<SubmenuData> submenus;  // shown after the items
  bool is_help = false;               // stands at the right end of the menu bar
};

struct MenuResource {
  std::string name;
  std::vector<PopupData> popups;  // in menu bar order, the Help popup last
};

// The shared popups: a Help popup of one item; Number to Test (1..40 in six submenus);
// Time Period (1..6); Go Back or Go Forward by 100, 200, 500 and 1000 draws, from
// `first_command` on.
PopupData HelpPopup(Command command, std::string text);
PopupData NumberToTestPopup();
PopupData TimePeriodPopup();
PopupData DrawStepsPopup(std::string title, Command first_command);

// The titles of the resource's popups in menu bar order, each with its access key marked
// by '&' before it: the first letter of a word not taken by an earlier title of the same
// menu bar, else its first free letter ("Go Back", "Go Forward": "&Go Back", "Go &Forward").
// A title with no free letter gets none.
std::vector<std::string> TitlesWithAccessKeys(const MenuResource& resource);

}  // namespace goldfinch
