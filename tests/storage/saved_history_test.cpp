// The saved history file: loading a good file, moving damaged ones aside with their bytes
// intact, saving atomically, and failing to save without harming the file on disk.
#include "storage/saved_history.h"
#include "file_faults.h"
#include "fixtures.h"

#include "history/history_block.h"
#include "history/history_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <span>

namespace goldfinch {
namespace {

// Drives loading and saving against real files in a temporary folder that GOLDFINCH_DATA_DIR
// names, and compares the results byte for byte. A test puts a good or damaged history.dat in
// place, or none, calls the storage functions, then checks the block, the message and the files
// left behind. The environment variable is the state they share: it has to be set before the call,
// and TearDown puts it back. Disk errors come from DiskFull and RenameRefused, which act for as
// long as the object lives.
QByteArray AsQBytes(const Bytes& bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// The extra draw makes this block differ from ShippedBytes, so a test can tell a file that was
// used or kept from the built-in history put in its place.
Bytes ShippedPlusOneDraw() {
  HistoryStore store;
  store.LoadHistory(BuiltInHistory());
  store.StoreRow(kNewDrawRow, Draw{2, 9, 17, 23, 31, 38});
  return store.ToBlock();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << file.errorString().toStdString();
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// A file that is missing or cannot be opened reads as empty, so comparing with non-empty bytes
// also proves that the file is there.
QByteArray ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// Each test gets a data folder of its own, and the process's folder back afterwards.
class SavedHistoryTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_.isValid());
    previous_ = qgetenv("GOLDFINCH_DATA_DIR");
    SetDataDir(temp_.path());
  }
  // If the variable was not set before, it comes back set but empty, which
  // PathsFollowTheEnvironment shows to count as not set.
  void TearDown() override { qputenv("GOLDFINCH_DATA_DIR", previous_); }

