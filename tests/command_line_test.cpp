// The goldfinch executable's command line, run as a user would run it: usage, version,
// bad arguments, and `render` with its option errors and both output formats.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

#include "goldfinch_process.h"

namespace {

using goldfinch::Outcome;
using goldfinch::ReadFile;
using goldfinch::RunGoldfinch;

TEST(CommandLine, HelpAndVersionPrintAndSucceed) {
  Outcome help = RunGoldfinch({"--help"});
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_TRUE(help.out.contains("goldfinch render SCREEN"));
  EXPECT_TRUE(help.out.contains("goldfinch export [--output FILE]"));
  EXPECT_TRUE(help.out.contains("goldfinch import FILE"));
  Outcome version = RunGoldfinch({"--version"});
  EXPECT_EQ(version.exit_code, 0);
  EXPECT_TRUE(version.out.startsWith("goldfinch "));
}

TEST(CommandLine, UnknownArgumentIsOneLineAndStatusTwo) {
  // One newline in stderr means the message is a single line and is itself ended by a newline.
  // Stdout must stay empty, so whoever reads the program's output never gets an error text mixed
  // into it.
  Outcome run = RunGoldfinch({"--frobnicate"});
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_EQ(run.err.count('\n'), 1);
  EXPECT_TRUE(run.out.isEmpty());
}

TEST(Render, MainWindowOps) {
  QTemporaryDir data;
  // The data folder is new and empty, so no history saved by an earlier run can change the drawing
  // that is compared with the saved file.
  Outcome run = RunGoldfinch({"render", "main"}, data.path());
  EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
  EXPECT_EQ(run.out.toStdString(), ReadFile(GOLDFINCH_TEST_DATA_DIR "/main.ops").toStdString());
}

TEST(Render, ScreenByNumberEqualsByName) {
  QTemporaryDir data;
  EXPECT_EQ(RunGoldfinch({"render", "0"}, data.path()).out,
            RunGoldfinch({"render", "main"}, data.path()).out);
}

TEST(Render, BadOptionsAndFilesWriteNothing) {
  QTemporaryDir data;
  // Only the last case names this path. That command line is complete and correct up to `--number
  // 0`, so the missing file at the end of the test shows that a bad option stops the run before
  // the picture is written.
  const QString output = data.filePath("out.png");
  const struct {
    QStringList arguments;
    const char* names;  // what the error line must name
    // Cases that leave this field out get 2. Only the missing history file sets it to 1, because
    // there the option is well formed and it is the file that fails.
    int status = 2;     // a usage error, or 1 for a file refused
  } cases[] = {
      {{"render", "nowhere"}, "SCREEN"},
      {{"render"}, "SCREEN"},
      {{"render", "main", "--number", "41"}, "--number"},
      {{"render", "main", "--number", "x"}, "--number"},
      {{"render", "main", "--period", "0"}, "--period"},
      {{"render", "main", "--random", "1,2,3,4,5,5"}, "--random"},
      {{"render", "main", "--random", "1,2,3,4,5"}, "--random"},
      {{"render", "main", "--history", data.filePath("missing.bin")}, "--history", 1},
      {{"render", "main", "--format", "gif"}, "--format"},
      {{"render", "main", "--format", "png"}, "--output"},
      {{"render", "main", "--draw", "955"}, "--draw"},
      {{"render", "main", "--colour", "red"}, "--colour"},
      {{"render", "main", "--number"}, "--number"},
      {{"render", "main", "--format", "png", "--output", output, "--number", "0"}, "--number"},
  };
  for (const auto& test : cases) {
    Outcome run = RunGoldfinch(test.arguments, data.path());
    SCOPED_TRACE(test.arguments.join(' ').toStdString());
    EXPECT_EQ(run.exit_code, test.status);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(test.names)) << run.err.toStdString();
  }
  EXPECT_FALSE(QFile::exists(output));
}

TEST(Render, HistoryFileThatIsNeitherBlockNorCsvIsRefused) {
  // A text file reads as a block header of thousands of draws; it is answered as CSV.
  const struct {
    const char* contents;
    // The message also quotes the file's path, which differs on each run, so only the part after
    // the path is stored here. Both cases expect the quoted text without a line break, whether or
    // not the file ends in one.
    std::string message_end;
  } cases[] = {
      {"not a history", "': line 1: the header must be index,date,n1,n2,n3,n4,n5,n6, not \"not a history\"\n"},
      {"garbage\n", "': line 1: the header must be index,date,n1,n2,n3,n4,n5,n6, not \"garbage\"\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.contents);
    QTemporaryDir data;
    QFile bad(data.filePath("bad.bin"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(c.contents);
    // Closing flushes the buffered bytes to disk; the other process could otherwise find an empty
    // file.
    bad.close();
    Outcome run = RunGoldfinch({"render", "main", "--history", bad.fileName()}, data.path());
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err.toStdString(), "goldfinch render: --history: '" + bad.fileName().toStdString() + c.message_end);
  }
}

TEST(Render, PngIsTheWholeWindow) {
  QTemporaryDir data;
  const QString output = data.filePath("main.png");
  Outcome run = RunGoldfinch({"render", "main", "--format", "png", "--output", output}, data.path());
  // Fatal, because the remaining checks read the file that this run should have written.
  ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
  QImage image(output);
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.width(), 640);
  // The menu bar's height depends on the platform's font and style, so it is not fixed here but
  // derived as the image height less the 440 rows of the client area.
  EXPECT_GT(image.height(), 440);  // the menu bar above the client area
  // The picture's top-left pixel lands at (205, 45) of the client area, below the menu.
  const int menu_height = image.height() - 440;
  // This is client pixel (5, 5), left of and above the picture's corner, so it must show the bare
  // grey background.
  EXPECT_EQ(image.pixelColor(5, menu_height + 5), QColor(192, 192, 192));
}

TEST(Render, ChangesNothingInTheDataFolder) {
  QTemporaryDir data;
  RunGoldfinch({"render", "main"}, data.path());
  // Without NoDotAndDotDot the list would hold "." and ".." and could not be empty.
  EXPECT_TRUE(QDir(data.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

}  // namespace
