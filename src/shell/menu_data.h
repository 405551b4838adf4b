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

// Every menu resource, for the checks that go over all of them.
std::vector<std::string_view> MenuResourceNames();

// The titles of the resource's popups in menu bar order, each with its access key marked
// by '&' before it: the first letter of a word not taken by an earlier title of the same
// menu bar, else its first free letter ("Go Back", "Go Forward": "&Go Back", "Go &Forward").
// A title with no free letter gets none.
std::vector<std::string> TitlesWithAccessKeys(const MenuResource& resource);

}  // namespace goldfinch
