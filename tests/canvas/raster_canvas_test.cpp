// Pixel rules of the raster canvas, read back from a real image: which pixels lines, boxes
// and frames cover, the clip, opaque texts, the picture copy and the doubled scale.
#include "canvas/raster_canvas.h"

#include <QFontMetrics>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "canvas/screen_font.h"
#include "resources/resources_init.h"

namespace goldfinch {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 440;
// A background that no drawing uses, so every changed pixel shows.
const QRgb kUntouched = qRgb(1, 2, 3);

// Width and height are in client pixels, while the image is allocated in device pixels: 40 by 40
// at ratio 2 gives 80 by 80. QImage::pixel counts device pixels, so tests at ratio 2 must read
// doubled coordinates.
QImage FreshImage(int width = kWidth, int height = kHeight, qreal ratio = 1.0) {
  QImage image(int(width * ratio), int(height * ratio), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(kUntouched);
  return image;
}

// The result is opaque, as are the pixels of an RGB32 image, so the two can be compared directly.
QRgb RgbValue(Colour colour) { return QColorOf(colour).rgb(); }

using PixelSet = std::set<std::pair<int, int>>;

// Every pixel of the image that the drawing changed.
PixelSet ChangedPixels(const QImage& image) {
  PixelSet changed;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != kUntouched) changed.insert({x, y});
    }
  }
  return changed;
}

PixelSet PixelsInColour(const QImage& image, Colour colour) {
  PixelSet found;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Only the exact colour counts, so a blended edge pixel would appear in ChangedPixels but
      // not here.
      if (image.pixel(x, y) == RgbValue(colour)) found.insert({x, y});
    }
  }
  return found;
}

// The ring of pixels from x = left..right and y = top..bottom, both ends included.
PixelSet Ring(int left, int top, int right, int bottom) {
  // The corners are inserted twice, which the set absorbs.
  PixelSet ring;
  for (int x = left; x <= right; ++x) {
    ring.insert({x, top});
    ring.insert({x, bottom});
  }
  for (int y = top; y <= bottom; ++y) {
    ring.insert({left, y});
    ring.insert({right, y});
  }
  return ring;
}

TEST(RasterCanvasBox, OnePixelWideBoxIsAStrokeWithoutTheBottomPixel) {
  QImage image = FreshImage();
  {
    // The inner block ends the life of the canvas before the image is read, as in the tests below.
    RasterCanvas canvas(image, image.rect());
    canvas.DrawBox(5, 28, 6, 34, 1, Colour::Yellow);
  }
  PixelSet expected;
  // Right and bottom are exclusive: x runs from 5 to 5 and y from 28 to 33, so the outline shrinks
  // to a single column with no room for a filling.
  for (int y = 28; y <= 33; ++y) expected.insert({5, y});
  EXPECT_EQ(ChangedPixels(image), expected);
  // Both sets being equal shows that the stroke is pure yellow, with no blended pixel beside it.
  EXPECT_EQ(PixelsInColour(image, Colour::Yellow), expected);
}

TEST(RasterCanvasBox, FrameIncludesRightAndBottomAndBoxStopsShortOfThem) {
  QImage frame_image = FreshImage();
  QImage box_image = FreshImage();
  {
    RasterCanvas frame(frame_image, frame_image.rect());
    // The frame takes its last column and row, 636 and 438, while the box takes the ones after
    // them, 637 and 439. Both calls must give the same ring.
    frame.DrawFrame(1, 1, 636, 438, 1, Colour::Red);
    RasterCanvas box(box_image, box_image.rect());
    box.DrawBox(1, 1, 637, 439, 1, Colour::Red);
  }
  const PixelSet ring = Ring(1, 1, 636, 438);
  EXPECT_EQ(ChangedPixels(frame_image), ring) << "the frame is not filled";
  EXPECT_EQ(PixelsInColour(box_image, Colour::Red), ring);
  // The box fills its inside with light gray although only the outline colour was passed; the
  // frame image above has nothing but the ring.
  EXPECT_EQ(box_image.pixel(2, 2), RgbValue(Colour::LightGray));
  EXPECT_EQ(box_image.pixel(635, 437), RgbValue(Colour::LightGray));
  EXPECT_EQ(box_image.pixel(320, 200), RgbValue(Colour::LightGray));
  EXPECT_EQ(box_image.pixel(637, 439), kUntouched);
  EXPECT_EQ(box_image.pixel(0, 0), kUntouched);
}

