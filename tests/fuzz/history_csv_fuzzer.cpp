// libFuzzer target: any bytes as a CSV history, through the parser and through the reader
// of a history file the user names.
#include "history_input_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  goldfinch::AbortOnProblem("CSV import", goldfinch::ProblemWithCsvImport({reinterpret_cast<const char*>(data), size}));
  goldfinch::AbortOnProblem("history file", goldfinch::ProblemWithHistoryFileImport({data, size}));
  return 0;
}
