// How long one Paint of each screen takes, into the raster canvas that the windows show
// and into the recording canvas of `goldfinch render`, on the shipped history and on one
// at capacity; beside each raster Paint its floor (paint_floor.h). The benchmarks follow the table of windows: every
// screen that can be built gets its entries, so a new screen is measured as soon as it is in the table.
#include <QImage>
#include <QRect>

#include <benchmark/benchmark.h>

#include <string>

#include "screen_paint_bench.h"

#include "app/main_window.h"
#include "app/screen_registry.h"
#include "bench_histories.h"
#include "canvas/raster_canvas.h"
#include "canvas/recording_canvas.h"
#include "paint_floor.h"
#include "shell/command_ids.h"
#include "shell/command_table.h"
#include "shell/lottery_window.h"
#include "shell/program_state.h"
#include "shell/screen_table.h"

namespace goldfinch {
namespace {

// Opens the screen of that state as a user would reach it, a sub-screen over its date
// screen; null when it does not open.
LotteryWindow* OpenScreen(MainWindow& main, screen::State screen_state) {
  if (screen_state == screen::kMain) return &main;
  const ScreenInfo* sub_screen = OpenerOfSubScreen(screen_state);
  Dispatch(main, command::OpenScreen(sub_screen ? sub_screen->state : screen_state));
  if (sub_screen) Dispatch(*LotteryWindow::TopWindow(), command::kOpenSubScreen);
  LotteryWindow* top = LotteryWindow::TopWindow();
  return top->ScreenStateOfWindow() == screen_state ? top : nullptr;
}

enum class CanvasKind { Raster, Recording, Floor };

void PaintScreen(benchmark::State& state, const ScreenInfo* screen, CanvasKind kind) {
  ProgramState program;
  MainWindow main(program, BenchHistoryBlock(state.range(0)));
  LotteryWindow* window = OpenScreen(main, screen->state);
  if (window == nullptr) {
    state.SkipWithError("the screen does not open yet");
    return;
  }
  QImage image(kClientWidth, kClientHeight, QImage::Format_RGB32);
  std::string ops;
  if (kind == CanvasKind::Floor) {
    const PaintFloor floor(*window);
    for (auto _ : state) {
      floor.Draw(image);
      benchmark::ClobberMemory();
    }
    state.counters["texts"] = floor.TextCount();
    return;
  }
  for (auto _ : state) {
    if (kind == CanvasKind::Raster) {
      RasterCanvas canvas(image, QRect{0, 0, kClientWidth, kClientHeight});
      window->Paint(canvas);
    } else {
      ops.clear();
      RecordingCanvas canvas(ops);
      window->Paint(canvas);
    }
    benchmark::ClobberMemory();
  }
}

}  // namespace

void RegisterScreenPaintBenchmarks() {
  for (const ScreenInfo& screen : Screens()) {
    if (screen.state != screen::kMain && screen.create == nullptr) continue;
    for (auto [kind, kind_name] : {std::pair{CanvasKind::Raster, "raster"}, std::pair{CanvasKind::Floor, "floor"},
                                   std::pair{CanvasKind::Recording, "recording"}}) {
      const std::string name = "Paint/" + std::string(screen.name) + "/" + kind_name;
      benchmark::RegisterBenchmark(name.c_str(), PaintScreen, &screen, kind)
          ->ArgsProduct({kBenchHistorySizes})
          ->Unit(benchmark::kMicrosecond);
    }
  }
}

}  // namespace goldfinch