TEST(RasterCanvasBox, WideOutlineIsCentredOnTheRing) {
  QImage image = FreshImage();
  {
    RasterCanvas canvas(image, image.rect());
    canvas.DrawBox(10, 10, 30, 20, 3, Colour::Blue);
  }
  // The ring lies at x = 10 and 29, y = 10 and 19; width 3 reaches one pixel either side.
  EXPECT_EQ(image.pixel(9, 9), RgbValue(Colour::Blue));
  EXPECT_EQ(image.pixel(11, 11), RgbValue(Colour::Blue));
  EXPECT_EQ(image.pixel(30, 20), RgbValue(Colour::Blue));
  // The inner edge of the outline is at 11 on the left and 28 on the right, so the filling starts
  // at 12 and ends at 27.
  EXPECT_EQ(image.pixel(12, 12), RgbValue(Colour::LightGray));
  EXPECT_EQ(image.pixel(27, 17), RgbValue(Colour::LightGray));
  // One pixel beyond the outer edge, which lies at x 9 and 30, nothing may change.
  EXPECT_EQ(image.pixel(8, 15), kUntouched);
  EXPECT_EQ(image.pixel(31, 15), kUntouched);
}

// A line from (x1, y1) to (x2, y2) and the pixels it must cover; their order does not matter, as
// they are compared as a set.
struct LineCase {
  const char* what;
  int x1, y1, x2, y2;
  std::vector<std::pair<int, int>> covered;
};

TEST(RasterCanvasLine, WidthOneSolidLinesStopBeforeTheirEndPoint) {
  // The start point is drawn and the end point is not, so the direction decides which end is
  // missing: from 2 to 6 the line lacks 6, from 6 to 2 it lacks 2. In the steep case x is y / 3
  // rounded, which is 0 at y 1 and 1 at y 2. With equal ends nothing is drawn.
  const LineCase cases[] = {
      {"rightwards", 2, 5, 6, 5, {{2, 5}, {3, 5}, {4, 5}, {5, 5}}},
      {"leftwards", 6, 5, 2, 5, {{6, 5}, {5, 5}, {4, 5}, {3, 5}}},
      {"downwards", 4, 1, 4, 4, {{4, 1}, {4, 2}, {4, 3}}},
      {"upwards", 4, 4, 4, 1, {{4, 4}, {4, 3}, {4, 2}}},
      {"diagonal", 1, 1, 5, 5, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
      {"diagonal_up_left", 5, 5, 2, 2, {{5, 5}, {4, 4}, {3, 3}}},
      {"steep", 0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}}},
      {"one_pixel", 3, 3, 4, 3, {{3, 3}}},
      {"zero_length", 3, 3, 3, 3, {}},
  };
  for (const LineCase& c : cases) {
    QImage image = FreshImage(20, 20);
    {
      RasterCanvas canvas(image, image.rect());
      canvas.DrawLine(c.x1, c.y1, c.x2, c.y2, PenStyle::Solid, 1, Colour::Navy);
    }
    EXPECT_EQ(ChangedPixels(image), PixelSet(c.covered.begin(), c.covered.end())) << c.what;
  }
}

