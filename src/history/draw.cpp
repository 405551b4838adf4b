// Checks on single draws.
#include "history/draw.h"

#include <algorithm>

namespace goldfinch {

// Checks single draws; IsCompleteDraw compares each number with those before it, so a repeat fails
// at its second place.
bool IsCompleteDraw(const Draw& draw) {
  for (std::size_t i = 0; i < draw.size(); ++i) {
    if (draw[i] < 1 || draw[i] > kHighestNumber) return false;
    for (std::size_t j = 0; j < i; ++j) {
      if (draw[j] == draw[i]) return false;
    }
  }
  return true;
}

// Zero would otherwise match an empty place.
bool DrawHolds(const Draw& draw, int n) { return n != 0 && std::find(draw.begin(), draw.end(), n) != draw.end(); }

}  // namespace goldfinch
