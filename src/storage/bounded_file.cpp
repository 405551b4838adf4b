// Opening, checking and reading a file with a bound on what is read.
#include "storage/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "base/system_error_text.h"

namespace goldfinch {

namespace {

// Closes the descriptor however the read ends.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

FileReadProblem CannotRead(int error) { return {FileReadProblem::Kind::kCannotRead, SystemErrorText(error)}; }

}  // namespace

std::string WhatTheFileIs(unsigned mode) {
  if (S_ISREG(mode)) return {};
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO (named pipe)";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISLNK(mode)) return "a symbolic link";
  return "not a regular file";
}

std::string NotRegularFileText(const FileReadProblem& problem) {
  if (problem.detail == "a folder") return "it is a folder, not a file";
  return "it is " + problem.detail + ", not a regular file";
}

BoundedFileResult ReadBoundedFile(const std::string& path, std::int64_t limit_bytes, struct stat* opened,
                                  bool follow_links) {
  // O_NONBLOCK: opening a FIFO that no one writes to returns at once instead of waiting.
  const int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (follow_links ? 0 : O_NOFOLLOW);
  FileDescriptor file(::open(path.c_str(), flags));
  if (file.get() < 0) {
    const int error = errno;
    // A socket cannot be opened at all; say what it is rather than "No such device".
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
      return FileReadProblem{FileReadProblem::Kind::kNotRegularFile, WhatTheFileIs(info.st_mode)};
    }
    return CannotRead(error);
  }
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) return CannotRead(errno);
  if (opened != nullptr) *opened = info;
  if (!S_ISREG(info.st_mode)) {
    return FileReadProblem{FileReadProblem::Kind::kNotRegularFile, WhatTheFileIs(info.st_mode)};
  }
  if (info.st_size > limit_bytes) {
    return FileReadProblem{FileReadProblem::Kind::kTooLong, {}, static_cast<std::int64_t>(info.st_size)};
  }

  // The size is only a hint (files under /proc say 0, a file may grow): read until the end
  // or one byte past the limit, whichever comes first.
  std::vector<std::uint8_t> bytes;
  const auto wanted = static_cast<std::size_t>(limit_bytes) + 1;
  bytes.resize(std::min<std::size_t>(wanted, static_cast<std::size_t>(info.st_size) + 4096));
  std::size_t filled = 0;
  while (filled < wanted) {
    if (filled == bytes.size()) bytes.resize(std::min(wanted, bytes.size() * 2));
    const ssize_t got = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
    if (got < 0) {
      if (errno == EINTR) continue;
      return CannotRead(errno);
    }
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  if (filled > static_cast<std::size_t>(limit_bytes)) return FileReadProblem{FileReadProblem::Kind::kTooLong, {}, -1};
  bytes.resize(filled);
  return bytes;
}

}  // namespace goldfinch
