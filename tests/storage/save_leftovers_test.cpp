// The temporaries that saves cut short leave beside the saved history are removed, and
// nothing else is: not the saved file, its backup or a file moved aside, not a damaged
// file, a link, a FIFO, a folder or a file with a second name, whatever its name.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <span>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "history/history_block.h"
#include "storage/save_leftovers.h"

namespace goldfinch {
namespace {

// Builds directory entries in fresh temporary folders, runs RemoveSaveLeftovers on them and
// compares the folder listing and the returned names with what should be gone. Make turns a table
// row's name and kind into a real entry, so name and content vary independently. The second test
// lets QTemporaryFile choose the name, which ties the expected pattern to what Qt really produces,
// and the last one passes an empty path and a folder that does not exist.
QByteArray ValidBlock() {
  const std::span<const std::uint8_t> block = BuiltInHistory();
  return QByteArray(reinterpret_cast<const char*>(block.data()), static_cast<qsizetype>(block.size()));
}

// Only kValid may be removed, and then only under a fitting name. The other kinds each fail on one
// point, content, file type or link count, and the table gives them names ending in six letters or
// digits, so the name alone cannot be what saves them.
enum class Entry { kValid, kDamaged, kLinkToValid, kFifo, kFolder, kSecondName };

// Makes the entry `name` in `folder`.
void Make(const QDir& folder, const QString& name, Entry entry) {
  const QString path = folder.filePath(name);
  const QByteArray native = QFile::encodeName(path);
  const auto write = [](const QString& to, const QByteArray& bytes) {
    QFile file(to);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << to.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
  };
  switch (entry) {
    case Entry::kValid:
      write(path, ValidBlock());
      break;
    case Entry::kDamaged:
      // The first 100 bytes are those of a good block, so only the missing rest tells this file
      // from a finished one.
      write(path, ValidBlock().left(100));
      break;
    case Entry::kLinkToValid:
      write(folder.filePath("elsewhere"), ValidBlock());
      ASSERT_TRUE(QFile::link(folder.filePath("elsewhere"), path));
      break;
    case Entry::kFifo:
      // Opening a FIFO for reading normally waits for a writer, and none comes here, so a removal
      // that opened the entry before looking at its type could hang.
      ASSERT_EQ(mkfifo(native.constData(), 0600), 0);
      break;
    case Entry::kFolder:
      ASSERT_TRUE(folder.mkdir(name));
      break;
    case Entry::kSecondName:
      write(path, ValidBlock());
      // A hard link: both names lead to one file, whose link count is then 2.
      ASSERT_EQ(link(native.constData(), QFile::encodeName(folder.filePath("copy")).constData()), 0);
      break;
  }
}

TEST(SaveLeftovers, OnlyFinishedTemporariesOfTheProgramsSavesAreRemoved) {
  const struct {
    const char* name;
    Entry entry;
    bool removed;
  } cases[] = {
      {"history.dat.gpfRRq", Entry::kValid, true},
      {"history.dat.bak.0aZ9xY", Entry::kValid, true},
      {"history.dat", Entry::kValid, false},
      {"history.dat.bak", Entry::kValid, false},
      {"history.dat.unreadable-20250101-120000", Entry::kValid, false},
      {"history.dat.unreadable-20250101-120000-1", Entry::kValid, false},
      {"history.dat.abc12", Entry::kValid, false},
      {"history.dat.abc1234", Entry::kValid, false},
      {"history.dat.ab-123", Entry::kValid, false},
      {"history.dat.bak.bak", Entry::kValid, false},
      {"other.dat.gpfRRq", Entry::kValid, false},
      {".history.dat.gpfRRq", Entry::kValid, false},
      // Cut short while written, or not a history at all: it may be anything of the user's.
      {"history.dat.Q1w2E3", Entry::kDamaged, false},
      {"history.dat.L1nked", Entry::kLinkToValid, false},
      {"history.dat.F1f0ab", Entry::kFifo, false},
      {"history.dat.F0lder", Entry::kFolder, false},
      {"history.dat.Tw0nam", Entry::kSecondName, false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    QTemporaryDir data;
    const QDir folder(data.path());
    Make(folder, test.name, test.entry);
    // Hidden is needed to see the name that starts with a dot, and System to see the FIFO. Both
    // listings use the same filters and sorting, so taking one name out of this one gives the
    // exact list expected.
    const QStringList before = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);

    const QStringList removed = RemoveSaveLeftovers(data.path());

    QStringList expected = before;
    if (test.removed) expected.removeOne(test.name);
    EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), expected);
    EXPECT_EQ(removed, test.removed ? QStringList{test.name} : QStringList{});
    if (test.entry == Entry::kLinkToValid) {
      EXPECT_EQ(QFileInfo(folder.filePath("elsewhere")).size(), ValidBlock().size());
    }
  }
}

// A temporary as Qt names it, among the files that stay.
TEST(SaveLeftovers, ATemporaryNamedByQtIsRecognisedBesideTheFilesThatStay) {
  QTemporaryDir data;
  const QDir folder(data.path());
  for (const char* name : {"history.dat", "history.dat.bak", "history.dat.unreadable-20250101-120000"}) {
    Make(folder, name, Entry::kValid);
  }
  // The template has no XXXXXX, so Qt appends a dot and six characters of its own, as in
  // history.dat.gpfRRq.
  QTemporaryFile temporary(folder.filePath("history.dat"));
  temporary.setAutoRemove(false);
  ASSERT_TRUE(temporary.open());
  ASSERT_EQ(temporary.write(ValidBlock()), ValidBlock().size());
  temporary.close();
  const QString name = QFileInfo(temporary.fileName()).fileName();
  ASSERT_TRUE(IsSaveTemporaryName(name)) << name.toStdString();

  EXPECT_EQ(RemoveSaveLeftovers(data.path()), QStringList{name});
  EXPECT_EQ(folder.entryList(QDir::Files),
            (QStringList{"history.dat", "history.dat.bak", "history.dat.unreadable-20250101-120000"}));
}

TEST(SaveLeftovers, NoFolderOrAMissingOneRemovesNothing) {
  // To QDir an empty path means the working directory, so an unset folder must not lead to a
  // search there.
  EXPECT_TRUE(RemoveSaveLeftovers(QString()).isEmpty());
  QTemporaryDir data;
  EXPECT_TRUE(RemoveSaveLeftovers(data.filePath("not-there")).isEmpty());
}

}  // namespace
}  // namespace goldfinch
