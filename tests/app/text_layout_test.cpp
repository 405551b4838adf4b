// The texts of one paint never cover one another, and each stays inside the red frame
// and the chart area that a repaint redraws: every text's cells are laid out in the
// screen font as the raster canvas lays them out, for the main window, the Frequency
// Analyzer in every period, the Regression Analyzer for every number, the 'OVERDUE'
// chart, the Conjunction Analyzer, Patterns and the Skipping Habit Table, on the shipped
// history and on a history with the widest texts.
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QRect>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "canvas/raster_canvas.h"
#include "canvas/recording_canvas.h"
#include "canvas/screen_font.h"
#include "fixtures.h"
#include "history/history_block.h"
#include "history/history_csv.h"
#include "program_instance.h"
#include "shell/command_table.h"
#include "shell/lottery_window.h"
#include "test_ids.h"
#include "window_fixture.h"

namespace goldfinch {
namespace {

// The vertical number labels stand 13 pixels apart, tens above units, while a line of
// the screen font is 14 pixels high: a designed stack whose cells share one pixel row.
// Texts therefore count as covering one another only where they share more than that,
// so the overlap test takes a cell height of at most this pitch.
constexpr int kLinePitch = 13;

// Pixels inside the frame DrawBox (1, 1)-(637, 439) of width 3, whose ring covers x 0..2
// and 635..637, and inside the chart area, which ends above the button row at y 393.
const QRect kTextArea{QPoint{3, 3}, QPoint{634, 393}};

struct PlacedText {
  std::string op;  // the ops line, to name the text in a failure
  QRect cells;     // the pixels its opaque background covers
  bool blank;      // only blanks: drawn to clear, so later texts may stand on it
};

// The `text X Y COLOUR "CHARS"` lines of an ops text, each with its cells.
std::vector<PlacedText> TextsOf(const std::string& ops) {
  static const QImage device(kClientWidth, kClientHeight, QImage::Format_RGB32);
  std::vector<PlacedText> texts;
  std::istringstream lines(ops);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("text ", 0) != 0) continue;
    std::istringstream fields(line.substr(5));
    int x = 0;
    int y = 0;
    std::string colour;
    fields >> x >> y >> colour;
    const std::size_t open = line.find('"');
    EXPECT_NE(open, std::string::npos) << line;
    EXPECT_EQ(line.back(), '"') << line;
    std::string chars;
    for (std::size_t i = open + 1; i + 1 < line.size(); ++i) {
      if (line[i] == '\\') ++i;
      chars += line[i];
    }
    texts.push_back({line, TextCellRect(ScreenFont(), &device, x, y, chars, static_cast<int>(chars.size())),
                     chars.find_first_not_of(' ') == std::string::npos});
  }
  return texts;
}

void ExpectNoTextsOverlap(const std::string& ops, const std::string& screen) {
  const std::vector<PlacedText> texts = TextsOf(ops);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const PlacedText& text = texts[i];
    EXPECT_TRUE(kTextArea.contains(text.cells))
        << screen << ": " << text.op << " covers x " << text.cells.left() << ".." << text.cells.right() << ", y "
        << text.cells.top() << ".." << text.cells.bottom() << ", beyond the frame or the chart area";
    if (text.blank) continue;
    QRect pitched = text.cells;
    pitched.setHeight(std::min(pitched.height(), kLinePitch));
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      QRect other = texts[j].cells;
      other.setHeight(std::min(other.height(), kLinePitch));
      EXPECT_FALSE(pitched.intersects(other)) << screen << ": " << text.op << "  covers  " << texts[j].op;
    }
  }
}

class TextLayout : public WindowTest {
 protected:
  void SetUp() override {
    if (!ScreenFontIsInstalled()) GTEST_SKIP() << "the layouts are made for Liberation Sans, which is not installed";
    WindowTest::SetUp();
  }

