// `goldfinch report --open`, what the menu entry's "Draw report" runs: the page lands in
// the cache folder and the browser gets its absolute path as one argument, whatever the
// path holds, in the caller's environment; without an absolute cache folder nothing is
// written; anything but a regular file in the page's place is left alone; a missing or
// failing browser and a bad combination of options are said, on standard error and, with
// no terminal but a display, in a dialog.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fake_browser.h"
#include "goldfinch_process.h"
#include "shipped_history.h"

namespace goldfinch {
namespace {

class ReportOpening : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(work_.isValid());
    for (const char* folder : {"bin", "data", "failing", "home", "start"})
      ASSERT_TRUE(QDir(work_.path()).mkdir(folder));
    // A stand-in for xdg-open where no browser is found: it says nothing and ends with 3.
    QFile failing(Path("failing/xdg-open"));
    ASSERT_TRUE(failing.open(QIODevice::WriteOnly));
    failing.write("#!/bin/sh\nexit 3\n");
    failing.close();
    failing.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  QString Path(const QString& name) const { return work_.filePath(name); }

  // The environment of a desktop session: no Qt platform chosen, the fake browser first
  // on PATH, the cache folder and the data folder of the test.
  QProcessEnvironment Desktop(const QString& cache_home) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    // A display only where a test gives one, so that no dialog waits for a click.
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.insert("PATH", Path("bin") + ":/usr/bin:/bin");
    environment.insert("XDG_CACHE_HOME", cache_home);
    environment.insert("GOLDFINCH_DATA_DIR", Path("data"));
    return environment;
  }

  // With the browser that finds no program to show the page first on PATH.
  QProcessEnvironment Failing(const QString& cache_home) const {
    QProcessEnvironment environment = Desktop(cache_home);
    environment.insert("PATH", Path("failing") + ":/usr/bin:/bin");
    return environment;
  }

  Finished Report(const QStringList& arguments, const QProcessEnvironment& environment) const {
    return RunWith(GOLDFINCH_BINARY, QStringList{"report"} + arguments, environment);
  }

