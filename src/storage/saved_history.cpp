// Loading and saving the history file, and moving damaged files out of the way.
#include "storage/saved_history.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <cerrno>
#include <cstring>
#include <span>

#include "base/system_error_text.h"
#include "history/history_block.h"
#include "storage/atomic_write.h"
#include "storage/bounded_file.h"

namespace goldfinch {

namespace {

// Gives up after this many taken names rather than looping on a folder that lies.
constexpr int kMaxAsideSuffix = 1000;

// A saved file up to this size is copied to the backup before an import replaces it; a
// larger one (no history is) is moved aside whole instead of being read into memory.
constexpr std::int64_t kMaxCopiedBytes = 4 * 1024 * 1024;

QString Shown(const QString& path) { return ShownPath(path); }

std::string Encoded(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Why the file at path could not be read, in the saved history's terms.
QString SavedFileReadProblem(const FileReadProblem& problem) {
  switch (problem.kind) {
    case FileReadProblem::Kind::kCannotRead:
      return QStringLiteral("it could not be read (%1)").arg(QString::fromStdString(problem.detail));
    case FileReadProblem::Kind::kNotRegularFile:
      return QString::fromStdString(NotRegularFileText(problem));
    case FileReadProblem::Kind::kTooLong:
      break;
  }
  const std::size_t largest = BlockSizeFor(kMaxHistoryCount);
  if (problem.size < 0) {
    return QStringLiteral("it is longer than the %1 bytes of the largest possible history").arg(largest);
  }
  return QStringLiteral("it is %1 bytes long, more than the %2 bytes of the largest possible history")
      .arg(problem.size)
      .arg(largest);
}

bool PathIsTaken(const QString& path) {
  const QFileInfo info(path);
  return info.exists() || info.isSymLink();
}

// The bytes of the file at path when it can serve as the saved history, else why not.
Result<std::vector<std::uint8_t>> ReadUsableHistory(const QString& path) {
  if (const Result<void> own = CheckNotForeignLink(path); !own) return own.failure();
  // Whatever is in the data folder under this name (a FIFO, a link to /dev/zero, a huge
  // file) is read without blocking and no further than the largest history.
  BoundedFileResult read = ReadBoundedFile(Encoded(path), static_cast<std::int64_t>(BlockSizeFor(kMaxHistoryCount)));
  if (!read) return Failure{SavedFileReadProblem(read.failure()).toStdString()};
  if (const Result<void> valid = CheckBlock(*read); !valid) return valid.failure();
  return std::move(read).value();
}

Result<void> RenameFile(const QString& from, const QString& to) {
  QFile file(from);
  if (file.rename(to)) return {};
  return Failure{file.errorString().toStdString()};
}

RenameFileFunction rename_file = RenameFile;

// Moves the damaged file at path to its aside name: the new name, else why it could not
// be moved.
Result<QString> MoveAsideDamaged(const QString& path) {
  const QDateTime now = QDateTime::currentDateTime();
  for (int attempt = 0; attempt < kMaxAsideSuffix; ++attempt) {
    const QString candidate = AsideNameFor(path, now);
    const Result<void> renamed = rename_file(path, candidate);
    if (renamed) return candidate;
    // Someone took the name between the look and the rename: look again. Otherwise the
    // rename itself is impossible.
    if (!PathIsTaken(candidate)) return renamed.failure();
  }
  return Failure{"no free name was found beside it"};
}

// Why a move aside failed, for a message.
QString Why(const Result<QString>& aside) { return QString::fromStdString(aside.error()); }

// The saved file as it is now: whether it is there and, if so, its bytes or why it cannot
// serve as the history.
struct SavedFileLook {
  QString path;
  bool present = false;
  // When present: its bytes, or why it cannot serve; a file that is not there is no failure.
  Result<std::vector<std::uint8_t>> content = std::vector<std::uint8_t>();

  bool usable() const { return present && content; }
  QString problem() const { return QString::fromStdString(content.error()); }  // only when !content
};

SavedFileLook LookAtSavedFile() {
  SavedFileLook look;
  look.path = SavedHistoryPath();
  if (look.path.isEmpty()) return look;
  struct stat info {};
  if (::lstat(Encoded(look.path).c_str(), &info) != 0) {
    // A folder that cannot even be looked into may well hold a saved history: it is not
    // taken for one that is not there.
    if (errno == ENOENT || errno == ENOTDIR) return look;
    look.present = true;
    const QString reason = QString::fromStdString(SystemErrorText(errno));
    look.content = Failure{QStringLiteral("it could not be looked at (%1)").arg(reason).toStdString()};
    return look;
  }
  look.present = true;
  look.content = ReadUsableHistory(look.path);
  return look;
}

// Whether two valid blocks hold the same draws, whatever their unread header bytes.
bool SameDraws(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
  HistoryStore first, second;
  first.LoadHistory(a);
  second.LoadHistory(b);
  return first.AllDraws() == second.AllDraws();
}

// The saved history when it is there and usable, else the built-in one; no message.
SavedHistoryLoad BuiltInOr(const SavedFileLook& saved) {
  if (saved.usable()) return {*saved.content, std::nullopt};
  const std::span<const std::uint8_t> built_in = BuiltInHistory();
  return {{built_in.begin(), built_in.end()}, std::nullopt};
}

// What `path` is when it is there and not a regular file (a link is followed); empty
// otherwise.
std::string WhatIsInTheWay(const QString& path) {
  struct stat info {};
  if (::stat(Encoded(path).c_str(), &info) != 0) return {};
  return WhatTheFileIs(info.st_mode);
}

// Keeps the saved file an import is about to replace: a copy of its bytes as the backup,
// or, when it cannot be copied (a FIFO, a folder, a device, a huge file), the thing
// itself moved aside as a start would. What was done, else why nothing could be, as a
// sentence.
Result<ReplacedHistory> KeepReplacedFile(const QString& path) {
  struct stat copied {};
  BoundedFileResult old = ReadBoundedFile(Encoded(path), kMaxCopiedBytes, &copied);
  if (old) {
    const QString backup = SavedHistoryBackupPath();
    // The backup is replaced by a new file, which must not take the place of a device.
    if (const std::string what = WhatIsInTheWay(backup); !what.empty()) {
      return Failure{QStringLiteral("the saved history could not be kept: %1 is %2, not a regular file.")
                         .arg(Shown(backup), QString::fromStdString(what))
                         .toStdString()};
    }
    // The copy is no more readable than the file it copies.
    if (Result<void> written = WriteFileAtomically(backup, *old, copied.st_mode & 07777); !written) {
      return written.failure();
    }
    ReplacedHistory copied_to_backup;
    copied_to_backup.backed_up = true;
    return copied_to_backup;
  }
  const QString why = SavedFileReadProblem(old.failure());
  const Result<QString> aside = MoveAsideDamaged(path);
  if (!aside) {
    return Failure{QStringLiteral("the saved history %1 cannot be copied (%2) and could not be moved aside (%3).")
                       .arg(Shown(path), why, Why(aside))
                       .toStdString()};
  }
  ReplacedHistory moved;
  moved.moved_aside = *aside;
  moved.moved_aside_because = why;
  return moved;
}

}  // namespace

QString AsideNameFor(const QString& saved_path, const QDateTime& when) {
  const QString base = saved_path + QStringLiteral(".unreadable-") + when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
  if (!PathIsTaken(base)) return base;
  for (int suffix = 1;; ++suffix) {
    const QString candidate = base + QStringLiteral("-%1").arg(suffix);
    if (!PathIsTaken(candidate)) return candidate;
  }
}

void SetRenameFileFunction(RenameFileFunction rename) { rename_file = rename ? rename : RenameFile; }

SavedHistoryLoad LoadSavedHistory() {
  const SavedFileLook saved = LookAtSavedFile();
  SavedHistoryLoad result = BuiltInOr(saved);
  if (saved.content) return result;
  const Result<QString> aside = MoveAsideDamaged(saved.path);
  if (aside) {
    result.message = QStringLiteral(
                         "The saved history %1 could not be used: %2. It has been moved to %3, and the "
                         "built-in history is used instead.")
                         .arg(Shown(saved.path), saved.problem(), Shown(*aside));
  } else {
    result.message = QStringLiteral(
                         "The saved history %1 could not be used: %2. It could not be moved aside either "
                         "(%3), so it stays where it is and will not be overwritten; the built-in history "
                         "is used instead.")
                         .arg(Shown(saved.path), saved.problem(), Why(aside));
  }
  return result;
}

std::optional<std::vector<std::uint8_t>> ReadValidSavedHistory() {
  const SavedFileLook saved = LookAtSavedFile();
  if (!saved.usable()) return std::nullopt;
  return *saved.content;
}

SavedHistoryLoad ReadHistoryInUse() {
  const SavedFileLook saved = LookAtSavedFile();
  SavedHistoryLoad result = BuiltInOr(saved);
  if (!saved.content) {
    result.message = QStringLiteral("the saved history %1 cannot be used: %2").arg(Shown(saved.path), saved.problem());
  }
  return result;
}

Result<void> SaveHistory(const HistoryStore& store) {
  if (const Result<void> folder = MakeDataFolder(DataDirectory()); !folder) return Failure{folder.error() + '.'};
  const QString path = SavedHistoryPath();

  // A file that would be refused at the next start must not replace a good one.
  const std::vector<std::uint8_t> block = store.ToBlock();
  if (const Result<void> valid = CheckBlock(block); !valid) {
    return Failure{QStringLiteral("the history in memory is not valid (%1), so %2 was left as it was.")
                       .arg(QString::fromStdString(valid.error()), Shown(path))
                       .toStdString()};
  }

  // A damaged file in the way may be all that is left of someone's draws: move it aside
  // rather than overwrite it.
  if (PathIsTaken(path)) {
    if (const Result<std::vector<std::uint8_t>> old = ReadUsableHistory(path); !old) {
      const QString problem = QString::fromStdString(old.error());
      const Result<QString> aside = MoveAsideDamaged(path);
      if (!aside) {
        return Failure{QStringLiteral("the file %1 is not a usable history (%2) and could not be moved aside (%3).")
                           .arg(Shown(path), problem, Why(aside))
                           .toStdString()};
      }
      // The save goes on, so this is no failure to report; the moved file keeps its
      // telling name beside the new one.
      qWarning("goldfinch: %s was not a usable history (%s); it has been moved to %s", qPrintable(Shown(path)),
               qPrintable(problem), qPrintable(Shown(*aside)));
    }
  }

  return WriteFileAtomically(path, block);
}

Result<ReplacedHistory> ReplaceSavedHistory(std::span<const std::uint8_t> block) {
  if (const Result<void> valid = CheckBlock(block); !valid) {
    return Failure{"the history is not valid (" + valid.error() + ")."};
  }
  if (const Result<void> folder = MakeDataFolder(DataDirectory()); !folder) {
    return Failure{folder.error() + '.'};
  }
  const QString path = SavedHistoryPath();
  // Checked before anything is changed, so that a refusal leaves every file as it was.
  const std::pair<QString, const char*> kept[] = {{path, "the saved history"},
                                                  {SavedHistoryBackupPath(), "its backup"}};
  for (const auto& [file, what] : kept) {
    if (const Result<void> own = CheckNotForeignLink(file); !own) {
      return Failure{what + (" " + Shown(file).toStdString()) + " cannot be replaced: " + own.error() + "."};
    }
  }
  ReplacedHistory replaced;
  // An import that changes nothing must not cost the backup the older history it holds.
  if (const SavedFileLook saved = LookAtSavedFile(); saved.usable() && SameDraws(*saved.content, block)) {
    replaced.unchanged = true;
    return replaced;
  }
  // Whatever is there is kept, damaged or not: it may be all that is left of someone's
  // draws.
  if (PathIsTaken(path)) {
    Result<ReplacedHistory> kept_file = KeepReplacedFile(path);
    if (!kept_file) return kept_file.failure();
    replaced = std::move(kept_file).value();
  }
  if (const Result<void> written = WriteFileAtomically(path, block); !written) return written.failure();
  return replaced;
}

}  // namespace goldfinch
