// What goldfinch says about a file must be true, whole and safe to show: bytes from the
// file never reach the terminal raw, and a saved history that cannot be used is never
// passed off as the user's.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <string>
#include <vector>

#include "fixtures.h"
#include "goldfinch_process.h"
#include "history/history_csv.h"
#include "non_regular_files.h"
#include "shipped_history.h"

namespace goldfinch {
namespace {

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// A terminal acts on control bytes; a message may end in its one newline and hold UTF-8.
bool HoldsNoControlByte(const QByteArray& message) {
  for (qsizetype i = 0; i + 1 < message.size(); ++i) {
    const auto byte = static_cast<unsigned char>(message[i]);
    if (byte < 0x20 || byte == 0x7f) return false;
  }
  return message.endsWith('\n');
}

TEST(FileMessages, TextFromTheFileIsEscapedAndShort) {
  const std::string csv = HistoryCsvText(ShippedDraws());
  const std::size_t line_3 = csv.find('\n', csv.find('\n') + 1) + 1;
  auto with_line_3 = [&](const std::string& line) {
    std::string changed = csv;
    changed.replace(line_3, changed.find('\n', line_3) - line_3, line);
    return changed;
  };
  const struct {
    const char* name;
    std::string contents;
    std::string shown;  // what the message holds of the file's text
  } cases[] = {
      {"terminal title and colour", with_line_3("1,\x1b]0;PWNED\a\x1b[31m,3,11,13,15,21,25"),
       "the date \"\\x1b]0;PWNED\\x07\\x1b[31m\""},
      {"carriage return", with_line_3("1,1985-09-21,3\rOK,11,13,15,21,25"), "line 3: "},
      {"NUL byte", with_line_3(std::string("1,1985-09-21,\0x,11,13,15,21,25", 30)), "n1 \"\\0x\" is not a number"},
      {"3 MiB header", std::string(3 * 1024 * 1024, 'h') + "\n" + csv.substr(csv.find('\n') + 1),
       "not \"hhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhhh\"…"},
  };
  QTemporaryDir data, files;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(files.filePath("bad.csv"), QByteArray::fromStdString(c.contents));
    const Outcome run = RunWithin({"import", files.filePath("bad.csv")}, data.path());
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_TRUE(run.err.contains(QByteArray::fromStdString(c.shown))) << run.err.toStdString();
    EXPECT_TRUE(run.err.endsWith(". Nothing was imported.\n")) << run.err.toStdString();
    EXPECT_TRUE(HoldsNoControlByte(run.err)) << run.err.toStdString();
    EXPECT_LT(run.err.size(), 400);
  }
}

// A small file system of the test's own, mounted over `folder` while the object lives
// (root only): full or read-only as the test needs, without touching the machine's own.
class SmallFileSystem {
 public:
  SmallFileSystem(const QString& folder, const char* options) : folder_(folder) {
    mounted_ = ::geteuid() == 0 && QProcess::execute("mount", {"-t", "tmpfs", "-o", options, "tmpfs", folder}) == 0;
  }
  ~SmallFileSystem() {
    if (mounted_) QProcess::execute("umount", {folder_});
  }
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;
  bool mounted() const { return mounted_; }

 private:
  QString folder_;
  bool mounted_ = false;
};

// Fills the file system of `folder` but for two pages: room for the lock, and for a part
// of the backup, whose write then stops short.
void FillUp(const QString& folder) {
  QFile filler(folder + "/filler");
  ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
  const QByteArray page(4096, 'x');
  while (filler.write(page) == page.size()) {
  }
  ASSERT_TRUE(filler.resize(std::max<qint64>(0, filler.size() / page.size() * page.size() - 2 * page.size())));
}

TEST(FileMessages, AFullDiskAndAReadOnlyFileSystemAreSaidForWhatTheyAre) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can mount a file system of its own";
  const QString other_history = kShippedCsvPath;
  QTemporaryDir root;
  {
    SmallFileSystem full(root.path(), "size=64k");
    ASSERT_TRUE(full.mounted());
    std::vector<Draw> draws = ShippedDraws();  // another history than the one imported
    draws.push_back(Draw{1, 2, 3, 4, 5, 6});
    const Bytes block = BlockFromDraws(draws);
    WriteFile(root.filePath("history.dat"),
              QByteArray(reinterpret_cast<const char*>(block.data()), static_cast<qsizetype>(block.size())));
    FillUp(root.path());
    const Outcome run = RunWithin({"import", other_history}, root.path());
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_TRUE(run.err.contains("history.dat.bak could not be written (No space left on device)"))
        << run.err.toStdString();
  }
  {
    SmallFileSystem read_only(root.path(), "size=64k,ro");
    ASSERT_TRUE(read_only.mounted());
    const Outcome run = RunWithin({"import", other_history}, root.path());
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err.toStdString(), "goldfinch import: the lock " + root.filePath("goldfinch.lock").toStdString() +
                                         " could not be made (Read-only file system). Nothing was imported.\n");
  }
}

// The shipped history with one byte too many: a saved file that cannot be used.
class UnusableSavedHistory : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(data_.isValid());
    Bytes block = ShippedBytes();
    block.push_back(0);
    WriteFile(data_.filePath("history.dat"),
              QByteArray(reinterpret_cast<const char*>(block.data()), static_cast<qsizetype>(block.size())));
  }
  std::string Unusable() const {
    return "the saved history " + data_.filePath("history.dat").toStdString() + " cannot be used: ";
  }
  QTemporaryDir data_;
};

TEST_F(UnusableSavedHistory, ReportAndRenderSayTheyShowTheBuiltInHistory) {
  const struct {
    QStringList arguments;
    int status;
    std::string warning_end;
    std::string then;  // what standard error says after the warning
  } cases[] = {
      {{"report"}, 0, ". The report is of the built-in history.\n", ""},
      {{"render", "main"}, 0, ". The drawing is of the built-in history.\n", ""},
      {{"render", "chart", "--draw", "9000"},
       2,
       ". The drawing is of the built-in history.\n",
       "goldfinch render: --draw: 9000 is outside the history (0 to 954)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const Outcome run = RunWithin(c.arguments, data_.path());
    EXPECT_EQ(run.exit_code, c.status) << run.err.toStdString();
    const std::string said = run.err.toStdString();
    const std::string command = c.arguments.front().toStdString();
    EXPECT_EQ(said.rfind("goldfinch " + command + ": " + Unusable(), 0), 0u) << said;
    const std::size_t warning_end = said.find('\n') + 1;
    EXPECT_TRUE(said.substr(0, warning_end).ends_with(c.warning_end)) << said;
    EXPECT_EQ(said.substr(warning_end), c.then);
  }
}

TEST_F(UnusableSavedHistory, ExportRefusesAndImportReplacesIt) {
  const Outcome exported = RunWithin({"export"}, data_.path());
  EXPECT_EQ(exported.exit_code, 1);
  EXPECT_TRUE(exported.out.isEmpty());
  EXPECT_EQ(exported.err.toStdString().rfind("goldfinch export: " + Unusable(), 0), 0u) << exported.err.toStdString();
  // The advice holds: an import keeps the unusable file as the backup and replaces it.
  const QByteArray unusable = ReadFile(data_.filePath("history.dat"));
  const Outcome imported = RunWithin({"import", kShippedBlockPath}, data_.path());
  EXPECT_EQ(imported.exit_code, 0) << imported.err.toStdString();
  EXPECT_EQ(ReadFile(data_.filePath("history.dat.bak")), unusable);
  EXPECT_EQ(RunWithin({"export"}, data_.path()).exit_code, 0);
}

}  // namespace
}  // namespace goldfinch
