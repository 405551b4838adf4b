// The floor of a screen's Paint: its texts are gathered through a canvas that keeps only
// them, laid out once as static texts, and drawn after one fill of the client area.
#include "paint_floor.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QString>

#include <string>
#include <string_view>

#include "canvas/canvas.h"
#include "canvas/raster_canvas.h"
#include "canvas/screen_font.h"
#include "canvas/text_cells.h"
#include "shell/lottery_window.h"

namespace goldfinch {
namespace {

// The constructor runs the window's Paint once into a TextGatherer and turns what it kept into the
// entries of texts_. Draw reads only that list, so it can be repeated with no call to the window
// and no new layout. The order of painting is kept from gathering to drawing, so a later text
// still lands over an earlier one.
struct GatheredText {
  int x;
  int y;
  std::string text;  // the characters drawn
  Colour colour;
};

// A canvas that keeps the texts drawn on it and nothing else.
class TextGatherer : public Canvas {
 public:
  std::vector<GatheredText> texts;

  void SetTextColour(Colour colour) override { colour_ = colour; }
  void SetTextBackground(Colour) override {}
  void TextAt(int x, int y, std::string_view text, int count) override {
    // The count is raised to 0 before the cast, since a negative one would become a huge unsigned
    // value, and then cut to the text's length: for "12345" a count of 3 keeps 3 characters, 9
    // keeps 5 and -1 keeps none.
    const std::size_t drawn = std::min(static_cast<std::size_t>(std::max(count, 0)), text.size());
    texts.push_back({x, y, std::string(text.substr(0, drawn)), colour_});
  }
  void DrawLine(int, int, int, int, PenStyle, int, Colour) override {}
  void DrawBox(int, int, int, int, int, Colour) override {}
  void DrawFrame(int, int, int, int, int, Colour) override {}
  Pen SelectPen(const Pen& pen) override { return pen; }
  void RestorePen(const Pen&) override {}
  void MoveTo(int, int) override {}
  void LineTo(int, int) override {}
  void DrawPicture(int, int, std::string_view) override {}

 private:
  Colour colour_ = Colour::Black;
};

}  // namespace

PaintFloor::PaintFloor(LotteryWindow& window) {
  TextGatherer gatherer;
  window.Paint(gatherer);
  // Never painted on: it lets the metrics measure for an image device rather than the display.
  const QImage device(kClientWidth, kClientHeight, QImage::Format_RGB32);
  const QFontMetricsF metrics(ScreenFont(), &device);
  for (const GatheredText& gathered : gatherer.texts) {
    const BlankSplit split = SplitAtBlanks(gathered.text, static_cast<int>(gathered.text.size()));
    // A text with no middle has no glyphs to draw, so TextCount leaves it out as well.
    if (split.middle.empty()) continue;
    const QString middle = QString::fromUtf8(split.middle.data(), static_cast<qsizetype>(split.middle.size()));
    const TextCells cells =
        LayOutCells(FontWidthsOf(metrics), gathered.x, gathered.y, split, metrics.horizontalAdvance(middle));
    PlacedText placed{QPointF(cells.glyphs_x, gathered.y), QColorOf(gathered.colour), QStaticText(middle)};
    placed.glyphs.setTextFormat(Qt::PlainText);
    // Prepared with the font and the untransformed state that Draw uses; a mismatch would move
    // layout work into the measured drawing.
    placed.glyphs.prepare(QTransform(), ScreenFont());
    texts_.push_back(std::move(placed));
  }
}

void PaintFloor::Draw(QImage& image) const {
  image.fill(QColorOf(Colour::LightGray));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setFont(ScreenFont());
  // An invalid QColor differs from every valid one, so the first text sets the pen.
  QColor pen_colour;
  for (const PlacedText& text : texts_) {
    if (text.colour != pen_colour) {
      pen_colour = text.colour;
      painter.setPen(pen_colour);
    }
    painter.drawStaticText(text.top_left, text.glyphs);
  }
}

}  // namespace goldfinch
