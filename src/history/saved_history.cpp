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
  const std::span<const std::uint8_t> built_in = BuiltInHistory();
  SavedHistoryLoad result{{built_in.begin(), built_in.end()}, std::nullopt};
  const QString path = SavedHistoryPath();
  if (path.isEmpty() || !PathIsTaken(path)) return result;

  QByteArray bytes;
  const std::optional<QString> problem = ProblemWithFile(path, &bytes);
  if (!problem) {
    result.block.assign(bytes.begin(), bytes.end());
    return result;
  }
  const MoveAside aside = MoveAsideDamaged(path);
  if (aside.moved) {
    result.message = QStringLiteral(
                         "The saved history %1 could not be used: %2. It has been moved to %3, and the "
                         "built-in history is used instead.")
                         .arg(Shown(path), *problem, Shown(aside.new_path));
  } else {
    result.message = QStringLiteral(
                         "The saved history %1 could not be used: %2. It could not be moved aside either "
                         "(%3), so it stays where it is and will not be overwritten; the built-in history "
                         "is used instead.")
                         .arg(Shown(path), *problem, aside.error);
  }
  return result;
}

std::optional<std::vector<std::uint8_t>> ReadValidSavedHistory() {
  const QString path = SavedHistoryPath();
  if (path.isEmpty() || !PathIsTaken(path)) return std::nullopt;
  QByteArray bytes;
  if (ProblemWithFile(path, &bytes)) return std::nullopt;
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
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

  QSaveFile file(path);
  // Unbuffered, so that a full disk fails the write itself: a buffered write would only
  // fail in the flush inside commit(), which still puts the short file in place.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    return QStringLiteral("the file %1 could not be written (%2).").arg(Shown(path), file.errorString());
  }
  const qint64 size = static_cast<qint64>(block.size());
  if (file.write(reinterpret_cast<const char*>(block.data()), size) != size) {
    const QString error = file.errorString();
    file.cancelWriting();
    return QStringLiteral("the file %1 could not be written (%2).").arg(Shown(path), error);
  }
  if (!file.commit()) {
    return QStringLiteral("the file %1 could not be written (%2).").arg(Shown(path), file.errorString());
  }
  return std::nullopt;
}

}  // namespace goldfinch
