// Entry point of the tests that need Qt: a QApplication on the offscreen platform, the
// program's table of screens handed to the frame as at start-up, and a data folder of
// its own for this test process, so that no test touches the user's saved history.
#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/screen_registry.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir data_dir;
  qputenv("GOLDFINCH_DATA_DIR", data_dir.path().toLocal8Bit());
  QApplication app(argc, argv);
  goldfinch::InstallProgramScreens();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
