// The names offered for a mistyped word: a slip or two away, or begun by the word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/nearest_names.h"

namespace {

using goldfinch::NearestNames;
using goldfinch::NearestNamesHint;

// The result is compared as an ordered list, and names come in the order they were given: "char"
// yields chart-date before chart, though chart is only one letter away. A beginning counts however
// much is missing, so "--num" finds "--number", but the empty word, which begins every name, finds
// none.
TEST(NearestNames, AreTheNamesFewestSlipsAway) {
  const std::vector<std::string> screens = {"main", "frequency", "regression", "chart-date", "chart", "graph", "entry"};
  const std::vector<std::string> options = {"--history", "--number", "--period", "--output", "--format"};
  const struct {
    const char* word;
    // Refers to one of the two lists above, which therefore have to outlive the table.
    const std::vector<std::string>& names;
    std::vector<std::string> nearest;
  } cases[] = {
      {"frequncy", screens, {"frequency"}},    // a letter missing
      {"frequenccy", screens, {"frequency"}},  // one too many
      {"freqeuncy", screens, {"frequency"}},   // two swapped
      {"FREQUENCY", screens, {"frequency"}},   // letter case
      {"grph", screens, {"graph"}},
      {"chart-dat", screens, {"chart-date"}},
      {"char", screens, {"chart-date", "chart"}},  // begun by the word
      {"nosuch", screens, {}},
      {"x", screens, {}},
      {"", screens, {}},
      {"--outptu", options, {"--output"}},
      {"--formt", options, {"--format"}},
      {"--colour", options, {}},
      {"--num", options, {"--number"}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.word);
    EXPECT_EQ(NearestNames(test.word, test.names), test.nearest);
  }
}

// Several names are joined with "or" in list order, as for "re"; when none is near, the third
// argument comes back as it is, without a question around it.
TEST(NearestNames, HintAsksOrFallsBack) {
  const std::vector<std::string> commands = {"render", "report", "export", "import"};
  EXPECT_EQ(NearestNamesHint("rendr", commands, "the list"), "did you mean render?");
  EXPECT_EQ(NearestNamesHint("rep", commands, "the list"), "did you mean report?");
  EXPECT_EQ(NearestNamesHint("re", commands, "the list"), "did you mean render or report?");
  EXPECT_EQ(NearestNamesHint("xyz", commands, "the list"), "the list");
}

}  // namespace
