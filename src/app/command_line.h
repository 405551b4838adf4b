// The program's command line: no arguments start the program; `render` draws one window
// without a display; `export` and `import` take the history out and bring one in;
// --help and --version print and end.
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

// `goldfinch report [--history FILE] [--date-order dmy|mdy] [--format text|json|html]
// [--output FILE] [--simulations N] [--seed S]`: the statistics report of a history;
// `--open` writes the HTML one to the cache folder and opens it in the desktop's browser.
// 0 when written, 1 when not, 2 for bad arguments.
int RunReport(int argc, char** argv, const std::vector<std::string>& arguments);

// `goldfinch export [--output FILE]`: the history in use as CSV. 0 when written, 1 when
// not, 2 for bad arguments.
int RunExport(const std::vector<std::string>& arguments);

// `goldfinch import FILE [--date-order dmy|mdy]`: makes a history file the saved history, unless the program
// runs. 0 when imported, 1 when refused (nothing changed), 2 for bad arguments.
int RunImport(const std::vector<std::string>& arguments);

}  // namespace goldfinch
