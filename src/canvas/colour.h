// The fixed colour table of the screens: every picture is drawn in these fifteen colours.
#pragma once

#include <cstdint>
#include <string_view>

namespace goldfinch {

enum class Colour {
  LightGray,
  Red,
  Blue,
  Yellow,
  Navy,
  Magenta,
  Purple,
  Maroon,
  Green,
  Violet,
  Gray,
  Black,
  Lime,
  Aqua,
  Orange,
};

struct Rgb {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
};

Rgb RgbOf(Colour colour);

// The colour packed as 0x00BBGGRR, red in the low byte.
std::uint32_t PackedValueOf(Colour colour);

// The colour's name as the ops text writes it ("LightGray", "Red", ...).
std::string_view NameOf(Colour colour);

}  // namespace goldfinch
