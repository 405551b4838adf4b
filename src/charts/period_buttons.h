// The button row of the screens that choose one of five periods: "2 Years" to "6 Weeks"
// (command::PeriodButton(1) to (5)) and "Exit" (command::kExit) along the bottom edge.
#pragma once

namespace goldfinch {

class LotteryWindow;

void AddPeriodButtons(LotteryWindow& window);

}  // namespace goldfinch
