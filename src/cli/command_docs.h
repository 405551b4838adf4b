// The manual page and the bash completion script, made from the command line's one
// definition, so that every option the parser takes is documented and completed.
#pragma once

#include <string>

#include "cli/command_line_definition.h"

namespace goldfinch {

// goldfinch.1 in man(7) markup.
std::string ManualPage(const CommandLine& line);

// A bash script that completes goldfinch's commands, options, screen names, formats and
// file names; it needs nothing but bash itself.
std::string BashCompletion(const CommandLine& line);

}  // namespace goldfinch
