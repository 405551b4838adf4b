// Files that are not regular files, named to goldfinch or found where the saved history
// belongs: each is refused or passed by at once, never read for ever or waited on; and
// outputs that are not regular files are written to, never replaced.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <string>

#include "goldfinch_process.h"
#include "non_regular_files.h"
#include "shipped_history.h"

namespace goldfinch {
namespace {

// Each test starts goldfinch as a child process, gives it something other than a regular file as
// input, as saved history or as output, and checks the exit status, both output streams and what
// is left on disk. The cases of kSpecialFiles supply both the kind to make and the words the
// message must hold, so the tests that loop over them take in a new kind unchanged. Cases that
// place something at history.dat get a fresh folder, so that no case starts from what another
// left.
QStringList FolderEntries(const QString& folder) {
  // Without QDir::System the listing leaves out FIFOs, sockets and devices, and without
  // QDir::Hidden the dot files, so a leftover of those kinds would go unnoticed.
  return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

class SpecialFiles : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so no test works with an empty folder
  // path.
  void SetUp() override { ASSERT_TRUE(data_.isValid() && files_.isValid()); }
  QString Saved() const { return data_.filePath("history.dat"); }

  QTemporaryDir data_;   // the program's data folder
  QTemporaryDir files_;  // the user's own files
};

// Each kind is named to every command that reads a file. All the runs share data_, which starts
// empty and must still be empty after each kind: a refused import leaves no history, backup or
// temporary file behind.
TEST_F(SpecialFiles, NamedAsTheHistoryTheyAreRefusedAtOnce) {
  // A file refused is status 1 in every command.
  const struct {
    QStringList arguments;  // the file's path is added at the end
    int status;
    std::string prefix;
  } commands[] = {
      {{"import"}, 1, "goldfinch import: '"},
      {{"report", "--history"}, 1, "goldfinch report: --history: '"},
      {{"render", "main", "--history"}, 1, "goldfinch render: --history: '"},
      {{"-platform", "offscreen", "-stylesheet"}, 1, "goldfinch: -stylesheet: '"},
  };
  for (const SpecialFileCase& special : kSpecialFiles) {
    SCOPED_TRACE(special.name);
    QTemporaryDir folder;
    const QString path = MakeSpecialFile(special.kind, folder.filePath("history.csv"));
    for (const auto& command : commands) {
      SCOPED_TRACE(command.arguments.join(' ').toStdString());
      const Outcome run = RunWithin(command.arguments + QStringList{path}, data_.path());
      EXPECT_EQ(run.exit_code, command.status) << run.err.toStdString();
      // rfind from position 0 can match only at the start, so 0 means that the message begins with
      // this text. For import that is "goldfinch import: '", the path, "': it is " and the words
      // for the kind.
      EXPECT_EQ(run.err.toStdString().rfind(command.prefix + path.toStdString() + "': it is " + special.said, 0), 0u)
          << run.err.toStdString();
      EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
      EXPECT_TRUE(run.out.isEmpty());
    }
    EXPECT_TRUE(FolderEntries(data_.path()).isEmpty());
  }
}

// The order of the commands matters: export, report and render must each meet the special file,
// and import comes last because it moves that file away. The report to compare with is made in
// data_, where no saved history stands.
TEST_F(SpecialFiles, InPlaceOfTheSavedHistoryTheyAreNotUsed) {
  const QByteArray shipped_report = RunWithin({"report"}, data_.path()).out;
  ASSERT_FALSE(shipped_report.isEmpty());
  for (const SpecialFileCase& special : kSpecialFiles) {
    SCOPED_TRACE(special.name);
    QTemporaryDir data;
    const QString saved = data.filePath("history.dat");
    PutSpecialFileAt(special.kind, saved);
    const std::string cannot_be_used = saved.toStdString() + " cannot be used: it is " + special.said;

    // Export refuses rather than give out the built-in history as the user's.
    const Outcome exported = RunWithin({"export"}, data.path());
    EXPECT_EQ(exported.exit_code, 1);
    EXPECT_TRUE(exported.out.isEmpty());
    EXPECT_TRUE(exported.err.toStdString().find(cannot_be_used + ". Start the program once") != std::string::npos)
        << exported.err.toStdString();

    // Report and render go on with the built-in history, and say so.
    const Outcome report = RunWithin({"report"}, data.path());
    EXPECT_EQ(report.exit_code, 0);
    EXPECT_EQ(report.out, shipped_report);
    // The whole of standard error is compared, so a second message or a missing line end fails as
    // well.
    EXPECT_EQ(report.err.toStdString(),
              "goldfinch report: the saved history " + cannot_be_used + ". The report is of the built-in history.\n");
    const Outcome render = RunWithin({"render", "main"}, data.path());
    EXPECT_EQ(render.exit_code, 0);
    EXPECT_EQ(render.err.toStdString(),
              "goldfinch render: the saved history " + cannot_be_used + ". The drawing is of the built-in history.\n");

    // Import, as export advises, moves it aside whole and puts the new history there.
    const Outcome imported = RunWithin({"import", kShippedCsvPath}, data.path());
    EXPECT_EQ(imported.exit_code, 0) << imported.err.toStdString();
    EXPECT_TRUE(imported.out.contains("could not be copied")) << imported.out.toStdString();
    EXPECT_EQ(ReadFile(saved), ReadFile(kShippedBlockPath));
    // The file moved aside keeps its kind, so QDir::System is needed here too for the listing to
    // show a FIFO or a device.
    const QStringList aside =
        QDir(data.path()).entryList({"history.dat.unreadable-*"}, QDir::AllEntries | QDir::System);
    EXPECT_EQ(aside.size(), 1);
    EXPECT_FALSE(QFile::exists(data.filePath("history.dat.bak")));
  }
}

// The windowed program does not end by itself, so the test reads its standard error while it runs,
// then kills it and looks at the folder.
TEST_F(SpecialFiles, InPlaceOfTheSavedHistoryTheProgramStartsWithoutIt) {
  for (const SpecialFileCase& special : kSpecialFiles) {
    SCOPED_TRACE(special.name);
    QTemporaryDir data;
    PutSpecialFileAt(special.kind, data.filePath("history.dat"));
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("GOLDFINCH_DATA_DIR", data.path());
    program.setProcessEnvironment(environment);
    // waitForReadyRead reports only on the current read channel, which is standard output unless
    // changed.
    program.setReadChannel(QProcess::StandardError);
    program.start(GOLDFINCH_BINARY, {});
    QByteArray said;
    const std::string expected = std::string("could not be used: it is ") + special.said;
    // The message can come in pieces, so they are gathered until it is whole. The wait also ends
    // when nothing arrives within the limit or the program exits; the limit starts anew with each
    // piece.
    while (!said.contains(expected.c_str()) && program.waitForReadyRead(kSpecialFileTimeLimitMs)) {
      said += program.readAllStandardError();
    }
    EXPECT_TRUE(said.contains(expected.c_str())) << said.toStdString();
    EXPECT_TRUE(said.contains("the built-in history is used instead")) << said.toStdString();
    EXPECT_EQ(program.state(), QProcess::Running);
    program.kill();
    program.waitForFinished();
    // exists() follows a link and is false when the target is missing, so isSymLink is asked too:
    // a dangling link left in place must also fail.
    EXPECT_FALSE(QFileInfo(data.filePath("history.dat")).exists() ||
                 QFileInfo(data.filePath("history.dat")).isSymLink());
  }
}

// A device node of the test's own as root (so that the machine's own are never at stake
// if the program replaced them), the system's otherwise (which no other user can replace).
QString DeviceNode(const QString& folder, const char* system_name, unsigned minor) {
  if (::geteuid() != 0) return system_name;
  const QString path = folder + "/" + QFileInfo(system_name).fileName();
  // On Linux major 1 holds the memory devices, with null at minor 3 and full at minor 7. EXPECT is
  // used because ASSERT cannot stand in a function that returns a value.
  EXPECT_EQ(::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, minor)), 0);
  return path;
}

