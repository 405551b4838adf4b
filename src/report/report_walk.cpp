// The walk's state, moved on one draw at a time: each window gains the draw at its new
// end and loses the one at its old start, and the draw just passed sets the last-seen
// draw of its numbers.
#include "report/report_walk.h"

#include <algorithm>

namespace goldfinch {

Walk::Walk(const std::vector<Draw>& draws) : draws_(draws), t_(kBacktestFirstDraw) {
  last_seen_.fill(-1);
  for (int i = 0; i < t_; ++i) {
    Add(draws_[i], window_, 1);
    for (std::uint8_t n : draws_[i]) {
      if (IsNumberEntry(n)) last_seen_[n] = i;
    }
  }
  for (int k = 1; k <= kOverdueWindowCount; ++k) {
    const OverdueWindow window = OverdueWindowOf(k);
    for (int i = window.first; i < window.last; ++i) Add(draws_[t_ - kRingSize + i], overdue_[k], 1);
  }
}

void Walk::Add(const Draw& draw, Counts& counts, long step) {
  for (std::uint8_t n : draw) {
    if (IsNumberEntry(n)) counts[n] += step;
  }
}

void Walk::Advance() {
  const int start = t_ - kRingSize;  // the draw in row 1, which leaves every window it is in
  for (int k = 1; k <= kOverdueWindowCount; ++k) {
    const OverdueWindow window = OverdueWindowOf(k);
    Add(draws_[start + window.first], overdue_[k], -1);
    Add(draws_[start + window.last], overdue_[k], 1);
  }
  Add(draws_[start], window_, -1);
  Add(draws_[t_], window_, 1);
  for (std::uint8_t n : draws_[t_]) {
    if (IsNumberEntry(n)) last_seen_[n] = t_;
  }
  ++t_;
}

std::array<int, kNumbersPerDraw> Walk::Pick(PickingWay way, FairDraws& random) const {
  Counts keys{};
  switch (way) {
    case PickingWay::Hot:
      for (int n = 1; n <= kHighestNumber; ++n) keys[n] = -window_[n];
      return LowestSix(keys);
    case PickingWay::Cold:
      return LowestSix(window_);
    case PickingWay::Overdue:
      for (int k = 1; k <= kOverdueWindowCount; ++k) {
        const long weight = OverdueWindowOf(k).weight;
        for (int n = 1; n <= kHighestNumber; ++n) keys[n] += weight * overdue_[k][n];
      }
      return LowestSix(keys);
    case PickingWay::Absent:
      for (int n = 1; n <= kHighestNumber; ++n) keys[n] = -(t_ - 1 - last_seen_[n]);
      return LowestSix(keys);
    case PickingWay::Repeat:
    case PickingWay::Random:
      break;
  }
  return PickFor(way, draws_, t_, random);
}

}  // namespace goldfinch
