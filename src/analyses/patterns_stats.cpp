// The marks of the Patterns strip.
#include "analyses/patterns_stats.h"

#include "charts/text_format.h"

namespace goldfinch {

// Places each row's entries by row and number; an entry that fails IsNumberEntry gets no mark, so
// the result can be shorter than the kRingSize * kNumbersPerDraw reserved for it.
std::vector<PatternMark> PatternMarks(const RecentDrawRows& recent, int indicated_number) {
  std::vector<PatternMark> marks;
  marks.reserve(kRingSize * kNumbersPerDraw);
  for (int row = 1; row <= kRingSize; ++row) {
    for (const std::uint8_t entry : recent[row - 1]) {
      if (!IsNumberEntry(entry)) continue;
      marks.push_back({PatternsColumnX(row), PatternsMarkTop(entry), entry == indicated_number});
    }
  }
  return marks;
}

std::string IndicatedNumberText(int number) { return RightAligned(number, 2) + " "; }

}  // namespace goldfinch
