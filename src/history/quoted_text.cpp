// Escaping and shortening of file text quoted in messages.
#include "history/quoted_text.h"

namespace goldfinch {

std::string QuotedFileText(std::string_view text) {
  static constexpr char kHexDigits[] = "0123456789abcdef";
  const bool cut = text.size() > kQuotedTextBytes;
  if (cut) text = text.substr(0, kQuotedTextBytes);
  std::string quoted = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '\0': quoted += "\\0"; break;
      case '\t': quoted += "\\t"; break;
      case '\n': quoted += "\\n"; break;
      case '\r': quoted += "\\r"; break;
      case '\\': quoted += "\\\\"; break;
      case '"': quoted += "\\\""; break;
      default:
        if (byte >= 0x20 && byte < 0x7f) {
          quoted += c;
        } else {
          quoted += "\\x";
          quoted += kHexDigits[byte >> 4];
          quoted += kHexDigits[byte & 0xf];
        }
    }
  }
  quoted += '"';
  if (cut) quoted += "…";
  return quoted;
}

}  // namespace goldfinch
