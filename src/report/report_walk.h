// The walk through the history as it runs: the counts of the 208 draws before the draw
// under test, of each 'OVERDUE' window among them, and the draw each number was last
// seen in, each kept up to date as the walk moves one draw on, so that the whole walk
// costs time in proportion to the draws. Its picks are those of PickFor.
#pragma once

#include <array>
#include <vector>

#include "analyses/overdue_stats.h"
#include "charts/periods.h"
#include "history/draw.h"
#include "report/fair_draws.h"
#include "report/report_backtest.h"

namespace goldfinch {

class Walk {
 public:
  // At draw kBacktestFirstDraw of `draws`, which must have more draws than that.
  explicit Walk(const std::vector<Draw>& draws);

  int Current() const { return t_; }
  // The six numbers `way` picks for the current draw, as PickFor picks them.
  std::array<int, kNumbersPerDraw> Pick(PickingWay way, FairDraws& random) const;
  // On to the next draw.
  void Advance();

 private:
  using Counts = ByNumber<long>;
  static void Add(const Draw& draw, Counts& counts, long step);

  const std::vector<Draw>& draws_;
  int t_;
  Counts window_{};                                        // draws t-208 .. t-1
  std::array<Counts, kOverdueWindowCount + 1> overdue_{};  // window k of the 'OVERDUE' score, k 1..5
  ByNumber<int> last_seen_{};                              // the latest draw before t holding n; -1 for none
};

}  // namespace goldfinch
