// A window test for the screens' drawings as ops text: the whole ops text of a screen,
// small histories loaded in place of the shipped one, and `goldfinch render` run against
// the same drawing made in this process.
#pragma once

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fixtures.h"
#include "frame_fixture.h"
#include "goldfinch_process.h"
#include "history/history_block.h"
#include "history/history_csv.h"
#include "ops_expectations.h"
#include "program_instance.h"

namespace goldfinch {

// One `goldfinch render` run, and the state the same drawing is made from here.
struct RenderCase {
  QStringList arguments;
  Command open;  // the main window's command that opens the screen
  int number;    // tested_number and time_period, set after the screen's constructor
  int period;
  bool sparse;                                // over SparseDraws() rather than the shipped history
  std::vector<std::pair<int, int>> clicks{};  // presses, each handled with the paint it causes
  std::string shows{};                        // a line the drawing must hold, if any
};

// Over the window fixture of the test's folder: WindowTest (the program) or
// FolderWindowTest (one folder's screens).
template <class WindowFixture>
class ScreenOpsFixture : public WindowFixture {
 protected:
  static std::string FullOps(LotteryWindow& screen) { return screen.DescribeFrame() + WindowFixture::PaintOps(screen); }

  static void LoadDraws(const std::vector<Draw>& draws) {
    const std::vector<std::uint8_t> block = BlockFromDraws(draws);
    const Result<void> valid = CheckBlock(block);
    ASSERT_TRUE(valid.has_value()) << valid.error();
    Program().history.LoadHistory(block);
  }

  // SparseDraws() as a CSV history file in `folder`.
  static QString WriteSparseCsv(const QTemporaryDir& folder) {
    const QString path = folder.filePath("sparse.csv");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(HistoryCsvText(SparseDraws())));
    return path;
  }

  // Runs the render with its data folder at `data_dir`, then draws the same screen in
  // this process on a fresh main window and compares the two.
  void ExpectRenderDrawsAsTheScreen(const RenderCase& test, const QString& data_dir) {
    const std::string what = test.arguments.join(' ').toStdString();
    const Outcome run = RunGoldfinch(test.arguments, data_dir);
    EXPECT_EQ(run.exit_code, 0) << what << ": " << run.err.toStdString();

    this->main_.reset();
    Settle();
    this->main_ = this->MakeMain();
    if (test.sparse) LoadDraws(SparseDraws());
    LotteryWindow& screen = this->Open(test.open);
    Program().tested_number = test.number;
    Program().time_period = test.period;
    for (auto [x, y] : test.clicks) {
      screen.MousePress(x, y);
      screen.PaintPending();
    }
    const std::string ops = FullOps(screen);
    ExpectSameOps(run.out.toStdString(), ops, what);
    if (!test.shows.empty()) {
      EXPECT_TRUE(HasLine(ops, test.shows)) << what << ": " << test.shows;
    }
    Dispatch(screen, kExit);
    Settle();
  }
};

}  // namespace goldfinch
