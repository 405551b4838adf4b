// The program's pictures (16-colour XPM), compiled in as the C arrays an XPM file is, and
// looked up by their resource names. Handing the arrays straight to QImage keeps the
// start-up off Qt's image-file path: no resource file system, no decompression and no
// loading of the image-format plugins that are asked first about every file read.
#include "resources/resources_init.h"

#include <QPixmap>

#include <array>
#include <map>
#include <string>

namespace goldfinch {
namespace {

#include "resources/bitmap_1.xpm"
#include "resources/qx.xpm"

struct PictureResource {
  std::string_view name;
  const char* const* xpm;
};

const std::array<PictureResource, 2> kPictures{{
    {"BITMAP_1", bitmap_1},
    {"QX", qx},
}};

}  // namespace

QImage PictureNamed(std::string_view name) {
  // Decoded once each: the main window paints its picture at every expose. QImage shares
  // its pixels, so the copies handed out cost nothing.
  static std::map<std::string, QImage, std::less<>> loaded;
  if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
  for (const PictureResource& picture : kPictures) {
    if (picture.name == name) {
      const QImage image(picture.xpm);
      loaded.emplace(std::string(name), image);
      return image;
    }
  }
  return QImage();
}

QIcon ProgramIcon() { return QIcon(QPixmap::fromImage(PictureNamed("QX"))); }

}  // namespace goldfinch
