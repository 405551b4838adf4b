// Loading and saving the history file, and moving damaged files out of the way.
#include "history/saved_history.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <span>

#include "history/history_block.h"

namespace goldfinch {

namespace {

// Gives up after this many taken names rather than looping on a folder that lies.
constexpr int kMaxAsideSuffix = 1000;

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

bool PathIsTaken(const QString& path) {
  const QFileInfo info(path);
  return info.exists() || info.isSymLink();
}

// Why the file at path cannot serve as the saved history; nullopt when it can, with its
// bytes in *bytes.
std::optional<QString> ProblemWithFile(const QString& path, QByteArray* bytes) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("it could not be read (%1)").arg(file.errorString());
  // A file far larger than any history is not worth reading into memory.
  const std::size_t largest = BlockSizeFor(kMaxHistoryCount);
  if (file.size() > static_cast<qint64>(largest)) {
    return QStringLiteral("it is %1 bytes long, more than the %2 bytes of the largest possible history")
        .arg(file.size())
        .arg(largest);
  }
  *bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    return QStringLiteral("it could not be read (%1)").arg(file.errorString());
  }
  const std::span<const std::uint8_t> block(reinterpret_cast<const std::uint8_t*>(bytes->constData()),
                                            static_cast<std::size_t>(bytes->size()));
  if (const std::optional<std::string> problem = ProblemWithBlock(block)) return QString::fromStdString(*problem);
  return std::nullopt;
}

bool RenameFile(const QString& from, const QString& to, QString* error) {
  QFile file(from);
  if (file.rename(to)) return true;
  *error = file.errorString();
  return false;
}

RenameFileFunction rename_file = RenameFile;

struct MoveAside {
  bool moved = false;
  QString new_path;  // when moved
  QString error;     // when not moved
};

MoveAside MoveAsideDamaged(const QString& path) {
  const QDateTime now = QDateTime::currentDateTime();
  for (int attempt = 0; attempt < kMaxAsideSuffix; ++attempt) {
    const QString candidate = AsideNameFor(path, now);
    QString error;
    if (rename_file(path, candidate, &error)) return {true, candidate, {}};
    // Someone took the name between the look and the rename: look again. Otherwise the
    // rename itself is impossible.
    if (!PathIsTaken(candidate)) return {false, {}, error};
  }
  return {false, {}, QStringLiteral("no free name was found beside it")};
}

// The saved file as it is now: whether it is there and, if so, its bytes or why it cannot
// serve as the history.
struct SavedFileLook {
  QString path;
  bool present = false;
  QByteArray bytes;               // when present and usable
  std::optional<QString> problem; // when present and not usable
};

SavedFileLook LookAtSavedFile() {
  SavedFileLook look;
  look.path = SavedHistoryPath();
  look.present = !look.path.isEmpty() && PathIsTaken(look.path);
  if (look.present) look.problem = ProblemWithFile(look.path, &look.bytes);
  return look;
}

// The saved history when it is there and usable, else the built-in one; no message.
SavedHistoryLoad BuiltInOr(const SavedFileLook& saved) {
  if (saved.present && !saved.problem) return {{saved.bytes.begin(), saved.bytes.end()}, std::nullopt};
  const std::span<const std::uint8_t> built_in = BuiltInHistory();
  return {{built_in.begin(), built_in.end()}, std::nullopt};
}

// Writes the whole of `bytes` to path so that the old file stays complete until the new
// one is; nullopt when written, else why not.
std::optional<QString> WriteAtomically(const QString& path, std::span<const std::uint8_t> bytes) {
  QSaveFile file(path);
  // Unbuffered, so that a full disk fails the write itself: a buffered write would only
  // fail in the flush inside commit(), which still puts the short file in place.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    return QStringLiteral("the file %1 could not be written (%2).").arg(Shown(path), file.errorString());
  }
  const qint64 size = static_cast<qint64>(bytes.size());
  if (file.write(reinterpret_cast<const char*>(bytes.data()), size) != size) {
    const QString error = file.errorString();
    file.cancelWriting();
    return QStringLiteral("the file %1 could not be written (%2).").arg(Shown(path), error);
  }
  if (!file.commit()) {
    return QStringLiteral("the file %1 could not be written (%2).").arg(Shown(path), file.errorString());
  }
  return std::nullopt;
}

// Copies the file at `from` to `to` as it is, whatever it holds, replacing `to` atomically.
std::optional<QString> CopyAtomically(const QString& from, const QString& to) {
  QFile source(from);
  const QByteArray bytes = source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
  if (!source.isOpen() || source.error() != QFileDevice::NoError) {
    return QStringLiteral("the file %1 could not be read (%2).").arg(Shown(from), source.errorString());
  }
  return WriteAtomically(to, std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                       static_cast<std::size_t>(bytes.size())));
}

}  // namespace