TEST(RasterCanvasLine, DotLineLeavesGaps) {
  QImage image = FreshImage(40, 10);
  {
    RasterCanvas canvas(image, image.rect());
    canvas.DrawLine(0, 5, 30, 5, PenStyle::Dot, 1, Colour::Magenta);
  }
  const PixelSet changed = ChangedPixels(image);
  // The bounds leave the exact dot pattern open: of the 30 pixels a solid line would cover,
  // between a third and two thirds must be drawn.
  EXPECT_GE(changed.size(), 10u);
  EXPECT_LE(changed.size(), 20u);
  EXPECT_TRUE(changed.count({0, 5})) << "the first pixel is drawn";
  for (const auto& [x, y] : changed) {
    EXPECT_EQ(y, 5);
    EXPECT_LT(x, 30);
  }
}

TEST(RasterCanvasLine, WidePenIsCentredOnTheLine) {
  QImage image = FreshImage(40, 20);
  {
    RasterCanvas canvas(image, image.rect());
    canvas.DrawLine(5, 10, 30, 10, PenStyle::Solid, 3, Colour::Green);
  }
  // Width 3 around y 10 covers 9 to 11. The column is taken near the middle of the line, so the
  // shape of its ends plays no part.
  for (const int y : {9, 10, 11}) EXPECT_EQ(image.pixel(17, y), RgbValue(Colour::Green)) << y;
  EXPECT_EQ(image.pixel(17, 8), kUntouched);
  EXPECT_EQ(image.pixel(17, 12), kUntouched);
}

TEST(RasterCanvasLine, LineToUsesTheSelectedPenAndRestorePenGivesTheOldOneBack) {
  QImage image = FreshImage(40, 40);
  {
    RasterCanvas canvas(image, image.rect());
    // SelectPen hands back the pen it replaces, and the caller has to keep it for RestorePen. Here
    // that is the black pen a new canvas starts with.
    const Pen previous = canvas.SelectPen(Pen{PenStyle::Solid, 1, Colour::Purple});
    canvas.MoveTo(2, 2);
    canvas.LineTo(10, 2);
    canvas.RestorePen(previous);
    // LineTo also moves the current position, so this line starts at (10, 2). The purple line left
    // that pixel out as its end point, which is why it comes out black.
    canvas.LineTo(10, 10);
  }
  EXPECT_EQ(image.pixel(2, 2), RgbValue(Colour::Purple));
  EXPECT_EQ(image.pixel(9, 2), RgbValue(Colour::Purple));
  EXPECT_EQ(image.pixel(10, 2), RgbValue(Colour::Black)) << "the second line starts there";
  EXPECT_EQ(image.pixel(10, 9), RgbValue(Colour::Black));
  EXPECT_EQ(image.pixel(10, 10), kUntouched);
}

TEST(RasterCanvas, NothingChangesOutsideTheClip) {
  QImage image = FreshImage();
  const QRect clip(3, 3, 635, 392);  // x 3..637, y 3..394
  {
    RasterCanvas canvas(image, clip);
    // The order matters, because the box fills the whole area and would cover anything drawn
    // before it. Its outline of width 9 reaches 4 pixels inwards from the edge, so (3, 3), the
    // first pixel of the clip, is still red.
    canvas.DrawBox(0, 0, 640, 440, 9, Colour::Red);
    // This line lies wholly below the clip, whose last row is 394.
    canvas.DrawLine(0, 420, 640, 420, PenStyle::Solid, 1, Colour::Blue);
    canvas.SetTextColour(Colour::Navy);
    canvas.TextAt(600, 385, "Tested Number:", 14);
    // The picture is 230 by 133 pixels, so from (500, 300) it runs past the right and bottom edges
    // of the clip and must be cut there, not left out.
    canvas.DrawPicture(500, 300, "BITMAP_1");
  }
  for (const auto& [x, y] : ChangedPixels(image)) {
    ASSERT_TRUE(clip.contains(x, y)) << x << "," << y;
  }
  EXPECT_EQ(image.pixel(3, 3), RgbValue(Colour::Red));
  EXPECT_EQ(image.pixel(10, 10), RgbValue(Colour::LightGray));
  // Column 637 is the last one inside the clip; it shows picture column 637 - 500 = 137.
  EXPECT_EQ(image.pixel(637, 300), PictureNamed("BITMAP_1").pixel(137, 0));
}