  static void SetDataDir(const QString& dir) { qputenv("GOLDFINCH_DATA_DIR", QFile::encodeName(dir)); }
  // Stays in temp_ whatever SetDataDir was last given, so tests that point the program elsewhere
  // build their own paths.
  QString Path() const { return temp_.path() + "/history.dat"; }
  // Folders are listed too, because a folder standing in the file's place is moved aside under the
  // same kind of name.
  QStringList AsideFiles() const {
    return QDir(temp_.path()).entryList({"history.dat.unreadable-*"}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
  }

  QTemporaryDir temp_;
  QByteArray previous_;
};

TEST_F(SavedHistoryTest, PathsFollowTheEnvironment) {
  EXPECT_EQ(DataDirectory(), temp_.path());
  EXPECT_EQ(SavedHistoryPath(), Path());
  // Set but empty counts as not set.
  qputenv("GOLDFINCH_DATA_DIR", "");
  EXPECT_EQ(DataDirectory(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  EXPECT_NE(DataDirectory(), temp_.path());
}

TEST_F(SavedHistoryTest, NoFileGivesTheBuiltInHistoryAndNoMessage) {
  const SavedHistoryLoad load = LoadSavedHistory();
  EXPECT_EQ(load.block, ShippedBytes());
  EXPECT_EQ(load.message, std::nullopt);
  EXPECT_TRUE(AsideFiles().isEmpty());
}

TEST_F(SavedHistoryTest, ValidFileIsUsed) {
  const Bytes saved = ShippedPlusOneDraw();
  WriteFile(Path(), AsQBytes(saved));
  const SavedHistoryLoad load = LoadSavedHistory();
  EXPECT_EQ(load.block, saved);
  EXPECT_EQ(load.message, std::nullopt);
  EXPECT_EQ(ReadFile(Path()), AsQBytes(saved));
}

TEST_F(SavedHistoryTest, DamagedFileIsMovedAsideIntactAndNotUsed) {
  struct Case {
    const char* name;
    std::function<void(Bytes&)> damage;
  };
  // A row of the block is six bytes, so (209 + 10) * 6 + 2 = 1316 is the third number of a draw in
  // the archive. Each damage works on a new copy of a valid block, so the cases do not add up.
  const Case cases[] = {
      {"truncated", [](Bytes& b) { b.resize(b.size() - 3); }},
      {"padded", [](Bytes& b) { b.push_back(7); }},
      {"empty", [](Bytes& b) { b.clear(); }},
      {"number 41", [](Bytes& b) { b[(209 + 10) * 6 + 2] = 41; }},
      {"number 0 in the newest draw",
       [](Bytes& b) {
         // The newest draw is held twice, in the archive and in the ring. Both copies get the 0,
         // at bytes 6989 and 749, because changing one alone would also be the mismatch that the
         // last case tests.
         b[(209 + 955) * 6 + 5] = 0;
         b[124 * 6 + 5] = 0;
       }},
      {"duplicate number", [](Bytes& b) { b[(209 + 100) * 6 + 1] = b[(209 + 100) * 6]; }},
      {"ring differs from archive", [](Bytes& b) { b[124 * 6] ^= 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A folder for each case: in a shared one, two moves within the same second would need a
    // numbered name, and the count of one and the name pattern below would fail.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SetDataDir(dir.path());
    const QString path = dir.path() + "/history.dat";
    Bytes damaged = ShippedPlusOneDraw();
    c.damage(damaged);
    const Result<void> valid = CheckBlock(damaged);
    ASSERT_FALSE(valid.has_value());
    WriteFile(path, AsQBytes(damaged));

    const SavedHistoryLoad load = LoadSavedHistory();

    EXPECT_EQ(load.block, ShippedBytes());
    EXPECT_FALSE(QFileInfo::exists(path));
    const QStringList aside = QDir(dir.path()).entryList({"history.dat.unreadable-*"}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(QRegularExpression("^history\\.dat\\.unreadable-\\d{8}-\\d{6}$").match(aside[0]).hasMatch())
        << aside[0].toStdString();
    const QString aside_path = dir.path() + "/" + aside[0];
    // For the empty case a missing file would compare equal too; there the listing above is what
    // proves that the file was kept.
    EXPECT_EQ(ReadFile(aside_path), AsQBytes(damaged));
    ASSERT_TRUE(load.message.has_value());
    EXPECT_TRUE(load.message->contains(QString::fromStdString(valid.error()))) << load.message->toStdString();
    EXPECT_TRUE(load.message->contains(aside_path)) << load.message->toStdString();

    // With the damaged file out of the way the next start is quiet.
    const SavedHistoryLoad again = LoadSavedHistory();
    EXPECT_EQ(again.message, std::nullopt);
  }
}

TEST_F(SavedHistoryTest, UnreadableFileIsMovedAside) {
  // A folder in the file's place cannot be read, whoever runs the test.
  ASSERT_TRUE(QDir().mkdir(Path()));
  const SavedHistoryLoad load = LoadSavedHistory();
  EXPECT_EQ(load.block, ShippedBytes());
  EXPECT_FALSE(QFileInfo::exists(Path()));
  ASSERT_EQ(AsideFiles().size(), 1);
  ASSERT_TRUE(load.message.has_value());
  EXPECT_TRUE(load.message->contains("it is a folder, not a file")) << load.message->toStdString();
  EXPECT_TRUE(load.message->contains(AsideFiles()[0])) << load.message->toStdString();
}

TEST_F(SavedHistoryTest, OverlongFileIsNotReadButMovedAside) {
  WriteFile(Path(), QByteArray(100000, '\1'));
  const SavedHistoryLoad load = LoadSavedHistory();
  EXPECT_EQ(load.block, ShippedBytes());
  ASSERT_EQ(AsideFiles().size(), 1);
  ASSERT_TRUE(load.message.has_value());
  EXPECT_TRUE(load.message->contains("100000 bytes long")) << load.message->toStdString();
}

TEST_F(SavedHistoryTest, AsideNameSkipsTakenNames) {
  const QDateTime when(QDate(2024, 3, 7), QTime(9, 5, 1));
  const QString base = Path() + ".unreadable-20240307-090501";
  EXPECT_EQ(AsideNameFor(Path(), when), base);
  WriteFile(base, "x");
  EXPECT_EQ(AsideNameFor(Path(), when), base + "-1");
  WriteFile(base + "-1", "x");
  // Leaves a gap at -2: the answer must be the first free number, not one past the highest taken.
  WriteFile(base + "-3", "x");
  EXPECT_EQ(AsideNameFor(Path(), when), base + "-2");
}

TEST_F(SavedHistoryTest, DamagedFileIsNeverMovedOntoAnother) {
  // Fill the names of the coming seconds so the move must take a numbered name.
  const QDateTime now = QDateTime::currentDateTime();
  // AsideNameFor gives the unnumbered name for each second from now to now + 4. A load within that
  // time meets a taken name; a later one finds a free name, and the counts below still hold.
  for (int second = 0; second < 5; ++second) {
    WriteFile(AsideNameFor(Path(), now.addSecs(second)), "older");
  }
  WriteFile(Path(), "damaged");
  const SavedHistoryLoad load = LoadSavedHistory();
  ASSERT_TRUE(load.message.has_value());
  EXPECT_FALSE(QFileInfo::exists(Path()));
  int older = 0, damaged = 0;
  for (const QString& name : AsideFiles()) {
    const QByteArray bytes = ReadFile(temp_.path() + "/" + name);
    older += bytes == "older";
    damaged += bytes == "damaged";
  }
  EXPECT_EQ(older, 5);
  EXPECT_EQ(damaged, 1);
}

TEST_F(SavedHistoryTest, SaveThenLoadRoundTrips) {
  HistoryStore store;
  store.LoadHistory(BuiltInHistory());
  store.StoreRow(kNewDrawRow, Draw{2, 9, 17, 23, 31, 38});
  // The numbers are out of ascending order, so a save or load that sorted them would show in the
  // byte comparison.
  store.StoreRow(1, Draw{40, 1, 39, 2, 38, 3});
  EXPECT_TRUE(SaveHistory(store).has_value());
  EXPECT_EQ(ReadFile(Path()), AsQBytes(store.ToBlock()));

  const SavedHistoryLoad load = LoadSavedHistory();
  EXPECT_EQ(load.message, std::nullopt);
  EXPECT_EQ(load.block, store.ToBlock());

  // A second save replaces the first.
  store.StoreRow(kNewDrawRow, Draw{1, 2, 3, 4, 5, 6});
  EXPECT_TRUE(SaveHistory(store).has_value());
  EXPECT_EQ(LoadSavedHistory().block, store.ToBlock());
  EXPECT_EQ(QDir(temp_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"history.dat"});
}

TEST_F(SavedHistoryTest, SaveCreatesTheDataFolder) {
  const QString nested = temp_.path() + "/a/b";
  SetDataDir(nested);
  HistoryStore store;
  store.LoadHistory(BuiltInHistory());
  EXPECT_TRUE(SaveHistory(store).has_value());
  EXPECT_EQ(ReadFile(nested + "/history.dat"), AsQBytes(ShippedBytes()));
}

TEST_F(SavedHistoryTest, SaveFailsWhenTheFolderCannotBeCreated) {
  // Below a regular file no folder can be made, not even by root.
  WriteFile(temp_.path() + "/plain", "not a folder");
  SetDataDir(temp_.path() + "/plain/data");
  HistoryStore store;
  store.LoadHistory(BuiltInHistory());
  const Result<void> saved = SaveHistory(store);
  ASSERT_FALSE(saved.has_value());
  EXPECT_TRUE(QString::fromStdString(saved.error()).contains(temp_.path() + "/plain/data")) << saved.error();
  EXPECT_EQ(ReadFile(temp_.path() + "/plain"), "not a folder");
}

TEST_F(SavedHistoryTest, FailedSaveLeavesTheOldFileUntouched) {
  const Bytes old_block = ShippedPlusOneDraw();
  WriteFile(Path(), AsQBytes(old_block));
  HistoryStore store;
  store.LoadHistory(BuiltInHistory());
  Result<void> saved;
  {
    // The braces end the fault before the checks, as the limit holds for the whole process, a test
    // log included. Had it not been set, the save could succeed and the test would show nothing,
    // hence the check of active().
    const DiskFull disk_full;
    ASSERT_TRUE(disk_full.active());
    saved = SaveHistory(store);
  }
  ASSERT_FALSE(saved.has_value());
  EXPECT_TRUE(QString::fromStdString(saved.error()).contains(Path())) << saved.error();
  EXPECT_EQ(ReadFile(Path()), AsQBytes(old_block));
  // The half-written new file is gone too.
  EXPECT_EQ(QDir(temp_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"history.dat"});
}

TEST_F(SavedHistoryTest, DamagedFileThatCannotBeMovedIsReportedAndKept) {
  WriteFile(Path(), "damaged");
  // Lives to the end of the test, so SaveHistory meets the same refusal. It has to move the
  // damaged file aside before writing, and so must give up rather than replace the only copy.
  const RenameRefused rename_refused;
  const SavedHistoryLoad load = LoadSavedHistory();
  HistoryStore store;
  store.LoadHistory(load.block);
  const Result<void> saved = SaveHistory(store);
  EXPECT_EQ(load.block, ShippedBytes());
  ASSERT_TRUE(load.message.has_value());
  EXPECT_TRUE(load.message->contains("could not be moved aside")) << load.message->toStdString();
  EXPECT_TRUE(load.message->contains("Permission denied")) << load.message->toStdString();
  ASSERT_FALSE(saved.has_value());
  EXPECT_TRUE(QString::fromStdString(saved.error()).contains("could not be moved aside")) << saved.error();
  EXPECT_EQ(ReadFile(Path()), "damaged");
  EXPECT_TRUE(AsideFiles().isEmpty());
}

TEST_F(SavedHistoryTest, SaveMovesADamagedFileAsideBeforeReplacingIt) {
  // A file that turned bad after the start must not be overwritten without a copy.
  WriteFile(Path(), "damaged");
  HistoryStore store;
  store.LoadHistory(BuiltInHistory());
  EXPECT_TRUE(SaveHistory(store).has_value());
  EXPECT_EQ(ReadFile(Path()), AsQBytes(ShippedBytes()));
  ASSERT_EQ(AsideFiles().size(), 1);
  EXPECT_EQ(ReadFile(temp_.path() + "/" + AsideFiles()[0]), "damaged");
}

TEST_F(SavedHistoryTest, ReadValidSavedHistoryOnlyLooks) {
  EXPECT_EQ(ReadValidSavedHistory(), std::nullopt);
  const Bytes saved = ShippedPlusOneDraw();
  WriteFile(Path(), AsQBytes(saved));
  EXPECT_EQ(ReadValidSavedHistory(), saved);
  Bytes damaged = saved;
  // One byte short is enough to be refused. The file must then stay where it is, whereas
  // LoadSavedHistory would move it aside.
  damaged.pop_back();
  WriteFile(Path(), AsQBytes(damaged));
  EXPECT_EQ(ReadValidSavedHistory(), std::nullopt);
  EXPECT_EQ(ReadFile(Path()), AsQBytes(damaged));
  EXPECT_TRUE(AsideFiles().isEmpty());
}

TEST_F(SavedHistoryTest, InvalidStoreIsNotSaved) {
  const Bytes old_block = ShippedPlusOneDraw();
  WriteFile(Path(), AsQBytes(old_block));
  HistoryStore store;
  store.LoadHistory(BuiltInHistory());
  // The 1 stands twice, which makes the block invalid. The file on disk holds a draw that the
  // built-in history lacks, so a write from this store would show in the last comparison.
  store.StoreRow(208, Draw{1, 1, 2, 3, 4, 5});
  EXPECT_FALSE(SaveHistory(store).has_value());
  EXPECT_EQ(ReadFile(Path()), AsQBytes(old_block));
}

}  // namespace
}  // namespace goldfinch
