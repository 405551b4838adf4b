// The program and its screen font: under a font configuration that offers no font it
// draws its texts as under the system's, with the Liberation Sans it loads itself; with
// the font's folder hidden too, it says so in one line, naming the font and its package,
// and the window still opens.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "canvas/screen_font.h"
#include "fake_browser.h"

namespace goldfinch {
namespace {

const char* const kDialogRenders[] = {"dialog:About", "dialog:DIALOG_1"};

QProcessEnvironment Environment(const QString& data_folder, bool system_fonts) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("GOLDFINCH_DATA_DIR", data_folder);
  if (system_fonts) {
    environment.remove("FONTCONFIG_FILE");
  } else {
    environment.insert("FONTCONFIG_FILE", GOLDFINCH_TEST_DATA_DIR "/no_fonts.conf");
  }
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

TEST(ScreenFontMissing, TextsAreTheSameWithoutAnyFontConfigured) {
  if (!QFileInfo(QDir(kScreenFontFolder).filePath("LiberationSans-Bold.ttf")).isFile()) {
    GTEST_SKIP() << kScreenFontPackage << " is not installed";
  }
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

TEST(ScreenFontMissing, WindowOpensAndSaysOnceThatTheFontIsMissing) {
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
  const Finished render =
      RunWith("unshare", WithoutTheFontFolder({GOLDFINCH_BINARY, "render", "1", "--format", "png", "--output", "-"}),
              Environment(data.path(), false));
  EXPECT_EQ(render.exit_code, 0);
  EXPECT_TRUE(render.out.startsWith("\x89PNG"));
  EXPECT_EQ(render.err.toStdString(), ours.front().toStdString() + "\n");
}

}  // namespace
}  // namespace goldfinch
