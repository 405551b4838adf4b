// libFuzzer target: any bytes as the saved history file's content, and as a history file
// the user names.
#include <cstdio>
#include <cstdlib>

#include "history_input_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (const std::optional<std::string> problem = goldfinch::ProblemWithSavedHistoryHandling({data, size})) {
    std::fprintf(stderr, "saved history: %s\n", problem->c_str());
    std::abort();
  }
  if (const std::optional<std::string> problem = goldfinch::ProblemWithHistoryFileImport({data, size})) {
    std::fprintf(stderr, "history file: %s\n", problem->c_str());
    std::abort();
  }
  return 0;
}
