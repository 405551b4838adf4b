// Writing a whole buffer to a file descriptor: a write may take less than it is given (a
// pipe that is full, a signal) and is tried again with the rest.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace goldfinch {

// False, with errno saying why, when the descriptor took no more.
inline bool WriteAll(int fd, const char* bytes, std::size_t size) {
  std::size_t written = 0;
  while (written < size) {
    const ssize_t done = ::write(fd, bytes + written, size - written);
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) return false;
    written += static_cast<std::size_t>(done);
  }
  return true;
}

}  // namespace goldfinch