bool IsCharacterDevice(const QString& path) {
  struct stat info {};
  // lstat does not follow links, so a link put in the device's place does not count as the device;
  // neither does a path that is gone.
  return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISCHR(info.st_mode);
}

TEST_F(SpecialFiles, OutputsThatAreNotRegularFilesAreWrittenToNotReplaced) {
  const QString null_device = DeviceNode(files_.path(), "/dev/null", 3);
  const QString full_device = DeviceNode(files_.path(), "/dev/full", 7);
  ASSERT_TRUE(QDir().mkdir(files_.filePath("folder")));
  const QStringList commands[] = {{"export"}, {"report"}, {"render", "main"}, {"render", "main", "--format", "png"}};
  const struct {
    QString output;
    int status;
    bool on_standard_output;
    const char* error;  // what standard error holds, if anything
  } outputs[] = {
      {null_device, 0, false, nullptr},
      {full_device, 1, false, "No space left on device"},
      {"-", 0, true, nullptr},
      {"/dev/stdout", 0, true, nullptr},
      {files_.filePath("folder"), 1, false, "it is a folder"},
  };
  for (const QStringList& command : commands) {
    // What each command writes to "-" is the measure for its other outputs, so two runs on the
    // same data must give the same bytes, for the PNG as well.
    const QByteArray expected = RunWithin(command + QStringList{"--output", "-"}, data_.path()).out;
    ASSERT_FALSE(expected.isEmpty());
    for (const auto& output : outputs) {
      SCOPED_TRACE((command.join(' ') + " --output " + output.output).toStdString());
      const Outcome run = RunWithin(command + QStringList{"--output", output.output}, data_.path());
      EXPECT_EQ(run.exit_code, output.status) << run.err.toStdString();
      // Bytes meant for a device or a folder must not turn up on standard output instead, not even
      // when the write fails.
      EXPECT_EQ(run.out, output.on_standard_output ? expected : QByteArray());
      if (output.error == nullptr) {
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
      } else {
        EXPECT_TRUE(run.err.contains(output.error)) << run.err.toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
      }
    }
    EXPECT_TRUE(IsCharacterDevice(null_device));
    EXPECT_TRUE(IsCharacterDevice(full_device));
    EXPECT_TRUE(QFileInfo(files_.filePath("folder")).isDir());
  }
}

// Opening a FIFO for writing blocks until someone opens it for reading, so cat is started first.
// It ends once goldfinch closes its end, and what it printed must be the whole export.
TEST_F(SpecialFiles, AFifoAsOutputIsWrittenThrough) {
  const QString fifo = MakeSpecialFile(SpecialKind::kFifo, files_.filePath("out.fifo"));
  const QByteArray expected = RunWithin({"export"}, data_.path()).out;
  QProcess reader;
  reader.start("cat", {fifo});
  ASSERT_TRUE(reader.waitForStarted());
  const Outcome run = RunWithin({"export", "--output", fifo}, data_.path());
  EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
  EXPECT_TRUE(reader.waitForFinished(kSpecialFileTimeLimitMs));
  EXPECT_EQ(reader.readAllStandardOutput(), expected);
  struct stat info {};
  ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  // If goldfinch never opened the FIFO, cat is still blocked in its own open and has to be killed.
  if (reader.state() != QProcess::NotRunning) reader.kill();
}

}  // namespace
}  // namespace goldfinch
