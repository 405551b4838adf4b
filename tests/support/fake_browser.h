// A stand-in for the desktop's xdg-open, for the tests of the report opened in the
// browser: a script that writes down the QT_QPA_PLATFORM it was started with and each of
// its arguments on a line, then renames the record into place whole. Tests put its folder
// on PATH, and run the program with an environment of their choosing.
#pragma once

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QThread>

#include <gtest/gtest.h>

#include <optional>

namespace goldfinch {

class FakeBrowser {
 public:
  // `folder` must exist and hold nothing else of the test's; its name has no quote.
  explicit FakeBrowser(const QString& folder) : folder_(folder) {
    QFile script(QDir(folder_).filePath("xdg-open"));
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    const QByteArray record = RecordPath().toUtf8();
    script.write(
        "#!/bin/sh\n{ printf 'QT_QPA_PLATFORM=%s\\n' \"${QT_QPA_PLATFORM-(unset)}\"\n"
        "  for argument in \"$@\"; do printf '%s\\n' \"$argument\"; done\n"
        "} > '" +
        record + ".part' && mv '" + record + ".part' '" + record + "'\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  QString Folder() const { return folder_; }
  QString RecordPath() const { return QDir(folder_).filePath("opened"); }

  // The lines the script wrote: its QT_QPA_PLATFORM, then its arguments; none when it was
  // not started within a minute.
  std::optional<QStringList> WaitForRecord() const {
    QDeadlineTimer limit(60000);
    while (!QFile::exists(RecordPath())) {
      if (limit.hasExpired()) return std::nullopt;
      QThread::msleep(20);
    }
    QFile record(RecordPath());
    if (!record.open(QIODevice::ReadOnly)) return std::nullopt;
    return QString::fromUtf8(record.readAll()).split('\n', Qt::SkipEmptyParts);
  }

 private:
  QString folder_;
};

struct Finished {
  int exit_code;  // -1 when the program crashed or did not end
  QByteArray out;
  QByteArray err;
};

// Runs `program` with `arguments` in `environment`, with a time limit.
inline Finished RunWith(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  if (!process.waitForFinished(60000)) {
    process.kill();
    process.waitForFinished();
    return {-1, process.readAllStandardOutput(), process.readAllStandardError()};
  }
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
          process.readAllStandardError()};
}

}  // namespace goldfinch
