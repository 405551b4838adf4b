// Places and colours of the Random Generator's boxes and big digits.
#include "generator/random_set_layout.h"

namespace goldfinch {

namespace {

struct BoxColours {
  Colour box;
  Colour digit;
};

constexpr BoxColours kBoxColours[] = {
    {Colour::Yellow, Colour::Blue},    {Colour::Lime, Colour::Orange}, {Colour::Aqua, Colour::Magenta},
    {Colour::Magenta, Colour::Yellow}, {Colour::Red, Colour::Lime},    {Colour::Blue, Colour::Red},
};

constexpr int kLowerRowTop = 198;  // the odd places stand this much lower
constexpr int kBoxStep = 100;      // each box this much right of the one before
constexpr int kTensLeft = 37;      // x0 of a digit's left column, from 100k
constexpr int kUnitsLeft = 80;
constexpr int kCellWidth = 10;
constexpr int kRowStep = 19;  // rows overlap by a pixel

void AddDigit(std::vector<DigitBlock>& blocks, int digit, int left, int row_top) {
  for (int row = 0; row < 7; ++row) {
    const int pattern = kDigitGlyphs[static_cast<std::size_t>(digit)][static_cast<std::size_t>(row)];
    for (int column = 0; column < 3; ++column) {
      if ((pattern & (4 >> column)) == 0) continue;
      blocks.push_back({left + kCellWidth * column, kRowStep * (row + 2) + row_top});
    }
  }
}

}  // namespace

std::array<RandomNumberBox, 6> RandomNumberBoxes(const RandomSet& sorted) {
  std::array<RandomNumberBox, 6> boxes{};
  for (int k = 0; k < 6; ++k) {
    const int number = sorted[static_cast<std::size_t>(k)];
    const int row_top = k % 2 == 0 ? 0 : kLowerRowTop;
    const int shift = kBoxStep * k;
    RandomNumberBox& box = boxes[static_cast<std::size_t>(k)];
    box.number = number;
    box.left = shift + 8;
    box.top = row_top + 10;
    box.right = shift + 130;
    box.bottom = row_top + 180;
    box.box_colour = kBoxColours[k].box;
    box.digit_colour = kBoxColours[k].digit;
    const int tens = number / 10;
    const int units = number - 10 * tens;
    if (tens > 0) AddDigit(box.blocks, tens, shift + kTensLeft, row_top);
    AddDigit(box.blocks, units, shift + kUnitsLeft, row_top);
  }
  return boxes;
}

}  // namespace goldfinch
