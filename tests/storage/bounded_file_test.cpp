// Reading a named file within a bound: the size the file system reports decides nothing,
// the limit is exact, and each refusal says what the file is or why it cannot be read.
#include "storage/bounded_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace goldfinch {
namespace {

TEST(BoundedFile, ReadsUpToTheLimitWhateverTheSizeSays) {
  QTemporaryDir folder;
  auto file_of = [&](const char* name, qsizetype size) {
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(size, 'x'));
    return folder.filePath(name).toStdString();
  };
  constexpr std::int64_t kLimit = 1000;
  const struct {
    const char* name;
    std::string path;
    bool read;
    FileReadProblem::Kind kind;  // when not read
    std::string detail;
    std::int64_t size;
  } cases[] = {
      {"exactly the limit", file_of("limit", kLimit), true, {}, "", -1},
      {"one byte more", file_of("more", kLimit + 1), false, FileReadProblem::Kind::kTooLong, "", kLimit + 1},
      {"empty", file_of("empty", 0), true, {}, "", -1},
      // Files under /proc say they are empty and are not.
      {"a size of 0 that is not", "/proc/self/stat", true, {}, "", -1},
      {"missing", folder.filePath("missing").toStdString(), false, FileReadProblem::Kind::kCannotRead,
       "No such file or directory", -1},
      {"a device", "/dev/zero", false, FileReadProblem::Kind::kNotRegularFile, "a character device", -1},
      {"a folder", folder.path().toStdString(), false, FileReadProblem::Kind::kNotRegularFile, "a folder", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const BoundedFileResult result = ReadBoundedFile(c.path, kLimit);
    if (c.read) {
      ASSERT_TRUE(result.has_value());
      const std::vector<std::uint8_t>& bytes = *result;
      if (c.path.starts_with("/proc")) {
        EXPECT_FALSE(bytes.empty());
      } else {
        EXPECT_EQ(static_cast<std::int64_t>(bytes.size()), QFile(QString::fromStdString(c.path)).size());
      }
      continue;
    }
    ASSERT_FALSE(result.has_value());
    const FileReadProblem& problem = result.failure();
    EXPECT_EQ(problem.kind, c.kind);
    EXPECT_EQ(problem.detail, c.detail);
    EXPECT_EQ(problem.size, c.size);
  }
}

}  // namespace
}  // namespace goldfinch