QString DataDirectory() {
  const QString from_environment = qEnvironmentVariable("GOLDFINCH_DATA_DIR");
  if (!from_environment.isEmpty()) return from_environment;
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString SavedHistoryPath() {
  const QString directory = DataDirectory();
  // Without a data folder the name alone would land in the root folder.
  if (directory.isEmpty()) return {};
  return directory + QStringLiteral("/history.dat");
}

QString SavedHistoryBackupPath() {
  const QString path = SavedHistoryPath();
  return path.isEmpty() ? QString() : path + QStringLiteral(".bak");
}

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
  if (!saved.problem) return result;
  const MoveAside aside = MoveAsideDamaged(saved.path);
  if (aside.moved) {
    result.message = QStringLiteral(
                         "The saved history %1 could not be used: %2. It has been moved to %3, and the "
                         "built-in history is used instead.")
                         .arg(Shown(saved.path), *saved.problem, Shown(aside.new_path));
  } else {
    result.message = QStringLiteral(
                         "The saved history %1 could not be used: %2. It could not be moved aside either "
                         "(%3), so it stays where it is and will not be overwritten; the built-in history "
                         "is used instead.")
                         .arg(Shown(saved.path), *saved.problem, aside.error);
  }
  return result;
}

std::optional<std::vector<std::uint8_t>> ReadValidSavedHistory() {
  const SavedFileLook saved = LookAtSavedFile();
  if (!saved.present || saved.problem) return std::nullopt;
  return std::vector<std::uint8_t>(saved.bytes.begin(), saved.bytes.end());
}

SavedHistoryLoad ReadHistoryInUse() {
  const SavedFileLook saved = LookAtSavedFile();
  SavedHistoryLoad result = BuiltInOr(saved);
  if (saved.problem) {
    result.message = QStringLiteral("the saved history %1 cannot be used: %2").arg(Shown(saved.path), *saved.problem);
  }
  return result;
}

std::optional<QString> SaveHistory(const HistoryStore& store) {
  const QString directory = DataDirectory();
  if (directory.isEmpty()) return QStringLiteral("no folder for the program's data was found.");
  if (!QDir().mkpath(directory)) {
    return QStringLiteral("the folder %1 could not be created.").arg(Shown(directory));
  }
  const QString path = SavedHistoryPath();

  // A file that would be refused at the next start must not replace a good one.
  const std::vector<std::uint8_t> block = store.ToBlock();
  if (const std::optional<std::string> problem = ProblemWithBlock(block)) {
    return QStringLiteral("the history in memory is not valid (%1), so %2 was left as it was.")
        .arg(QString::fromStdString(*problem), Shown(path));
  }

  // A damaged file in the way may be all that is left of someone's draws: move it aside
  // rather than overwrite it.
  if (PathIsTaken(path)) {
    QByteArray old_bytes;
    if (const std::optional<QString> problem = ProblemWithFile(path, &old_bytes)) {
      const MoveAside aside = MoveAsideDamaged(path);
      if (!aside.moved) {
        return QStringLiteral("the file %1 is not a usable history (%2) and could not be moved aside (%3).")
            .arg(Shown(path), *problem, aside.error);
      }
      // The save goes on, so this is no failure to report; the moved file keeps its
      // telling name beside the new one.
      qWarning("goldfinch: %s was not a usable history (%s); it has been moved to %s",
               qPrintable(Shown(path)), qPrintable(*problem), qPrintable(Shown(aside.new_path)));
    }
  }

  return WriteAtomically(path, block);
}


ReplaceOutcome ReplaceSavedHistory(std::span<const std::uint8_t> block) {
  ReplaceOutcome outcome;
  if (const std::optional<std::string> problem = ProblemWithBlock(block)) {
    outcome.problem = QStringLiteral("the history is not valid (%1).").arg(QString::fromStdString(*problem));
    return outcome;
  }
  const QString directory = DataDirectory();
  if (directory.isEmpty()) {
    outcome.problem = QStringLiteral("no folder for the program's data was found.");
    return outcome;
  }
  if (!QDir().mkpath(directory)) {
    outcome.problem = QStringLiteral("the folder %1 could not be created.").arg(Shown(directory));
    return outcome;
  }
  const QString path = SavedHistoryPath();
  // Whatever the file holds is kept, damaged or not: it may be all that is left of
  // someone's draws.
  if (PathIsTaken(path)) {
    if ((outcome.problem = CopyAtomically(path, SavedHistoryBackupPath()))) return outcome;
    outcome.backed_up = true;
  }
  outcome.problem = WriteAtomically(path, block);
  return outcome;
}

}  // namespace goldfinch
