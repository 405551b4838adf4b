// The 'OVERDUE' chart screen: every number rated from 0 ('HOT') to 10 ('COLD').
#pragma once

#include "shell/lottery_window.h"

namespace goldfinch {

class OverdueChartWindow : public LotteryWindow {
  Q_OBJECT

 public:
  OverdueChartWindow(LotteryWindow* parent, const QString& title);
  void Paint(Canvas& canvas) override;
};

LotteryWindow* CreateOverdueChartWindow(LotteryWindow* parent, const QString& title);

}  // namespace goldfinch
