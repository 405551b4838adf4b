// The screen font: Liberation Sans Bold at 12 pixels, narrow enough for the screens' layouts;
// its files are loaded unless the font system offers those very files alone.
#include "canvas/screen_font.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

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

// The font system's own answer, from fc-list under the same configuration: whether it
// lists Liberation Sans from `folder`'s regular and bold files and from no other file.
std::optional<bool> FcListOffersOnly(const QString& folder) {
  QProcess list;
  list.start("fc-list", {"Liberation Sans", "file"});
  if (!list.waitForFinished(60000) || list.exitCode() != 0) return std::nullopt;
  QStringList files;
  for (const QByteArray& line : list.readAllStandardOutput().split('\n')) {
    if (!line.isEmpty()) files << QString::fromUtf8(line).section(':', 0, 0);
  }
  const bool elsewhere =
      std::any_of(files.begin(), files.end(), [&](const QString& file) { return QFileInfo(file).path() != folder; });
  return !elsewhere && files.contains(folder + "/LiberationSans-Bold.ttf") &&
         files.contains(folder + "/LiberationSans-Regular.ttf");
}

TEST(ScreenFont, ItsFilesAreLoadedUnlessTheFontSystemOffersThemAlone) {
  const std::optional<bool> listed = FcListOffersOnly(kScreenFontFolder);
  if (!listed) GTEST_SKIP() << "fc-list cannot be run";
  EXPECT_EQ(FontSystemOffersScreenFontFrom(kScreenFontFolder), *listed);
  // Copies of the files elsewhere are never what the font system offers.
  QTemporaryDir copies;
  ASSERT_TRUE(copies.isValid());
  for (const char* name : {"LiberationSans-Bold.ttf", "LiberationSans-Regular.ttf"}) {
    QFile::copy(QDir(kScreenFontFolder).filePath(name), copies.filePath(name));
  }
  EXPECT_FALSE(FontSystemOffersScreenFontFrom(copies.path()));
}

}  // namespace
}  // namespace goldfinch
