// A picture as the bytes of a PNG file, for the PNG renders and the report's page.
#pragma once

#include <QByteArray>
#include <QImage>

namespace goldfinch {

QByteArray PngBytes(const QImage& picture);

}  // namespace goldfinch
