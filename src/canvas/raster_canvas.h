// A Canvas that draws into a window's backing image, with the pixel rules of the screens:
// width-1 lines without their end point, boxes that stop short of their right and bottom
// coordinates, frames that include them, opaque texts in the screen font.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRect>

#include <optional>
#include <vector>

#include "canvas/canvas.h"
#include "canvas/laid_out_texts.h"
#include "canvas/text_cells.h"

namespace goldfinch {

class RasterCanvas : public Canvas {
 public:
  // Draws into `image`, whose device pixel ratio says how many image pixels make one
  // client pixel; `clip` is in client pixels and nothing outside it changes. The image
  // must outlive the canvas and must not be painted on by anyone else meanwhile.
  RasterCanvas(QImage& image, const QRect& clip);
  ~RasterCanvas() override;

  RasterCanvas(const RasterCanvas&) = delete;
  RasterCanvas& operator=(const RasterCanvas&) = delete;

  void SetTextColour(Colour colour) override;
  void SetTextBackground(Colour colour) override;
  void TextAt(int x, int y, std::string_view text, int count) override;

  void DrawLine(int x1, int y1, int x2, int y2, PenStyle style, int width, Colour colour) override;
  void DrawBox(int left, int top, int right, int bottom, int width, Colour colour) override;
  void DrawFrame(int left, int top, int right, int bottom, int width, Colour colour) override;

  Pen SelectPen(const Pen& pen) override;
  void RestorePen(const Pen& previous) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;

  void DrawPicture(int x, int y, std::string_view picture_name) override;

 private:
  void StrokeSegment(int x1, int y1, int x2, int y2, const Pen& pen);
  // The pixels of a straight run from (x1, y1) to (x2, y2), both ends included, widened
  // to `width` about its centre line; the run is across or down.
  void FillBand(int x1, int y1, int x2, int y2, int width, QRgb rgb);
  void FillPixels(int left, int top, int width, int height, QRgb rgb);
  // The runs of a text's pixels from device pixel (x, y) * scale, within the clip; only
  // when direct_scale_ is not 0.
  void PutRuns(int x, int y, const std::vector<PixelRun>& runs, QRgb rgb);
  // One client pixel written into the image itself; only when direct_scale_ is not 0.
  void PutPixel(int x, int y, QRgb rgb);

  QPainter painter_;
  // Where FillPixels writes the image's pixels itself: the bits, the client pixels it may
  // change (the clip within the image) and the device pixels per client pixel; a scale of
  // 0 leaves every fill to the painter.
  uchar* bits_ = nullptr;
  qsizetype bytes_per_line_ = 0;
  int clip_left_ = 0;
  int clip_top_ = 0;
  int clip_end_x_ = 0;  // one past the last column
  int clip_end_y_ = 0;  // one past the last row
  int direct_scale_ = 0;
  const QImage* image_;
  std::optional<FontWidths> widths_;   // of the screen font on the image, found once rather than for every text
  LaidOutTexts* texts_ = nullptr;      // the texts laid out in the painter's font, kept between paints
  Colour pen_colour_ = Colour::Black;  // the colour of the painter's pen, which draws the texts
  Colour text_colour_ = Colour::Black;
  Colour text_background_ = Colour::LightGray;
  Pen pen_;
  int current_x_ = 0;
  int current_y_ = 0;
};

// The colour as Qt draws it, and as the pixel value of a 32-bit image.
QColor QColorOf(Colour colour);
QRgb RgbValueOf(Colour colour);

}  // namespace goldfinch
