// Entry point of the tests of one screen folder: a QApplication on the offscreen
// platform, the folder's table of screens handed to the frame, and a data folder of its
// own for this test process.
#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "folder_screens.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir data_dir;
  qputenv("GOLDFINCH_DATA_DIR", data_dir.path().toLocal8Bit());
  QApplication app(argc, argv);
  goldfinch::SetScreenTable(goldfinch::FolderScreens());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
