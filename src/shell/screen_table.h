// The table of screens as the frame sees it: each screen state with its name, its title
// and the function that builds its window. The frame knows no screen itself; the
// application hands it the table at start-up. Every screen but the main window has a
// function; a button whose screen is not in the table does nothing.
#pragma once

#include <QString>

#include <span>
#include <string_view>

namespace goldfinch {

class LotteryWindow;

struct ScreenInfo {
  int state;
  std::string_view name;   // as `goldfinch render` names it
  std::string_view title;
  LotteryWindow* (*create)(LotteryWindow* parent, const QString& title);
};

// Hands the frame the table of screens; the table must outlive every window.
void SetScreenTable(std::span<const ScreenInfo> screens);

// The table handed in, empty before SetScreenTable.
std::span<const ScreenInfo> Screens();
const ScreenInfo* ScreenByState(int state);
const ScreenInfo* ScreenByName(std::string_view name);

}  // namespace goldfinch
