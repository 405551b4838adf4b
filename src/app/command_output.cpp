// Writing a command's output.
#include "app/command_output.h"

#include <QBuffer>
#include <QSaveFile>

#include <cstdio>

namespace goldfinch {

// Sends finished bytes either to standard output or to a file. The file path goes through
// QSaveFile, which writes to a temporary file and puts it in place on commit. PngBytes prepares
// pictures in memory, so that they leave by the same way as text.
bool WriteCommandOutput(std::string_view command, const std::optional<std::string>& output,
                        const QByteArray& bytes) {
  const std::string name(command);
  if (!output) {
    const auto size = static_cast<std::size_t>(bytes.size());
    const bool written = std::fwrite(bytes.constData(), 1, size, stdout) == size;
    // The flush comes first in the condition so that it runs even after a short write. Buffered
    // bytes may reach the device only here, so a full disk can show up in fflush although fwrite
    // took everything.
    if (std::fflush(stdout) == 0 && written) return true;
    std::fprintf(stderr, "goldfinch %s: standard output could not be written\n", name.c_str());
    return false;
  }
  QSaveFile file(QString::fromStdString(*output));
  // The steps stop at the first failure. Without commit() the QSaveFile drops its temporary file
  // when destroyed, and an earlier file of that name stays as it was.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    std::fprintf(stderr, "goldfinch %s: --output: cannot write '%s': %s\n", name.c_str(), output->c_str(),
                 file.errorString().toLocal8Bit().constData());
    return false;
  }
  return true;
}

QByteArray PngBytes(const QImage& picture) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // The format is named because a buffer has no file extension from which Qt could tell it.
  picture.save(&buffer, "PNG");
  return png;
}

}  // namespace goldfinch