// Gives -1 for an image on which nothing was drawn.
int RightmostChangedColumn(const QImage& image) {
  int rightmost = -1;
  for (const auto& [x, y] : ChangedPixels(image)) rightmost = std::max(rightmost, x);
  return rightmost;
}

TEST(RasterCanvasText, CountLimitsTheCharactersDrawn) {
  QImage two = FreshImage(100, 30);
  QImage four = FreshImage(100, 30);
  {
    RasterCanvas canvas_two(two, two.rect());
    canvas_two.SetTextBackground(Colour::LightGray);
    canvas_two.SetTextColour(Colour::Red);
    // The count is smaller than the text, so only "Ex" may appear.
    canvas_two.TextAt(5, 5, "Exit", 2);
    RasterCanvas canvas_four(four, four.rect());
    canvas_four.SetTextBackground(Colour::LightGray);
    canvas_four.SetTextColour(Colour::Red);
    canvas_four.TextAt(5, 5, "Exit", 4);
  }
  // Without this check a canvas that drew nothing for a count of 2 would pass the comparison
  // below.
  EXPECT_GT(RightmostChangedColumn(two), 5);
  EXPECT_LT(RightmostChangedColumn(two), RightmostChangedColumn(four));
}

TEST(RasterCanvasText, CellsAreOpaqueBackgroundAndCharactersInTheTextColour) {
  QImage image = FreshImage(100, 30);
  {
    RasterCanvas canvas(image, image.rect());
    canvas.SetTextBackground(Colour::LightGray);
    canvas.SetTextColour(Colour::Navy);
    canvas.TextAt(4, 6, "Ex", 2);
  }
  const QFontMetricsF metrics(ScreenFont());
  // Advance and height are fractions of pixels and are rounded up, so a partly covered last column
  // or row belongs to the cell.
  const QRect cells(4, 6, int(std::ceil(metrics.horizontalAdvance(QStringLiteral("Ex")))),
                    int(std::ceil(metrics.height())));
  int navy = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      if (cells.contains(x, y)) {
        // Only the two pure colours are allowed, which rules out smoothed character edges as well
        // as gaps in the background.
        ASSERT_TRUE(pixel == RgbValue(Colour::LightGray) || pixel == RgbValue(Colour::Navy)) << x << "," << y;
        navy += pixel == RgbValue(Colour::Navy);
      } else {
        ASSERT_EQ(pixel, kUntouched) << x << "," << y;
      }
    }
  }
  // A cell filled with background alone would satisfy the loop, so some character pixels are
  // required too.
  EXPECT_GT(navy, 10);
}

TEST(RasterCanvasText, ShorterTextOverALongerOneLeavesItsTail) {
  QImage long_only = FreshImage(200, 30);
  QImage overwritten = FreshImage(200, 30);
  QImage padded = FreshImage(200, 30);
  // Writes the texts one after another at the same place, each over what the earlier ones left.
  const auto write = [](QImage& image, std::vector<const char*> texts) {
    RasterCanvas canvas(image, image.rect());
    canvas.SetTextBackground(Colour::LightGray);
    canvas.SetTextColour(Colour::Blue);
    for (const char* text : texts) canvas.TextAt(5, 5, text, int(std::strlen(text)));
  };
  write(long_only, {"1234567"});
  write(overwritten, {"1234567", "89"});
  write(padded, {"1234567", "89     "});
  // The tail starts at the first whole column after the cells of "89", so no pixel of the shorter
  // text falls into it.
  const int tail_from = 5 + int(std::ceil(QFontMetricsF(ScreenFont()).horizontalAdvance(QStringLiteral("89"))));
  const QImage tail_long = long_only.copy(tail_from, 0, 200 - tail_from, 30);
  EXPECT_EQ(overwritten.copy(tail_from, 0, 200 - tail_from, 30), tail_long);
  EXPECT_NE(padded.copy(tail_from, 0, 200 - tail_from, 30), tail_long);
  // The five blanks after "89" must wipe out the last digits of the old number completely.
  EXPECT_TRUE(PixelsInColour(padded.copy(tail_from, 0, 200 - tail_from, 30), Colour::Blue).empty());
}

