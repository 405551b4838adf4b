// Writing a command's output, and telling the files that must not be written over.
#include "cli/command_output.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "base/result.h"
#include "base/write_all.h"
#include "history/quoted_text.h"
#include "storage/bounded_file.h"
#include "storage/saved_history.h"

namespace goldfinch {

namespace {

// Links are followed at most this deep, as the system does.
constexpr int kMaxLinkDepth = 40;

// Where writing to `path` lands: the end of its chain of symbolic links, spelled with its
// folder's canonical path, so that "./x", "dir/../x" and a linked folder compare equal.
QString LandingName(const QString& path) {
  QFileInfo info(path);
  for (int depth = 0; depth < kMaxLinkDepth && info.isSymLink(); ++depth) info.setFile(info.symLinkTarget());
  const QString folder = info.absoluteDir().canonicalPath();
  if (folder.isEmpty()) return QDir::cleanPath(info.absoluteFilePath());
  return folder + QLatin1Char('/') + info.fileName();
}

bool SameFile(const QString& a, const QString& b) {
  struct stat first {
  }, second{};
  return ::stat(QFile::encodeName(a).constData(), &first) == 0 &&
         ::stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

// Fails when `path` is one of the data folder's own files, by name, through a link or as
// a hard link, saying which.
Result<void> CheckNotDataFile(const QString& path) {
  const struct {
    QString file;
    const char* what;
  } own_files[] = {
      {SavedHistoryPath(), "the saved history"},
      {SavedHistoryBackupPath(), "the backup of the saved history"},
      {InstanceLockPath(), "the program's lock"},
  };
  for (const auto& own : own_files) {
    if (own.file.isEmpty()) continue;
    if (LandingName(path) == LandingName(own.file) || SameFile(path, own.file)) {
      return Failure{own.what + (" (" + ShownPath(own.file).toStdString()) + ")"};
    }
  }
  return {};
}

bool WriteAll(int fd, const QByteArray& bytes) {
  // A reader that went away is a failed write with a reason, not the end of the process.
  std::signal(SIGPIPE, SIG_IGN);
  return goldfinch::WriteAll(fd, bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

int WriteToStandardOutput(const std::string& command, const QByteArray& bytes) {
  std::fflush(stdout);
  if (WriteAll(STDOUT_FILENO, bytes)) return 0;
  std::fprintf(stderr, "goldfinch %s: standard output could not be written: %s\n", command.c_str(),
               std::strerror(errno));
  return 1;
}

// Says on standard error that the output named with `option` could not be written.
void TellNotWritten(const std::string& command, std::string_view option, const std::string& output,
                    const std::string& why) {
  std::fprintf(stderr, "goldfinch %s: %.*s: cannot write %s: %s\n", command.c_str(), static_cast<int>(option.size()),
               option.data(), QuotedName(output).c_str(), why.c_str());
}

// Into a device or FIFO as it is: opened for writing, never created, truncated or replaced.
int WriteDirectly(const std::string& command, std::string_view option, const std::string& output,
                  const QByteArray& bytes) {
  const int fd = ::open(output.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  const bool written = fd >= 0 && WriteAll(fd, bytes);
  const int error = errno;
  if (fd >= 0 && ::close(fd) != 0 && written) {
    TellNotWritten(command, option, output, std::strerror(errno));
    return 1;
  }
  if (written) return 0;
  TellNotWritten(command, option, output, std::strerror(error));
  return 1;
}

}  // namespace

int WriteCommandOutput(std::string_view command, const std::optional<std::string>& output, const QByteArray& bytes,
                       std::string_view option) {
  const std::string name(command);
  if (!output || *output == "-" || *output == "/dev/stdout") return WriteToStandardOutput(name, bytes);

  const QString path = QFile::decodeName(QByteArray::fromStdString(*output));
  if (const Result<void> not_own = CheckNotDataFile(path); !not_own) {
    std::fprintf(stderr, "goldfinch %s: %.*s: %s is %s; name another file\n", name.c_str(),
                 static_cast<int>(option.size()), option.data(), QuotedName(*output).c_str(), not_own.error().c_str());
    return 2;
  }
  struct stat info {};
  if (::stat(output->c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    if (S_ISDIR(info.st_mode)) {
      TellNotWritten(name, option, *output, "it is a folder");
      return 1;
    }
    return WriteDirectly(name, option, *output, bytes);
  }
  QSaveFile file(path);
  errno = 0;
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    const int error = errno;
    const QString qt = file.errorString();
    const bool unknown = qt.isEmpty() || qt == QLatin1String("Unknown error");
    const std::string why = unknown && error != 0 ? std::strerror(error) : qt.toLocal8Bit().toStdString();
    TellNotWritten(name, option, *output, why);
    return 1;
  }
  return 0;
}

}  // namespace goldfinch
