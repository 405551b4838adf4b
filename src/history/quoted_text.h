// Text taken from a file the user named, made safe to show in a message: a hostile or
// damaged file must not set the terminal's title or colours, overwrite the message with a
// carriage return, cut it short with a NUL byte, or fill the screen.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace goldfinch {

// Bytes of the file shown before the rest is cut off with an ellipsis.
inline constexpr std::size_t kQuotedTextBytes = 40;

// The text in double quotes: printable ASCII as it is, a backslash or a quote preceded
// by a backslash, \0 \t \n \r for those bytes and \xNN for every other byte, so that
// what is shown stands on one line and can be read back to the bytes; cut after
// kQuotedTextBytes bytes of the text with "…" (outside the quotes).
std::string QuotedFileText(std::string_view text);

}  // namespace goldfinch
