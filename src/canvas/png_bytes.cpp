// Encodes a picture as PNG in memory, through Qt's own PNG writer.
#include "canvas/png_bytes.h"

#include <QBuffer>

namespace goldfinch {

QByteArray PngBytes(const QImage& picture) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  return png;
}

}  // namespace goldfinch