  // Every screen and selection, each painted by itself.
  void ExpectEveryScreenLaidOut(const std::string& history) {
    ExpectNoTextsOverlap(PaintOps(*main_), history + ", main window");

    LotteryWindow& frequency = Open(kOpenFrequency);
    for (int period = 1; period <= 5; ++period) {
      Program().time_period = period;
      ExpectNoTextsOverlap(PaintOps(frequency), history + ", frequency period " + std::to_string(period));
    }
    Dispatch(frequency, kExit);
    Settle();

    LotteryWindow& regression = Open(kOpenRegression);
    for (int number = 1; number <= 40; ++number) {
      Program().tested_number = number;
      ExpectNoTextsOverlap(PaintOps(regression), history + ", regression number " + std::to_string(number));
    }
    Dispatch(regression, kExit);
    Settle();

    LotteryWindow& overdue = Open(kOpenOverdue);
    ExpectNoTextsOverlap(PaintOps(overdue), history + ", overdue");
    Dispatch(overdue, kExit);
    Settle();

    LotteryWindow& conjunction = Open(kOpenConjunction);
    for (int period = 1; period <= 5; ++period) {
      for (int number = 1; number <= 40; ++number) {
        Program().time_period = period;
        Program().tested_number = number;
        ExpectNoTextsOverlap(PaintOps(conjunction), history + ", conjunction period " + std::to_string(period) +
                                                        ", number " + std::to_string(number));
      }
    }
    Dispatch(conjunction, kExit);
    Settle();

    LotteryWindow& patterns = Open(kOpenPatterns);
    for (int number : {1, 7, 17, 40}) {
      Program().tested_number = number;
      ExpectNoTextsOverlap(PaintOps(patterns), history + ", patterns number " + std::to_string(number));
    }
    Dispatch(patterns, kExit);
    Settle();

    LotteryWindow& skipping = Open(kOpenSkipping);
    for (int period = 1; period <= 6; ++period) {
      for (int number = 1; number <= 40; ++number) {
        Program().time_period = period;
        Program().tested_number = number;
        ExpectNoTextsOverlap(PaintOps(skipping), history + ", skipping period " + std::to_string(period) + ", number " +
                                                     std::to_string(number));
      }
    }
    Dispatch(skipping, kExit);
    Settle();
  }
};

TEST_F(TextLayout, NoTextsOverlapOnTheShippedHistory) { ExpectEveryScreenLaidOut("shipped history"); }

// Number 1 is drawn in each of the latest twelve draws and in no other, so its six-week
// frequency is the cut "100.00" and its correlation the placeholder; number 40 is never
// drawn. The other places are taken by 2..39 in turn.
TEST_F(TextLayout, NoTextsOverlapWithTheWidestTexts) {
  Program().history.LoadHistory(BlockFromDraws(SparseDraws()));
  ExpectEveryScreenLaidOut("sparse history");
}

// The cells the check measures are the pixels TextAt fills: with the text drawn in the
// background colour, exactly those pixels change.
TEST(TextLayoutCheck, CellsAreWhatTheRasterCanvasFills) {
  const struct {
    int x, y;
    const char* text;
    int count;
  } cases[] = {
      {310, 18, "  0.1587", 8}, {510, 78, "100.00%", 6}, {59, 363, " ", 1}, {450, 5, "Past 2 Years (208 Draws)", 24}};
  for (const auto& test : cases) {
    QImage image(kClientWidth, kClientHeight, QImage::Format_RGB32);
    image.fill(qRgb(1, 2, 3));
    {
      RasterCanvas canvas(image, image.rect());
      canvas.SetTextBackground(Colour::LightGray);
      canvas.SetTextColour(Colour::LightGray);
      canvas.TextAt(test.x, test.y, test.text, test.count);
    }
    QRect changed;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) != qRgb(1, 2, 3)) changed |= QRect(x, y, 1, 1);
      }
    }
    EXPECT_EQ(TextCellRect(ScreenFont(), &image, test.x, test.y, test.text, test.count), changed) << test.text;
    EXPECT_FALSE(changed.isEmpty()) << test.text;
  }
}

// The check itself: two texts side by side too close, and one that runs into the frame.
TEST(TextLayoutCheck, FindsTextsThatCoverEachOtherOrTheFrame) {
  if (!ScreenFontIsInstalled()) GTEST_SKIP() << "Liberation Sans is not installed";
  const struct {
    const char* ops;
    bool laid_out;
  } cases[] = {
      {"text 10 18 Blue \"Past 3 Months\"\ntext 130 18 Blue \"Reg.Factor=\"\n", true},
      {"text 10 18 Blue \"Past 3 Months\"\ntext 80 18 Blue \"Reg.Factor=\"\n", false},
      {"text 59 363 Yellow \"1\"\ntext 59 376 Yellow \"0\"\n", true},
      {"text 59 363 Yellow \"1\"\ntext 59 375 Yellow \"0\"\n", false},
      {"text 600 18 Blue \"{15.00%}\"\n", false},
      {"text 10 2 Navy \"Tested Time-Period\"\n", false},
      {"text 10 385 Navy \"x\"\n", false},
      // A text of blanks clears room that a later text may take; a blank text drawn over
      // a text wipes it out.
      {"text 200 7 Blue \"          \"\ntext 230 7 Blue \"Past\"\n", true},
      {"text 230 7 Blue \"Past\"\ntext 200 7 Blue \"          \"\n", false},
  };
  for (const auto& test : cases) {
    ::testing::TestPartResultArray failures;
    {
      ::testing::ScopedFakeTestPartResultReporter reporter(
          ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
      ExpectNoTextsOverlap(test.ops, "case");
    }
    EXPECT_EQ(failures.size() == 0, test.laid_out) << test.ops;
  }
}

}  // namespace
}  // namespace goldfinch
