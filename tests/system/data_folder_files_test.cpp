// The data folder's own files (the saved history, its backup, the lock) are never an
// output, under whatever name they are given; and the data folder itself is where the
// environment says, in full, or nowhere.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>
#include <string>

#include "goldfinch_process.h"
#include "non_regular_files.h"
#include "shipped_history.h"

namespace goldfinch {
namespace {

// Checks where goldfinch may write, by starting it with a chosen data folder and then looking at
// its status, its message and the files on disk. An output that leads to one of the data folder's
// own files is expected to give status 2, and an import without a usable data folder status 1.
// Link makes the second names for such files, symbolic or hard. Its ASSERT_EQ returns from Link
// alone, so the calling test goes on after a link that could not be made.
void Link(const QString& target, const QString& link, bool symbolic) {
  const QByteArray from = QFile::encodeName(target), to = QFile::encodeName(link);
  ASSERT_EQ(symbolic ? ::symlink(from.constData(), to.constData()) : ::link(from.constData(), to.constData()), 0)
      << link.toStdString();
}

TEST(DataFolderFiles, AreRefusedAsOutputByNameLinkOrHardLink) {
  QTemporaryDir root;
  const QString data = root.filePath("data");
  ASSERT_TRUE(QDir().mkdir(data));
  // A saved history with a backup, and the lock as a running program holds it.
  ASSERT_EQ(RunWithin({"import", kShippedCsvPath}, data).exit_code, 0);
  ASSERT_TRUE(QFile::copy(data + "/history.dat", data + "/history.dat.bak"));
  QLockFile running(data + "/goldfinch.lock");
  // A wait of 0 makes this fail at once if the lock is taken. It also creates the lock file, which
  // must exist to be read and hard-linked below, and the lock is held until the test ends.
  ASSERT_TRUE(running.tryLock(0));
  Link(data, root.filePath("linked-data"), true);

  const struct {
    const char* name;
    const char* what;
  } own_files[] = {
      {"history.dat", "is the saved history ("},
      {"history.dat.bak", "is the backup of the saved history ("},
      {"goldfinch.lock", "is the program's lock ("},
  };
  const QStringList commands[] = {{"export"}, {"report"}, {"render", "main", "--format", "png"}};
  // Three files, five ways to name each and three commands make 45 runs. The contents are read
  // before the first run and compared after each one, so the run that changed a file is the one
  // reported.
  for (const auto& own : own_files) {
    const QString file = data + "/" + own.name;
    const QByteArray before = ReadFile(file);
    const QString ways[] = {
        file,
        root.filePath("data/../data/./") + own.name,
        root.filePath("linked-data/") + own.name,
        root.filePath(QString("symlink-to-") + own.name),
        root.filePath(QString("hardlink-to-") + own.name),
    };
    // The indexes 3 and 4 must follow the order of the list above. A symbolic link can be resolved
    // to the file's path, but a hard link is an equal name for the same file, so comparing paths
    // cannot find it; the file's identity on disk has to be compared. Hard links also need both
    // names on one file system, which the shared root folder gives.
    Link(file, ways[3], true);
    Link(file, ways[4], false);
    for (const QString& way : ways) {
      for (const QStringList& command : commands) {
        SCOPED_TRACE((command.join(' ') + " --output " + way).toStdString());
        const Outcome run = RunWithin(command + QStringList{"--output", way}, data);
        EXPECT_EQ(run.exit_code, 2);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.contains(own.what)) << run.err.toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_EQ(ReadFile(file), before);
      }
    }
  }
}

TEST(DataFolderFiles, ALinkToASavedHistoryNotYetThereIsRefusedToo) {
  QTemporaryDir data, files;
  // The link points to a file that does not exist, so there is no file identity to compare and the
  // link's target must be judged by its path. Opening the link for writing would create
  // history.dat in the data folder.
  Link(data.filePath("history.dat"), files.filePath("out.csv"), true);
  const Outcome run = RunWithin({"export", "--output", files.filePath("out.csv")}, data.path());
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_TRUE(run.err.contains("is the saved history")) << run.err.toStdString();
  EXPECT_FALSE(QFileInfo::exists(data.filePath("history.dat")));
}

TEST(DataFolderFiles, WithNoDataFolderNothingIsWritten) {
  QTemporaryDir cwd;
  const Outcome run = RunWithin({"import", kShippedCsvPath}, {}, {"HOME", "XDG_DATA_HOME"}, cwd.path());
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err,
            "goldfinch import: there is no folder for the program's data: neither GOLDFINCH_DATA_DIR nor HOME is set. "
            "Nothing was imported.\n");
  EXPECT_TRUE(QDir(cwd.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
  // A missing HOME taken as empty text would turn the usual path below it into this one, at the
  // root of the file system.
  EXPECT_FALSE(QFileInfo::exists("/.local/share/goldfinch/history.dat"));
}

TEST(DataFolderFiles, AHomeThatIsNoAbsolutePathIsSaidSo) {
  QTemporaryDir cwd;
  for (const char* home : {"relhome", "rel\x1b]0;T\ahome"}) {
    SCOPED_TRACE(home);
    // The process is set up by hand because HOME must have a particular value here.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"GOLDFINCH_DATA_DIR", "XDG_DATA_HOME"}) environment.remove(name);
    environment.insert("HOME", home);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(cwd.path());
    process.start(GOLDFINCH_BINARY, {"import", kShippedCsvPath});
    ASSERT_TRUE(process.waitForFinished(kSpecialFileTimeLimitMs));
    EXPECT_EQ(process.exitCode(), 1);
    // The escape and bell bytes are expected in visible form, and the characters between them
    // unchanged.
    const std::string shown = std::string(home) == "relhome" ? "relhome" : "rel\\x1b]0;T\\x07home";
    EXPECT_EQ(
        process.readAllStandardError().toStdString(),
        "goldfinch import: there is no folder for the program's data: GOLDFINCH_DATA_DIR is not set, and HOME ('" +
            shown + "') is not an absolute path. Nothing was imported.\n");
    EXPECT_TRUE(QDir(cwd.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
  }
}

TEST(DataFolderFiles, ARelativeDataFolderIsTakenFromTheCurrentFolderAndSaidInFull) {
  QTemporaryDir cwd;
  // A process that asks for its current folder gets a path with symbolic links resolved, so the
  // temporary folder's path is resolved too before comparing. Neither mine nor mine/data exists
  // beforehand.
  const QString full = QDir(cwd.path()).canonicalPath() + "/mine/data";
  const Outcome imported = RunWithin({"import", kShippedCsvPath}, "mine/data", {}, cwd.path());
  EXPECT_EQ(imported.exit_code, 0) << imported.err.toStdString();
  EXPECT_TRUE(imported.out.contains(("the saved history " + full + "/history.dat.").toUtf8()))
      << imported.out.toStdString();
  EXPECT_TRUE(QFileInfo::exists(full + "/history.dat"));
}

TEST(DataFolderFiles, ADataFolderThatCannotBeMadeSaysWhatIsInTheWay) {
  QTemporaryDir root;
  // An empty file stands where a parent folder is needed, so the folder below it cannot be made.
  // The message must name both the folder wanted and the file in its way.
  QFile plain(root.filePath("plain"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  const Outcome run = RunWithin({"import", kShippedCsvPath}, root.filePath("plain/data"));
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.err.toStdString(), "goldfinch import: the folder " + root.filePath("plain/data").toStdString() +
                                       " cannot be made: " + root.filePath("plain").toStdString() +
                                       " is a file, not a folder. Nothing was imported.\n");
  // The folder's name, from the environment, is shown escaped.
  const Outcome hostile = RunWithin({"import", kShippedCsvPath}, root.filePath("plain/\x1b]0;T\a"));
  EXPECT_EQ(hostile.exit_code, 1);
  EXPECT_EQ(hostile.err.toStdString(), "goldfinch import: the folder " + root.filePath("plain/").toStdString() +
                                           "\\x1b]0;T\\x07 cannot be made: " + root.filePath("plain").toStdString() +
                                           " is a file, not a folder. Nothing was imported.\n");
}

}  // namespace
}  // namespace goldfinch
