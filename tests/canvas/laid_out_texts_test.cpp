// Texts drawn from the kept layouts and pixels come out pixel for pixel as QPainter draws
// the same text laid out afresh: on a first and on a later paint, in every text colour,
// at both device pixel ratios, cut by the clip; and the kept set stays bounded.
#include "canvas/laid_out_texts.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "canvas/raster_canvas.h"
#include "canvas/screen_font.h"
#include "canvas/text_cells.h"

namespace goldfinch {
namespace {

const QRgb kUntouched = qRgb(1, 2, 3);

QImage FreshImage(qreal ratio) {
  QImage image(int(320 * ratio), int(120 * ratio), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(kUntouched);
  return image;
}

struct PlacedText {
  int x;
  int y;
  std::string text;
  Colour colour;
  Colour background;
};

// The texts of the screens in their kinds: words, a word line with blanks in front,
// right-aligned numbers with blanks after, padded replacements, signs and punctuation.
const std::vector<PlacedText>& SampleTexts() {
  static const std::vector<PlacedText> texts = {
      {5, 3, "Number of Times Numbers Drawn", Colour::Navy, Colour::LightGray},
      {2, 20, "   Wednesday February 26, 1997   (955 Draws)", Colour::Blue, Colour::LightGray},
      {7, 37, "  93", Colour::Purple, Colour::Aqua},
      {47, 37, " 26 ", Colour::Red, Colour::LightGray},
      {87, 37, "-0.25", Colour::Green, Colour::Yellow},
      {137, 37, "Cor=", Colour::Black, Colour::LightGray},
      {177, 37, "89     ", Colour::Magenta, Colour::Orange},
      {3, 54, "Tested Number: 40", Colour::Lime, Colour::Black},
      {150, 54, "1/7 = 14.3%", Colour::Gray, Colour::LightGray},
      {3, 71, "'OVERDUE' (x) <b>", Colour::Maroon, Colour::LightGray},
  };
  return texts;
}

// The texts as QPainter draws them laid out afresh: each cell filled, then the characters
// drawn from their baseline, as the canvas did before it kept its layouts.
QImage DrawnAfresh(qreal ratio, const QRect& clip) {
  QImage image = FreshImage(ratio);
  QPainter painter(&image);
  painter.setClipRect(clip);
  painter.setFont(ScreenFont());
  const QFontMetricsF metrics(ScreenFont(), &image);
  for (const PlacedText& placed : SampleTexts()) {
    const BlankSplit split = SplitAtBlanks(placed.text, int(placed.text.size()));
    const QString middle = QString::fromStdString(std::string(split.middle));
    const TextCells cells =
        LayOutCells(FontWidthsOf(metrics), placed.x, placed.y, split, metrics.horizontalAdvance(middle));
    painter.fillRect(cells.rect, QColorOf(placed.background));
    painter.setPen(QColorOf(placed.colour));
    painter.drawText(QPointF(cells.glyphs_x, placed.y + metrics.ascent()), middle);
  }
  return image;
}

QImage DrawnByTheCanvas(qreal ratio, const QRect& clip) {
  QImage image = FreshImage(ratio);
  RasterCanvas canvas(image, clip);
  for (const PlacedText& placed : SampleTexts()) {
    canvas.SetTextColour(placed.colour);
    canvas.SetTextBackground(placed.background);
    TextAt(canvas, placed.x, placed.y, placed.text);
  }
  return image;
}

TEST(LaidOutTexts, DrawTheSamePixelsAsTextsLaidOutAfresh) {
  const struct {
    const char* what;
    qreal ratio;
    QRect clip;
  } cases[] = {
      {"whole image", 1.0, QRect(0, 0, 320, 120)},
      {"doubled pixels", 2.0, QRect(0, 0, 320, 120)},
      {"clip through the texts", 1.0, QRect(11, 25, 120, 40)},
      {"clip through the texts, doubled pixels", 2.0, QRect(11, 25, 120, 40)},
  };
  for (const auto& test : cases) {
    const QImage expected = DrawnAfresh(test.ratio, test.clip);
    // The first paint lays the texts out; the second draws what was kept.
    EXPECT_TRUE(DrawnByTheCanvas(test.ratio, test.clip) == expected) << test.what << ", first paint";
    EXPECT_TRUE(DrawnByTheCanvas(test.ratio, test.clip) == expected) << test.what << ", later paint";
  }
}

// The kept pixels are what the canvas writes; a text whose pixels could not be read back
// exactly would be drawn by QPainter instead, correct but slow.
TEST(LaidOutTexts, KeepExactPixelsOfEveryTextAtEitherScale) {
  const QImage device = FreshImage(1.0);
  LaidOutTexts& texts = LaidOutTexts::ForThisThread(QFont(ScreenFont(), &device));
  for (const PlacedText& placed : SampleTexts()) {
    const BlankSplit split = SplitAtBlanks(placed.text, int(placed.text.size()));
    for (const int scale : {1, 2}) {
      for (const int sixty_fourths : {0, 27, 63}) {
        const TextPixels& pixels = texts.PixelsOf(texts.Of(split.middle), sixty_fourths, scale);
        EXPECT_TRUE(pixels.exact) << placed.text << " at scale " << scale;
        EXPECT_FALSE(pixels.runs.empty()) << placed.text;
      }
    }
  }
}

TEST(LaidOutTexts, TheSameTextTakesEachColourItIsGiven) {
  QImage image = FreshImage(1.0);
  {
    RasterCanvas canvas(image, image.rect());
    for (const Colour colour : {Colour::Red, Colour::Blue, Colour::Red}) {
      canvas.SetTextColour(colour);
      TextAt(canvas, 5, 5, "Exit");
      QImage alone = FreshImage(1.0);
      {
        QPainter painter(&alone);
        painter.setFont(ScreenFont());
        painter.setPen(QColorOf(colour));
        painter.fillRect(TextCellRect(ScreenFont(), &alone, 5, 5, "Exit", 4), QColorOf(Colour::LightGray));
        painter.drawText(QPointF(5, 5 + QFontMetricsF(ScreenFont(), &alone).ascent()), QStringLiteral("Exit"));
      }
      EXPECT_TRUE(image.copy(0, 0, 60, 25) == alone.copy(0, 0, 60, 25));
    }
  }
}

TEST(LaidOutTexts, StayBoundedAndRightWhenManyTextsAreDrawn) {
  LaidOutTexts& texts = LaidOutTexts::ForThisThread(ScreenFont());
  for (std::size_t k = 0; k < 2 * LaidOutTexts::kMostTexts + 10; ++k) {
    const std::string text = "draw " + std::to_string(k);
    EXPECT_GT(texts.Of(text).advance, 0);
    ASSERT_LE(texts.Size(), LaidOutTexts::kMostTexts);
  }
  const QFontMetricsF metrics(ScreenFont());
  EXPECT_DOUBLE_EQ(texts.Of("draw 7").advance, metrics.horizontalAdvance(QStringLiteral("draw 7")));
  EXPECT_TRUE(DrawnByTheCanvas(1.0, QRect(0, 0, 320, 120)) == DrawnAfresh(1.0, QRect(0, 0, 320, 120)));
}

TEST(LaidOutTexts, EachFontHasItsOwnSet) {
  QFont larger = ScreenFont();
  larger.setPixelSize(20);
  LaidOutTexts& screen = LaidOutTexts::ForThisThread(ScreenFont());
  LaidOutTexts& other = LaidOutTexts::ForThisThread(larger);
  EXPECT_NE(&screen, &other);
  EXPECT_EQ(&LaidOutTexts::ForThisThread(ScreenFont()), &screen);
  EXPECT_GT(other.Of("Exit").advance, screen.Of("Exit").advance);
}

}  // namespace
}  // namespace goldfinch
