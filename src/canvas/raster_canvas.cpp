// Pixel-exact drawing for the screens. Lines and outlines are laid down as whole client
// pixels by this code rather than by QPainter's own line drawing: QPainter would include
// a line's end point and place wide pens by its own rounding, while the screens' layouts
// depend on the exact rules below. Under a device pixel ratio of 2 each client pixel is
// filled as a 2 x 2 block, so the picture is the same, only larger; texts are drawn by
// QPainter in the screen font at the full resolution, once, and then from the pixels kept
// of them (laid_out_texts.h).
#include "canvas/raster_canvas.h"

#include <QFontMetrics>
#include <QPointF>
#include <QString>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "canvas/screen_font.h"
#include "resources/resources_init.h"

namespace goldfinch {
namespace {

// A band `width` pixels wide centred on coordinate `centre`; an even width puts its
// extra pixel before the centre: width 1 is {c}, 3 is c-1..c+1, 4 is c-2..c+1.
int BandStart(int centre, int width) { return centre - width / 2; }

int EffectiveWidth(int width) { return std::max(width, 1); }

}  // namespace

QRgb RgbValueOf(Colour colour) {
  const Rgb rgb = RgbOf(colour);
  return qRgb(rgb.red, rgb.green, rgb.blue);
}

QColor QColorOf(Colour colour) {
  const Rgb rgb = RgbOf(colour);
  return QColor(rgb.red, rgb.green, rgb.blue);
}

RasterCanvas::RasterCanvas(QImage& image, const QRect& clip) : painter_(&image), image_(&image) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, false);
  painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter_.setClipRect(clip);
  painter_.setFont(ScreenFont());
  painter_.setPen(QColorOf(pen_colour_));
  texts_ = &LaidOutTexts::ForThisThread(painter_.font());
  const qreal ratio = image.devicePixelRatio();
  const bool whole_ratio = ratio >= 1 && ratio == std::floor(ratio);
  const bool plain_pixels = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32 ||
                            image.format() == QImage::Format_ARGB32_Premultiplied;
  if (whole_ratio && plain_pixels) {
    direct_scale_ = static_cast<int>(ratio);
    const QRect direct_clip =
        clip.intersected(QRect(0, 0, image.width() / direct_scale_, image.height() / direct_scale_));
    clip_left_ = direct_clip.left();
    clip_top_ = direct_clip.top();
    clip_end_x_ = direct_clip.isEmpty() ? clip_left_ : direct_clip.right() + 1;
    clip_end_y_ = direct_clip.isEmpty() ? clip_top_ : direct_clip.bottom() + 1;
    bits_ = image.bits();
    bytes_per_line_ = image.bytesPerLine();
  }
}

RasterCanvas::~RasterCanvas() = default;

void RasterCanvas::SetTextColour(Colour colour) { text_colour_ = colour; }

void RasterCanvas::SetTextBackground(Colour colour) { text_background_ = colour; }

void RasterCanvas::TextAt(int x, int y, std::string_view text, int count) {
  const BlankSplit split = SplitAtBlanks(text, count);
  LaidOutText* glyphs = split.middle.empty() ? nullptr : &texts_->Of(split.middle);
  // Found at the first text, not when the canvas is made: a paint without texts (the
  // main window's first) then never loads the screen font.
  if (!widths_) widths_ = FontWidthsOf(QFontMetricsF(ScreenFont(), image_));
  const TextCells cells = LayOutCells(*widths_, x, y, split, glyphs ? glyphs->advance : 0);
  if (cells.rect.isEmpty()) return;
  FillPixels(cells.rect.x(), cells.rect.y(), cells.rect.width(), cells.rect.height(), RgbValueOf(text_background_));
  if (glyphs == nullptr) return;
  if (direct_scale_ != 0) {
    // The characters start a whole number of 64ths of a pixel right of a whole pixel, as
    // the font's widths are whole 64ths; their pixels at that place are kept.
    const qreal whole_x = std::floor(cells.glyphs_x);
    const qreal sixty_fourths = (cells.glyphs_x - whole_x) * 64;
    if (sixty_fourths == std::floor(sixty_fourths)) {
      const TextPixels& pixels = texts_->PixelsOf(*glyphs, static_cast<int>(sixty_fourths), direct_scale_);
      if (pixels.exact) {
        PutRuns(static_cast<int>(whole_x), y, pixels.runs, RgbValueOf(text_colour_));
        return;
      }
    }
  }
  if (text_colour_ != pen_colour_) {
    pen_colour_ = text_colour_;
    painter_.setPen(QColorOf(text_colour_));
  }
  // The laid-out text stands with its top at y: its baseline is the font's ascent below.
  painter_.drawStaticText(QPointF(cells.glyphs_x, y), glyphs->glyphs);
}

void RasterCanvas::DrawLine(int x1, int y1, int x2, int y2, PenStyle style, int width, Colour colour) {
  const Pen previous = SelectPen(Pen{style, width, colour});
  MoveTo(x1, y1);
  LineTo(x2, y2);
  RestorePen(previous);
}

void RasterCanvas::DrawBox(int left, int top, int right, int bottom, int width, Colour colour) {
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  if (right == left || bottom == top) return;
  FillPixels(left, top, right - left, bottom - top, RgbValueOf(Colour::LightGray));
  // The outline is the outermost ring of the covered pixels, x left..right-1 and
  // y top..bottom-1; a box one pixel wide or high is a single stroke.
  const QRgb border = RgbValueOf(colour);
  const int w = EffectiveWidth(width);
  const int last_x = right - 1;
  const int last_y = bottom - 1;
  FillBand(left, top, last_x, top, w, border);
  FillBand(left, last_y, last_x, last_y, w, border);
  FillBand(left, top, left, last_y, w, border);
  FillBand(last_x, top, last_x, last_y, w, border);
}

