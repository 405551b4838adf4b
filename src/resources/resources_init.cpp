// The program's pictures (16-colour XPM), decoded when the program is built (by Qt's XPM
// reader, in goldfinch_picture_pixels) and compiled in as their pixels, looked up by
// their resource names. The start reads neither the XPM text nor any file: no resource
// file system, no decompression and no loading of the image-format plugins that are
// asked first about every file read.
#include "resources/resources_init.h"

#include <QPixmap>

#include <map>
#include <string>

namespace goldfinch {
namespace {

// A picture as QImage holds it: its format, colour table and lines of pixels.
struct DecodedPicture {
  std::string_view name;
  int width;
  int height;
  qsizetype bytes_per_line;
  QImage::Format format;
  const QRgb* colours;
  qsizetype colour_count;
  const unsigned char* pixels;
};

#include "resources/picture_pixels.inc"

}  // namespace

QImage PictureNamed(std::string_view name) {
  // Made once each: the main window paints its picture at every expose. QImage shares
  // its pixels, so the copies handed out cost nothing.
  static std::map<std::string, QImage, std::less<>> loaded;
  if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
  for (const DecodedPicture& picture : kDecodedPictures) {
    if (picture.name == name) {
      QImage image(picture.pixels, picture.width, picture.height, picture.bytes_per_line, picture.format);
      image.setColorTable(QList<QRgb>(picture.colours, picture.colours + picture.colour_count));
      loaded.emplace(std::string(name), image);
      return image;
    }
  }
  return QImage();
}

QIcon ProgramIcon() { return QIcon(QPixmap::fromImage(PictureNamed("QX"))); }

}  // namespace goldfinch
