// Text that came from outside the program (a file's bytes, a file or folder name, an
// argument, an environment variable), made safe to show in a message or a dialog: a
// hostile or damaged name or file must not set the terminal's title or colours,
// overwrite the message with a carriage return, break it over lines, cut it short with a
// NUL byte, or fill the screen.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace goldfinch {

// Bytes of the file shown before the rest is cut off with an ellipsis.
inline constexpr std::size_t kQuotedTextBytes = 40;

// What becomes of bytes above ASCII: file text shows each as \xNN; a name keeps the
// characters of valid UTF-8 and escapes the rest.
enum class AboveAscii { kEscaped, kKeptAsUtf8 };

// The one escaping of outside text: printable characters as they are, a backslash (and
// `quote`, when not NUL) preceded by a backslash, \0 \t \n \r for those bytes and \xNN
// for every other control byte (C0, DEL and, in UTF-8, C1), so that what is shown stands
// on one line, cannot act on a terminal and can be read back to the bytes.
std::string EscapedText(std::string_view text, AboveAscii above_ascii = AboveAscii::kKeptAsUtf8, char quote = '\0');

// A name or argument in single quotes, escaped: 'draws.csv'.
std::string QuotedName(std::string_view name);

// File text in double quotes, every byte above ASCII escaped; cut after
// kQuotedTextBytes bytes of the text with "…" (outside the quotes).
std::string QuotedFileText(std::string_view text);

}  // namespace goldfinch
