// The goldfinch executable's command line, run as a user would run it: usage, version,
// bad arguments, and `render` with its option errors and both output formats.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

#include "goldfinch_process.h"

namespace {

using goldfinch::Outcome;
using goldfinch::ReadFile;
using goldfinch::RunGoldfinch;

// Starts the goldfinch program as a separate process and judges it from outside, by exit status,
// the text on its two output streams and the files it leaves. The tests expect status 0 for
// success, 2 for a command line that is wrong, and 1 for a file that is refused or cannot be
// written, with a failure answered on standard error alone. Two tables of command lines carry most
// of the cases, and a new case is one more row. Tests that depend on files make their own
// temporary folder, so they share no state and can run in any order. The window test drives
// QProcess itself, because it has to watch a program that is still running.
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

// What each command line answers: its exit status, and the first line it writes (on
// standard output when it succeeds, else its one line on standard error).
TEST(CommandLine, EachLineAnswersWithItsStatusAndFirstLine) {
  // All rows of the table run against this one folder. No row is a successful import or export, so
  // the rows do not depend on their order. missing.csv is named here and not created, so that
  // render, report and import each meet a file that is not there.
  QTemporaryDir data;
  const QString missing = data.filePath("missing.csv");
  // The parent folder does not exist, so opening this output fails and the answer is status 1. The
  // name holds an escape byte and a bell. In the literal, \x1b ends at the bracket because a
  // hexadecimal escape takes in every hex digit that follows it; a text such as \x1bad would be
  // read as one number.
  const QString hostile_output = data.filePath("no-such-folder/\x1b]0;T\a.csv");
  // The expected text has to be built at run time because the temporary folder's name differs on
  // each run. The doubled backslashes stand for visible characters: the escape byte is expected as
  // the four characters \x1b, and the bell as \x07.
  const std::string hostile_output_shown = data.filePath("no-such-folder/").toStdString() + "\\x1b]0;T\\x07.csv";
  const QString long_style_sheet = data.filePath("long.qss");
  {
    // The inner block closes the file before the program is started. Resizing gives it a length of
    // 2 * 1024 * 1024 = 2097152 bytes without writing any text, which is the length the style
    // sheet row expects in its message and twice the bound of 1048576 named there.
    QFile file(long_style_sheet);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(2 * 1024 * 1024));
  }
  // The rows fill the fields by position, so the order of the three fields must match the rows.
  // The compiler counts the rows, and no size needs to be kept in step.
  const struct {
    QStringList arguments;
    // This also chooses the stream that first_line is compared with: standard output for 0,
    // standard error for anything else.
    int status;
    std::string first_line;  // a line that ends with "..." need only begin so
  } cases[] = {
      // Help and version, in every form.
      {{"--help"}, 0, "Usage: goldfinch [Qt's options]   start the program's window"},
      {{"-h"}, 0, "Usage: goldfinch [Qt's options]   start the program's window"},
      {{"help"}, 0, "Usage: goldfinch [Qt's options]   start the program's window"},
      {{"render", "--help"}, 0, "Usage: goldfinch render SCREEN [--history FILE] [--date-order dmy|mdy]"},
      {{"help", "render"}, 0, "Usage: goldfinch render SCREEN [--history FILE] [--date-order dmy|mdy]"},
      {{"render", "main", "--number", "3", "--help"}, 0, "Usage: goldfinch render SCREEN ..."},
      {{"report", "--help"}, 0, "Usage: goldfinch report [--history FILE] [--date-order dmy|mdy]"},
      {{"help", "report"}, 0, "Usage: goldfinch report [--history FILE] [--date-order dmy|mdy]"},
      {{"export", "--help"}, 0, "Usage: goldfinch export [--output FILE]"},
      {{"help", "export"}, 0, "Usage: goldfinch export [--output FILE]"},
      {{"import", "--help"}, 0, "Usage: goldfinch import FILE [--date-order dmy|mdy]"},
      {{"help", "import"}, 0, "Usage: goldfinch import FILE [--date-order dmy|mdy]"},
      {{"help", "help"}, 0, "Usage: goldfinch help [COMMAND]"},
      {{"--help", "extra"},
       2,
       "goldfinch: unknown command 'extra'; the commands are render, report, export, import, help"},
      {{"--version"}, 0, "goldfinch " GOLDFINCH_VERSION},
      // Unknown commands, options and screens, answered with the nearest valid ones.
      {{"rendr"}, 2, "goldfinch: unknown command 'rendr'; did you mean render?"},
      {{"nosuch"}, 2, "goldfinch: unknown command 'nosuch'; the commands are render, report, export, import, help"},
      // Words from outside reach the terminal with their control bytes escaped, on one line.
      {{"\x1b]0;T\arendr"}, 2, "goldfinch: unknown command '\\x1b]0;T\\x07rendr'; ..."},
      {{"render", "main\nmain"}, 2, "goldfinch render: SCREEN: unknown screen 'main\\nmain'; ..."},
      {{"render", "main", "--\x1b[31m"}, 2, "goldfinch render: --\\x1b[31m: unknown option; ..."},
      {{"report", "--format", "\x1b[31m"}, 2, "goldfinch report: --format: '\\x1b[31m' is not text, json or html"},
      {{"report", "--simulations", "1\n2"},
       2,
       "goldfinch report: --simulations: '1\\n2' is not a whole number from 100 to 1000000"},
      {{"import", "n2\x1b]0;T\a.csv"},
       1,
       "goldfinch import: 'n2\\x1b]0;T\\x07.csv': it cannot be read (No such file or directory). Nothing was "
       "imported."},
      {{"export", "--output", hostile_output},
       1,
       "goldfinch export: --output: cannot write '" + hostile_output_shown + "': ..."},
      {{"help", "reprot"}, 2, "goldfinch help: COMMAND: unknown command 'reprot'; did you mean report?"},
      {{"--frobnicate"}, 2, "goldfinch: --frobnicate: unknown option; the options are --help, --version and Qt's; ..."},
      {{"render", "frequncy"}, 2, "goldfinch render: SCREEN: unknown screen 'frequncy'; did you mean frequency?"},
      {{"render", "nosuch"},
       2,
       "goldfinch render: SCREEN: unknown screen 'nosuch'; the screens are main, frequency, "
       "regression, conjunction, overdue, chart-date, patterns, entry-date, graph-date, "
       "skipping, random, chart, graph, entry, a number from 0 to 13, or dialog:NAME"},
      {{"render", "dialog:Abuot"},
       2,
       "goldfinch render: SCREEN: unknown screen 'dialog:Abuot'; did you mean dialog:About?"},
      {{"render", "14"}, 2, "goldfinch render: SCREEN: unknown screen '14'; ..."},
      {{"render", "main", "--outptu", "x"}, 2, "goldfinch render: --outptu: unknown option; did you mean --output?"},
      {{"render", "--colour", "red"},
       2,
       "goldfinch render: --colour: unknown option; the options are --history, "
       "--date-order, --number, --period, --draw, --row, --random, --click, --format, --output, --help"},
      {{"report", "--formt", "json"}, 2, "goldfinch report: --formt: unknown option; did you mean --format?"},
      {{"export", "--ouput", "x"}, 2, "goldfinch export: --ouput: unknown option; did you mean --output?"},
      {{"import", "--force", "a.csv"},
       2,
       "goldfinch import: --force: unknown option; the options are --date-order, --help"},
      // An option given twice, a value missing, a value that is an option: alike in every command.
      {{"render", "main", "--number", "3", "--number", "4"}, 2, "goldfinch render: --number: given more than once"},
      {{"report", "--format", "json", "--format", "text"}, 2, "goldfinch report: --format: given more than once"},
      {{"export", "--output", "a", "--output", "b"}, 2, "goldfinch export: --output: given more than once"},
      {{"-platform", "offscreen", "-platform", "xcb"}, 2, "goldfinch: --platform: given more than once"},
      {{"import", "a.csv", "--date-order", "dmy", "--date-order", "mdy"},
       2,
       "goldfinch import: --date-order: given more than once"},
      {{"import", "a.csv", "--date-order"}, 2, "goldfinch import: --date-order: a value is missing (dmy|mdy)"},
      {{"render", "main", "--date-order", "ymd"}, 2, "goldfinch render: --date-order: 'ymd' is not dmy or mdy"},
      {{"report", "--date-ordre", "dmy"},
       2,
       "goldfinch report: --date-ordre: unknown option; did you mean --date-order?"},
      {{"render", "main", "--number"}, 2, "goldfinch render: --number: a value is missing (N)"},
      {{"report", "--output"}, 2, "goldfinch report: --output: a value is missing (FILE)"},
      {{"export", "--output"}, 2, "goldfinch export: --output: a value is missing (FILE)"},
      {{"-style"}, 2, "goldfinch: --style: a value is missing (STYLE)"},
      {{"render", "main", "--output", "--format", "png"},
       2,
       "goldfinch render: --output: a value is missing ('--format' is an option)"},
      {{"report", "--output", "--format", "json"},
       2,
       "goldfinch report: --output: a value is missing ('--format' is an option)"},
      {{"export", "--output=--help"}, 2, "goldfinch export: --output: a value is missing ('--help' is an option)"},
      {{"render", "main", "--history", "-x"}, 2, "goldfinch render: --history: a value is missing ('-x' is an option)"},
      // Values, arguments and what goes together.
      {{"render", "main", "--number", "41"}, 2, "goldfinch render: --number: '41' is not a number from 1 to 40"},
      {{"report", "--format", "pdf"}, 2, "goldfinch report: --format: 'pdf' is not text, json or html"},
      {{"render"}, 2, "goldfinch render: SCREEN is missing; see goldfinch render --help"},
      {{"import"}, 2, "goldfinch import: FILE is missing; see goldfinch import --help"},
      {{"import", "a.csv", "b.csv"},
       2,
       "goldfinch import: 'b.csv': one argument too many; see goldfinch import --help"},
      {{"render", "main", "patterns"},
       2,
       "goldfinch render: 'patterns': one argument too many; see goldfinch render --help"},
      {{"render", "main", "--format", "png"}, 2, "goldfinch render: --output: a PNG needs an output file"},
      // Qt's options are for the window alone.
      {{"-platform", "offscreen", "render", "main"},
       2,
       "goldfinch render: -platform: Qt's options start the window; they do not go with a command"},
      {{"render", "main", "-platform", "offscreen"}, 2, "goldfinch render: -platform: unknown option; ..."},
      {{"--style=Fusion", "render", "main"},
       2,
       "goldfinch render: --style: Qt's options start the window; they do not go with a command"},
      // The window's style sheet is read as any file is, never without a bound.
      {{"-platform", "offscreen", "-stylesheet", long_style_sheet},
       1,
       "goldfinch: -stylesheet: '" + long_style_sheet.toStdString() +
           "': it is 2097152 bytes long, more than the 1048576 bytes a style sheet may take"},
      // A file refused is a failure, not a usage error, in every command.
      {{"render", "main", "--history", missing},
       1,
       "goldfinch render: --history: '" + missing.toStdString() + "': ..."},
      {{"report", "--history", missing}, 1, "goldfinch report: --history: '" + missing.toStdString() + "': ..."},
      {{"import", missing}, 1, "goldfinch import: '" + missing.toStdString() + "': ..."},
      // After `--` a word that begins with a dash is a file name.
      {{"import", "--", "-missing.csv"}, 1, "goldfinch import: '-missing.csv': ..."},
  };
  // The checks in the loop are EXPECTs, so a row that fails does not hide the rows after it. The
  // trace adds the row's command line to each failure message, as the source line alone would be
  // the same for every row.
  for (const auto& test : cases) {
    SCOPED_TRACE(test.arguments.join(' ').toStdString());
    const Outcome run = RunGoldfinch(test.arguments, data.path());
    EXPECT_EQ(run.exit_code, test.status);
    // The expected status picks the stream, not the one the program returned. A row that expects 0
    // but fails is thus compared with standard output, and its exit status failure is the one to
    // read first.
    const QByteArray& said = test.status == 0 ? run.out : run.err;
    // Without a newline indexOf gives -1, and QByteArray::left answers a negative length with an
    // empty array. Output that lacks its line end therefore fails the comparison below, since no
    // row expects an empty line.
    const std::string first_line = said.left(said.indexOf('\n')).toStdString();
    // The three dots are cut off before comparing: "unknown screen '14'; ..." requires the line to
    // begin with everything up to the space after the semicolon, and leaves the rest open. Any row
    // that ends in three dots is taken this way, so a message that really ends with them cannot be
    // matched exactly.
    if (test.first_line.ends_with("...")) {
      EXPECT_TRUE(first_line.starts_with(test.first_line.substr(0, test.first_line.size() - 3))) << first_line;
    } else {
      EXPECT_EQ(first_line, test.first_line);
    }
    // A failed command must leave standard output empty, so that a pipe or redirected file
    // receives nothing. Exactly one newline on standard error shows both that the message is ended
    // and that no second line follows, which is also how a raw newline from an argument such as
    // "main\nmain" would be noticed.
    if (test.status != 0) {
      EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
      EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    }
  }
}

