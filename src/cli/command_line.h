// The program's command line: no command starts the window (Qt's own options allowed);
// `render` draws one window without a display; `report` tells whether the draw is fair;
// `export` and `import` take the history out and bring one in; --help, COMMAND --help,
// `help COMMAND` and --version print and end. Exit statuses: kExitDone, kExitFailed,
// kExitUsageError (cli/command_options.h).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "cli/command_options.h"

namespace goldfinch {

class LotteryWindow;
struct ProgramState;
struct ScreenInfo;

// What the program above the command line hands it at start-up: its table of screens,
// the window's own start and the main window that `render` opens a screen over.
struct ProgramParts {
  std::span<const ScreenInfo> screens;
  // Starts the window with Qt's own options (each "-name" and its value) and the style
  // sheet's text (none when empty), and runs until the main window closes.
  int (*run_window)(const char* program_name, const std::vector<std::string>& qt_arguments,
                    const std::string& style_sheet);
  // The main window over `history_block` (already checked), with `state` as its state.
  std::unique_ptr<LotteryWindow> (*make_main_window)(ProgramState& state, std::span<const std::uint8_t> history_block);
};

// The exit status of the program.
int RunProgram(int argc, char** argv, const ProgramParts& parts);

int RunRender(const RenderOptions& options, const ProgramParts& parts);
int RunReport(const ReportOptions& options);
int RunExport(const ExportOptions& options);
int RunImport(const ImportOptions& options);

}  // namespace goldfinch
