// The Patterns screen: the strip of the latest 208 draws, with the marks of the indicated
// number in yellow; a click on a number's row makes it the indicated number.
#pragma once

#include "analyses/patterns_stats.h"
#include "shell/lottery_window.h"

namespace goldfinch {

namespace command {

// Turns the pending press into a selection and redraws the strip at once.
inline constexpr Command kRefreshPatterns{11116};

}  // namespace command

class PatternsWindow : public LotteryWindow {
  Q_OBJECT

 public:
  PatternsWindow(LotteryWindow* parent, const QString& title);
  void Paint(Canvas& canvas) override;
  // command::kRefreshPatterns.
  std::span<const Command> OwnCommands() const override;
  void RunOwnCommand(Command command) override;
  void MousePress(int x, int y) override;

  // The y of a press that the next refresh turns into a selection; kPatternsNoClick for none.
  int PatternsClickY() const { return patterns_click_y_; }

 private:
  // Refresh command::kRefreshPatterns: the selection, the indicated number and every mark of the strip.
  void RefreshStrip(Canvas& canvas);

  int patterns_click_y_ = kPatternsNoClick;
};

LotteryWindow* CreatePatternsWindow(LotteryWindow* parent, const QString& title);

}  // namespace goldfinch