// Qt's own options reach Qt: the window starts on the platform named on the command line
// although the environment names one that does not exist.
TEST(CommandLine, QtOptionsStartTheWindow) {
  // This folder is declared outside the loop because the first command line names a style sheet in
  // it. The file is closed at the end of the inner block, which flushes its text before a program
  // reads it.
  QTemporaryDir files;
  const QString style_sheet = files.filePath("style.qss");
  {
    QFile file(style_sheet);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("QPushButton { color: navy; }\n");
  }
  const QStringList cases[] = {
      {"-platform", "offscreen", "-stylesheet", style_sheet},
      {"-platform", "offscreen"},
      {"--platform", "offscreen", "-style", "Fusion"},
      {"-platform", "offscreen", "-qwindowgeometry", "640x480+0+0", "-qwindowtitle", "Goldfinch", "-reverse"},
      {"-platform", "offscreen", "-display", ":99", "-session", "s1", "-widgetcount"},
  };
  for (const QStringList& arguments : cases) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    // Each start gets a data folder of its own. It is declared before the process, and locals are
    // destroyed in reverse order, so the folder is removed after the process object is gone.
    QTemporaryDir data;
    QProcess program;
    // The variables are added to a copy of the test's own environment, so the program keeps what
    // it needs to start, such as its library paths.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // If the platform option did not reach Qt, this value would be used instead, Qt would find no
    // such platform, and the words "first paint" would not arrive.
    environment.insert("QT_QPA_PLATFORM", "no-such-platform");
    environment.insert("GOLDFINCH_DATA_DIR", data.path());
    environment.insert("GOLDFINCH_REPORT_FIRST_PAINT", "1");
    program.setProcessEnvironment(environment);
    program.start(GOLDFINCH_BINARY, arguments);
    // The output is gathered because the awaited words may be split between two reads. The wait
    // also ends when the program exits or when 30 seconds pass without new output; that limit
    // holds for each wait, not for the whole loop. In either case the check below fails and shows
    // what the program wrote on standard error.
    QByteArray out;
    while (!out.contains("first paint") && program.waitForReadyRead(30000)) out += program.readAllStandardOutput();
    EXPECT_TRUE(out.contains("first paint")) << program.readAllStandardError().toStdString();
    // The window would stay open, so it is ended by force. Waiting afterwards lets the process be
    // gone before its object and its data folder are destroyed. The check above is an EXPECT and
    // not an ASSERT, so a failure still gets here.
    program.kill();
    program.waitForFinished();
  }
}

