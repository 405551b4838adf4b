// The screen font's own files, under a font configuration that offers no font at all:
// loaded from their folder, the screen font is Liberation Sans all the same; missing, the
// one line to tell the user names the font and its package.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "canvas/screen_font.h"

namespace goldfinch {
namespace {

// Before the test's QGuiApplication starts, so that its font system sees the empty
// configuration.
const bool kNoFontsConfigured = qputenv("FONTCONFIG_FILE", GOLDFINCH_TEST_DATA_DIR "/no_fonts.conf");

TEST(ScreenFontFiles, MissingFilesAreToldInOneLineNamingTheFontAndItsPackage) {
  ASSERT_TRUE(kNoFontsConfigured);
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // A FIFO in a file's place is not waited on.
  ASSERT_EQ(mkfifo(QFile::encodeName(folder.filePath("LiberationSans-Bold.ttf")).constData(), 0600), 0);
  for (const QString& where : {folder.path(), QStringLiteral("/nonexistent/fonts")}) {
    const std::optional<QString> problem = LoadScreenFontFiles(where);
    ASSERT_TRUE(problem) << where.toStdString();
    EXPECT_TRUE(problem->contains("Liberation Sans")) << problem->toStdString();
    EXPECT_TRUE(problem->contains(kScreenFontPackage)) << problem->toStdString();
    EXPECT_FALSE(problem->contains('\n')) << problem->toStdString();
  }
}

TEST(ScreenFontFiles, LoadedFromTheirFolderWhateverTheFontConfiguration) {
  ASSERT_TRUE(kNoFontsConfigured);
  if (!QFileInfo(QDir(kScreenFontFolder).filePath("LiberationSans-Bold.ttf")).isFile()) {
    GTEST_SKIP() << kScreenFontPackage << " is not installed";
  }
  // With no font configured, the files are the program's own to load.
  EXPECT_FALSE(FontSystemOffersScreenFontFrom(kScreenFontFolder));
  EXPECT_EQ(LoadScreenFontFiles(kScreenFontFolder), std::nullopt);
  for (const bool bold : {true, false}) {
    const QFontInfo resolved(ProgramFont(12, bold));
    EXPECT_EQ(resolved.family().toStdString(), "Liberation Sans") << bold;
    EXPECT_EQ(resolved.bold(), bold);
  }
}

}  // namespace
}  // namespace goldfinch
