// What an import keeps of the history it replaces: a backup no more readable than the
// saved file it copies, and, when the draws are already the saved ones, every file as it
// was, so that the backup keeps the older history it holds.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures.h"
#include "goldfinch_process.h"
#include "history/history_csv.h"
#include "shipped_history.h"

namespace goldfinch {
namespace {

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// The shipped draws with one more.
QByteArray CsvOfShippedPlusOne() {
  std::vector<Draw> draws = ShippedDraws();
  draws.push_back(Draw{40, 2, 17, 9, 33, 21});
  return QByteArray::fromStdString(HistoryCsvText(draws));
}

class ImportKeeping : public CommandFolders {
 protected:
  void SetUp() override {
    CommandFolders::SetUp();
    WriteFile(File("mine.csv"), CsvOfShippedPlusOne());
  }
};

// The backup is no more readable than the saved history it copies.
TEST_F(ImportKeeping, TheBackupKeepsTheModeOfTheFileItCopies) {
  for (const QFileDevice::Permissions mode :
       {QFileDevice::ReadOwner | QFileDevice::WriteOwner,
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup}) {
    SCOPED_TRACE(static_cast<int>(mode));
    ASSERT_EQ(Run({"import", kShippedBlockPath}).exit_code, 0);
    ASSERT_TRUE(QFile::setPermissions(Saved(), mode));
    const Outcome imported = Run({"import", File("mine.csv")});
    ASSERT_EQ(imported.exit_code, 0) << imported.err.toStdString();
    EXPECT_EQ(ReadFile(Backup()), ReadFile(kShippedBlockPath));
    EXPECT_EQ(QFileInfo(Backup()).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), mode);
  }
}

// An import of the draws already saved (the saved file itself, or any file of the same
// draws) changes no file, and the backup keeps the older history it holds.
TEST_F(ImportKeeping, AnImportThatChangesNothingTouchesNoFile) {
  ASSERT_EQ(Run({"import", kShippedBlockPath}).exit_code, 0);
  ASSERT_EQ(Run({"import", File("mine.csv")}).exit_code, 0);
  ASSERT_TRUE(QFile::copy(Saved(), File("saved-copy.dat")));
  const QByteArray saved = ReadFile(Saved()), backup = ReadFile(Backup());
  const QDateTime saved_time = QFileInfo(Saved()).lastModified(), backup_time = QFileInfo(Backup()).lastModified();
  const QStringList entries = QDir(data_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  for (const QString& same : {Saved(), File("mine.csv"), File("saved-copy.dat")}) {
    SCOPED_TRACE(same.toStdString());
    const Outcome run = Run({"import", same});
    EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.endsWith("The 956 draws are already the saved history; nothing changed.\n"))
        << run.out.toStdString();
    EXPECT_EQ(ReadFile(Saved()), saved);
    EXPECT_EQ(ReadFile(Backup()), backup);
    EXPECT_EQ(QFileInfo(Saved()).lastModified(), saved_time);
    EXPECT_EQ(QFileInfo(Backup()).lastModified(), backup_time);
    EXPECT_EQ(QDir(data_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), entries);
  }
}

}  // namespace
}  // namespace goldfinch
