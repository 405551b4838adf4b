// The valid names nearest to a word the user mistyped, so that a refusal can say what
// was probably meant instead of only that the word is wrong.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace goldfinch {

// The names within a few typing slips of `word` (a letter missing, extra, wrong or two
// swapped; letter case ignored), nearest first; a name that `word` begins is near too.
// Empty when none is near.
std::vector<std::string> NearestNames(std::string_view word, std::span<const std::string> names);

// "did you mean X?" (or "X or Y?") when some names are near, else `otherwise` (which
// usually lists the valid names).
std::string NearestNamesHint(std::string_view word, std::span<const std::string> names, std::string_view otherwise);

}  // namespace goldfinch
