// The program state that the tests build their main windows on, one for each test
// program as the application has one for its run, so that a test can set a selection
// or look at the history between the steps it drives.
#pragma once

#include "shell/program_state.h"

namespace goldfinch {

inline ProgramState& Program() {
  static ProgramState state;
  return state;
}

}  // namespace goldfinch
