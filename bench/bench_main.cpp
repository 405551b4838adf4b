// Entry point of the benchmarks: a QApplication (offscreen unless a platform is named)
// for the screens, and a data folder of its own so that nothing touches the user's
// saved history or lock.
#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "app/screen_registry.h"
#include "screen_paint_bench.h"

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir data_dir;
  qputenv("GOLDFINCH_DATA_DIR", data_dir.path().toLocal8Bit());
  QApplication app(argc, argv);
  goldfinch::InstallProgramScreens();
  goldfinch::RegisterScreenPaintBenchmarks();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
