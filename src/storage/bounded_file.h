// Reading a file that the user names, or that is found in the data folder, whatever it
// turns out to be: a FIFO must not hang the program, a device such as /dev/zero must not
// be read for ever, and a size the file system reports is never trusted for how much to
// read.
#pragma once

#include <sys/stat.h>
#include <cstdint>
#include <string>
#include <vector>

#include "base/result.h"

namespace goldfinch {

// Why a file was not read, of a kind that callers tell apart: each words it in its own
// terms.
struct FileReadProblem {
  enum class Kind {
    kCannotRead,      // it cannot be opened or read; `detail` is the system's reason
    kNotRegularFile,  // it is a FIFO, a device, a folder or a socket; `detail` says which
    kTooLong,         // it holds more than the limit; `size` is its size when known
  };
  Kind kind;
  std::string detail;
  std::int64_t size = -1;
};

using BoundedFileResult = Result<std::vector<std::uint8_t>, FileReadProblem>;

// The whole of the regular file at `path` (a symbolic link is followed), if it holds at
// most `limit_bytes`. The file is opened without blocking and without becoming the
// controlling terminal, and what it is is checked on the opened file, so that nothing can
// be swapped in between the look and the read. At most limit_bytes + 1 bytes are read.
// With `opened`, what the opened file is (as fstat tells) is also given back, so that a
// caller can check it is the very file it looked at before; without `follow_links`, a
// symbolic link is refused rather than followed.
BoundedFileResult ReadBoundedFile(const std::string& path, std::int64_t limit_bytes, struct stat* opened = nullptr,
                                  bool follow_links = true);

// What a file of st_mode `mode` is, for a message: "a FIFO", "a folder", "a character
// device"...; empty for a regular file.
std::string WhatTheFileIs(unsigned mode);

// "it is a FIFO (named pipe), not a regular file", "it is a folder, not a file": the
// sentence fragment for a kNotRegularFile problem.
std::string NotRegularFileText(const FileReadProblem& problem);

}  // namespace goldfinch
