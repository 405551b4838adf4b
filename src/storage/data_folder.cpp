// Where the data folder is, making it, and telling the links in it that lead to another
// user's files.
#include "storage/data_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "history/quoted_text.h"
#include "storage/bounded_file.h"

namespace goldfinch {

namespace {

std::string Encoded(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Why there is no data folder: GOLDFINCH_DATA_DIR is not set and HOME is not usable.
Failure NoDataFolder() {
  const QByteArray home = qgetenv("HOME");
  if (!home.isEmpty() && !QDir::isAbsolutePath(QFile::decodeName(home))) {
    return Failure{"there is no folder for the program's data: GOLDFINCH_DATA_DIR is not set, and HOME (" +
                   QuotedName(home.toStdString()) + ") is not an absolute path"};
  }
  return Failure{"there is no folder for the program's data: neither GOLDFINCH_DATA_DIR nor HOME is set"};
}

// The first part of `directory`, itself included, that is there but is no folder, and
// what it is; nullopt when there is none.
std::optional<std::pair<QString, std::string>> NonFolderOnTheWay(const QString& directory) {
  for (QString part = QDir::cleanPath(directory);; part = QFileInfo(part).path()) {
    struct stat info {};
    if (::stat(Encoded(part).c_str(), &info) == 0) {
      if (S_ISDIR(info.st_mode)) return std::nullopt;
      const std::string what = WhatTheFileIs(info.st_mode);
      return std::pair(part, what.empty() ? std::string("a file") : what);
    }
    struct stat link {};
    if (::lstat(Encoded(part).c_str(), &link) == 0) return std::pair(part, std::string("a broken symbolic link"));
    if (QFileInfo(part).path() == part) return std::nullopt;
  }
}

}  // namespace

QString DataDirectory() {
  // A relative name is taken from the folder the program started in, once, and is given
  // in full from then on.
  static QString named, absolute;
  const QString from_environment = qEnvironmentVariable("GOLDFINCH_DATA_DIR");
  if (!from_environment.isEmpty()) {
    if (from_environment != named) {
      named = from_environment;
      absolute = QDir::cleanPath(QDir::current().absoluteFilePath(from_environment));
    }
    return absolute;
  }
  // Without a home folder Qt would answer with a folder below the root of the file
  // system, which is nobody's data folder.
  if (!QDir::isAbsolutePath(qEnvironmentVariable("HOME")) &&
      !QDir::isAbsolutePath(qEnvironmentVariable("XDG_DATA_HOME"))) {
    return {};
  }
  const QString location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  return QDir::isAbsolutePath(location) ? QDir::cleanPath(location) : QString();
}

Result<void> MakeDataFolder(const QString& directory) {
  if (directory.isEmpty()) return NoDataFolder();
  if (QFileInfo(directory).isDir()) return {};
  if (const auto in_the_way = NonFolderOnTheWay(directory)) {
    return Failure{
        QStringLiteral("the folder %1 cannot be made: %2 is %3, not a folder")
            .arg(ShownPath(directory), ShownPath(in_the_way->first), QString::fromStdString(in_the_way->second))
            .toStdString()};
  }
  std::error_code error;
  std::filesystem::create_directories(Encoded(directory), error);
  if (error) {
    return Failure{QStringLiteral("the folder %1 could not be created (%2)")
                       .arg(ShownPath(directory), QString::fromLocal8Bit(error.message()))
                       .toStdString()};
  }
  return {};
}

QString InstanceLockPath() { return InstanceLockPathIn(DataDirectory()); }

QString InstanceLockPathIn(const QString& directory) {
  return directory.isEmpty() ? QString() : directory + QStringLiteral("/goldfinch.lock");
}

QString SavedHistoryPath() {
  const QString directory = DataDirectory();
  // Without a data folder the name alone would land in the root folder.
  if (directory.isEmpty()) return {};
  return directory + QStringLiteral("/history.dat");
}

QString SavedHistoryBackupPath() {
  const QString path = SavedHistoryPath();
  return path.isEmpty() ? QString() : path + QStringLiteral(".bak");
}

QString ShownPath(const QString& path) {
  return QString::fromStdString(EscapedText(Encoded(QDir::toNativeSeparators(path))));
}

Result<void> CheckNotForeignLink(const QString& path) {
  struct stat link {
  }, target{};
  const std::string name = Encoded(path);
  if (::lstat(name.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return {};
  if (::stat(name.c_str(), &target) != 0 || target.st_uid == ::geteuid()) return {};
  const QString end = QFileInfo(path).canonicalFilePath();
  return Failure{QStringLiteral("it is a symbolic link to %1, a file of another user, and nothing is written or "
                                "copied through it")
                     .arg(ShownPath(end.isEmpty() ? QFileInfo(path).symLinkTarget() : end))
                     .toStdString()};
}

}  // namespace goldfinch
