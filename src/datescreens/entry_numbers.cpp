// The data entry screen's click regions, toggle, order and validity.
#include "datescreens/entry_numbers.h"

#include <algorithm>
#include <utility>

namespace goldfinch {

namespace {

// The origin and pitch of the click regions.
constexpr int kRegionLeft = 58;
constexpr double kColumnPitch = 41.0;
constexpr int kRegionTop = 140;
constexpr double kRowPitch = 39.0;

}  // namespace

bool InEntryGrid(int x, int y) { return x > 62 && x < 345 && y > 142 && y < 411; }

std::optional<int> EntryNumberAt(int x, int y) {
  // A conversion to int cuts toward zero, as the regions are defined.
  const int column = static_cast<int>((x - kRegionLeft) / kColumnPitch);
  // Cutting toward zero also gives row 0 a little above the grid: y = 110 gives -30 / 39, cut to
  // 0. InEntryGrid leaves such positions out.
  const int row = static_cast<int>((y - kRegionTop) / kRowPitch);
  if (column < 0 || column >= kEntryGridColumns || row < 0 || row >= kEntryGridRows) return std::nullopt;
  // In column 5, row 4 gives 39 and so number 40, while row 5 gives 40 and holds none.
  if (kEntryGridRows * column + row >= kHighestNumber) return std::nullopt;
  return kEntryGridRows * column + row + 1;
}

void SortEntryNumbers(Draw& numbers) {
  for (std::size_t i = 0; i + 1 < numbers.size(); ++i) {
    for (std::size_t j = i + 1; j < numbers.size(); ++j) {
      if (numbers[i] > numbers[j]) std::swap(numbers[i], numbers[j]);
    }
  }
}

EntryToggle ToggleEntryNumber(const Draw& numbers, int n) {
  EntryToggle toggle{numbers, false};
  // Runs through all six places without stopping at the first match, so a number stored twice is
  // cleared from both.
  for (std::uint8_t& place : toggle.numbers) {
    if (place == n) {
      place = 0;
      toggle.deselected = true;
    }
  }
  // Without this test, a number just deselected would go straight back into the place it left.
  if (!toggle.deselected) {
    auto empty = std::find(toggle.numbers.begin(), toggle.numbers.end(), 0);
    if (empty != toggle.numbers.end()) *empty = static_cast<std::uint8_t>(n);
  }
  SortEntryNumbers(toggle.numbers);
  return toggle;
}

bool EntryValid(const Draw& numbers) {
  return std::none_of(numbers.begin(), numbers.end(), [](std::uint8_t n) { return n == 0; });
}

// One more blank before a single digit keeps the text at four characters for 0 to 99.
std::string EntryBoxText(int number) { return (number < 10 ? "  " : " ") + std::to_string(number) + " "; }

}  // namespace goldfinch
