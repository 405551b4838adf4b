// The colour table of the screens: red, green and blue of each named colour, its packed
// 0x00BBGGRR value and its name in the ops text.
#include "canvas/colour.h"

#include <array>

namespace goldfinch {
namespace {

struct ColourEntry {
  Colour colour;
  std::string_view name;
  Rgb rgb;
};

// In the order of the enum, so that the enum value indexes the table.
constexpr std::array<ColourEntry, 15> kColourTable{{
    {Colour::LightGray, "LightGray", {192, 192, 192}},
    {Colour::Red, "Red", {255, 0, 0}},
    {Colour::Blue, "Blue", {0, 0, 255}},
    {Colour::Yellow, "Yellow", {255, 255, 0}},
    {Colour::Navy, "Navy", {0, 0, 127}},
    {Colour::Magenta, "Magenta", {255, 0, 255}},
    {Colour::Purple, "Purple", {127, 0, 127}},
    {Colour::Maroon, "Maroon", {127, 0, 0}},
    {Colour::Green, "Green", {0, 127, 0}},
    {Colour::Violet, "Violet", {127, 0, 255}},
    {Colour::Gray, "Gray", {127, 127, 127}},
    {Colour::Black, "Black", {0, 0, 0}},
    {Colour::Lime, "Lime", {0, 255, 0}},
    {Colour::Aqua, "Aqua", {0, 255, 255}},
    {Colour::Orange, "Orange", {255, 127, 0}},
}};

constexpr bool TableFollowsEnumOrder() {
  for (std::size_t i = 0; i < kColourTable.size(); ++i) {
    if (static_cast<std::size_t>(kColourTable[i].colour) != i) return false;
  }
  return true;
}
static_assert(TableFollowsEnumOrder());

// An out-of-range value (only possible through a cast) reads as Black rather than past
// the end of the table.
const ColourEntry& EntryOf(Colour colour) {
  const auto index = static_cast<std::size_t>(colour);
  return index < kColourTable.size() ? kColourTable[index] : kColourTable[static_cast<std::size_t>(Colour::Black)];
}

}  // namespace

Rgb RgbOf(Colour colour) { return EntryOf(colour).rgb; }

std::uint32_t PackedValueOf(Colour colour) {
  const Rgb rgb = RgbOf(colour);
  return static_cast<std::uint32_t>(rgb.red) | (static_cast<std::uint32_t>(rgb.green) << 8) |
         (static_cast<std::uint32_t>(rgb.blue) << 16);
}

std::string_view NameOf(Colour colour) { return EntryOf(colour).name; }

}  // namespace goldfinch