// The table above holds the wording for this same argument. Here only the form of the answer is
// checked, so a reworded message does not affect this test.
TEST(CommandLine, UnknownArgumentIsOneLineAndStatusTwo) {
  Outcome run = RunGoldfinch({"--frobnicate"});
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_EQ(run.err.count('\n'), 1);
  EXPECT_TRUE(run.out.isEmpty());
}

// The fresh folder holds no saved history that could change the drawing. Without --format, render
// writes text to standard output, and that text must equal main.ops byte for byte, so an intended
// change to the main window's drawing needs a new main.ops too. Both sides become std::string so
// that a failure prints readable text.
TEST(Render, MainWindowOps) {
  QTemporaryDir data;
  Outcome run = RunGoldfinch({"render", "main"}, data.path());
  EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
  EXPECT_EQ(run.out.toStdString(), ReadFile(GOLDFINCH_TEST_DATA_DIR "/main.ops").toStdString());
}

// This compares two runs with each other and not with a stored text; MainWindowOps is the test
// that ties the named form to a file.
TEST(Render, ScreenByNumberEqualsByName) {
  QTemporaryDir data;
  EXPECT_EQ(RunGoldfinch({"render", "0"}, data.path()).out, RunGoldfinch({"render", "main"}, data.path()).out);
}

