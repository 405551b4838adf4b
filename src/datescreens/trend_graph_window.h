// The Trend Graph screen: the walk of the tested number over up to 600 draws from the
// start draw chosen on its date screen.
#pragma once

#include "shell/lottery_window.h"

namespace goldfinch {

class TrendGraphWindow : public LotteryWindow {
  Q_OBJECT

 public:
  // `parent` is the date screen that chose the start draw.
  TrendGraphWindow(LotteryWindow* parent, const QString& title);
  void Paint(Canvas& canvas) override;
};

LotteryWindow* CreateTrendGraphWindow(LotteryWindow* parent, const QString& title);

}  // namespace goldfinch
