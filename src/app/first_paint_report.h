// The line the start-up benchmark waits for: with GOLDFINCH_REPORT_FIRST_PAINT set, a
// program says "first paint" on standard output once its window has painted. Header
// only, so that the benchmark's minimal Qt program reports in the very same way.
#pragma once

#include <QCoreApplication>
#include <QMetaObject>

#include <cstdio>

namespace goldfinch {

inline bool FirstPaintReportWanted() { return qEnvironmentVariableIsSet("GOLDFINCH_REPORT_FIRST_PAINT"); }

// Called from the first paint event; queued, so that the paint it starts is done first.
inline void ReportFirstPaintWhenDone() {
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [] {
        std::fputs("first paint\n", stdout);
        std::fflush(stdout);
      },
      Qt::QueuedConnection);
}

}  // namespace goldfinch
