// What the commands `render`, `report` and `export` write: to standard output, or
// atomically to the file named with --output, so that a failed write never leaves half a
// file in place of an earlier one.
#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>
#include <string>
#include <string_view>

namespace goldfinch {

// Writes `bytes`; false when they could not be written, told on standard error as
// "goldfinch COMMAND: ...".
bool WriteCommandOutput(std::string_view command, const std::optional<std::string>& output,
                        const QByteArray& bytes);

// The picture encoded as PNG.
QByteArray PngBytes(const QImage& picture);

}  // namespace goldfinch
