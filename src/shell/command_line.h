// The program's command line: no arguments start the program; `render` draws one window
// without a display; --help and --version print and end.
#pragma once

#include <string>
#include <vector>

namespace goldfinch {

// The exit status of the program.
int RunProgram(int argc, char** argv);

// Starts the windows and runs until the main window closes.
int RunGui(int argc, char** argv);

// `goldfinch render ...`: `arguments` are those after the word render.
int RunRender(int argc, char** argv, const std::vector<std::string>& arguments);

}  // namespace goldfinch
