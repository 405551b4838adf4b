// The table of screens handed to the frame, and the look-ups in it.
#include "shell/screen_table.h"

namespace goldfinch {

namespace {

std::span<const ScreenInfo> screen_table;

}  // namespace

void SetScreenTable(std::span<const ScreenInfo> screens) { screen_table = screens; }

std::span<const ScreenInfo> Screens() { return screen_table; }

const ScreenInfo* ScreenByState(int state) {
  for (const ScreenInfo& screen : screen_table) {
    if (screen.state == state) return &screen;
  }
  return nullptr;
}

const ScreenInfo* ScreenByName(std::string_view name) {
  for (const ScreenInfo& screen : screen_table) {
    if (screen.name == name) return &screen;
  }
  return nullptr;
}

}  // namespace goldfinch
