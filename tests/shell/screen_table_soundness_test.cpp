// The check that a table of screens is sound, over small tables with one fault each: the
// program's table is checked by it when it compiles, so a fault it misses would reach the
// frame unseen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_screens.h"
#include "shell/screen_table.h"

namespace goldfinch {
namespace {

// Builds small tables out of ready-made rows and compares the verdict of IsSoundScreenTable on
// each with the expected one. MainScreen and SubScreen fill a row, Opening makes a row name the
// screen it opens, and the cases combine these with kFakeMainScreen. Rows from MainScreen share
// this one button, and tables with two of them are still expected to be sound, so a repeated
// button is no fault.
constexpr MainWindowEntry kButton{"Open", 10, 260, 229, 35, "Help"};

ScreenInfo MainScreen(int state, std::string_view name) {
  return {.state = screen::State{state},
          .name = name,
          .title = "Main screen",
          .create = CreateFakeScreen<kFirstFakeScreen>,
          .resources = FakeScreenResources,
          .main_entry = kButton};
}

// Leaves main_entry at its default, so such a row counts as reachable only through another row's
// sub_screen.
ScreenInfo SubScreen(int state, std::string_view name) {
  return {.state = screen::State{state},
          .name = name,
          .title = "Sub-screen",
          .create = CreateFakeScreen<kFirstFakeScreen>,
          .resources = FakeScreenResources};
}

// Takes the row by value and returns the changed copy: Opening(MainScreen(1, "a"), 11) is a row of
// state 1 that names state 11. The row of state 11 must be put in the table separately.
ScreenInfo Opening(ScreenInfo screen, int sub_screen) {
  screen.sub_screen = screen::State{sub_screen};
  return screen;
}

struct TableCase {
  std::string what;
  std::vector<ScreenInfo> screens;
  bool sound;
};

TEST(ScreenTable, IsSoundOnlyWithoutSharedIdsAndWithEveryScreenReachable) {
  const std::vector<TableCase> cases = {
      {"a main window, two screens, one opening a sub-screen",
       {kFakeMainScreen, Opening(MainScreen(1, "a"), 11), MainScreen(2, "b"), SubScreen(11, "c")},
       true},
      {"the program's ten main screens", {kFakeMainScreen, MainScreen(1, "a"), MainScreen(10, "b")}, true},
      {"no main window first", {MainScreen(1, "a"), kFakeMainScreen}, false},
      {"an empty table", {}, false},
      {"two screens of one state", {kFakeMainScreen, MainScreen(1, "a"), MainScreen(1, "b")}, false},
      {"two screens of one name", {kFakeMainScreen, MainScreen(1, "a"), MainScreen(2, "a")}, false},
      {"a screen nothing opens", {kFakeMainScreen, MainScreen(1, "a"), SubScreen(11, "c")}, false},
      {"a main button that would be Exit Program", {kFakeMainScreen, MainScreen(11, "a")}, false},
      {"a main screen of state 0's button", {kFakeMainScreen, MainScreen(1, "a"), MainScreen(-1, "b")}, false},
      {"a sub-screen opened by two screens",
       {kFakeMainScreen, Opening(MainScreen(1, "a"), 11), Opening(MainScreen(2, "b"), 11), SubScreen(11, "c")},
       false},
      {"a main screen that another screen also opens",
       {kFakeMainScreen, Opening(MainScreen(1, "a"), 2), MainScreen(2, "b")},
       false},
  };
  for (const TableCase& table : cases) {
    // EXPECT lets the remaining tables be checked after a mismatch, and the description tells
    // which one failed.
    EXPECT_EQ(IsSoundScreenTable(table.screens), table.sound) << table.what;
  }
}

}  // namespace
}  // namespace goldfinch
