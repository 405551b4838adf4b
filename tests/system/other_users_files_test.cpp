// Files the program must not use as its own although they stand in its data folder: a
// link to another user's file is never written, replaced or copied out through, root
// included, and nothing changes before the refusal; and a data folder its owner cannot
// look into is said, like a damaged saved history, rather than passed over.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <string>

#include "goldfinch_process.h"
#include "non_regular_files.h"
#include "second_user.h"
#include "shipped_history.h"

namespace goldfinch {
namespace {

void WriteFileBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  ASSERT_EQ(file.write(bytes), bytes.size());
}

QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

// What must not change of a file: its bytes, its owner and its mode.
struct FileState {
  QByteArray bytes;
  uid_t owner;
  mode_t mode;
  bool operator==(const FileState&) const = default;
};

FileState StateOf(const QString& path) {
  struct stat info {};
  EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
  return {ReadFile(path), info.st_uid, info.st_mode};
}

TEST(OtherUsersFiles, NothingIsWrittenOrCopiedThroughALinkToThem) {
  if (::geteuid() != 0) GTEST_SKIP() << "another user's file can only be made by root";
  const SecondUser other;
  ASSERT_TRUE(other.made());
  QTemporaryDir home;
  // The other user's private file: a history, so that using it would go unnoticed.
  const QString notes = home.filePath("notes.dat");
  ASSERT_TRUE(QFile::copy(kShippedBlockPath, notes));
  ASSERT_EQ(::chmod(QFile::encodeName(notes).constData(), 0600), 0);
  other.Own(notes);
  const FileState notes_before = StateOf(notes);

  for (const char* linked : {"history.dat", "history.dat.bak"}) {
    SCOPED_TRACE(linked);
    QTemporaryDir data;
    // A saved history and a backup of the user's own, the one of them a link instead.
    ASSERT_TRUE(QFile::copy(kShippedBlockPath, data.filePath("history.dat")));
    WriteFileBytes(data.filePath("history.dat.bak"), "an older history");
    ASSERT_TRUE(QFile::remove(data.filePath(linked)));
    ASSERT_EQ(::symlink(QFile::encodeName(notes).constData(), QFile::encodeName(data.filePath(linked)).constData()), 0);
    const QString own = data.filePath(std::string(linked) == "history.dat" ? "history.dat.bak" : "history.dat");
    const FileState own_before = StateOf(own);
    const QStringList entries = Entries(data.path());

    const Outcome imported = RunWithin({"import", kShippedCsvPath}, data.path());
    EXPECT_EQ(imported.exit_code, 1) << imported.err.toStdString();
    const std::string refusal = data.filePath(linked).toStdString() + " cannot be replaced: it is a symbolic link to " +
                                notes.toStdString() + ", a file of another user";
    EXPECT_NE(imported.err.toStdString().find(refusal), std::string::npos) << imported.err.toStdString();
    EXPECT_TRUE(imported.err.endsWith(" Nothing was imported.\n")) << imported.err.toStdString();
    EXPECT_EQ(StateOf(notes), notes_before);
    EXPECT_EQ(StateOf(own), own_before);
    EXPECT_EQ(Entries(data.path()), entries);
  }

  // As the saved history, it is not handed out either: export refuses, report says so.
  QTemporaryDir data;
  ASSERT_EQ(
      ::symlink(QFile::encodeName(notes).constData(), QFile::encodeName(data.filePath("history.dat")).constData()), 0);
  const std::string unusable = data.filePath("history.dat").toStdString() +
                               " cannot be used: it is a symbolic link to " + notes.toStdString() +
                               ", a file of another user";
  const Outcome exported = RunWithin({"export"}, data.path());
  EXPECT_EQ(exported.exit_code, 1);
  EXPECT_TRUE(exported.out.isEmpty());
  EXPECT_NE(exported.err.toStdString().find(unusable), std::string::npos) << exported.err.toStdString();
  EXPECT_TRUE(exported.err.endsWith(". Remove the link, or start the program once to have it moved aside.\n"))
      << exported.err.toStdString();
  const Outcome report = RunWithin({"report", "--format", "json"}, data.path());
  EXPECT_EQ(report.exit_code, 0);
  EXPECT_NE(report.err.toStdString().find(unusable), std::string::npos) << report.err.toStdString();
  EXPECT_TRUE(report.err.endsWith("The report is of the built-in history.\n")) << report.err.toStdString();
  EXPECT_EQ(StateOf(notes), notes_before);
}

// Run as the folder's owner, who is not root: root reads any folder.
TEST(OtherUsersFiles, ADataFolderItsOwnerCannotReadIsSaidLikeADamagedHistory) {
  const SecondUser other;
  if (::geteuid() == 0) {
    ASSERT_TRUE(other.made());
  }
  const auto run = [&](const QStringList& arguments, const QString& data) {
    return other.made() ? other.RunGoldfinch(arguments, data) : RunWithin(arguments, data);
  };
  QTemporaryDir root;
  const QString data = root.filePath("data");
  ASSERT_TRUE(QDir().mkdir(data));
  ASSERT_TRUE(QFile::copy(kShippedCsvPath, data + "/history.dat"));  // whatever it holds, it cannot be seen
  if (other.made()) {
    ASSERT_EQ(::chmod(QFile::encodeName(root.path()).constData(), 0755), 0);
    other.Own(data);
    other.Own(data + "/history.dat");
  }
  ASSERT_EQ(::chmod(QFile::encodeName(data).constData(), 0), 0);
  const std::string unusable = "the saved history " + data.toStdString() +
                               "/history.dat cannot be used: it could not be looked at (Permission denied)";

  const Outcome exported = run({"export"}, data);
  EXPECT_EQ(exported.exit_code, 1);
  EXPECT_TRUE(exported.out.isEmpty());
  EXPECT_EQ(exported.err.toStdString().rfind("goldfinch export: " + unusable + ". ", 0), 0u)
      << exported.err.toStdString();
  const struct {
    QStringList arguments;
    std::string said;
  } go_on[] = {
      {{"report", "--format", "json"}, "goldfinch report: " + unusable + ". The report is of the built-in history.\n"},
      {{"render", "main"}, "goldfinch render: " + unusable + ". The drawing is of the built-in history.\n"},
  };
  for (const auto& c : go_on) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const Outcome said = run(c.arguments, data);
    EXPECT_EQ(said.exit_code, 0);
    EXPECT_EQ(said.err.toStdString(), c.said);
  }
  ASSERT_EQ(::chmod(QFile::encodeName(data).constData(), 0700), 0);
}

}  // namespace
}  // namespace goldfinch
