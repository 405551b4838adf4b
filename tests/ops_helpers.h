// Helpers of the tests that compare drawings as ops text: the lines of a text, a
// comparison that shows the first line where two drawings part, the expected drawing
// written one op at a time, and `goldfinch render` run as a separate process.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include <fstream>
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

inline std::string ReadTextFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << "cannot read " << path;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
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

struct Outcome {
  int exit_code;
  std::string out;
  std::string err;
};

inline Outcome RunGoldfinch(const QStringList& arguments, const QString& data_dir) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("GOLDFINCH_DATA_DIR", data_dir);
  process.setProcessEnvironment(environment);
  process.start(GOLDFINCH_BINARY, arguments);
  process.waitForFinished(60000);
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

// The draws in the CSV form that `goldfinch export` writes; the dates are not read.
inline QByteArray CsvOf(const std::vector<Draw>& draws) {
  QByteArray csv =
      QByteArray(kHistoryCsvHeader.data(), static_cast<qsizetype>(kHistoryCsvHeader.size())) + "\n";
  for (std::size_t i = 0; i < draws.size(); ++i) {
    csv += QByteArray::number(static_cast<qulonglong>(i)) + ",2000-01-01";
    for (const std::uint8_t number : draws[i]) csv += "," + QByteArray::number(number);
    csv += "\n";
  }
  return csv;
}

}  // namespace goldfinch
