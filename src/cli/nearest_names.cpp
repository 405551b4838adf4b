// Nearest names by edit distance with swaps of neighbouring letters.
#include "cli/nearest_names.h"

#include <algorithm>
#include <cctype>

namespace goldfinch {

namespace {

// tolower is undefined for negative values, which a plain char can hold for bytes outside ASCII,
// hence the cast.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Insertions, deletions, substitutions and swaps of two neighbours, each one slip.
std::size_t SlipsBetween(std::string_view a, std::string_view b) {
  const std::size_t columns = b.size() + 1;
  std::vector<std::size_t> d((a.size() + 1) * columns);
  // Cell (i, j) holds the fewest slips between the first i letters of a and the first j of b. Row
  // 0 and column 0 stand for an empty word, where each letter is one slip.
  auto at = [&](std::size_t i, std::size_t j) -> std::size_t& { return d[i * columns + j]; };
  for (std::size_t i = 0; i <= a.size(); ++i) at(i, 0) = i;
  for (std::size_t j = 0; j <= b.size(); ++j) at(0, j) = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t cost = Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1;
      at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + cost});
      // Without this case a swap would cost two substitutions. For "exprot" and "export", cell (5,
      // 5) becomes cell (3, 3) + 1 = 1 instead of 2.
      if (i > 1 && j > 1 && Lower(a[i - 1]) == Lower(b[j - 2]) && Lower(a[i - 2]) == Lower(b[j - 1])) {
        at(i, j) = std::min(at(i, j), at(i - 2, j - 2) + 1);
      }
    }
  }
  return at(a.size(), b.size());
}

bool BeginsWith(std::string_view name, std::string_view word) {
  // The length test must come before std::equal, which would otherwise read past the end of a
  // shorter name. A single letter is not enough to count as a beginning.
  return word.size() >= 2 && word.size() < name.size() &&
         std::equal(word.begin(), word.end(), name.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

}  // namespace

std::vector<std::string> NearestNames(std::string_view word, std::span<const std::string> names) {
  // One slip in a short word, more in a longer one, never so many that any word fits.
  const std::size_t allowed = std::max<std::size_t>(1, word.size() / 3);
  std::vector<std::pair<std::size_t, std::string>> near;
  for (const std::string& name : names) {
    const std::size_t slips = BeginsWith(name, word) ? 0 : SlipsBetween(word, name);
    // Words of up to five letters allow one slip, six letters two, nine three. The second test
    // drops a name with no more letters than slips: "x" is not near "y", though one slip is
    // allowed.
    if (slips <= allowed && slips < name.size()) near.emplace_back(slips, name);
  }
  // Stable, so that equally near names stay in the order the caller gave them.
  std::stable_sort(near.begin(), near.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  std::vector<std::string> nearest;
  for (const auto& [slips, name] : near) {
    // Only the names that tie for the fewest slips are returned. A name that the word begins
    // counts as 0, so it displaces those a slip away.
    if (slips == near.front().first) nearest.push_back(name);
  }
  return nearest;
}

std::string NearestNamesHint(std::string_view word, std::span<const std::string> names, std::string_view otherwise) {
  const std::vector<std::string> nearest = NearestNames(word, names);
  std::string hint;
  if (!nearest.empty()) {
    hint = "did you mean ";
    for (std::size_t i = 0; i < nearest.size(); ++i) {
      // Three names read "a, b or c", two read "a or b".
      if (i > 0) hint += i + 1 == nearest.size() ? " or " : ", ";
      hint += nearest[i];
    }
    return hint + "?";
  }
  return std::string(otherwise);
}

}  // namespace goldfinch
