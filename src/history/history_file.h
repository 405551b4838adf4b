// A history file that the user names on the command line (`render --history`, `import`):
// CSV text as `goldfinch export` writes it, or a block in the built-in layout. Each is
// judged in its own terms, so that the user is answered in the terms of the file given.
#pragma once

#include <QString>

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace goldfinch {

// A valid block, or why the file is not a history, as a sentence fragment for the user
// that names the line of a CSV ("line 3: n2 is 41, ...") or the fault of a block.
using HistoryFileResult = std::variant<std::vector<std::uint8_t>, std::string>;

// A valid block is taken as it is; a file that begins with the CSV header, or holds only
// text, is read as CSV; anything else is refused in the terms of both forms.
HistoryFileResult HistoryFromFileBytes(std::span<const std::uint8_t> bytes);

// Reads the file at path and judges it as HistoryFromFileBytes does; a file that cannot be
// read, or is far larger than any history, is refused without being read whole.
HistoryFileResult ReadHistoryFile(const QString& path);

}  // namespace goldfinch