// Numbers are right-aligned with leading blanks and texts padded with trailing ones; the
// blanks must cover the digits they replace for either to work.
TEST(RasterCanvasText, PaddingBlanksCoverTheDigitsTheyReplace) {
  const std::pair<const char*, const char*> cases[] = {{"125", "  7"},   {"125", " 12"},        {"1234567", "89     "},
                                                       {"40", "  "},     {" 26 ", "     "},     {"  5 ", "     "},
                                                       {" 26 ", "  5 "}, {"9604", "          "}};
  for (const auto& [old_text, new_text] : cases) {
    // The new text is drawn once over the old one and once on an untouched image. Any blue pixel
    // found only in the first is a remnant of the old text.
    QImage replaced = FreshImage(200, 30);
    QImage alone = FreshImage(200, 30);
    {
      RasterCanvas canvas(replaced, replaced.rect());
      canvas.SetTextBackground(Colour::LightGray);
      canvas.SetTextColour(Colour::Blue);
      canvas.TextAt(5, 5, old_text, int(std::strlen(old_text)));
      canvas.TextAt(5, 5, new_text, int(std::strlen(new_text)));
      RasterCanvas alone_canvas(alone, alone.rect());
      alone_canvas.SetTextBackground(Colour::LightGray);
      alone_canvas.SetTextColour(Colour::Blue);
      alone_canvas.TextAt(5, 5, new_text, int(std::strlen(new_text)));
    }
    // Only the text colour is compared, because the light gray cells of a wider old text may
    // rightly stay visible beyond the new one.
    EXPECT_EQ(PixelsInColour(replaced, Colour::Blue), PixelsInColour(alone, Colour::Blue))
        << old_text << " -> " << new_text;
  }
}

// Blanks in front of a number are as wide as a digit, so that right-aligned numbers line
// up; blanks in front of words are word spaces, so that a centred line of words keeps to
// the room it was laid out for (the date line of the date screens, 51 characters at x 320,
// stays inside the panel frame at x 631). The blanks after a right-aligned number and all
// but the first two of a text of blanks only are word spaces, so that a day of the date
// screens' calendar and the five blanks of an empty day stay inside the 25 pixels from
// x 40c - 12 to the red frame at 40c + 13.
TEST(RasterCanvasText, BlanksInFrontOfWordsAreWordSpaces) {
  QImage image = FreshImage();
  // The metrics are taken for this image, so that they match the resolution the canvas draws at.
  const QFontMetricsF metrics(ScreenFont(), &image);
  const qreal digit = metrics.horizontalAdvance(QLatin1Char('0'));
  const qreal space = metrics.horizontalAdvance(QLatin1Char(' '));
  const auto width = [&](const char* text) {
    return TextCellRect(ScreenFont(), &image, 0, 0, text, int(std::strlen(text))).width();
  };
  EXPECT_EQ(width("  7"), int(std::ceil(2 * digit + metrics.horizontalAdvance(QStringLiteral("7")))));
  // A minus sign counts as the start of a number, so negative numbers line up with positive ones.
  EXPECT_EQ(width("  -7"), int(std::ceil(2 * digit + metrics.horizontalAdvance(QStringLiteral("-7")))));
  EXPECT_EQ(width("  May"), int(std::ceil(2 * space + metrics.horizontalAdvance(QStringLiteral("May")))));
  // Blanks after a word are as wide as digits, unlike the blanks in front of one.
  EXPECT_EQ(width("May  "), int(std::ceil(2 * digit + metrics.horizontalAdvance(QStringLiteral("May")))));
  EXPECT_EQ(width("   "), int(std::ceil(2 * digit + space)));
  EXPECT_EQ(width(" 26 "), int(std::ceil(digit + space + metrics.horizontalAdvance(QStringLiteral("26")))));
  // Blanks after a number are word spaces only if it also has blanks in front. " 26 " above ends
  // in a word space, while "40 " ends in a blank as wide as a digit.
  EXPECT_EQ(width("40 "), int(std::ceil(digit + metrics.horizontalAdvance(QStringLiteral("40")))));
  for (const char* day : {" 26 ", "  5 ", "     "}) EXPECT_LE(width(day), 25) << '"' << day << '"';
  // This is the text CentredText makes for a length of 50: 27 characters with 12 blanks on either
  // side, 51 in all.
  const std::string date_line = "            Wednesday February 26, 1997            ";
  EXPECT_LT(320 + width(date_line.c_str()), 631);
}

