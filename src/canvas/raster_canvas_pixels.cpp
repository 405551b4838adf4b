// The raster canvas' writing of pixels into the image itself: fills and the kept pixels
// of texts, within the clip. QPainter's work for each call would cost far more than the
// pixels of most of them.
#include "canvas/raster_canvas.h"

#include <algorithm>
#include <cwchar>

namespace goldfinch {
namespace {

// Rows up to this many image pixels are filled a column at a time.
constexpr int kShortRow = 8;

static_assert(sizeof(wchar_t) == sizeof(QRgb), "rows are filled as wide characters");

}  // namespace

void RasterCanvas::PutRuns(int x, int y, const std::vector<PixelRun>& runs, QRgb rgb) {
  const int scale = direct_scale_;
  const int origin_x = x * scale;
  const int origin_y = y * scale;
  const int first_x = clip_left_ * scale;
  const int end_x = clip_end_x_ * scale;
  const int first_y = clip_top_ * scale;
  const int end_y = clip_end_y_ * scale;
  for (const PixelRun& run : runs) {
    const int row = origin_y + run.dy;
    if (row < first_y || row >= end_y) continue;
    const int from = std::max(origin_x + run.dx, first_x);
    const int to = std::min(origin_x + run.dx + run.length, end_x);
    QRgb* line = reinterpret_cast<QRgb*>(bits_ + row * bytes_per_line_);
    for (int column = from; column < to; ++column) line[column] = rgb;
  }
}

void RasterCanvas::FillPixels(int left, int top, int width, int height, QRgb rgb) {
  if (direct_scale_ == 0) {
    painter_.fillRect(QRect(left, top, width, height), QColor::fromRgb(rgb));
    return;
  }
  // Most fills are the single pixels of dotted lines and the squares of sloping wide
  // lines; QPainter's work for each call costs far more than the pixels, so the pixels
  // are written here, the clip worked out in plain integers.
  const int first_x = std::max(left, clip_left_);
  const int end_x = std::min(left + width, clip_end_x_);
  const int first_y = std::max(top, clip_top_);
  const int end_y = std::min(top + height, clip_end_y_);
  if (first_x >= end_x || first_y >= end_y) return;
  const int scale = direct_scale_;
  const int row_length = (end_x - first_x) * scale;
  const int rows = (end_y - first_y) * scale;
  uchar* const first_row = bits_ + first_y * scale * bytes_per_line_ + first_x * scale * sizeof(QRgb);
  if (row_length <= kShortRow) {
    // The narrow rows of upright lines and of the squares of wide ones, one column at a
    // time: a vectorised fill only pays on long rows.
    for (int x = 0; x < row_length; ++x) {
      uchar* line = first_row + x * sizeof(QRgb);
      for (int y = 0; y < rows; ++y, line += bytes_per_line_) *reinterpret_cast<QRgb*>(line) = rgb;
    }
    return;
  }
  // A pixel is a 32-bit word, as a wide character is here; the C library's fill of wide
  // characters is the fastest this machine has.
  uchar* line = first_row;
  for (int y = 0; y < rows; ++y, line += bytes_per_line_) {
    std::wmemset(reinterpret_cast<wchar_t*>(line), static_cast<wchar_t>(rgb), static_cast<std::size_t>(row_length));
  }
}

}  // namespace goldfinch
