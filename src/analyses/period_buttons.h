// The button row of the screens that choose one of five periods: "2 Years" to "6 Weeks"
// (717..721) and "Exit" (1013) along the bottom edge.
#pragma once

namespace goldfinch {

class LotteryWindow;

void AddPeriodButtons(LotteryWindow& window);

}  // namespace goldfinch
