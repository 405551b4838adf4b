// Entry point of the tests of the frame alone: a QApplication on the offscreen platform,
// the fake table of screens handed to the frame, and a data folder of its own for this
// test process. It links the frame's library and none of the program's screens.
#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "fake_screens.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir data_dir;
  qputenv("GOLDFINCH_DATA_DIR", data_dir.path().toLocal8Bit());
  QApplication app(argc, argv);
  goldfinch::SetScreenTable(goldfinch::kFakeScreens);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
