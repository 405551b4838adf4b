// Helpers for tests that compare ops texts or run the goldfinch program: lines of a
// text, one failure at the first differing line, reading a reviewed file, and a run of
// the program on the offscreen platform with its own data folder.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

struct Outcome {
  int exit_code;
  std::string out;
  std::string err;
};

// The goldfinch program run to its end with `arguments`, its data folder `data_dir`.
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

}  // namespace goldfinch
