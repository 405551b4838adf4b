// `goldfinch render`: builds the program state as the GUI would have it with one window
// on top, runs that window's Paint on a fresh client area and writes the drawing as ops
// text or as a PNG of the whole window. Needs no display, saves nothing, takes no lock.
#include <QPixmap>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "canvas/png_bytes.h"
#include "canvas/recording_canvas.h"
#include "cli/command_line.h"
#include "cli/command_output.h"
#include "cli/command_start.h"
#include "history/draw.h"
#include "history/history_store.h"
#include "shell/command_ids.h"
#include "shell/command_table.h"
#include "shell/dialog_data.h"
#include "shell/help_dialog.h"
#include "shell/lottery_window.h"
#include "shell/program_state.h"
#include "shell/screen_states.h"
#include "shell/screen_table.h"

namespace goldfinch {

namespace {

int Refuse(int status, const std::string& message) {
  std::fprintf(stderr, "goldfinch render: %s\n", message.c_str());
  return status;
}

}  // namespace

int RunRender(const RenderOptions& options, const ProgramParts& parts) {
  if (options.png && !options.output) return Refuse(kExitUsageError, "--output: a PNG needs an output file");
  // Everything that can be refused is checked before the window system starts, so that
  // a refusal is the one line on standard error.
  auto loaded = LoadCommandHistory(options.history_file, options.history_options);
  if (!loaded) return Refuse(kExitFailed, "--history: " + loaded.error());
  const CommandHistory& in_use = *loaded;
  TellOfBuiltInStandIn("render", "drawing", in_use);
  const std::vector<std::uint8_t>& history_block = in_use.block;
  HistoryStore history;
  history.LoadHistory(history_block);
  const int history_count = history.HistoryCount();
  if (options.draw && *options.draw >= history_count) {
    return Refuse(kExitUsageError, "--draw: " + std::to_string(*options.draw) + " is outside the history (0 to " +
                                       std::to_string(history_count - 1) + ")");
  }
  // A sub-screen opens over its date screen, by the date screen's button that opens it.
  const screen::State state = options.screen->state;
  const ScreenInfo* opener = OpenerOfSubScreen(state);
  const ScreenInfo& opened = opener ? *opener : *options.screen;
  const bool entry = opened.selects_entry_row;
  if (entry && options.row == kNewDrawRow && history_count >= kMaxHistoryCount) {
    return Refuse(kExitUsageError, "--row: the history is full (" + std::to_string(history_count) +
                                       " draws): it has no row 209 for a new draw");
  }

  const HeadlessQt qt("render", HeadlessQt::Kind::kWidgets);
  ProgramState program;
  const std::unique_ptr<LotteryWindow> main = parts.make_main_window(program, history_block);

  if (state != screen::kMain) Dispatch(*main, command::OpenScreen(opened.state));
  // The selection options belong to the date screens: --row to the Entry screen, where
  // the row decides the draw, --draw to the other two.
  if (options.draw && !entry) program.selected_draw = *options.draw;
  if (options.row && entry) {
    program.entry_row = *options.row;
    program.selected_draw = program.entry_history_count - kRecentRows + *options.row;
  }
  if (opener) Dispatch(*LotteryWindow::TopWindow(), command::kOpenSubScreen);
  LotteryWindow* window = LotteryWindow::TopWindow();

  if (options.number) program.tested_number = *options.number;
  if (options.period) program.time_period = *options.period;
  if (options.random) program.random_numbers = *options.random;

  // Each click is handled, and what it causes drawn, before the next one.
  for (auto [x, y] : options.clicks) {
    window->MousePress(x, y);
    window->PaintPending();
  }

  if (options.dialog != nullptr) {
    QByteArray bytes;
    if (options.png) {
      HelpDialog dialog(*options.dialog, window);
      dialog.show();
      bytes = PngBytes(dialog.grab().toImage());
    } else {
      bytes = QByteArray::fromStdString(DescribeDialog(*options.dialog));
    }
    return WriteCommandOutput("render", options.output, bytes);
  }

  if (!options.png) {
    std::string ops = window->DescribeFrame();
    RecordingCanvas canvas(ops);
    window->Paint(canvas);
    return WriteCommandOutput("render", options.output, QByteArray::fromStdString(ops));
  }
  window->RepaintWhole();
  // A screen is a page of the main window: the window shows with that page on top.
  window->window()->show();
  return WriteCommandOutput("render", options.output, PngBytes(window->grab().toImage()));
}

}  // namespace goldfinch
