// Test entry point: a QApplication on the offscreen platform, and a data folder of its
// own for this test process, so that no test touches the user's saved history.
#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>


int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir data_dir;
  qputenv("GOLDFINCH_DATA_DIR", data_dir.path().toLocal8Bit());
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
