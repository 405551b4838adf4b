// Entry point of the unit tests of a lower folder that need Qt but no window of the
// program (the saved file, the raster canvas, the font): a QGuiApplication on the
// offscreen platform and a data folder of its own for this test process, so that no
// test touches the user's saved history. It links none of the screens.
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir data_dir;
  qputenv("GOLDFINCH_DATA_DIR", data_dir.path().toLocal8Bit());
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
