// Runs the goldfinch executable as a user would from a shell, on Qt's offscreen platform
// and with a data folder of the test's choosing, and collects what it said; reads the
// files it wrote and the reviewed files tests compare with.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace goldfinch {

struct Outcome {
  int exit_code;  // -1 when the program crashed or did not end
  QByteArray out;
  QByteArray err;
};

inline Outcome RunGoldfinch(const QStringList& arguments, const QString& data_dir = {},
                            const QString& working_dir = {}) {
  QProcess process;
  if (!working_dir.isEmpty()) process.setWorkingDirectory(working_dir);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  if (!data_dir.isEmpty()) environment.insert("GOLDFINCH_DATA_DIR", data_dir);
  process.setProcessEnvironment(environment);
  process.start(GOLDFINCH_BINARY, arguments);
  // A program still running after the limit has hung: it is killed and counts as failed,
  // never as the exit status 0 that a QProcess not yet finished reports.
  const bool finished = process.waitForFinished(60000);
  if (!finished) {
    process.kill();
    process.waitForFinished();
  }
  return {finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardOutput(), process.readAllStandardError()};
}

inline QByteArray ReadFile(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll();
}

inline std::string ReadTextFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << "cannot read " << path;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A data folder of its own for the program and a folder for the user's files, for the tests
// that run the commands on them.
class CommandFolders : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(data_.isValid() && files_.isValid()); }

  QString Saved() const { return data_.filePath("history.dat"); }
  QString Backup() const { return data_.filePath("history.dat.bak"); }
  QString File(const char* name) const { return files_.filePath(name); }
  Outcome Run(const QStringList& arguments) const { return RunGoldfinch(arguments, data_.path()); }

  QTemporaryDir data_;   // the program's data folder
  QTemporaryDir files_;  // the user's own files
};

}  // namespace goldfinch
