// Helpers for tests that check drawings as ops text: comparing ops texts line by line
// and picking lines out of them.
#pragma once

#include <QByteArray>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "history/draw.h"
#include "history/history_csv.h"

namespace goldfinch {

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Equal ops texts, or one failure that shows the first line where they part.
inline void ExpectSameOps(const std::string& actual, const std::string& expected, const std::string& what) {
  if (actual == expected) return;
  const std::vector<std::string> got = Lines(actual);
  const std::vector<std::string> want = Lines(expected);
  std::size_t line = 0;
  while (line < got.size() && line < want.size() && got[line] == want[line]) ++line;
  const std::string none = "<no more lines>";
  ADD_FAILURE() << what << ": first difference at line " << line + 1 << " (of " << want.size() << " expected, "
                << got.size() << " drawn)\n  expected: " << (line < want.size() ? want[line] : none)
                << "\n     drawn: " << (line < got.size() ? got[line] : none);
}

inline bool HasLine(const std::string& ops, const std::string& line) {
  for (const std::string& candidate : Lines(ops)) {
    if (candidate == line) return true;
  }
  return false;
}

inline int CountLines(const std::string& ops, const std::function<bool(const std::string&)>& matches) {
  int count = 0;
  for (const std::string& line : Lines(ops)) count += matches(line) ? 1 : 0;
  return count;
}

inline bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

// The blank-separated fields of a `line` op: "line", x1, y1, x2, y2, style, width, colour.
inline std::vector<std::string> LineFields(const std::string& line) {
  std::vector<std::string> fields;
  if (!StartsWith(line, "line ")) return fields;
  std::istringstream in(line);
  for (std::string field; in >> field;) fields.push_back(field);
  return fields;
}

// A dotted Magenta guide that ends at x: the guide of the bar standing there.
inline bool IsGuideTo(const std::string& line, int x) {
  const std::vector<std::string> f = LineFields(line);
  return f.size() == 8 && f[3] == std::to_string(x) && f[5] == "dot" && f[7] == "Magenta";
}

// A bar of height 0: a line from the base line at y 355 down to 356.
inline bool IsStub(const std::string& line) {
  const std::vector<std::string> f = LineFields(line);
  return f.size() == 8 && f[1] == f[3] && f[2] == "355" && f[4] == "356" && f[6] == "3";
}

// The decimal form of v with blanks in front up to `width` characters.
inline std::string Right(int v, int width) {
  std::string text = std::to_string(v);
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

}  // namespace goldfinch
