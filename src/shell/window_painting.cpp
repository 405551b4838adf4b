// The client area's picture: the backing image that paints and refreshes draw into, the
// area the next paint must draw, and the main window's first frame, which is painted
// straight onto the window.
#include "shell/lottery_window.h"

#include <QPainter>
#include <QWidget>

#include "canvas/raster_canvas.h"
#include "shell/shared_image_area.h"

namespace goldfinch {

void LotteryWindow::EnsureBackingImage() {
  // The image follows the screen's pixel ratio so that the program is sharp at 2x; a
  // new image needs a whole new paint, whose erase is its first fill.
  const qreal ratio = ClientArea()->devicePixelRatioF();
  if (!backing_image_.isNull() && backing_image_.devicePixelRatio() == ratio) return;
  backing_image_ = QImage(QSize(kClientWidth, kClientHeight) * ratio, QImage::Format_RGB32);
  backing_image_.setDevicePixelRatio(ratio);
  pending_area_ = QRect{0, 0, kClientWidth, kClientHeight};
  pending_erase_ = true;
}

void LotteryWindow::RequestRepaint() {
  if (repaints_whole_) {
    RepaintWhole();
    return;
  }
  pending_area_ = pending_area_.united(kChartArea);
  ClientArea()->update(kChartArea);
}

void LotteryWindow::RepaintWhole() {
  pending_area_ = QRect{0, 0, kClientWidth, kClientHeight};
  pending_erase_ = true;
  ClientArea()->update();
}

void LotteryWindow::PaintArea(QImage& image, const QRect& area, bool erase) {
  if (erase) {
    QPainter painter(&image);
    painter.fillRect(area, kClientBackground);
  }
  RasterCanvas canvas(image, area);
  Paint(canvas);
}

void LotteryWindow::PaintPending() {
  EnsureBackingImage();
  if (pending_area_.isEmpty()) return;
  const QRect area = pending_area_;
  const bool erase = pending_erase_;
  pending_area_ = QRect{};
  pending_erase_ = false;
  PaintArea(backing_image_, area, erase);
}

bool LotteryWindow::PaintFirstFrameStraight(QPaintDevice* target, const QPoint& at) {
  // Making the image costs a page fault for each of its pages, at the moment the program
  // shows its window. The main window's picture is the same whatever the program state,
  // so an image made later from a whole paint holds what the window shows: its first
  // frame goes onto the window at once, and the image is made when it is first needed.
  if (parent_window_ != nullptr || !backing_image_.isNull()) return false;
  std::optional<QImage> shared = SharedImageArea(target, at, QSize(kClientWidth, kClientHeight));
  if (!shared || shared->devicePixelRatio() != ClientArea()->devicePixelRatioF()) return false;
  PaintArea(*shared, QRect{0, 0, kClientWidth, kClientHeight}, true);
  painted_straight_ = true;
  return true;
}

const QImage& LotteryWindow::BackingImage() {
  if (backing_image_.isNull() && painted_straight_) PaintPending();
  return backing_image_;
}

void LotteryWindow::DrawNow(const std::function<void(Canvas&)>& draw) {
  PaintPending();
  {
    RasterCanvas canvas(backing_image_, QRect{0, 0, kClientWidth, kClientHeight});
    draw(canvas);
  }
  ClientArea()->update();
}

}  // namespace goldfinch
