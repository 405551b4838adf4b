// The Random Generator screen: the current random set, sorted, in six big digit boxes,
// and a button that draws a new set.
#pragma once

#include "shell/lottery_window.h"

namespace goldfinch {

class RandomGeneratorWindow : public LotteryWindow {
  Q_OBJECT

 public:
  RandomGeneratorWindow(LotteryWindow* parent, const QString& title);
  void Paint(Canvas& canvas) override;
};

LotteryWindow* CreateRandomGeneratorWindow(LotteryWindow* parent, const QString& title);

}  // namespace goldfinch
