// The period buttons and Exit, at their fixed places in the button row.
#include "charts/period_buttons.h"

#include "shell/command_ids.h"
#include "shell/lottery_window.h"

namespace goldfinch {

namespace {

struct ButtonPlace {
  Command id;
  const char* caption;
  int x;
  int width;
};

constexpr ButtonPlace kButtons[] = {
    {command::PeriodButton(1), "2 Years", 7, 104},    {command::PeriodButton(2), "1 Year", 111, 104},
    {command::PeriodButton(3), "6 Months", 215, 104}, {command::PeriodButton(4), "3 Months", 319, 104},
    {command::PeriodButton(5), "6 Weeks", 423, 104},  {command::kExit, "Exit", 527, 105},
};

}  // namespace

void AddPeriodButtons(LotteryWindow& window) {
  for (const ButtonPlace& button : kButtons) {
    window.AddButton(button.id, QString::fromUtf8(button.caption), button.x, 395, button.width, 40);
  }
}

}  // namespace goldfinch
