// The screen font: Liberation Sans Bold at 12 pixels, narrow enough for the screens' layouts.
#include "canvas/screen_font.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace goldfinch {
namespace {

TEST(ScreenFont, TestedNumberFitsItsPlace) {
  if (!ScreenFontIsInstalled()) GTEST_SKIP() << "Liberation Sans is not installed";
  const QFontMetrics metrics(ScreenFont());
  EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("Tested Number:")), 110);
  EXPECT_GE(metrics.height(), 13);
  EXPECT_LE(metrics.height(), 15);
}

TEST(ScreenFont, KeepsItsPixelSizeAndBoldWhateverTheFamily) {
  const QFont font = ScreenFont();
  EXPECT_EQ(font.pixelSize(), 12);
  EXPECT_TRUE(font.bold());
  EXPECT_EQ(QFontInfo(font).pixelSize(), 12);
}

}  // namespace
}  // namespace goldfinch
