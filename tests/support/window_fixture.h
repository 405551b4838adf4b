// A main window of the program over the shipped history, for tests that drive the real
// windows on the offscreen platform (the helpers are those of frame_fixture.h).
#pragma once

#include <memory>

#include "app/main_window.h"
#include "frame_fixture.h"
#include "history/history_block.h"
#include "program_instance.h"

namespace goldfinch {

class WindowTest : public FrameTest<MainWindow> {
 protected:
  std::unique_ptr<MainWindow> MakeMain() override { return std::make_unique<MainWindow>(Program(), BuiltInHistory()); }
};

}  // namespace goldfinch
