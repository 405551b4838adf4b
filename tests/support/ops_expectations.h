// Helpers for tests that check drawings as ops text: comparing ops texts line by line,
// picking lines out of them, and writing the expected drawing op by op.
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
  ADD_FAILURE() << what << ": first difference at line " << line + 1 << " (of " << want.size()
                << " expected, " << got.size()
                << " drawn)\n  expected: " << (line < want.size() ? want[line] : none)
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
  if (static_cast<int>(text.size()) < width)
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

// The expected drawing, one ops line per call, written from the screens' drawing rules.
class ExpectedOps {
 public:
  void Text(int x, int y, std::string_view colour, std::string_view text) {
    Text(x, y, colour, text, static_cast<int>(text.size()));
  }
  // Only the first `count` characters of a text are drawn.
  void Text(int x, int y, std::string_view colour, std::string_view text, int count) {
    const std::string_view drawn = text.substr(0, static_cast<std::size_t>(count));
    ASSERT_EQ(drawn.find_first_of("\"\\"), std::string_view::npos) << drawn;
    ops_ += "text " + std::to_string(x) + " " + std::to_string(y) + " " + std::string(colour) + " \"" +
            std::string(drawn) + "\"\n";
  }
  void Line(int x1, int y1, int x2, int y2, std::string_view style, int width, std::string_view colour) {
    ops_ += "line " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
            std::to_string(y2) + " " + std::string(style) + " " + std::to_string(width) + " " +
            std::string(colour) + "\n";
  }
  void Box(int left, int top, int right, int bottom, int width, std::string_view colour) {
    ops_ += "box " + std::to_string(left) + " " + std::to_string(top) + " " + std::to_string(right) + " " +
            std::to_string(bottom) + " " + std::to_string(width) + " " + std::string(colour) + "\n";
  }
  void Frame(int left, int top, int right, int bottom, int width, std::string_view colour) {
    ops_ += "frame " + std::to_string(left) + " " + std::to_string(top) + " " + std::to_string(right) + " " +
            std::to_string(bottom) + " " + std::to_string(width) + " " + std::string(colour) + "\n";
  }
  const std::string& str() const { return ops_; }

 private:
  std::string ops_;
};

// The first steps of the forty-number bar chart: the red frame, the green base line and
// the labels 1..40 on end (tens above units), yellow unless `label_colour` says otherwise.
inline void BarChartBase(ExpectedOps& ops,
                         const std::function<std::string_view(int)>& label_colour = nullptr) {
  ops.Box(1, 1, 637, 439, 3, "Red");
  ops.Line(38, 357, 630, 357, "solid", 3, "Green");
  for (int n = 1; n <= 40; ++n) {
    const std::string label = Right(n, 2);
    const std::string_view colour = label_colour ? label_colour(n) : "Yellow";
    ops.Text(14 * n + 45, 363, colour, label.substr(0, 1));
    ops.Text(14 * n + 45, 376, colour, label.substr(1, 1));
  }
}

inline void CountAxis(ExpectedOps& ops) { ops.Line(40, 5, 40, 356, "solid", 3, "Green"); }

// The bar chart's base followed at once by its count axis.
inline void BarChartFrame(ExpectedOps& ops,
                          const std::function<std::string_view(int)>& label_colour = nullptr) {
  BarChartBase(ops, label_colour);
  CountAxis(ops);
}

// The frame's own lines, then its menu lines, of which `help_item` must be one.
inline void ExpectFrame(const std::string& frame, const std::string& expected_start,
                        const std::string& help_item) {
  ASSERT_TRUE(StartsWith(frame, expected_start)) << frame;
  for (const std::string& line : Lines(frame.substr(expected_start.size()))) {
    EXPECT_TRUE(StartsWith(line, "menu ")) << line;
  }
  EXPECT_TRUE(HasLine(frame, help_item)) << frame;
}

// The frame's "Number to Test" menu holds each of the commands 601..640 once.
inline void ExpectNumberToTestMenu(const std::string& frame) {
  for (int number = 1; number <= 40; ++number) {
    const std::string item = " " + std::to_string(600 + number) + " \"";
    const auto is_item = [&](const std::string& l) {
      return StartsWith(l, "menu \"Number to Test\"") && l.find(item) != std::string::npos;
    };
    EXPECT_EQ(CountLines(frame, is_item), 1) << number;
  }
}

}  // namespace goldfinch