  // `report --open` started in the folder "start", so that a page written at a relative
  // place would land there.
  Finished OpenFromStart(const QProcessEnvironment& environment) const {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(Path("start"));
    process.start(GOLDFINCH_BINARY, {"report", "--open", "--simulations", "100"});
    const bool ended = process.waitForFinished(60000);
    if (!ended) process.kill();
    process.waitForFinished();
    return {ended && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
  }

  QTemporaryDir work_;
};

TEST_F(ReportOpening, PageGoesToTheCacheFolderAndItsPathToTheBrowser) {
  const FakeBrowser browser(Path("bin"));
  const QByteArray page = [&] {
    const Finished run = Report({"--format", "html"}, Desktop(Path("cache")));
    EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
    return run.out;
  }();
  ASSERT_FALSE(page.isEmpty());

  const struct {
    const char* cache_folder;
    const char* platform;  // the caller's QT_QPA_PLATFORM, or none
    QStringList options;
  } cases[] = {
      {"cache", nullptr, {"--open"}},
      {"cache", "xcb", {"--format", "html", "--open"}},
      // Blanks, quotes and shell words in the path are a file name and nothing more.
      {"my cache; touch pwned $(touch pwned2) 'q' \"dq\" `touch pwned3`", nullptr, {"--open"}},
  };
  for (const auto& test : cases) {
    QFile::remove(browser.RecordPath());
    QProcessEnvironment environment = Desktop(Path(test.cache_folder));
    if (test.platform) environment.insert("QT_QPA_PLATFORM", test.platform);
    const std::string what = test.cache_folder;

    const Finished run = Report(test.options, environment);
    ASSERT_EQ(run.exit_code, 0) << what << ": " << run.err.toStdString();
    const QString written = QDir(Path(test.cache_folder)).filePath("goldfinch/report.html");
    EXPECT_EQ(QFile(written).exists() ? ReadFile(written) : QByteArray(), page) << what;
    EXPECT_EQ(run.out, (written + "\n").toUtf8()) << what;

    const std::optional<QStringList> opened = browser.WaitForRecord();
    ASSERT_TRUE(opened) << what << ": the browser was not started";
    const QString expected = QStringLiteral("QT_QPA_PLATFORM=") + (test.platform ? test.platform : "(unset)");
    EXPECT_EQ(opened->join('\n').toStdString(), (expected + '\n' + written).toStdString()) << what;
  }
  for (const char* planted : {"pwned", "pwned2", "pwned3"}) {
    EXPECT_FALSE(QFile::exists(Path(planted)) || QFile::exists(QDir::current().filePath(planted))) << planted;
  }
}

TEST_F(ReportOpening, WhatIsNotARegularFileInThePagesPlaceIsLeftAlone) {
  const FakeBrowser browser(Path("bin"));
  const QString folder = Path("cache/goldfinch");
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString page = QDir(folder).filePath("report.html");
  const QString precious = Path("data/history.dat");
  {
    QFile file(precious);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("the saved history");
  }

  const struct {
    const char* what;
    bool (*plant)(const QString& page, const QString& precious);
  } cases[] = {
      {"a link to the saved history", [](const QString& p, const QString& target) { return QFile::link(target, p); }},
      {"a dangling link", [](const QString& p, const QString&) { return QFile::link("/nonexistent/target", p); }},
      {"a FIFO", [](const QString& p, const QString&) { return mkfifo(QFile::encodeName(p).constData(), 0600) == 0; }},
      {"a folder", [](const QString& p, const QString&) { return QDir().mkdir(p); }},
  };
  for (const auto& test : cases) {
    QFile::remove(page);
    QDir().rmdir(page);
    ASSERT_TRUE(test.plant(page, precious)) << test.what;

    const Finished run = Report({"--open"}, Desktop(Path("cache")));
    EXPECT_EQ(run.exit_code, 1) << test.what << ": " << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("not a regular file")) << test.what << ": " << run.err.toStdString();
    EXPECT_EQ(ReadFile(precious), QByteArray("the saved history")) << test.what;
    // Refused before the browser could be started.
    EXPECT_FALSE(QFile::exists(browser.RecordPath())) << test.what;
  }
}

