// An area of a paint device as an image that shares its pixels, so that the program's
// own pixel code can draw a widget's picture straight into the window's backing store
// (the device a widget's paint is redirected to) without an image of its own between.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>

#include <optional>

class QPaintDevice;

namespace goldfinch {

// The `size` client pixels of `device` from `at` on, as an image over the same memory
// with the device's pixel ratio: when the device is an image of 32-bit pixels at a whole
// pixel ratio that holds the area whole. Otherwise (another kind of device, other pixels,
// an area not inside it) nothing. The image must not outlive the device's pixels.
std::optional<QImage> SharedImageArea(QPaintDevice* device, const QPoint& at, const QSize& size);

}  // namespace goldfinch
