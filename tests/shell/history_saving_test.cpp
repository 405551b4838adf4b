// Storing a draw saves the whole history at once; a save that fails keeps the draw for
// the run and says why; a full history refuses a new draw and changes nothing.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "file_faults.h"

#include "history/history_block.h"
#include "history/history_csv.h"
#include "program_instance.h"
#include "shell/history_saving.h"
#include "storage/saved_history.h"

namespace goldfinch {
namespace {

// Runs StoreDrawAndSave on Program().history while GOLDFINCH_DATA_DIR points at a temporary
// folder. The fixture loads the built-in 955 draws into memory before each test and writes no
// file, so whatever Reloaded reads back comes from the test's own saves. The tests compare the
// returned outcome, the history in memory and the history on disk; the last two part ways when a
// save fails.
constexpr Draw kNewDraw{3, 9, 17, 22, 30, 38};

class HistorySaving : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(data_.isValid());
    previous_dir_ = qgetenv("GOLDFINCH_DATA_DIR");
    qputenv("GOLDFINCH_DATA_DIR", data_.path().toLocal8Bit());
    Program().history.LoadHistory(BuiltInHistory());
  }
  void TearDown() override { qputenv("GOLDFINCH_DATA_DIR", previous_dir_); }

  // Reads the saved file into a separate store, so that checks see the disk and not the program's
  // memory. A missing or invalid file fails the test here and gives back a store with nothing
  // loaded, since ASSERT_TRUE cannot be used in a function that returns a value.
  HistoryStore Reloaded() {
    HistoryStore store;
    const std::optional<std::vector<std::uint8_t>> saved = ReadValidSavedHistory();
    EXPECT_TRUE(saved.has_value());
    if (saved) store.LoadHistory(*saved);
    return store;
  }

  // A new folder for each test, removed with the fixture, after TearDown has put the variable
  // back.
  QTemporaryDir data_;
  QByteArray previous_dir_;
};

TEST_F(HistorySaving, ANewDrawIsSavedAtOnce) {
  const StoreOutcome outcome = StoreDrawAndSave(Program().history, kNewDrawRow, kNewDraw);
  EXPECT_TRUE(outcome.stored);
  EXPECT_FALSE(outcome.message.has_value());
  const HistoryStore saved = Reloaded();
  EXPECT_EQ(saved.HistoryCount(), 956);
  EXPECT_EQ(saved.RecentRow(208), kNewDraw);
  EXPECT_EQ(saved.ToBlock(), Program().history.ToBlock());
}

TEST_F(HistorySaving, AChangedOldDrawIsSavedAtOnce) {
  ASSERT_TRUE(StoreDrawAndSave(Program().history, 1, kNewDraw).stored);
  const HistoryStore saved = Reloaded();
  EXPECT_EQ(saved.HistoryCount(), 955);
  // Row 1 is the oldest of the 208 recent rows: with 955 draws, 955 - 208 = 747, counting from 0.
  EXPECT_EQ(saved.DrawAt(747), kNewDraw);
}

TEST_F(HistorySaving, AFailedSaveKeepsTheDrawForTheRunAndSaysWhy) {
  // A data folder that cannot be made, whoever runs the test: its parent is a file.
  QFile blocker(data_.filePath("blocker"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  qputenv("GOLDFINCH_DATA_DIR", data_.filePath("blocker/data").toLocal8Bit());

  const StoreOutcome outcome = StoreDrawAndSave(Program().history, kNewDrawRow, kNewDraw);
  EXPECT_TRUE(outcome.stored);
  ASSERT_TRUE(outcome.message.has_value());
  EXPECT_TRUE(outcome.message->contains("could not be saved"));
  EXPECT_EQ(Program().history.HistoryCount(), 956);
  EXPECT_EQ(Program().history.RecentRow(208), kNewDraw);
}

TEST_F(HistorySaving, AFullDiskKeepsTheSavedHistoryAndSaysSo) {
  ASSERT_TRUE(StoreDrawAndSave(Program().history, kNewDrawRow, kNewDraw).stored);
  const std::vector<std::uint8_t> saved_before = Program().history.ToBlock();

  StoreOutcome outcome;
  {
    // The fault lasts only for this block, so the reads and the later save below run without it;
    // outcome is declared outside to outlive it.
    const DiskFull disk_full;
    ASSERT_TRUE(disk_full.active());
    outcome = StoreDrawAndSave(Program().history, kNewDrawRow, Draw{1, 2, 3, 4, 5, 6});
  }
  EXPECT_TRUE(outcome.stored);
  ASSERT_TRUE(outcome.message.has_value());
  EXPECT_TRUE(outcome.message->contains("could not be saved")) << outcome.message->toStdString();
  EXPECT_TRUE(outcome.message->contains(SavedHistoryPath())) << outcome.message->toStdString();
  EXPECT_EQ(Program().history.HistoryCount(), 957);
  EXPECT_EQ(Reloaded().ToBlock(), saved_before);
  // Hidden files are listed too, so a partly written temporary file left behind would show.
  EXPECT_EQ(QDir(data_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"history.dat"});

  // With room again, the next save writes both draws.
  ASSERT_TRUE(StoreDrawAndSave(Program().history, 1, kNewDraw).stored);
  EXPECT_EQ(Reloaded().ToBlock(), Program().history.ToBlock());
}

TEST_F(HistorySaving, AFullHistoryRefusesANewDrawAndSavesNothing) {
  std::vector<Draw> draws(kMaxHistoryCount, Draw{1, 2, 3, 4, 5, 6});
  Program().history.LoadHistory(BlockFromDraws(draws));
  const std::vector<std::uint8_t> before = Program().history.ToBlock();

  const StoreOutcome outcome = StoreDrawAndSave(Program().history, kNewDrawRow, kNewDraw);
  EXPECT_FALSE(outcome.stored);
  ASSERT_TRUE(outcome.message.has_value());
  EXPECT_TRUE(outcome.message->contains("full"));
  EXPECT_EQ(Program().history.ToBlock(), before);
  // Nothing was saved earlier in this test, so a file here could only come from the refused draw.
  EXPECT_FALSE(QFile::exists(SavedHistoryPath()));
}

}  // namespace
}  // namespace goldfinch