TEST(RasterCanvasPicture, CopiesTheMainPicturePixelForPixel) {
  const QImage picture = PictureNamed("BITMAP_1");
  ASSERT_FALSE(picture.isNull());
  // The size is fixed here because the untouched pixels checked at the end depend on it: 205 + 230
  // = 435 is the first column past the copy and 45 + 133 = 178 the first row.
  ASSERT_EQ(picture.size(), QSize(230, 133));
  QImage image = FreshImage();
  {
    RasterCanvas canvas(image, image.rect());
    canvas.DrawPicture(205, 45, "BITMAP_1");
  }
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      ASSERT_EQ(image.pixel(205 + x, 45 + y), picture.pixel(x, y)) << x << "," << y;
    }
  }
  EXPECT_EQ(image.pixel(204, 45), kUntouched);
  EXPECT_EQ(image.pixel(435, 45), kUntouched);
  EXPECT_EQ(image.pixel(205, 178), kUntouched);
}

TEST(RasterCanvasPicture, UnknownNameDrawsNothing) {
  QImage image = FreshImage(50, 50);
  {
    RasterCanvas canvas(image, image.rect());
    // No picture has this name, and the canvas must then leave the image as it is, without even a
    // filled rectangle.
    canvas.DrawPicture(0, 0, "BITMAP_9");
  }
  EXPECT_TRUE(ChangedPixels(image).empty());
}

TEST(Pictures, PictureAndIconHaveTheirSizesAndAtMostSixteenColours) {
  const std::pair<const char*, QSize> cases[] = {{"BITMAP_1", {230, 133}}, {"QX", {32, 32}}};
  for (const auto& [name, size] : cases) {
    const QImage picture = PictureNamed(name);
    // A missing picture fails here; the loops below would run over no pixels and the colour count
    // would pass.
    EXPECT_EQ(picture.size(), size) << name;
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) colours.insert(picture.pixel(x, y));
    }
    EXPECT_LE(colours.size(), 16u) << name;
  }
  EXPECT_FALSE(ProgramIcon().isNull());
}

TEST(RasterCanvasScale, RatioTwoDrawsEachClientPixelAsATwoByTwoBlock) {
  QImage image = FreshImage(40, 40, 2.0);
  {
    // The clip is given in client pixels, 40 by 40, although the image holds 80 by 80 device
    // pixels.
    RasterCanvas canvas(image, QRect(0, 0, 40, 40));
    canvas.DrawBox(5, 28, 6, 34, 1, Colour::Yellow);
  }
  PixelSet expected;
  // The box is the one-column stroke from the first box test, x 5 and y 28 to 33. Doubled, it
  // covers columns 10 and 11 and rows 2 * 28 = 56 to 2 * 33 + 1 = 67.
  for (int y = 56; y <= 67; ++y) {
    expected.insert({10, y});
    expected.insert({11, y});
  }
  EXPECT_EQ(ChangedPixels(image), expected);
}

}  // namespace
}  // namespace goldfinch
