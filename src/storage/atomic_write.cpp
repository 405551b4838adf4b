// Writing a file of the data folder whole or not at all.
#include "storage/atomic_write.h"

#include <QSaveFile>

#include <sys/stat.h>
#include <cerrno>
#include <cstring>

#include "base/system_error_text.h"
#include "storage/data_folder.h"

namespace goldfinch {

namespace {

// The reason of a failed write: Qt's, or the system's where Qt has none to give.
QString WriteErrorText(const QSaveFile& file, int system_error) {
  const QString qt = file.errorString();
  if (system_error != 0 && (qt.isEmpty() || qt == QLatin1String("Unknown error"))) {
    return QString::fromStdString(SystemErrorText(system_error));
  }
  return qt;
}

}  // namespace

Result<void> WriteFileAtomically(const QString& path, std::span<const std::uint8_t> bytes, std::optional<mode_t> mode) {
  QSaveFile file(path);
  const auto failed = [&](int system_error) {
    return Failure{QStringLiteral("the file %1 could not be written (%2).")
                       .arg(ShownPath(path), WriteErrorText(file, system_error))
                       .toStdString()};
  };
  // Unbuffered, so that a full disk fails the write itself: a buffered write would only
  // fail in the flush inside commit(), which still puts the short file in place.
  errno = 0;
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return failed(errno);
  if (mode && ::fchmod(file.handle(), *mode) != 0) {
    const int error = errno;
    file.cancelWriting();
    return failed(error);
  }
  const qint64 size = static_cast<qint64>(bytes.size());
  errno = 0;
  if (file.write(reinterpret_cast<const char*>(bytes.data()), size) != size) {
    const int error = errno;
    Failure message = failed(error);
    file.cancelWriting();
    return message;
  }
  errno = 0;
  if (!file.commit()) return failed(errno);
  return {};
}

}  // namespace goldfinch
