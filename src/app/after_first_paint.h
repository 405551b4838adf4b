// Start-up work that the window does not need in order to show itself runs once the
// window has painted, so that the user sees it sooner: the answer to a second start and
// the removal of what a save cut short left behind. A window that is not painted soon
// (started minimised, or on a display that never shows it) gets that work all the same
// after a short while.
#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

class QWidget;

namespace goldfinch {

class AfterFirstPaint : public QObject {
 public:
  // Runs `work` once, from the event loop: after the first paint of `watched` is done, or
  // after `at_the_latest` if it comes first. With GOLDFINCH_REPORT_FIRST_PAINT set, the
  // first paint is also said on standard output, before the work runs.
  AfterFirstPaint(QWidget& watched, std::function<void()> work, std::chrono::milliseconds at_the_latest);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Run();

  QWidget& watched_;
  std::function<void()> work_;
  QTimer at_the_latest_;
};

}  // namespace goldfinch
