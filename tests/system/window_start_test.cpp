// What the window's start checks before Qt starts: a display to open the window on,
// said in one line when there is none, while the commands, which need none, still run.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

// Without a display the window cannot open: one line says so and how to give one, while
// the commands, which need none, still run.
TEST(WindowStart, WithoutADisplayItSaysSoInOneLine) {
  const std::string no_display =
      "goldfinch: there is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set): start the "
      "program in a desktop session, or name a display with DISPLAY=:0 or -display :0; the commands (render, "
      "report, export, import) need none\n";
  const struct {
    QStringList arguments;
    QString platform;  // QT_QPA_PLATFORM, empty for none
    int status;
  } cases[] = {
      {{}, "", 1},
      {{}, "xcb", 1},
      {{}, "wayland", 1},
      {{}, "wayland;xcb", 1},
      {{"-platform", "xcb"}, "offscreen", 1},
      {{"render", "main"}, "", 0},
  };
  QTemporaryDir data;
  for (const auto& c : cases) {
    SCOPED_TRACE((c.platform + " " + c.arguments.join(' ')).toStdString());
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    if (!c.platform.isEmpty()) environment.insert("QT_QPA_PLATFORM", c.platform);
    environment.insert("GOLDFINCH_DATA_DIR", data.path());
    program.setProcessEnvironment(environment);
    program.start(GOLDFINCH_BINARY, c.arguments);
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), c.status);
    const QByteArray said = program.readAllStandardError();
    if (c.status == 1) {
      EXPECT_EQ(said.toStdString(), no_display);
    }
  }
}

}  // namespace
