// The generator of the manual page and the bash completion, which the build runs as
// goldfinch_docs so that neither is kept by hand.
#pragma once

#include <span>

namespace goldfinch {

struct ScreenInfo;

// goldfinch_docs MANUAL_PAGE COMPLETION_SCRIPT: writes goldfinch.1 and the bash completion
// from the definition of the command line over `screens`; the exit status of the generator.
int WriteCommandDocs(int argc, char** argv, std::span<const ScreenInfo> screens);

}  // namespace goldfinch
