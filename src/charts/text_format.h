// The fixed-width number texts that every screen draws: fixed-point decimals, blanks on
// the left, and whole numbers right-aligned in a field.
#pragma once

#include <string>

namespace goldfinch {

// v with exactly `decimals` digits after the point (none and no point for 0), at least one
// digit before it, a leading minus for a negative value and no blanks or plus sign:
// 0.1587, -0.14, 13.33. Rounding is printf's: the exact binary value of v rounded to the
// nearest, so a decimal half that a double holds a little low (2.675) rounds down and an
// exact binary half (0.125) rounds to even. A negative value that rounds to zero keeps
// its minus (-0.001 gives "-0.00"); negative zero is not negative and gives "0.00".
std::string FormatFixed(double v, int decimals);

// Blanks in front of s until it is `width` characters long; a longer s is left alone.
std::string PadLeft(std::string s, int width);

// The decimal form of v with leading blanks to `width` characters.
std::string RightAligned(int v, int width);

}  // namespace goldfinch