TEST(Render, BadOptionsAndFilesWriteNothing) {
  QTemporaryDir data;
  // Only the last row names this file. That row is valid up to its final option, --number 0, which
  // lies below the range of 1 to 40, so it shows that the options after --output are checked
  // before the output file is made.
  const QString output = data.filePath("out.png");
  // Some rows differ from a valid line by a single step: 41 is one above the highest number,
  // 1,2,3,4,5,5 has six numbers but repeats one, and 1,2,3,4,5 is one number short.
  const struct {
    QStringList arguments;
    const char* names;  // what the error line must name
    // Rows that leave this out get 2. The missing history file is the one row that sets 1, because
    // its command line is well formed and the file is at fault.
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
      {{"render", "main", "--date-order", "ymd"}, "--date-order"},
      {{"render", "main", "--number"}, "--number"},
      {{"render", "main", "--format", "png", "--output", output, "--number", "0"}, "--number"},
  };
  for (const auto& test : cases) {
    Outcome run = RunGoldfinch(test.arguments, data.path());
    SCOPED_TRACE(test.arguments.join(' ').toStdString());
    EXPECT_EQ(run.exit_code, test.status);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    // Only the name of the faulty part is looked for, so the wording may change as long as the
    // line still says which option or argument was wrong.
    EXPECT_TRUE(run.err.contains(test.names)) << run.err.toStdString();
  }
  // Checked once after all rows, because no row may have created the file. It would also catch an
  // empty file left behind by a program that opened its output too early.
  EXPECT_FALSE(QFile::exists(output));
}

