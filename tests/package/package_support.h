// What the tests of the Debian package share: the one package of the release build, the
// tools they run on it, and a fixture that unpacks it into a folder of its own.
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcessEnvironment>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "fake_browser.h"

namespace goldfinch {

inline QString PackageFile() {
  const QStringList debs = QDir(GOLDFINCH_PACKAGE_DIR).entryList({"*.deb"}, QDir::Files);
  EXPECT_EQ(debs.size(), 1) << "one package is made: " << debs.join(' ').toStdString();
  return debs.isEmpty() ? QString() : QDir(GOLDFINCH_PACKAGE_DIR).filePath(debs.front());
}

inline QProcessEnvironment Plain() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("LC_ALL", "C.UTF-8");
  return environment;
}

// Runs a tool that must succeed; its standard output.
inline QString Tool(const QString& program, const QStringList& arguments) {
  const Finished run = RunWith(program, arguments, Plain());
  EXPECT_EQ(run.exit_code, 0) << program.toStdString() << " " << arguments.join(' ').toStdString() << ": "
                              << run.err.toStdString() << run.out.toStdString();
  return QString::fromUtf8(run.out);
}

// Every file (not folder) under `root`, as paths relative to it.
inline QSet<QString> FilesUnder(const QString& root) {
  QSet<QString> files;
  QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) files.insert(QDir(root).relativeFilePath(it.next()));
  return files;
}

// The value of `key` in group `group` of a desktop entry file.
inline QString DesktopValue(const QString& file, const QString& group, const QString& key) {
  QFile entry(file);
  if (!entry.open(QIODevice::ReadOnly)) return {};
  bool in_group = false;
  for (const QString& line : QString::fromUtf8(entry.readAll()).split('\n')) {
    if (line.startsWith('[')) in_group = line == '[' + group + ']';
    if (in_group && line.startsWith(key + '=')) return line.mid(key.size() + 1);
  }
  return {};
}

class Package : public ::testing::Test {
 protected:
  void SetUp() override {
    deb_ = PackageFile();
    ASSERT_FALSE(deb_.isEmpty());
    ASSERT_TRUE(unpacked_.isValid() && work_.isValid());
    Tool("dpkg-deb", {"-x", deb_, unpacked_.path()});
  }

  QString Unpacked(const QString& path) const { return QDir(unpacked_.path()).filePath(path); }
  QString Work(const QString& path) const { return QDir(work_.path()).filePath(path); }

  QString deb_;
  QTemporaryDir unpacked_;
  QTemporaryDir work_;
};

}  // namespace goldfinch
