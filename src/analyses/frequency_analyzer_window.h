// The Frequency Analyzer screen: how often each number was drawn in one of five periods.
#pragma once

#include "shell/lottery_window.h"

namespace goldfinch {

class FrequencyAnalyzerWindow : public LotteryWindow {
  Q_OBJECT

 public:
  FrequencyAnalyzerWindow(LotteryWindow* parent, const QString& title);
  void Paint(Canvas& canvas) override;
};

LotteryWindow* CreateFrequencyAnalyzerWindow(LotteryWindow* parent, const QString& title);

}  // namespace goldfinch
