// The Conjunction Analyzer screen: how often each number was drawn together with the
// selected one in one of five periods; a click on the chart selects the number.
#pragma once

#include "analyses/conjunction_stats.h"
#include "shell/lottery_window.h"

namespace goldfinch {

class ConjunctionAnalyzerWindow : public LotteryWindow {
  Q_OBJECT

 public:
  ConjunctionAnalyzerWindow(LotteryWindow* parent, const QString& title);
  void Paint(Canvas& canvas) override;
  void MousePress(int x, int y) override;

  // The x of the last accepted press, kept after the paint it selects in, so that later
  // paints select the same number; kConjunctionNoClick for none.
  int ConjunctionClickX() const { return conjunction_click_x_; }

 private:
  int conjunction_click_x_ = kConjunctionNoClick;
};

LotteryWindow* CreateConjunctionAnalyzerWindow(LotteryWindow* parent, const QString& title);

}  // namespace goldfinch
