// Holding start-up work back until the window has painted.
#include "app/after_first_paint.h"

#include <QEvent>
#include <QMetaObject>
#include <QWidget>

#include <utility>

#include "app/first_paint_report.h"

namespace goldfinch {

AfterFirstPaint::AfterFirstPaint(QWidget& watched, std::function<void()> work, std::chrono::milliseconds at_the_latest)
    : watched_(watched), work_(std::move(work)) {
  at_the_latest_.setSingleShot(true);
  connect(&at_the_latest_, &QTimer::timeout, this, [this] { Run(); });
  at_the_latest_.start(at_the_latest);
  watched_.installEventFilter(this);
}

bool AfterFirstPaint::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint) {
    watched_.removeEventFilter(this);
    // Queued, so that the paint now under way is done and shown first; the report first,
    // so that the work does not delay it.
    if (FirstPaintReportWanted()) ReportFirstPaintWhenDone();
    QMetaObject::invokeMethod(
        this, [this] { Run(); }, Qt::QueuedConnection);
  }
  return QObject::eventFilter(watched, event);
}

void AfterFirstPaint::Run() {
  if (!work_) return;
  at_the_latest_.stop();
  std::exchange(work_, nullptr)();
}

}  // namespace goldfinch
