// The Frequency Chart screen: how often each number was drawn from the first draw up to
// the draw chosen on its date screen, as a bar chart over the lowest count.
#pragma once

#include "datescreens/frequency_chart_stats.h"
#include "shell/lottery_window.h"

namespace goldfinch {

class FrequencyChartWindow : public LotteryWindow {
  Q_OBJECT

 public:
  // `parent` is the date screen that chose the draw.
  FrequencyChartWindow(LotteryWindow* parent, const QString& title);
  void Paint(Canvas& canvas) override;

 private:
  FrequencyChartKeeper chart_;  // counted once for the paints of one chart
};

LotteryWindow* CreateFrequencyChartWindow(LotteryWindow* parent, const QString& title);

}  // namespace goldfinch
