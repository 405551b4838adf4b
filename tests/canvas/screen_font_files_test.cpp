// The screen font's own files: under a font configuration that offers no font at all the
// program still draws with Liberation Sans, which it loads itself; where the files are
// missing too, it says so in one line, naming the font and its package, and the window
// still opens.
#include <QDir>
#include <QFontInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "canvas/screen_font.h"
#include "fake_browser.h"

namespace goldfinch {
namespace {

// Before the test's QApplication starts, so that its font system and every program the
// test starts see the empty configuration.
const bool kNoFontsConfigured = qputenv("FONTCONFIG_FILE", GOLDFINCH_NO_FONTS_CONFIG);

const char* const kDialogRenders[] = {"dialog:About", "dialog:DIALOG_1"};

QProcessEnvironment Environment(const QString& data_folder, bool system_fonts) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("GOLDFINCH_DATA_DIR", data_folder);
  if (system_fonts) environment.remove("FONTCONFIG_FILE");
  return environment;
}

// The program with Liberation Sans's folder hidden under an empty one, in a mount
// namespace of its own: nothing outside the test sees a change.
QStringList WithoutTheFontFolder(const QStringList& program) {
  return QStringList{"-rm", "sh", "-c", QStringLiteral("mount -t tmpfs none %1 && exec \"$@\"").arg(kScreenFontFolder),
                     "sh"} +
         program;
}

bool MountNamespacesWork() {
  QProcess probe;
  probe.start("unshare", WithoutTheFontFolder({"true"}));
  return probe.waitForFinished(60000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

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
  if (!QFileInfo(QDir(kScreenFontFolder).filePath("LiberationSans-Bold.ttf")).isFile()) {
    GTEST_SKIP() << kScreenFontPackage << " is not installed";
  }
  EXPECT_EQ(LoadScreenFontFiles(kScreenFontFolder), std::nullopt);
  for (const bool bold : {true, false}) {
    const QFontInfo resolved(ProgramFont(12, bold));
    EXPECT_EQ(resolved.family().toStdString(), "Liberation Sans") << bold;
    EXPECT_EQ(resolved.bold(), bold);
  }

  // The program's own texts come out the same with no font configured as with the system's.
  QTemporaryDir data;
  ASSERT_TRUE(data.isValid());
  for (const char* dialog : kDialogRenders) {
    QByteArray renders[2];
    for (const bool system_fonts : {false, true}) {
      const Finished run = RunWith(GOLDFINCH_BINARY, {"render", dialog, "--format", "png", "--output", "-"},
                                   Environment(data.path(), system_fonts));
      EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
      EXPECT_EQ(run.err.toStdString(), "") << dialog;
      renders[system_fonts] = run.out;
    }
    EXPECT_FALSE(renders[0].isEmpty()) << dialog;
    EXPECT_TRUE(renders[0] == renders[1]) << dialog << " differs with the system's font configuration";
  }
}

TEST(ScreenFontFiles, WindowOpensAndSaysOnceThatTheFontIsMissing) {
  if (!MountNamespacesWork()) GTEST_SKIP() << "no mount namespace can be made here to hide the font files";
  QTemporaryDir data;
  ASSERT_TRUE(data.isValid());
  QProcessEnvironment environment = Environment(data.path(), false);
  environment.insert("GOLDFINCH_REPORT_FIRST_PAINT", "1");
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start("unshare", WithoutTheFontFolder({GOLDFINCH_BINARY}));
  QByteArray out;
  while (!out.contains("first paint") && program.waitForReadyRead(60000)) out += program.readAllStandardOutput();
  EXPECT_TRUE(out.contains("first paint")) << "the window did not open";
  program.terminate();
  if (!program.waitForFinished(60000)) program.kill();
  program.waitForFinished();

  // Qt's own notes about the environment aside, the program's one line.
  QStringList ours;
  for (const QString& line : QString::fromLocal8Bit(program.readAllStandardError()).split('\n')) {
    if (line.startsWith("goldfinch")) ours << line;
  }
  ASSERT_EQ(ours.size(), 1) << ours.join('\n').toStdString();
  EXPECT_TRUE(ours.front().contains("Liberation Sans") && ours.front().contains(kScreenFontPackage))
      << ours.front().toStdString();

  // A render says it too, once, and draws all the same.
  const Finished render = RunWith("unshare", WithoutTheFontFolder({GOLDFINCH_BINARY, "render", "1", "--format", "png", "--output", "-"}),
                                  Environment(data.path(), false));
  EXPECT_EQ(render.exit_code, 0);
  EXPECT_TRUE(render.out.startsWith("\x89PNG"));
  EXPECT_EQ(render.err.toStdString(), ours.front().toStdString() + "\n");
}

}  // namespace
}  // namespace goldfinch
