// The system's words for an errno value, safe on any thread: the instance lock is taken
// on a thread of its own while the main thread starts Qt, and strerror's one buffer is
// not for two threads at once.
#pragma once

#include <string.h>

#include <string>

namespace goldfinch {

inline std::string SystemErrorText(int error) {
  char buffer[256];
  // GNU's strerror_r returns the text, in `buffer` or in static storage of its own.
  return strerror_r(error, buffer, sizeof buffer);
}

}  // namespace goldfinch
