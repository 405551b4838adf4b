// What the commands `render`, `report` and `export` write: to standard output (no
// --output, or `--output -`), atomically to the regular file named with --output, so that
// a failed write never leaves half a file in place of an earlier one, or straight into
// what is not a regular file (a device, a FIFO, /dev/stdout), which is never replaced.
// The saved history, its backup and the lock are never written over, under whatever
// name they are given.
#pragma once

#include <QByteArray>

#include <optional>
#include <string>
#include <string_view>

namespace goldfinch {

// Writes `bytes` and gives the command's exit status: 0 when written, 1 when they could
// not be written, 2 when the output names one of the data folder's own files (nothing is
// written then). Each failure is one line on standard error, "goldfinch COMMAND: OPTION:
// ...", where `option` is what named the output.
int WriteCommandOutput(std::string_view command, const std::optional<std::string>& output, const QByteArray& bytes,
                       std::string_view option = "--output");

}  // namespace goldfinch
