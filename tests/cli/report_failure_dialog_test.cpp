// `goldfinch report --open` when no browser shows the page, where the user can see it: a
// terminal gets the line on standard error and no dialog; without a terminal, a display
// (Xvfb) gets a dialog, which the test answers.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "fake_browser.h"

namespace goldfinch {
namespace {

class ReportOpeningOnADisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool", "script"}) {
      if (QStandardPaths::findExecutable(tool).isEmpty()) GTEST_SKIP() << tool << " is not installed";
    }
    ASSERT_TRUE(work_.isValid() && QDir(work_.path()).mkdir("failing") && QDir(work_.path()).mkdir("data"));
    // A stand-in for xdg-open where no browser is found: it says nothing and ends with 3.
    QFile failing(work_.filePath("failing/xdg-open"));
    ASSERT_TRUE(failing.open(QIODevice::WriteOnly));
    failing.write("#!/bin/sh\nexit 3\n");
    failing.close();
    failing.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    x_server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten", "tcp"});
    ASSERT_TRUE(x_server_.waitForStarted());
    QByteArray number;
    while (!number.contains('\n') && x_server_.waitForReadyRead(60000)) number += x_server_.readAllStandardOutput();
    ASSERT_TRUE(number.contains('\n')) << "Xvfb gave no display";
    display_ = ":" + QString::fromLatin1(number.trimmed());
  }

  void TearDown() override {
    x_server_.kill();
    x_server_.waitForFinished();
  }

  QString Page() const { return work_.filePath("cache/goldfinch/report.html"); }

  // A desktop session on the test's display, with the failing browser first on PATH.
  QProcessEnvironment OnTheDisplay() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("WAYLAND_DISPLAY");
    environment.insert("DISPLAY", display_);
    environment.insert("PATH", work_.filePath("failing") + ":/usr/bin:/bin");
    environment.insert("XDG_CACHE_HOME", work_.filePath("cache"));
    environment.insert("GOLDFINCH_DATA_DIR", work_.filePath("data"));
    return environment;
  }

  QTemporaryDir work_;
  QProcess x_server_;
  QString display_;
};

TEST_F(ReportOpeningOnADisplay, WithoutATerminalADialogNamesThePage) {
  QProcess report;
  report.setProcessEnvironment(OnTheDisplay());
  report.start(GOLDFINCH_BINARY, {"report", "--open"});
  ASSERT_TRUE(report.waitForStarted());

  QProcess search;
  search.setProcessEnvironment(OnTheDisplay());
  search.start("xdotool", {"search", "--sync", "--onlyvisible", "--name", "^Goldfinch Analyzer$"});
  ASSERT_TRUE(search.waitForFinished(60000)) << "no dialog showed";
  const QByteArray window = search.readAllStandardOutput().trimmed().split('\n').first();
  ASSERT_FALSE(window.isEmpty()) << "no dialog showed";
  EXPECT_EQ(report.state(), QProcess::Running) << "the command ended before the dialog was answered";

  // A key that comes before the dialog takes the keyboard is lost: it is sent again until
  // the dialog closes.
  for (int attempt = 0; attempt < 30 && report.state() != QProcess::NotRunning; ++attempt) {
    QProcess answer;
    answer.setProcessEnvironment(OnTheDisplay());
    answer.start("xdotool", {"windowfocus", "--sync", QString::fromLatin1(window), "key", "Return"});
    ASSERT_TRUE(answer.waitForFinished(60000));
    report.waitForFinished(2000);
  }
  ASSERT_EQ(report.state(), QProcess::NotRunning) << "the dialog did not close";
  EXPECT_EQ(report.exitCode(), 1);
  EXPECT_TRUE(report.readAllStandardError().contains(Page().toUtf8()));
}

TEST_F(ReportOpeningOnADisplay, InATerminalTheLineIsAllThatIsSaid) {
  // script(1) runs the command on a terminal of its own; the command ends by itself, with
  // no dialog to answer.
  const QString command = QStringLiteral("'%1' report --open").arg(GOLDFINCH_BINARY);
  const Finished run = RunWith("script", {"-qec", command, "/dev/null"}, OnTheDisplay());
  EXPECT_EQ(run.exit_code, 1) << run.out.toStdString();
  EXPECT_TRUE(run.out.contains("xdg-open ended with status 3")) << run.out.toStdString();
  EXPECT_TRUE(run.out.contains(Page().toUtf8())) << run.out.toStdString();
}

}  // namespace
}  // namespace goldfinch
