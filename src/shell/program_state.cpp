// The one program state of this run.
#include "shell/program_state.h"

namespace goldfinch {

ProgramState& Program() {
  static ProgramState state;
  return state;
}

}  // namespace goldfinch
