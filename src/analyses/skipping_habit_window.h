// The Skipping Habit Table screen: how many draws the tested number skipped between its
// drawings, in a table of 10 by 10 cells for one of six periods.
#pragma once

#include "shell/lottery_window.h"

namespace goldfinch {

namespace command {

// Redraws the table at once.
inline constexpr Command kRefreshSkippingHabit{11117};

}  // namespace command

class SkippingHabitWindow : public LotteryWindow {
  Q_OBJECT

 public:
  SkippingHabitWindow(LotteryWindow* parent, const QString& title);
  void Paint(Canvas& canvas) override;
  // command::kRefreshSkippingHabit.
  std::span<const Command> OwnCommands() const override;
  void RunOwnCommand(Command command) override;
  // A new tested number or time period redraws the table at once.
  void ShowNewSelection() override;

 private:
  // Refresh command::kRefreshSkippingHabit: the tally, the tested number, every cell and
  // the period's title.
  void RefreshTable(Canvas& canvas) const;
};

LotteryWindow* CreateSkippingHabitWindow(LotteryWindow* parent, const QString& title);

}  // namespace goldfinch
