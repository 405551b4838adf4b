// The main window's first frame, painted straight onto the window: the shared area of a
// paint device that it is drawn into, and a first frame that shows what a paint through
// the backing image shows.
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include "canvas/canvas.h"
#include "frame_fixture.h"
#include "shell/lottery_window.h"
#include "shell/program_state.h"
#include "shell/shared_image_area.h"

namespace goldfinch {
namespace {

TEST(SharedImageArea, SharesTheDevicesPixelsAtTheAreaOnly) {
  const struct {
    const char* what;
    QImage::Format format;
    qreal ratio;
    QPoint at;
    QSize size;
    bool shared;
  } cases[] = {
      {"an area inside", QImage::Format_RGB32, 1, {3, 5}, {10, 4}, true},
      {"the whole device", QImage::Format_ARGB32_Premultiplied, 1, {0, 0}, {40, 30}, true},
      {"at twice the pixels", QImage::Format_RGB32, 2, {3, 5}, {10, 4}, true},
      {"past the right edge", QImage::Format_RGB32, 1, {31, 5}, {10, 4}, false},
      {"past the edge at twice the pixels", QImage::Format_RGB32, 2, {35, 5}, {10, 4}, false},
      {"above the top", QImage::Format_RGB32, 1, {3, -1}, {10, 4}, false},
      {"16-bit pixels", QImage::Format_RGB16, 1, {3, 5}, {10, 4}, false},
      {"a fractional ratio", QImage::Format_RGB32, 1.5, {3, 5}, {10, 4}, false},
      {"an empty area", QImage::Format_RGB32, 1, {3, 5}, {0, 4}, false},
  };
  for (const auto& test : cases) {
    QImage device(QSize(40, 30) * test.ratio, test.format);
    device.setDevicePixelRatio(test.ratio);
    device.fill(Qt::white);
    std::optional<QImage> area = SharedImageArea(&device, test.at, test.size);
    ASSERT_EQ(area.has_value(), test.shared) << test.what;
    if (!area) continue;
    EXPECT_EQ(area->size(), test.size * test.ratio) << test.what;
    EXPECT_EQ(area->devicePixelRatio(), test.ratio) << test.what;
    // The area's corners are the device's pixels there, and nothing outside them changes.
    area->fill(Qt::red);
    const int scale = static_cast<int>(test.ratio);
    const QPoint first = test.at * scale;
    const QPoint last = first + QPoint(test.size.width(), test.size.height()) * scale - QPoint(1, 1);
    EXPECT_EQ(device.pixelColor(first), QColor(Qt::red)) << test.what;
    EXPECT_EQ(device.pixelColor(last), QColor(Qt::red)) << test.what;
    if (first.x() > 0) {
      EXPECT_EQ(device.pixelColor(first - QPoint(1, 0)), QColor(Qt::white)) << test.what;
    }
    if (last.y() + 1 < device.height()) {
      EXPECT_EQ(device.pixelColor(last + QPoint(0, 1)), QColor(Qt::white)) << test.what;
    }
  }
}

TEST(SharedImageArea, IsNothingOfADeviceThatIsNoImage) {
  QPixmap pixmap(40, 30);
  EXPECT_FALSE(SharedImageArea(&pixmap, {0, 0}, {10, 10}));
  EXPECT_FALSE(SharedImageArea(nullptr, {0, 0}, {10, 10}));
}

// A main window whose picture marks its corners and its middle, with a text, so that a
// frame in the wrong place, unerased or cut short shows.
class MarkedMainWindow : public LotteryWindow {
 public:
  explicit MarkedMainWindow(ProgramState& state)
      : LotteryWindow(state, QStringLiteral("Marked"), "fake-main", screen::kMain) {}
  void Paint(Canvas& canvas) override {
    ++paints;
    canvas.DrawBox(0, 0, 8, 8, 1, Colour::Red);
    canvas.DrawBox(632, 432, 640, 440, 1, Colour::Blue);
    canvas.DrawLine(100, 200, 540, 200, PenStyle::Solid, 3, Colour::Green);
    canvas.SetTextColour(Colour::Black);
    canvas.TextAt(250, 150, "First frame", 11);
  }
  int paints = 0;
};

// The window as the screen shows it: what its backing store holds.
QImage Shown(const QWidget& window) {
  return window.windowHandle()->screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(MainWindowFirstFrame, ShowsWhatAPaintThroughTheBackingImageShows) {
  ProgramState state;
  MarkedMainWindow window(state);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  Settle();
  ASSERT_EQ(window.paints, 1);
  const QImage first_frame = Shown(window);

  // The backing image, made when first asked for, holds the client area as shown.
  const QRect client(window.ClientArea()->mapTo(&window, QPoint(0, 0)), QSize(kClientWidth, kClientHeight));
  EXPECT_TRUE(window.BackingImage().convertToFormat(QImage::Format_RGB32) == first_frame.copy(client));
  EXPECT_EQ(window.paints, 2);

  // A later whole paint goes through that image and shows the same pixels.
  window.RepaintWhole();
  window.repaint();
  Settle();
  EXPECT_EQ(window.paints, 3);
  EXPECT_TRUE(Shown(window) == first_frame);
}

TEST(MainWindowFirstFrame, ARefreshAfterItDrawsOverTheWholePicture) {
  ProgramState state;
  MarkedMainWindow window(state);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  Settle();
  window.DrawNow([](Canvas& canvas) { canvas.DrawBox(300, 300, 310, 310, 1, Colour::Blue); });
  Settle();
  const QImage shown = Shown(window);
  const QPoint client = window.ClientArea()->mapTo(&window, QPoint(0, 0));
  // The boxes' outlines: the refresh's and the picture's below it.
  EXPECT_EQ(shown.pixelColor(client + QPoint(300, 300)), QColor(0, 0, 255));
  EXPECT_EQ(shown.pixelColor(client + QPoint(0, 0)), QColor(255, 0, 0)) << "the picture below the refresh is lost";
}

}  // namespace
}  // namespace goldfinch
