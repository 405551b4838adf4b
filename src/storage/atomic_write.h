// Writing a file of the data folder so that a crash, a kill or a full disk never leaves
// half of it: the old file stays whole until the new one is complete.
#pragma once

#include <QString>

#include <sys/types.h>
#include <cstdint>
#include <optional>
#include <span>

#include "base/result.h"

namespace goldfinch {

// Writes the whole of `bytes` to `path`, with the permission bits `mode` when given (else
// those of the file it replaces, or the usual ones); else why not, as a sentence with the
// system's own reason ("No space left on device").
Result<void> WriteFileAtomically(const QString& path, std::span<const std::uint8_t> bytes,
                                 std::optional<mode_t> mode = std::nullopt);

}  // namespace goldfinch
