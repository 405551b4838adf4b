// The Random Generator screen: the boxes and big digits of a set against the digit
// pictures, its paint of a set in any order the paint of the set sorted (the whole
// drawing is a saved file), its buttons driven through the real widgets, and `goldfinch
// render random --random`.
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "canvas/colour.h"
#include "folder_screens.h"
#include "generator/random_set_layout.h"
#include "goldfinch_process.h"
#include "history/draw.h"
#include "ops_expectations.h"
#include "program_instance.h"
#include "random/random_source.h"
#include "shell/command_ids.h"

namespace goldfinch {
namespace {

// The big digits as they look, seven rows of three cells each, '#' filled.
constexpr std::array<const char*, 10> kDigitPictures = {
    "### #.# #.# #.# #.# #.# ###", ".#. .#. .#. .#. .#. .#. .#.", "### #.# ..# .#. #.. #.. ###",
    "### #.# ..# .## ..# #.# ###", "#.. #.# #.# ### ..# ..# ..#", "### #.. #.. ### ..# #.# ###",
    "### #.# #.. #.. ### #.# ###", "### ..# ..# .#. .#. #.. #..", "### #.# ### .#. ### #.# ###",
    "### #.# ### ..# ..# #.# ###",
};

bool Filled(int digit, int row, int column) { return kDigitPictures[digit][4 * row + column] == '#'; }

struct BoxPlace {
  int left, top, right, bottom;
  Colour box, digit;
};

// Upper-left box first, in the zigzag of the upper and the lower row.
constexpr BoxPlace kBoxPlaces[] = {
    {8, 10, 130, 180, Colour::Yellow, Colour::Blue},    {108, 208, 230, 378, Colour::Lime, Colour::Orange},
    {208, 10, 330, 180, Colour::Aqua, Colour::Magenta}, {308, 208, 430, 378, Colour::Magenta, Colour::Yellow},
    {408, 10, 530, 180, Colour::Red, Colour::Lime},     {508, 208, 630, 378, Colour::Blue, Colour::Red},
};

RandomSet Sorted(RandomSet set) {
  std::sort(set.begin(), set.end());
  return set;
}

TEST(RandomNumberBoxes, PlacesAndColoursFollowTheZigzag) {
  const auto boxes = RandomNumberBoxes(RandomSet{3, 11, 19, 27, 35, 40});
  for (int k = 0; k < 6; ++k) {
    const RandomNumberBox& box = boxes[static_cast<std::size_t>(k)];
    const BoxPlace& place = kBoxPlaces[k];
    EXPECT_EQ((std::array{box.left, box.top, box.right, box.bottom}),
              (std::array{place.left, place.top, place.right, place.bottom}))
        << "box " << k;
    EXPECT_EQ(box.box_colour, place.box) << "box " << k;
    EXPECT_EQ(box.digit_colour, place.digit) << "box " << k;
  }
}

// Every number from 1 to 40 in every place: its blocks, read back as cells of the tens
// and units places, show the pictures of its digits, and a number up to 9 leaves the
// tens place empty.
TEST(RandomNumberBoxes, BlocksShowTheDigitPictures) {
  for (int number = 1; number <= 40; ++number) {
    for (int k = 0; k < 6; ++k) {
      RandomSet set{};
      set[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(number);
      const RandomNumberBox box = RandomNumberBoxes(set)[static_cast<std::size_t>(k)];
      const int row_top = k % 2 == 0 ? 0 : 198;
      std::array<std::array<bool, 6>, 7> cells{};  // columns 0..2 tens, 3..5 units
      for (const DigitBlock& block : box.blocks) {
        const bool in_units = block.x0 >= 100 * k + 80;
        const int offset = block.x0 - 100 * k - (in_units ? 80 : 37);
        const int column = offset / 10 + (in_units ? 3 : 0);
        const int row = (block.y0 - row_top) / 19 - 2;
        ASSERT_TRUE(offset % 10 == 0 && offset >= 0 && offset <= 20 && (block.y0 - row_top) % 19 == 0 && row >= 0 &&
                    row < 7)
            << number << " at " << k << ": a block off the grid at " << block.x0 << "," << block.y0;
        EXPECT_FALSE(cells[row][column]) << number << ": a cell drawn twice";
        cells[row][column] = true;
      }
      for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 3; ++column) {
          const bool tens = number >= 10 && Filled(number / 10, row, column);
          EXPECT_EQ(cells[row][column], tens) << number << " tens row " << row << " column " << column;
          EXPECT_EQ(cells[row][column + 3], Filled(number % 10, row, column))
              << number << " units row " << row << " column " << column;
        }
      }
    }
  }
}

class RandomGeneratorScreen : public FolderWindowTest {
 protected:
  LotteryWindow& OpenGenerator() {
    Click(*main_, command::kOpenRandomGenerator);
    LotteryWindow* screen = LotteryWindow::TopWindow();
    EXPECT_NE(screen, main_.get());
    return *screen;
  }
};

// Sets in the order drawn: single digits only, the tens with a 0 in the units place,
// the highest numbers, and sets that arrive in descending or mixed order. Each is drawn
// as the same set in ascending order, whose boxes the tests above check.
TEST_F(RandomGeneratorScreen, PaintSortsTheSetAndDrawsItsBoxes) {
  LotteryWindow& screen = OpenGenerator();
  const RandomSet sets[] = {
      {1, 2, 3, 4, 5, 6},       {9, 8, 7, 6, 5, 4},     {40, 10, 30, 20, 1, 9},
      {35, 36, 37, 38, 39, 40}, {7, 40, 10, 1, 20, 39}, {11, 22, 33, 14, 25, 36},
  };
  for (const RandomSet& set : sets) {
    const std::string what = "set " + std::to_string(set[0]) + "," + std::to_string(set[1]) + ",...";
    Program().random_numbers = Sorted(set);
    const std::string sorted_paint = PaintOps(screen);
    Program().random_numbers = set;
    ExpectSameOps(PaintOps(screen), sorted_paint, what);
    EXPECT_EQ(Program().random_numbers, Sorted(set)) << what << ": not sorted in place";
    // Sorted once, the set paints the same again.
    ExpectSameOps(PaintOps(screen), sorted_paint, what + ", second paint");
  }
  Click(screen, command::kExit);
}

TEST_F(RandomGeneratorScreen, GenerateButtonDrawsANewSetAndShowsIt) {
  Program().random_numbers = {1, 2, 3, 4, 5, 6};
  LotteryWindow& screen = OpenGenerator();
  ExpectShowsThePresentState(screen, "opened");
  const QImage before = screen.BackingImage();

  Click(screen, command::kGenerateRandom);
  EXPECT_TRUE(IsCompleteDraw(Program().random_numbers));
  ExpectShowsThePresentState(screen, "after Generate New Random Numbers");
  EXPECT_FALSE(screen.BackingImage() == before) << "the window still shows the old set";
  EXPECT_TRUE(std::is_sorted(Program().random_numbers.begin(), Program().random_numbers.end()));
}

TEST_F(RandomGeneratorScreen, SetLastsAcrossClosingAndReopening) {
  LotteryWindow& first = OpenGenerator();
  Program().random_numbers = {12, 3, 40, 7, 25, 18};
  PaintOps(first);
  Click(first, command::kExit);
  EXPECT_EQ(screen::NumberOf(Program().screen_state), 0);
  for (int command : {12, 109, 118}) EXPECT_TRUE(main_->IsCommandEnabled(Command{command})) << command;

  LotteryWindow& again = OpenGenerator();
  for (int command : {12, 109, 118}) EXPECT_FALSE(main_->IsCommandEnabled(Command{command})) << command;
  ExpectSameOps(again.DescribeFrame() + PaintOps(again), ReadTextFile(GOLDFINCH_TEST_DATA_DIR "/random.ops"),
                "reopened, against random.ops");
  Click(again, command::kExit);
}

TEST_F(RandomGeneratorScreen, RenderDrawsTheGivenSetAsTheScreenDoes) {
  QTemporaryDir data;
  ASSERT_TRUE(data.isValid());
  const Outcome run = RunGoldfinch({"render", "random", "--random", "7,40,10,1,20,39"}, data.path());
  ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();

  LotteryWindow& screen = OpenGenerator();
  Program().random_numbers = {7, 40, 10, 1, 20, 39};
  ExpectSameOps(run.out.toStdString(), screen.DescribeFrame() + PaintOps(screen), "render random");
  Click(screen, command::kExit);
}

}  // namespace
}  // namespace goldfinch
