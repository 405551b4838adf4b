// The colour table: every name, its red, green and blue, and the packed 0x00BBGGRR value.
#include "canvas/colour.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace goldfinch {
namespace {

// One row of the table: a colour with the name, the three parts from 0 to 255 and the packed value
// expected for it.
struct ColourCase {
  Colour colour;
  const char* name;
  int red, green, blue;
  std::uint32_t packed;
};

TEST(Colour, TableOfAllFifteen) {
  // Red is the lowest byte of the packed value and blue the third. Orange, with 255, 127 and 0,
  // therefore packs to 0x00007FFF, and swapping red with blue would show in it. Green has only 127
  // in its green part; the full 255 belongs to Lime.
  const ColourCase cases[] = {
      {Colour::LightGray, "LightGray", 192, 192, 192, 0x00C0C0C0},
      {Colour::Red, "Red", 255, 0, 0, 0x000000FF},
      {Colour::Blue, "Blue", 0, 0, 255, 0x00FF0000},
      {Colour::Yellow, "Yellow", 255, 255, 0, 0x0000FFFF},
      {Colour::Navy, "Navy", 0, 0, 127, 0x007F0000},
      {Colour::Magenta, "Magenta", 255, 0, 255, 0x00FF00FF},
      {Colour::Purple, "Purple", 127, 0, 127, 0x007F007F},
      {Colour::Maroon, "Maroon", 127, 0, 0, 0x0000007F},
      {Colour::Green, "Green", 0, 127, 0, 0x00007F00},
      {Colour::Violet, "Violet", 127, 0, 255, 0x00FF007F},
      {Colour::Gray, "Gray", 127, 127, 127, 0x007F7F7F},
      {Colour::Black, "Black", 0, 0, 0, 0x00000000},
      {Colour::Lime, "Lime", 0, 255, 0, 0x0000FF00},
      {Colour::Aqua, "Aqua", 0, 255, 255, 0x00FFFF00},
      {Colour::Orange, "Orange", 255, 127, 0, 0x00007FFF},
  };
  for (const ColourCase& c : cases) {
    const Rgb rgb = RgbOf(c.colour);
    // This line needs no label, since a failure prints both names.
    EXPECT_EQ(NameOf(c.colour), c.name);
    EXPECT_EQ(rgb.red, c.red) << c.name;
    EXPECT_EQ(rgb.green, c.green) << c.name;
    EXPECT_EQ(rgb.blue, c.blue) << c.name;
    EXPECT_EQ(PackedValueOf(c.colour), c.packed) << c.name;
  }
}

}  // namespace
}  // namespace goldfinch
