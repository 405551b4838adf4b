// The checks of the fuzz targets, run on the corpus kept beside them and on every input
// that once made a fuzz target fail (tests/fuzz/regressions), so that what fuzzing found
// stays mended in the ordinary test run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include "fuzz/history_input_checks.h"

namespace goldfinch {
namespace {

const std::filesystem::path kFuzzDir = std::filesystem::path(GOLDFINCH_TEST_DATA_DIR) / ".." / "fuzz";

std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct Target {
  const char* name;
  std::function<std::optional<std::string>(const std::string&)> check;
};

const Target kTargets[] = {
    {"saved_history",
     [](const std::string& bytes) {
       return ProblemWithSavedHistoryHandling({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
     }},
    {"history_csv", [](const std::string& bytes) { return ProblemWithCsvImport(bytes); }},
};

TEST(FuzzInputs, KeptInputsPassTheFuzzChecks) {
  for (const Target& target : kTargets) {
    int inputs = 0;
    for (const char* folder : {"corpus", "regressions"}) {
      const std::filesystem::path dir = kFuzzDir / folder / target.name;
      if (!std::filesystem::is_directory(dir)) continue;
      for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        SCOPED_TRACE(entry.path().string());
        const std::string bytes = ReadWhole(entry.path());
        EXPECT_EQ(target.check(bytes), std::nullopt);
        EXPECT_EQ(ProblemWithHistoryFileImport({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}),
                  std::nullopt);
        ++inputs;
      }
    }
    EXPECT_GT(inputs, 0) << "no kept inputs for " << target.name;
  }
}

}  // namespace
}  // namespace goldfinch
