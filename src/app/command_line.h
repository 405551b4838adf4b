// The program's command line: no command starts the window (Qt's own options allowed);
// `render` draws one window without a display; `report` tells whether the draw is fair;
// `export` and `import` take the history out and bring one in; --help, COMMAND --help,
// `help COMMAND` and --version print and end. Exit statuses: kExitDone, kExitFailed,
// kExitUsageError (app/command_line_definition.h).
#pragma once

#include <string>
#include <vector>

#include "app/command_line_definition.h"

namespace goldfinch {

// The exit status of the program.
int RunProgram(int argc, char** argv);

// Starts the window with Qt's own options (each "-name" and its value) and the style
// sheet's text (none when empty), and runs until the main window closes.
int RunGui(const char* program_name, const std::vector<std::string>& qt_arguments, const std::string& style_sheet = {});

int RunRender(const RenderOptions& options);
int RunReport(const ReportOptions& options);
int RunExport(const ExportOptions& options);
int RunImport(const ImportOptions& options);

}  // namespace goldfinch