void RasterCanvas::DrawFrame(int left, int top, int right, int bottom, int width, Colour colour) {
  const Pen previous = SelectPen(Pen{PenStyle::Solid, width, colour});
  MoveTo(left, top);
  LineTo(right, top);
  LineTo(right, bottom);
  LineTo(left, bottom);
  LineTo(left, top);
  RestorePen(previous);
}

Pen RasterCanvas::SelectPen(const Pen& pen) {
  const Pen previous = pen_;
  pen_ = pen;
  return previous;
}

void RasterCanvas::RestorePen(const Pen& previous) { pen_ = previous; }

void RasterCanvas::MoveTo(int x, int y) {
  current_x_ = x;
  current_y_ = y;
}

void RasterCanvas::LineTo(int x, int y) {
  StrokeSegment(current_x_, current_y_, x, y, pen_);
  MoveTo(x, y);
}

namespace {

// The named picture in a format that QPainter copies as it stands. The pictures are
// decoded with a colour table, which QPainter would otherwise convert again at every
// paint, handing the work to worker threads and waiting for them. The conversion keeps
// every colour, and an alpha channel where the picture has one.
QImage PaintablePicture(std::string_view name) {
  thread_local std::map<std::string, QImage, std::less<>> converted;
  if (const auto found = converted.find(name); found != converted.end()) return found->second;
  const QImage picture = PictureNamed(name);
  const QImage paintable = picture.isNull()
                               ? picture
                               : picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                                   : QImage::Format_RGB32);
  converted.emplace(std::string(name), paintable);
  return paintable;
}

}  // namespace

void RasterCanvas::DrawPicture(int x, int y, std::string_view picture_name) {
  const QImage picture = PaintablePicture(picture_name);
  if (picture.isNull()) return;
  painter_.drawImage(QRect(x, y, picture.width(), picture.height()), picture);
}

inline void RasterCanvas::PutPixel(int x, int y, QRgb rgb) {
  if (x < clip_left_ || x >= clip_end_x_ || y < clip_top_ || y >= clip_end_y_) return;
  const int scale = direct_scale_;
  if (scale == 1) {
    reinterpret_cast<QRgb*>(bits_ + y * bytes_per_line_)[x] = rgb;
    return;
  }
  for (int row = y * scale; row < (y + 1) * scale; ++row) {
    QRgb* line = reinterpret_cast<QRgb*>(bits_ + row * bytes_per_line_);
    std::fill(line + x * scale, line + (x + 1) * scale, rgb);
  }
}

// Walks the line from (x1, y1) towards (x2, y2) one pixel at a time (Bresenham). A pen of
// width 1 covers every pixel but the end point; a dotted pen every other one of those,
// starting with the first. A wider pen is solid and covers a width x width square centred
// on every pixel of the line, end point included, so that wide lines end square and the
// four sides of a wide frame meet in full corners.
void RasterCanvas::StrokeSegment(int x1, int y1, int x2, int y2, const Pen& pen) {
  const QRgb rgb = RgbValueOf(pen.colour);
  const int width = EffectiveWidth(pen.width);
  const bool wide = width > 1;
  const bool dotted = !wide && pen.style == PenStyle::Dot;

  if (!dotted && (x1 == x2 || y1 == y2)) {
    // Straight across or down: the same pixels as the walk below, in one fill.
    if (!wide) {
      if (x1 == x2 && y1 == y2) return;
      // Leave out the end point: stop one pixel short of it.
      if (x1 == x2)
        y2 += y2 > y1 ? -1 : 1;
      else
        x2 += x2 > x1 ? -1 : 1;
    }
    FillBand(x1, y1, x2, y2, width, rgb);
    return;
  }

  const int step_x = x1 < x2 ? 1 : -1;
  const int step_y = y1 < y2 ? 1 : -1;
  if (dotted && direct_scale_ != 0 && (x1 == x2 || y1 == y2)) {
    // Straight across or down: the walk below reaches the pixel at distance k after k
    // steps, so the dots are those at even distances short of the end point.
    const int length = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    const int along_x = x1 == x2 ? 0 : step_x;
    const int along_y = y1 == y2 ? 0 : step_y;
    for (int k = 0; k < length; k += 2) PutPixel(x1 + k * along_x, y1 + k * along_y, rgb);
    return;
  }

  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  int error = dx + dy;
  int x = x1;
  int y = y1;
  for (int index = 0;; ++index) {
    const bool at_end = x == x2 && y == y2;
    if (at_end && !wide) break;
    if (!dotted || index % 2 == 0) {
      if (wide || direct_scale_ == 0) {
        FillPixels(BandStart(x, width), BandStart(y, width), width, width, rgb);
      } else {
        PutPixel(x, y, rgb);
      }
    }
    if (at_end) break;
    const int doubled = 2 * error;
    if (doubled >= dy) {
      error += dy;
      x += step_x;
    }
    if (doubled <= dx) {
      error += dx;
      y += step_y;
    }
  }
}

void RasterCanvas::FillBand(int x1, int y1, int x2, int y2, int width, QRgb rgb) {
  const int first_x = std::min(x1, x2);
  const int first_y = std::min(y1, y2);
  FillPixels(BandStart(first_x, width), BandStart(first_y, width), std::max(x1, x2) - first_x + width,
             std::max(y1, y2) - first_y + width, rgb);
}

}  // namespace goldfinch
