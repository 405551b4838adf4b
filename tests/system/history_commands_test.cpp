// `goldfinch export` and `goldfinch import` run as a user runs them: the export of the
// shipped history is the shipped CSV, a round trip changes no byte, the previous saved
// file is kept, and every refused file names its line and leaves the saved history alone.
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures.h"
#include "goldfinch_process.h"
#include "history/history_csv.h"
#include "history_csv_fixtures.h"
#include "shipped_history.h"

namespace goldfinch {
namespace {

// Drives the export and import commands through Run() and judges them by exit status, both output
// streams and the bytes left on disk. Inputs and exports are named by File() and lie outside
// data_, the data folder in which Saved() and Backup() are looked up, so a listing of data_ shows
// just what the commands left there. Expected bytes come from the shipped files or are computed
// from draws in the test. The steps inside a test build on each other: an import sets up the saved
// history that later commands read, replace or must leave alone.
void WriteFile(const QString& path, const QByteArray& bytes) {
  // The QFile closes when the helper returns, so the bytes are flushed before a command started
  // afterwards reads them.
  QFile file(path);
  // Truncate lets one name be reused: a shorter text leaves no tail of the longer one before it. A
  // failed ASSERT here ends this helper only, and the calling test runs on, marked as failed.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// Serves both as the input of an import and as the expected bytes of an export, in the type
// ReadFile() results are compared with.
QByteArray CsvOf(const std::vector<Draw>& draws) { return QByteArray::fromStdString(HistoryCsvText(draws)); }

// The shipped draws with one more, stored out of ascending order as the user gave it.
std::vector<Draw> ShippedPlusOne() {
  // Each call builds the list anew from the built-in history, so a test can call this once for the
  // input and again for the expected result.
  HistoryStore store;
  store.LoadHistory(BuiltInHistory());
  std::vector<Draw> draws = store.AllDraws();
  // In ascending order this draw would read 2, 9, 17, 21, 33, 40, so a step that sorted the
  // numbers would change what the tests compare. It also uses 40, the highest number a draw may
  // hold.
  draws.push_back(Draw{40, 2, 17, 9, 33, 21});
  return draws;
}

using HistoryCommands = CommandFolders;

TEST_F(HistoryCommands, ExportOfTheShippedHistoryIsTheShippedCsv) {
  const Outcome to_stdout = Run({"export"});
  EXPECT_EQ(to_stdout.exit_code, 0) << to_stdout.err.toStdString();
  EXPECT_EQ(to_stdout.out, ReadFile(kShippedCsvPath));
  EXPECT_TRUE(to_stdout.err.isEmpty());

  // With --output the CSV goes to the file alone; standard output must stay empty.
  const Outcome to_file = Run({"export", "--output", File("out.csv")});
  EXPECT_EQ(to_file.exit_code, 0) << to_file.err.toStdString();
  EXPECT_TRUE(to_file.out.isEmpty());
  EXPECT_EQ(ReadFile(File("out.csv")), ReadFile(kShippedCsvPath));
  // Exporting only looks.
  EXPECT_TRUE(QDir(data_.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(HistoryCommands, RoundTripChangesNoByte) {
  WriteFile(File("mine.csv"), CsvOf(ShippedPlusOne()));
  const Outcome imported = Run({"import", File("mine.csv")});
  ASSERT_EQ(imported.exit_code, 0) << imported.err.toStdString();
  // 955 shipped draws and the one added make 956.
  EXPECT_TRUE(imported.out.contains("956 draws")) << imported.out.toStdString();

  ASSERT_EQ(Run({"export", "--output", File("first.csv")}).exit_code, 0);
  EXPECT_EQ(ReadFile(File("first.csv")), CsvOf(ShippedPlusOne()));
  // Read before the second import, as the reference for the saved file at the end of the test.
  const QByteArray saved_once = ReadFile(Saved());
  // first.csv was just shown to equal mine.csv, so this import brings the draws that are already
  // saved.
  ASSERT_EQ(Run({"import", File("first.csv")}).exit_code, 0);
  ASSERT_EQ(Run({"export", "--output", File("second.csv")}).exit_code, 0);
  EXPECT_EQ(ReadFile(File("second.csv")), ReadFile(File("first.csv")));
  EXPECT_EQ(ReadFile(Saved()), saved_once);
}

TEST_F(HistoryCommands, ImportKeepsTheFileItReplaces) {
  // No saved file yet: nothing to keep.
  const Outcome first = Run({"import", kShippedBlockPath});
  ASSERT_EQ(first.exit_code, 0) << first.err.toStdString();
  EXPECT_EQ(ReadFile(Saved()), ReadFile(kShippedBlockPath));
  EXPECT_FALSE(QFile::exists(Backup()));

  WriteFile(File("mine.csv"), CsvOf(ShippedPlusOne()));
  const Outcome second = Run({"import", File("mine.csv")});
  ASSERT_EQ(second.exit_code, 0) << second.err.toStdString();
  EXPECT_TRUE(second.out.contains("history.dat.bak")) << second.out.toStdString();
  EXPECT_EQ(ReadFile(Backup()), ReadFile(kShippedBlockPath));
  // The expected block is built straight from the draws, without going through CSV, so a mistake
  // in reading the CSV cannot hide in both sides of the comparison.
  const Bytes block = BlockFromDraws(ShippedPlusOne());
  EXPECT_EQ(ReadFile(Saved()),
            QByteArray(reinterpret_cast<const char*>(block.data()), static_cast<qsizetype>(block.size())));

  // A damaged saved file is kept as it is, too.
  WriteFile(Saved(), "not a history");
  // The source is the CSV this time, yet the saved file must come out equal to the shipped block,
  // as it did when the block itself was imported.
  ASSERT_EQ(Run({"import", kShippedCsvPath}).exit_code, 0);
  // There is one backup, not a series: the shipped block it held until now gives way to the
  // damaged file.
  EXPECT_EQ(ReadFile(Backup()), "not a history");
  EXPECT_EQ(ReadFile(Saved()), ReadFile(kShippedBlockPath));
}

TEST_F(HistoryCommands, RefusedFilesNameTheirLineAndChangeNothing) {
  const std::string good = HistoryCsvText(ShippedPlusOne());
  auto with_line = [&](int line, const std::string& text) {
    std::string csv = good;
    std::size_t start = 0;
    for (int k = 1; k < line; ++k) start = csv.find('\n', start) + 1;
    // The newline itself is kept, so the lines after this one keep their numbers.
    csv.replace(start, csv.find('\n', start) - start, text);
    return csv;
  };
  auto first_lines = [&](int count) {
    std::size_t end = 0;
    for (int k = 0; k < count; ++k) end = good.find('\n', end) + 1;
    return good.substr(0, end);
  };
  std::vector<Draw> too_many(kMaxHistoryCount + 1, Draw{1, 2, 3, 4, 5, 6});

  const struct {
    const char* name;
    std::string contents;
    std::string message;  // what stands after "'FILE': "
  } cases[] = {
      {"wrong header", with_line(1, "index,date,a,b,c,d,e,f"), "line 1: the header names no column for number 1"},
      {"column count", with_line(12, "10,1985-11-23,1,2,3,4,5"), "line 12: the line has 7 fields, not 8"},
      {"not a whole number", with_line(12, "10,1985-11-23,1,2,3.5,4,5,6"), "line 12: n3 \"3.5\" is not a number"},
      {"number outside 1..40", with_line(12, "10,1985-11-23,1,2,3,4,5,41"),
       "line 12: n6 is 41, not a number from 1 to 40"},
      {"number twice", with_line(12, "10,1985-11-23,7,2,3,4,5,7"), "line 12: the six numbers are not all different"},
      {"index out of sequence", with_line(12, "11,1985-11-30,1,2,3,4,5,6"),
       "line 12: the index is 11, but the next draw is 10"},
      {"date off the schedule", with_line(12, "10,1985-11-24,1,2,3,4,5,6"),
       "line 12: the date \"1985-11-24\" is not the date of draw 10, 1985-11-23"},
      {"fewer than 208 draws", first_lines(208), "line 209: the history ends after 207 draws, fewer than the 208"},
      {"more than 9604 draws", HistoryCsvText(too_many), "line 9606: the history holds more than 9604 draws"},
      {"empty file", "", "line 1: the file is empty"},
      {"not text", std::string("index\0,date", 11), "it is neither CSV text (the byte at offset 5 is 0x00"},
  };

  // A saved history and a kept one that a refused import must leave as they are.
  WriteFile(File("mine.csv"), CsvOf(ShippedPlusOne()));
  // Two imports of different histories are needed: the first leaves only a saved file, and the
  // second turns that into the backup. Both files then exist, with different contents, before any
  // refusal is tried.
  ASSERT_EQ(Run({"import", kShippedCsvPath}).exit_code, 0);
  ASSERT_EQ(Run({"import", File("mine.csv")}).exit_code, 0);
  const QByteArray saved = ReadFile(Saved());
  const QByteArray backup = ReadFile(Backup());
  // Taken after both imports, so that a file added to or missing from the folder after a refusal
  // shows up as a difference.
  const QStringList folder = QDir(data_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(File("bad.csv"), QByteArray::fromStdString(c.contents));
    const Outcome run = Run({"import", File("bad.csv")});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_TRUE(run.out.isEmpty());
    // One newline means one line of message, whatever the refused file holds.
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    // Only the start is compared, because some messages go on after the part given in the table;
    // the fixed ending is checked separately.
    const std::string expected_start = "goldfinch import: '" + File("bad.csv").toStdString() + "': " + c.message;
    EXPECT_TRUE(run.err.toStdString().starts_with(expected_start)) << run.err.toStdString();
    EXPECT_TRUE(run.err.endsWith(". Nothing was imported.\n")) << run.err.toStdString();
    EXPECT_EQ(ReadFile(Saved()), saved);
    EXPECT_EQ(ReadFile(Backup()), backup);
    EXPECT_EQ(QDir(data_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), folder);
  }
}

TEST_F(HistoryCommands, ImportRenderAndReportReadAResultsTableAlike) {
  // The shipped draws newest first, DD/MM/YYYY, with a draw number, a bonus and a jackpot.
  WriteFile(File("results.csv"), QByteArray::fromStdString(ResultsTable(';', DateForm::kDayFirst)));
  // No date order is given here, so the import has to find out by itself that the dates are day
  // first.
  const Outcome imported = Run({"import", File("results.csv")});
  ASSERT_EQ(imported.exit_code, 0) << imported.err.toStdString();
  // Only the first line of the output is compared; it must account for each column, as read or as
  // ignored.
  EXPECT_EQ(imported.out.split('\n').front().toStdString(),
            "goldfinch import: '" + File("results.csv").toStdString() +
                "': read 955 draws from 1985-09-14 to 1997-02-26, newest first, from the columns \"Draw Date\", "
                "\"Ball 1\", \"Ball 2\", \"Ball 3\", \"Ball 4\", \"Ball 5\", \"Ball 6\"; ignored \"Draw\", \"Bonus\", "
                "\"Jackpot\".");
  // The table runs newest first, so equality with the shipped block shows that the draws were put
  // back oldest first and that the draw number, bonus and jackpot left no trace.
  EXPECT_EQ(ReadFile(Saved()), ReadFile(kShippedBlockPath));

  // Told the other order, each command refuses the file in the same words and status.
  const std::string refusal = "line 2: the date \"26/02/1997\" cannot be read month first, as the date order mdy asks";
  const struct {
    QStringList arguments;
    int exit_code;
  } cases[] = {
      {{"import", File("results.csv"), "--date-order", "mdy"}, 1},
      {{"render", "frequency", "--history", File("results.csv"), "--date-order", "mdy"}, 1},
      {{"report", "--history", File("results.csv"), "--date-order", "mdy"}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const Outcome run = Run(c.arguments);
    EXPECT_EQ(run.exit_code, c.exit_code);
    // Searched for anywhere in the text rather than at its start, since the three commands share
    // the file name and the reason but not the words before them.
    EXPECT_TRUE(run.err.toStdString().find("'" + File("results.csv").toStdString() + "': " + refusal) !=
                std::string::npos)
        << run.err.toStdString();
  }

  // What render and report make of the file is what they make of the shipped history.
  for (const QStringList& command : {QStringList{"render", "frequency"}, QStringList{"report", "--format", "json"}}) {
    SCOPED_TRACE(command.join(' ').toStdString());
    // The baseline names no history file and is given the folder files_, not data_, where the
    // import above has saved a history.
    const Outcome shipped = RunGoldfinch(command, files_.path());
    const Outcome from_file = Run(command + QStringList{"--history", File("results.csv"), "--date-order", "dmy"});
    ASSERT_EQ(from_file.exit_code, 0) << from_file.err.toStdString();
    EXPECT_EQ(from_file.out, shipped.out);
  }
}

TEST_F(HistoryCommands, ImportRefusesWhileTheProgramRuns) {
  // A saved history must exist first: an import that wrongly went ahead would then leave a backup,
  // and the check that none exists would catch it.
  ASSERT_EQ(Run({"import", kShippedBlockPath}).exit_code, 0);
  const QByteArray saved = ReadFile(Saved());
  // The lock the running program holds.
  QLockFile running(data_.filePath("goldfinch.lock"));
  // A wait of 0 makes the attempt fail at once instead of blocking. The test process itself is the
  // holder and stays alive, so the command cannot take the lock for a stale one.
  ASSERT_TRUE(running.tryLock(0));

  WriteFile(File("mine.csv"), CsvOf(ShippedPlusOne()));
  const Outcome run = Run({"import", File("mine.csv")});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err,
            "goldfinch import: the Goldfinch Analyzer is running; close it first, then import again. Nothing was "
            "imported.\n");
  EXPECT_EQ(ReadFile(Saved()), saved);
  EXPECT_FALSE(QFile::exists(Backup()));

  // The same import succeeds once the lock is released, which shows that the lock alone caused the
  // refusal.
  running.unlock();
  EXPECT_EQ(Run({"import", File("mine.csv")}).exit_code, 0);
}

TEST_F(HistoryCommands, ExportRefusesASavedHistoryItCannotUse) {
  WriteFile(Saved(), "not a history");
  const Outcome run = Run({"export", "--output", File("out.csv")});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_TRUE(run.err.contains("history.dat cannot be used")) << run.err.toStdString();
  EXPECT_EQ(run.err.count('\n'), 1);
  // The refusal must come before the output file is created, or the user would find an empty or
  // partial export. Import differs: it accepts a damaged saved file and keeps it as the backup.
  EXPECT_FALSE(QFile::exists(File("out.csv")));
  EXPECT_EQ(ReadFile(Saved()), "not a history");
}

TEST_F(HistoryCommands, BadArgumentsExitTwo) {
  // Covers missing, surplus and repeated arguments, an unknown option, an option without its value
  // and a date order that does not exist. The test creates none of the files named here.
  const QStringList cases[] = {{"import"},
                               {"import", "a.csv", "b.csv"},
                               {"export", "--output"},
                               {"export", "--colour", "red"},
                               {"export", "--output", "a.csv", "--output", "b.csv"},
                               {"import", "a.csv", "--date-order", "ymd"},
                               {"import", "a.csv", "--date-order"},
                               {"import", "--date-order", "dmy"},
                               {"import", "a.csv", "--date-order", "dmy", "--date-order", "mdy"}};
  for (const QStringList& arguments : cases) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const Outcome run = Run(arguments);
    // Status 2 is for a command line that is wrong in itself; files that cannot be used or written
    // give 1.
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
  }
  // Checked once after all the cases: none of them may have left a file, not even a lock, in the
  // data folder.
  EXPECT_TRUE(QDir(data_.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(HistoryCommands, ExportToAFileThatCannotBeWrittenFails) {
  // The folder is never created, so opening the output must fail. The arguments are well formed,
  // hence status 1 and not 2.
  const Outcome run = Run({"export", "--output", File("no-such-folder/out.csv")});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_TRUE(run.err.contains("--output: cannot write")) << run.err.toStdString();
}

}  // namespace
}  // namespace goldfinch
