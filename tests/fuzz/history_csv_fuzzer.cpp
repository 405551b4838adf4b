// libFuzzer target: any bytes as a CSV history, through the parser and through the reader
// of a history file the user names.
#include <cstdio>
#include <cstdlib>

#include "history_input_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const std::optional<std::string> problem = goldfinch::ProblemWithCsvImport(text)) {
    std::fprintf(stderr, "CSV import: %s\n", problem->c_str());
    std::abort();
  }
  if (const std::optional<std::string> problem = goldfinch::ProblemWithHistoryFileImport({data, size})) {
    std::fprintf(stderr, "history file: %s\n", problem->c_str());
    std::abort();
  }
  return 0;
}