// The expected message quotes the first line of the file. One row ends without a newline and the
// other with one, and the newline must not appear inside the quotes. Both files are named bad.bin,
// so being answered as CSV does not depend on a .csv ending.
TEST(Render, HistoryFileThatIsNeitherBlockNorCsvIsRefused) {
  // A text file reads as a block header of thousands of draws; it is answered as CSV.
  const struct {
    const char* contents;
    // The message is split where the path stands, since that changes on each run. This part
    // therefore begins with the quote mark that closes the path.
    std::string message_end;
  } cases[] = {
      {"not a history",
       "': line 1: the header must name the columns of a draw: the date (date or draw date) or the "
       "index, and six numbers (n1..n6, ball 1..ball 6, number 1..number 6, num1..num6 or b1..b6), "
       "not \"not a history\"\n"},
      {"garbage\n",
       "': line 1: the header must name the columns of a draw: the date (date or draw date) or the "
       "index, and six numbers (n1..n6, ball 1..ball 6, number 1..number 6, num1..num6 or b1..b6), "
       "not \"garbage\"\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.contents);
    QTemporaryDir data;
    QFile bad(data.filePath("bad.bin"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(c.contents);
    // Closing flushes the text to disk before the program reads it. The QFile object still knows
    // its name afterwards, and that name is used for both the argument and the expected message.
    bad.close();
    Outcome run = RunGoldfinch({"render", "main", "--history", bad.fileName()}, data.path());
    EXPECT_EQ(run.exit_code, 1);
    // The whole of standard error is compared, including the final newline, so any extra line from
    // the program or from Qt fails the test.
    EXPECT_EQ(run.err.toStdString(), "goldfinch render: --history: '" + bad.fileName().toStdString() + c.message_end);
  }
}

TEST(Render, PngIsTheWholeWindow) {
  QTemporaryDir data;
  const QString output = data.filePath("main.png");
  Outcome run = RunGoldfinch({"render", "main", "--format", "png", "--output", output}, data.path());
  // An ASSERT, because without a written picture the checks below would only add noise. The same
  // holds for the null check: QImage reports a missing or unreadable file as a null image.
  ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
  QImage image(output);
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.width(), 640);
  EXPECT_GT(image.height(), 440);  // the menu bar above the client area
  // The picture's top-left pixel lands at (205, 45) of the client area, below the menu.
  const int menu_height = image.height() - 440;
  // The client area is the lowest 440 rows, so what is left of the height belongs to the menu bar,
  // whose height may vary with style and font. With an image 460 high the menu takes 20 rows and
  // the pixel read is (5, 25), which is (5, 5) of the client area. That is well clear of the
  // picture at (205, 45), so it must show the grey background.
  EXPECT_EQ(image.pixelColor(5, menu_height + 5), QColor(192, 192, 192));
}

TEST(Render, ChangesNothingInTheDataFolder) {
  QTemporaryDir data;
  // The result is not looked at here, since MainWindowOps checks the same command's status and
  // output. What counts is that a plain render creates no history, backup or lock file.
  RunGoldfinch({"render", "main"}, data.path());
  // The filter leaves out "." and "..", which are found in every folder and would keep the list
  // from being empty.
  EXPECT_TRUE(QDir(data.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

}  // namespace
