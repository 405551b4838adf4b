// Escaping and shortening of outside text shown in messages.
#include "history/quoted_text.h"

namespace goldfinch {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

void AppendHex(std::string& out, unsigned char byte) {
  out += "\\x";
  // The high half goes first, so byte 0x1b becomes \x1b. The unsigned parameter keeps both indexes
  // within 0 to 15.
  out += kHexDigits[byte >> 4];
  out += kHexDigits[byte & 0xf];
}

// The length of the valid UTF-8 sequence of a character that is no control character
// starting at text[at], or 0.
std::size_t PrintableUtf8Length(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  // Bytes below 0xc2 get 0, among them continuation bytes and the leads of overlong two-byte
  // forms. Bytes above 0xf4 land in the three-byte case and are refused on the next line.
  const std::size_t length = lead >= 0xf0 && lead <= 0xf4 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc2 && lead < 0xe0 ? 2 : 0;
  if (length == 0 || lead > 0xf4 || at + length > text.size()) return 0;
  // Keeps the lead's payload bits, to which each later byte adds six: c3 a9 gives 3, then 3 * 64 +
  // 0x29 = 0xe9.
  char32_t code = lead & (length == 2 ? 0x1f : length == 3 ? 0x0f : 0x07);
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xc0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3f);
  }
  // A code below the smallest for its length is an overlong form: e0 80 af decodes to 0x2f and is
  // refused.
  const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  const bool surrogate = code >= 0xd800 && code <= 0xdfff;
  const bool c1_control = code < 0xa0;
  if (code < smallest || surrogate || code > 0x10ffff || c1_control) return 0;
  return length;
}

}  // namespace

std::string EscapedText(std::string_view text, AboveAscii above_ascii, char quote) {
  std::string escaped;
  escaped.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\0') {
      escaped += "\\0";
    } else if (c == '\t') {
      escaped += "\\t";
    } else if (c == '\n') {
      escaped += "\\n";
    } else if (c == '\r') {
      escaped += "\\r";
    } else if (c == '\\' || (quote != '\0' && c == quote)) {
      escaped += '\\';
      escaped += c;
    } else if (byte >= 0x20 && byte < 0x7f) {
      escaped += c;
    } else if (const std::size_t length = above_ascii == AboveAscii::kKeptAsUtf8 ? PrintableUtf8Length(text, at) : 0;
               length > 0) {
      escaped += text.substr(at, length);
      // The loop's own ++at steps over the last byte of the sequence.
      at += length - 1;
    } else {
      // Just this byte is escaped and the next is looked at afresh, so a broken sequence does not
      // swallow the text after it.
      AppendHex(escaped, byte);
    }
  }
  return escaped;
}

std::string QuotedName(std::string_view name) { return "'" + EscapedText(name) + "'"; }

std::string QuotedFileText(std::string_view text) {
  const bool cut = text.size() > kQuotedTextBytes;
  // Cutting before escaping makes the limit count bytes of the file: 40 of them can show as up to
  // 160 characters. A UTF-8 sequence split here does no harm, since its bytes are escaped one by
  // one.
  if (cut) text = text.substr(0, kQuotedTextBytes);
  std::string quoted = "\"" + EscapedText(text, AboveAscii::kEscaped, '"') + "\"";
  if (cut) quoted += "…";
  return quoted;
}

}  // namespace goldfinch
