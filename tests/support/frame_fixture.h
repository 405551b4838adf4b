// The helpers of the tests that drive windows of the frame on the offscreen platform: a
// main window made by the test's fixture, screens opened as the main buttons open them,
// button clicks, the ops text of a paint and the picture of a fresh one.
#pragma once

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "canvas/raster_canvas.h"
#include "canvas/recording_canvas.h"
#include "shell/command_table.h"
#include "shell/lottery_window.h"
// The data folder's paths, for the tests that check what a screen saved or left alone.
#include "storage/data_folder.h"
#include "test_ids.h"

namespace goldfinch {

// Delivers what is queued, including the deletion of closed screens.
inline void Settle() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// The item of a "Number to Test" submenu with this text, as the window's menu bar holds it.
inline QAction* NumberToTestItem(LotteryWindow& screen, const QString& text) {
  for (QMenu* menu : screen.findChildren<QMenu*>()) {
    if (!menu->title().contains(text.trimmed())) continue;
    for (QAction* action : menu->actions()) {
      if (action->text() == text) return action;
    }
  }
  return nullptr;
}

// Over a main window of type Main, which MakeMain builds for each test.
template <class Main>
class FrameTest : public ::testing::Test {
 protected:
  virtual std::unique_ptr<Main> MakeMain() = 0;

  void SetUp() override {
    main_ = MakeMain();
    main_->show();
    Settle();
  }
  void TearDown() override {
    main_.reset();
    Settle();
  }

  // A real mouse click on the window's button of that id.
  void Click(LotteryWindow& window, Command id) {
    QPushButton* button = window.Button(id);
    ASSERT_NE(button, nullptr) << "no button " << id;
    QTest::mouseClick(button, Qt::LeftButton);
    Settle();
  }

  // The screen that the main window's command opens, now on top.
  LotteryWindow& Open(Command command) {
    Dispatch(*main_, command);
    Settle();
    LotteryWindow* screen = LotteryWindow::TopWindow();
    EXPECT_NE(screen, main_.get()) << "command " << command << " opened no screen";
    return *screen;
  }

  // The client area as one paint of the present state draws it on a blank window.
  static QImage FreshPicture(LotteryWindow& screen) {
    const QImage& backing = screen.BackingImage();
    QImage image(backing.size(), backing.format());
    image.setDevicePixelRatio(backing.devicePixelRatio());
    image.fill(QColor(192, 192, 192));
    RasterCanvas canvas(image, QRect(0, 0, kClientWidth, kClientHeight));
    screen.Paint(canvas);
    return image;
  }

  // The ops text of one paint of the window.
  static std::string PaintOps(LotteryWindow& window) {
    std::string ops;
    RecordingCanvas canvas(ops);
    window.Paint(canvas);
    return ops;
  }

  // Lets the window system deliver the paint that the last command asked for, then
  // checks that the window shows what a fresh paint of the present state shows.
  static void ExpectShowsThePresentState(LotteryWindow& screen, const std::string& what) {
    screen.ClientArea()->repaint();
    Settle();
    EXPECT_TRUE(screen.BackingImage() == FreshPicture(screen)) << what << ": the window still shows an older picture";
  }

  std::unique_ptr<Main> main_;
};

}  // namespace goldfinch
