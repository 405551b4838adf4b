// The Random Generator screen's picture as numbers: the six boxes of the sorted set in
// their zigzag, with their colours, and the blocks of the big digits in each box.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "canvas/colour.h"
#include "random/random_source.h"

namespace goldfinch {

// The big digits 0..9, seven rows each; a row is three cells, 4 the left one, 2 the
// middle one and 1 the right one.
inline constexpr std::array<std::array<std::uint8_t, 7>, 10> kDigitGlyphs = {{
    {7, 5, 5, 5, 5, 5, 7},
    {2, 2, 2, 2, 2, 2, 2},
    {7, 5, 1, 2, 4, 4, 7},
    {7, 5, 1, 3, 1, 5, 7},
    {4, 5, 5, 7, 1, 1, 1},
    {7, 4, 4, 7, 1, 5, 7},
    {7, 5, 4, 4, 7, 5, 7},
    {7, 1, 1, 2, 2, 4, 4},
    {7, 5, 7, 2, 7, 5, 7},
    {7, 5, 7, 1, 1, 5, 7},
}};

// One filled cell of a big digit: ten vertical lines at x = x0 - 3 .. x0 + 6, each from
// y0 - 10 to y0 + 10 (end not drawn), so a block is 10 pixels wide and 20 high.
struct DigitBlock {
  int x0;
  int y0;
};

inline constexpr int kDigitBlockLeft = -3;   // first line, from x0
inline constexpr int kDigitBlockLines = 10;  // lines a block, one pixel apart
inline constexpr int kDigitBlockHalfHeight = 10;

struct RandomNumberBox {
  int number;
  int left;  // box corners, in client pixels; right and bottom lie outside the box
  int top;
  int right;
  int bottom;
  Colour box_colour;
  Colour digit_colour;
  // The tens digit's blocks (none for 1 to 9), then the units digit's, each digit row by
  // row from the top and left to right within a row.
  std::vector<DigitBlock> blocks;
};

inline constexpr int kRandomBoxBorderWidth = 5;

// The boxes of `sorted` (ascending), upper-left box first: even places in the upper row,
// odd places in the lower one, each box 100 pixels right of the one before.
std::array<RandomNumberBox, 6> RandomNumberBoxes(const RandomSet& sorted);

}  // namespace goldfinch
