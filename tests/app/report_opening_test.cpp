// `goldfinch report --open`, what the menu entry's "Draw report" runs: the page lands in
// the cache folder and the browser gets its path as one argument, whatever the path holds,
// in the caller's environment; anything but a regular file in the page's place is left
// alone, and a missing browser or a bad combination of options is said.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fake_browser.h"
#include "goldfinch_process.h"
#include "test_ids.h"

namespace goldfinch {
namespace {

class ReportOpening : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(work_.isValid());
    for (const char* folder : {"bin", "data"}) ASSERT_TRUE(QDir(work_.path()).mkdir(folder));
  }

  QString Path(const QString& name) const { return work_.filePath(name); }

  // The environment of a desktop session: no Qt platform chosen, the fake browser first
  // on PATH, the cache folder and the data folder of the test.
  QProcessEnvironment Desktop(const QString& cache_home) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    environment.insert("PATH", Path("bin") + ":/usr/bin:/bin");
    environment.insert("XDG_CACHE_HOME", cache_home);
    environment.insert("GOLDFINCH_DATA_DIR", Path("data"));
    return environment;
  }

  Finished Report(const QStringList& arguments, const QProcessEnvironment& environment) const {
    return RunWith(GOLDFINCH_BINARY, QStringList{"report"} + arguments, environment);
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
      {"the cache home is a file", {"--open"}, Desktop(Path("plain-file")), 1, "no cache folder"},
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

}  // namespace
}  // namespace goldfinch
