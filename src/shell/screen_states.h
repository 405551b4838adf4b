// The values of ProgramState::screen_state, which say which screen is on top. The frame
// knows only the main window's; every screen declares its own beside its window, and the
// table of screens checks that no two share one. The numbers are public: `goldfinch
// render` and the ops files use them.
#pragma once

namespace goldfinch::screen {

enum class State : int {
  kMain = 0,
};
using enum State;

// The public number of a state, as `goldfinch render` and the ops files show it.
constexpr int NumberOf(State state) { return static_cast<int>(state); }

}  // namespace goldfinch::screen
