// The menu resources of every window (menum, menu0..menu9, menu_1..menu_3) as plain
// data: popups, their items and submenus, with the texts the menus show.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace goldfinch {

struct MenuItemData {
  int command;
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

// The menu resource of that name; a resource that does not exist yields an empty menu.
const MenuResource& MenuNamed(std::string_view name);

}  // namespace goldfinch
