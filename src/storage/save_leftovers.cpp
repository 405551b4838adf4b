// Finding and removing the temporaries that saves cut short leave in the data folder.
#include "storage/save_leftovers.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "history/draw.h"
#include "history/history_block.h"
#include "storage/bounded_file.h"

namespace goldfinch {

namespace {

// The files whose saves leave temporaries: the saved history and the copy an import keeps.
const QRegularExpression kTemporaryName(QStringLiteral("^history\\.dat(\\.bak)?\\.[A-Za-z0-9]{6}$"));

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// True for a regular file of this user with only this one name.
bool IsOwnSingleFile(const struct stat& info) {
  return S_ISREG(info.st_mode) && info.st_uid == geteuid() && info.st_nlink == 1;
}

// The bytes of the file at `path` when it is, once opened, the regular file `seen`, and
// no longer than the largest history; nullopt otherwise. Follows no link and waits on no
// FIFO.
std::optional<std::vector<std::uint8_t>> ReadSmallRegularFile(const QByteArray& path, const struct stat& seen) {
  struct stat opened {};
  BoundedFileResult read = ReadBoundedFile(
      path.toStdString(), static_cast<std::int64_t>(BlockSizeFor(kMaxHistoryCount)), &opened, /*follow_links=*/false);
  if (!read || !SameFile(opened, seen) || !IsOwnSingleFile(opened)) return std::nullopt;
  // More or fewer bytes than the size said means the file changed meanwhile: not a finished save.
  if (read->size() != static_cast<std::size_t>(opened.st_size)) return std::nullopt;
  return std::move(read).value();
}

// True when the file is certainly a finished save's temporary: ours, whole and valid.
bool IsSaveLeftover(const QByteArray& path, struct stat* seen) {
  if (lstat(path.constData(), seen) != 0 || !IsOwnSingleFile(*seen)) return false;
  const std::optional<std::vector<std::uint8_t>> bytes = ReadSmallRegularFile(path, *seen);
  return bytes && CheckBlock(std::span<const std::uint8_t>(*bytes)).has_value();
}

}  // namespace

bool IsSaveTemporaryName(const QString& name) { return kTemporaryName.match(name).hasMatch(); }

QStringList RemoveSaveLeftovers(const QString& folder) {
  QStringList removed;
  if (folder.isEmpty()) return removed;
  const QDir directory(folder);
  const QStringList names =
      directory.entryList({QStringLiteral("history.dat.*")}, QDir::AllEntries | QDir::Hidden | QDir::System);
  for (const QString& name : names) {
    if (!IsSaveTemporaryName(name)) continue;
    const QByteArray path = QFile::encodeName(directory.filePath(name));
    struct stat seen {};
    if (!IsSaveLeftover(path, &seen)) continue;
    // The name must still be the file that was checked: unlink removes a name, never what
    // a link points to, and only if nothing has replaced it meanwhile.
    struct stat now {};
    if (lstat(path.constData(), &now) != 0 || !SameFile(now, seen)) continue;
    if (unlink(path.constData()) == 0) removed.push_back(name);
  }
  return removed;
}

}  // namespace goldfinch
