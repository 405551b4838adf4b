// The Regression Analyzer screen: the trend of the tested number over five periods.
#pragma once

#include "shell/lottery_window.h"

namespace goldfinch {

class RegressionAnalyzerWindow : public LotteryWindow {
  Q_OBJECT

 public:
  RegressionAnalyzerWindow(LotteryWindow* parent, const QString& title);
  void Paint(Canvas& canvas) override;
};

LotteryWindow* CreateRegressionAnalyzerWindow(LotteryWindow* parent, const QString& title);

}  // namespace goldfinch
