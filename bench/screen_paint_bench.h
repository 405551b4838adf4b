// The Paint benchmarks of every screen in the table of windows, registered at start-up
// (the table is read at run time, not while static objects are made).
#pragma once

namespace goldfinch {

void RegisterScreenPaintBenchmarks();

}  // namespace goldfinch
