// Fixed-width number texts.
#include "charts/text_format.h"

#include <cstdio>
#include <vector>

namespace goldfinch {

std::string FormatFixed(double v, int decimals) {
  if (decimals < 0) decimals = 0;
  if (v == 0.0) v = 0.0;  // drops the sign of a negative zero
  // The first call only measures. Its length leaves out the closing null, hence the extra byte in
  // the buffer, and a negative result means that formatting failed.
  const int length = std::snprintf(nullptr, 0, "%.*f", decimals, v);
  if (length <= 0) return {};
  std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
  std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, v);
  return std::string(buffer.data(), static_cast<std::size_t>(length));
}

std::string PadLeft(std::string s, int width) {
  // Without the comparison, a text longer than the width would make the unsigned subtraction wrap
  // to a huge count.
  if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<std::size_t>(width) - s.size(), ' ');
  return s;
}

// A minus sign takes up one of the characters: -7 in a width of 4 has two blanks before it.
std::string RightAligned(int v, int width) { return PadLeft(std::to_string(v), width); }

}  // namespace goldfinch
