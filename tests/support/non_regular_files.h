// Files that are not what a program expects, made for a test: FIFOs, sockets, links to
// devices, and a run of goldfinch with the environment and a time limit of the test's
// choosing, so that a program that hangs on such a file fails the test instead of
// blocking the run.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <cstring>

#include "goldfinch_process.h"

namespace goldfinch {

// Long enough for a sanitizer build on a busy machine, short enough that a hang is seen.
constexpr int kSpecialFileTimeLimitMs = 20000;

// The kinds of file that are not regular files, each made at `path`.
enum class SpecialKind { kFifo, kZeroDevice, kRandomDevice, kLinkToZero, kFolder, kSocket };

struct SpecialFileCase {
  SpecialKind kind;
  const char* name;
  const char* said;  // what the program calls it
};

inline constexpr SpecialFileCase kSpecialFiles[] = {
    {SpecialKind::kFifo, "FIFO", "a FIFO (named pipe), not a regular file"},
    {SpecialKind::kZeroDevice, "/dev/zero", "a character device, not a regular file"},
    {SpecialKind::kRandomDevice, "/dev/urandom", "a character device, not a regular file"},
    {SpecialKind::kLinkToZero, "link to /dev/zero", "a character device, not a regular file"},
    {SpecialKind::kFolder, "folder", "a folder, not a file"},
    {SpecialKind::kSocket, "socket", "a socket, not a regular file"},
};

// Makes the special file at `path`, or gives its path when it is one of the system's.
// The socket is bound and left so; its descriptor is closed at once (the file stays).
inline QString MakeSpecialFile(SpecialKind kind, const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  switch (kind) {
    case SpecialKind::kFifo:
      EXPECT_EQ(::mkfifo(name.constData(), 0600), 0) << std::strerror(errno);
      return path;
    case SpecialKind::kZeroDevice:
      return "/dev/zero";
    case SpecialKind::kRandomDevice:
      return "/dev/urandom";
    case SpecialKind::kLinkToZero:
      EXPECT_EQ(::symlink("/dev/zero", name.constData()), 0) << std::strerror(errno);
      return path;
    case SpecialKind::kFolder:
      EXPECT_TRUE(QDir().mkdir(path));
      return path;
    case SpecialKind::kSocket: {
      const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      EXPECT_LT(name.size(), static_cast<qsizetype>(sizeof address.sun_path));
      std::strncpy(address.sun_path, name.constData(), sizeof address.sun_path - 1);
      EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
      ::close(fd);
      return path;
    }
  }
  return path;
}

// Places the special file under the name `path` itself (a link to the system's devices).
inline void PutSpecialFileAt(SpecialKind kind, const QString& path) {
  const QString made = MakeSpecialFile(kind, path);
  if (made != path) {
    ASSERT_EQ(::symlink(QFile::encodeName(made).constData(), QFile::encodeName(path).constData()), 0);
  }
}

// Runs goldfinch with GOLDFINCH_DATA_DIR = data_dir (unless empty) and the variables in
// `unset` removed; exit_code -1 when it crashed or had not ended by the time limit.
inline Outcome RunWithin(const QStringList& arguments, const QString& data_dir, const QStringList& unset = {},
                         const QString& working_folder = {}) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.remove("GOLDFINCH_DATA_DIR");
  if (!data_dir.isEmpty()) environment.insert("GOLDFINCH_DATA_DIR", data_dir);
  for (const QString& name : unset) environment.remove(name);
  process.setProcessEnvironment(environment);
  if (!working_folder.isEmpty()) process.setWorkingDirectory(working_folder);
  process.start(GOLDFINCH_BINARY, arguments);
  const bool ended = process.waitForFinished(kSpecialFileTimeLimitMs);
  if (!ended) process.kill();
  process.waitForFinished();
  return {ended && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardOutput(), process.readAllStandardError()};
}

}  // namespace goldfinch