TEST_F(ReportOpening, FailuresAndBadOptionsAreSaid) {
  {
    QFile file(Path("plain-file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  QProcessEnvironment no_browser = Desktop(Path("cache"));
  no_browser.insert("PATH", Path("bin"));
  const struct {
    const char* what;
    QStringList options;
    QProcessEnvironment environment;
    int status;
    const char* said;
  } cases[] = {
      {"no xdg-open", {"--open"}, no_browser, 1, "xdg-open could not be started"},
      {"xdg-open finds no browser", {"--open"}, Failing(Path("cache")), 1, "xdg-open ended with status 3"},
      // The reason is the system's: the folder is there or not, writable or not.
      {"the cache home is a file", {"--open"}, Desktop(Path("plain-file")), 1, "could not be made (Not a directory)"},
      {"--output too", {"--open", "--output", Path("r.html")}, Desktop(Path("cache")), 2, "--open"},
      {"another format", {"--format", "json", "--open"}, Desktop(Path("cache")), 2, "--open"},
  };
  for (const auto& test : cases) {
    const Finished run = Report(test.options, test.environment);
    EXPECT_EQ(run.exit_code, test.status) << test.what << ": " << run.err.toStdString();
    EXPECT_EQ(run.err.count('\n'), 1) << test.what << ": " << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(test.said)) << test.what << ": " << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(Path("r.html"))) << test.what;
  }
  // Without a browser the page is still there for the user to open.
  EXPECT_TRUE(QFile::exists(Path("cache/goldfinch/report.html")));
}

// A page that cannot be written is said under the option that asked for it.
TEST_F(ReportOpening, WriteErrorsAreSaidUnderOpen) {
  const FakeBrowser browser(Path("bin"));
  ASSERT_TRUE(QDir().mkpath(Path("cache/goldfinch")));
  ASSERT_TRUE(QFile::copy(kShippedBlockPath, Path("data/history.dat")));
  const QByteArray saved = ReadFile(Path("data/history.dat"));
  ASSERT_EQ(::link(QFile::encodeName(Path("data/history.dat")).constData(),
                   QFile::encodeName(Path("cache/goldfinch/report.html")).constData()),
            0);
  const Finished run = Report({"--open"}, Desktop(Path("cache")));
  EXPECT_NE(run.exit_code, 0);
  EXPECT_TRUE(run.err.startsWith("goldfinch report: --open: '" + Path("cache/goldfinch/report.html").toUtf8() +
                                 "' is the saved history"))
      << run.err.toStdString();
  EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
  EXPECT_EQ(ReadFile(Path("data/history.dat")), saved);
  EXPECT_FALSE(QFile::exists(browser.RecordPath()));
}

// With an empty `page` there is no cache folder: said, and no browser started; else the
// page is there and the browser has its path.
void ExpectOpened(const Finished& run, const FakeBrowser& browser, const QString& page, const char* what) {
  if (page.isEmpty()) {
    EXPECT_EQ(run.exit_code, 1) << what;
    EXPECT_EQ(run.err.count('\n'), 1) << what << ": " << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("no cache folder")) << what << ": " << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(browser.RecordPath())) << what << ": the browser was started";
    return;
  }
  EXPECT_EQ(run.exit_code, 0) << what << ": " << run.err.toStdString();
  const std::optional<QStringList> opened = browser.WaitForRecord();
  ASSERT_TRUE(opened) << what << ": the browser was not started";
  EXPECT_EQ(opened->value(1).toStdString(), page.toStdString()) << what;
  EXPECT_TRUE(QFile::exists(page)) << what;
}

TEST_F(ReportOpening, TheCacheFolderIsAnAbsolutePathOrThereIsNone) {
  const FakeBrowser browser(Path("bin"));
  const QString home_page = Path("home/.cache/goldfinch/report.html");
  const struct {
    const char* what;
    std::optional<QString> home;            // none: unset
    std::optional<QString> xdg_cache_home;  // none: unset
    QString page;                           // empty: nothing is written
  } cases[] = {
      {"neither is set", std::nullopt, std::nullopt, {}},
      {"an empty HOME", "", std::nullopt, {}},
      {"a relative HOME", "relhome", std::nullopt, {}},
      {"a relative HOME and XDG_CACHE_HOME", "relhome", "cache", {}},
      {"an option-like XDG_CACHE_HOME alone", std::nullopt, "-c7", {}},
      // A relative XDG_CACHE_HOME is ignored, as the XDG rules say, for HOME's .cache.
      {"an option-like XDG_CACHE_HOME", Path("home"), "-c7", home_page},
      {"a relative XDG_CACHE_HOME", Path("home"), "cache", home_page},
      {"an empty XDG_CACHE_HOME", Path("home"), "", home_page},
      {"HOME alone", Path("home"), std::nullopt, home_page},
      {"an absolute XDG_CACHE_HOME", "relhome", Path("xdg"), Path("xdg/goldfinch/report.html")},
  };
  for (const auto& test : cases) {
    QFile::remove(browser.RecordPath());
    QFile::remove(home_page);
    QProcessEnvironment environment = Desktop({});
    environment.remove("XDG_CACHE_HOME");
    environment.remove("HOME");
    if (test.home) environment.insert("HOME", *test.home);
    if (test.xdg_cache_home) environment.insert("XDG_CACHE_HOME", *test.xdg_cache_home);

    ExpectOpened(OpenFromStart(environment), browser, test.page, test.what);
    // Nothing ever lands below the folder the command was started in.
    EXPECT_TRUE(QDir(Path("start")).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) << test.what;
  }
}

}  // namespace
}  // namespace goldfinch
