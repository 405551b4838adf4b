// Sharing an area of an image device's pixels as an image of its own.
#include "shell/shared_image_area.h"

#include <QPaintDevice>
#include <QRect>

#include <cmath>

namespace goldfinch {

std::optional<QImage> SharedImageArea(QPaintDevice* device, const QPoint& at, const QSize& size) {
  if (device == nullptr || device->devType() != QInternal::Image) return std::nullopt;
  QImage& image = *static_cast<QImage*>(device);
  const qreal ratio = image.devicePixelRatio();
  if (image.depth() != 32 || ratio < 1 || ratio != std::floor(ratio)) return std::nullopt;
  const int scale = static_cast<int>(ratio);
  const QRect area(at * scale, size * scale);
  if (area.isEmpty() || !image.rect().contains(area)) return std::nullopt;
  // bits() as the raster paint engine itself takes them: the device's own memory, which
  // the area then shares.
  uchar* first = image.bits() + area.top() * image.bytesPerLine() + area.left() * 4;
  QImage shared(first, area.width(), area.height(), image.bytesPerLine(), image.format());
  shared.setDevicePixelRatio(ratio);
  return shared;
}

}  // namespace goldfinch
