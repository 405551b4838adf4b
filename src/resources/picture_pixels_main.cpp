// Build-time tool: decodes the program's XPM pictures with Qt's own XPM reader and writes
// their pixels as C arrays, so that the program starts with the pictures decoded (reading
// the XPM text took three million instructions of every start). Usage:
// goldfinch_picture_pixels OUTPUT.
#include <QByteArray>
#include <QFile>
#include <QImage>

#include <cstdio>

#include "resources/bitmap_1.xpm"
#include "resources/qx.xpm"

namespace {

struct Picture {
  const char* name;  // the resource name
  const char* const* xpm;
};

constexpr Picture kPictures[] = {{"BITMAP_1", bitmap_1}, {"QX", qx}};

template <typename... Values>
QByteArray Formatted(const char* format, Values... values) {
  char text[200];
  std::snprintf(text, sizeof text, format, values...);
  return QByteArray(text);
}

QByteArray NumbersOf(const QList<unsigned>& numbers, const char* format) {
  QByteArray text;
  for (qsizetype i = 0; i < numbers.size(); ++i) {
    text += Formatted(format, numbers[i]);
    text += (i + 1) % 16 == 0 ? ",\n" : ", ";
  }
  return text;
}

// The arrays of one picture, and its entry of the table.
QByteArray ArraysOf(const Picture& picture, int index, QByteArray& table) {
  const QImage image(picture.xpm);
  QList<unsigned> bytes;
  for (int y = 0; y < image.height(); ++y) {
    const uchar* line = image.constScanLine(y);
    for (qsizetype x = 0; x < image.bytesPerLine(); ++x) bytes.push_back(line[x]);
  }
  const QList<QRgb> table_of_colours = image.colorTable();
  const QList<unsigned> colours(table_of_colours.begin(), table_of_colours.end());
  table += Formatted("    {\"%s\", %d, %d, %lld, QImage::Format(%d), kColours%d, %lld, kPixels%d},\n", picture.name,
                     image.width(), image.height(), static_cast<long long>(image.bytesPerLine()),
                     static_cast<int>(image.format()), index, static_cast<long long>(colours.size()), index);
  return Formatted("alignas(4) constexpr unsigned char kPixels%d[] = {\n", index) + NumbersOf(bytes, "0x%02x") +
         "};\n" + Formatted("constexpr QRgb kColours%d[] = {\n", index) + NumbersOf(colours, "0x%08xu") + "};\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: goldfinch_picture_pixels OUTPUT\n", stderr);
    return 2;
  }
  QByteArray text = "// Made by goldfinch_picture_pixels from the pictures' XPM text when the program is built.\n";
  QByteArray table = "constexpr DecodedPicture kDecodedPictures[] = {\n";
  int index = 0;
  for (const Picture& picture : kPictures) text += ArraysOf(picture, index++, table);
  text += table + "};\n";
  QFile output(QString::fromLocal8Bit(argv[1]));
  if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate) || output.write(text) != text.size()) {
    std::fprintf(stderr, "goldfinch_picture_pixels: %s cannot be written\n", argv[1]);
    return 1;
  }
  return 0;
}
