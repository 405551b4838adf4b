// The program's table of windows, by screen state: every screen the program has, handed
// to the frame at start-up so that the frame itself includes no screen.
#pragma once

#include <span>

#include "shell/screen_table.h"

namespace goldfinch {

// Every screen of the program, the main window (state 0) first.
std::span<const ScreenInfo> ProgramScreens();

// Hands ProgramScreens to the frame. Called once at start-up, before any window.
void InstallProgramScreens();

}  // namespace goldfinch
