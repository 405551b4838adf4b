// The windowed program's start, and the parts of the program the command line is handed:
// the table of screens, the window's start and the main window.
#pragma once

#include <string>
#include <vector>

#include "cli/command_line.h"

namespace goldfinch {

// Starts the window with Qt's own options (each "-name" and its value) and the style
// sheet's text (none when empty), and runs until the main window closes.
int RunGui(const char* program_name, const std::vector<std::string>& qt_arguments, const std::string& style_sheet);

// The program's table of screens, RunGui and the main window, for RunProgram.
ProgramParts ApplicationParts();

}  // namespace goldfinch
