// libFuzzer target: any bytes as the saved history file's content, and as a history file
// the user names.
#include "history_input_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  goldfinch::AbortOnProblem("saved history", goldfinch::ProblemWithSavedHistoryHandling({data, size}));
  goldfinch::AbortOnProblem("history file", goldfinch::ProblemWithHistoryFileImport({data, size}));
  return 0;
}
