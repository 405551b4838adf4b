// Registration of the compiled-in Qt resources and lookup of the pictures (16-colour XPM).
#include "resources/resources_init.h"

#include <QtGlobal>

#include <array>
#include <map>
#include <string>

// Q_INIT_RESOURCE declares the resource's registration function where it is used, so it
// must stand outside any namespace.
static void RegisterPictureResources() { Q_INIT_RESOURCE(resources); }

namespace goldfinch {
namespace {

struct PictureResource {
  std::string_view name;
  const char* path;
};

constexpr std::array<PictureResource, 2> kPictures{{
    {"BITMAP_1", ":/pictures/bitmap_1.xpm"},
    {"QX", ":/pictures/qx.xpm"},
}};

}  // namespace

void InitResources() {
  static const bool registered = (RegisterPictureResources(), true);
  (void)registered;
}

QImage PictureNamed(std::string_view name) {
  InitResources();
  // Loaded once each: the main window paints its picture at every expose. QImage shares
  // its pixels, so the copies handed out cost nothing.
  static std::map<std::string, QImage, std::less<>> loaded;
  if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
  for (const PictureResource& picture : kPictures) {
    if (picture.name == name) {
      QImage image(QString::fromLatin1(picture.path), "XPM");
      loaded.emplace(std::string(name), image);
      return image;
    }
  }
  return QImage();
}

QIcon ProgramIcon() {
  return QIcon(QPixmap::fromImage(PictureNamed("QX")));
}

}  // namespace goldfinch
