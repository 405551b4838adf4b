// The start-up work held back until the window has painted: it runs once, after the first
// paint and not before, and all the same when the window is never painted.
#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>

#include "app/after_first_paint.h"

namespace goldfinch {
namespace {

using std::chrono::milliseconds;

// Long enough that no test here reaches it unless it waits for it.
constexpr milliseconds kNeverInTime{60'000};

TEST(AfterFirstPaint, RunsOnceTheWindowHasPaintedAndOnlyOnce) {
  QWidget window;
  window.resize(100, 100);
  int runs = 0;
  const AfterFirstPaint after(
      window, [&] { ++runs; }, kNeverInTime);
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 0) << "it ran before the window was shown";
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTRY_COMPARE(runs, 1);
  window.repaint();
  window.update();
  QTest::qWait(50);
  EXPECT_EQ(runs, 1) << "a later paint ran it again";
}

TEST(AfterFirstPaint, RunsWhenTheWindowIsNotPaintedInTime) {
  QWidget window;  // never shown, never painted
  int runs = 0;
  const AfterFirstPaint after(
      window, [&] { ++runs; }, milliseconds{10});
  QTRY_COMPARE(runs, 1);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTest::qWait(50);
  EXPECT_EQ(runs, 1) << "the first paint ran it a second time";
}

TEST(AfterFirstPaint, NeverRunsWhenItGoesFirst) {
  QWidget window;
  int runs = 0;
  {
    const AfterFirstPaint after(
        window, [&] { ++runs; }, milliseconds{10});
  }
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTest::qWait(50);
  EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace goldfinch
