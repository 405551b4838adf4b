// The floor under a screen's raster Paint: what no canvas can go below for that picture,
// measured beside the Paint in the same run.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QStaticText>

#include <vector>

namespace goldfinch {

class LotteryWindow;

// The texts of one paint of the window, laid out beforehand as static texts, each at its
// place in its colour, drawn by QPainter after one fill of the client area: the least
// that Qt's own drawing needs for the picture, since most screens fill one box over
// nearly all of their area and every screen draws its texts, and everything else a Paint
// does (the statistics, the lines and outlines, the cells behind the texts, laying the
// texts out) comes on top. The raster canvas can go below it on screens with many texts
// and few lines: it writes the pixels it kept of each text instead of drawing the glyphs.
class PaintFloor {
 public:
  explicit PaintFloor(LotteryWindow& window);

  void Draw(QImage& image) const;
  int TextCount() const { return static_cast<int>(texts_.size()); }

 private:
  struct PlacedText {
    QPointF top_left;
    QColor colour;
    QStaticText glyphs;
  };
  std::vector<PlacedText> texts_;
};

}  // namespace goldfinch
