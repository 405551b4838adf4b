// Choice of the screen font. The pixel size is fixed rather than a point size, so the
// texts keep their width whatever the display's dots per inch.
#include "canvas/screen_font.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <iterator>

namespace goldfinch {
namespace {

// Arial-metric and narrow enough in bold that every caption and number of the screens
// fits the room between its neighbours ("Cor=" in the 30 pixels before the correlation).
constexpr const char* kScreenFamily = "Liberation Sans";
constexpr int kScreenPixelSize = 12;

// The faces the program draws with: bold on the screens and in the About box, regular in
// the help screens.
constexpr const char* kScreenFontFiles[] = {"LiberationSans-Bold.ttf", "LiberationSans-Regular.ttf"};

QFont FontOfTheLayouts(int pixel_size, bool bold) {
  // The default sans stands behind Liberation Sans for when it cannot be had. Leaving
  // that choice to the font matching, rather than asking the font database beforehand,
  // spares the start-up a walk through every installed family.
  QFont font;
  font.setStyleHint(QFont::SansSerif);
  font.setFamilies({QString::fromLatin1(kScreenFamily), QStringLiteral("sans-serif")});
  font.setPixelSize(pixel_size);
  font.setBold(bold);
  // Texts are drawn without smoothing so that every pixel keeps one of the fifteen
  // colours. Hinting only in the vertical keeps the glyphs crisp on their rows while the
  // widths stay those of the font's design, the same under every desktop's settings.
  font.setStyleStrategy(QFont::NoAntialias);
  font.setHintingPreference(QFont::PreferVerticalHinting);
  return font;
}

bool ResolvesToScreenFamily(bool bold) {
  return QFontInfo(FontOfTheLayouts(kScreenPixelSize, bold)).family() == QLatin1String(kScreenFamily);
}

}  // namespace

QFont ScreenFont() { return ProgramFont(kScreenPixelSize, true); }

QFont ProgramFont(int pixel_size, bool bold) {
  UseScreenFontFiles();
  return FontOfTheLayouts(pixel_size, bold);
}

bool ScreenFontIsInstalled() {
  UseScreenFontFiles();
  return ResolvesToScreenFamily(true);
}

bool FontSystemOffersScreenFontFrom(const QString& folder) {
  FcPattern* family = FcPatternCreate();
  FcPatternAddString(family, FC_FAMILY, reinterpret_cast<const FcChar8*>(kScreenFamily));
  FcObjectSet* file_only = FcObjectSetBuild(FC_FILE, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, family, file_only);
  FcObjectSetDestroy(file_only);
  FcPatternDestroy(family);
  if (fonts == nullptr) return false;
  const QDir files(folder);
  std::size_t ours = 0;
  bool elsewhere = false;
  for (int i = 0; i < fonts->nfont; ++i) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch) {
      elsewhere = true;
      continue;
    }
    const QString path = QFile::decodeName(reinterpret_cast<const char*>(file));
    elsewhere = elsewhere || QFileInfo(path).absolutePath() != files.absolutePath();
    for (const char* name : kScreenFontFiles) ours += path == files.filePath(QString::fromLatin1(name)) ? 1 : 0;
  }
  FcFontSetDestroy(fonts);
  return !elsewhere && ours == std::size(kScreenFontFiles);
}

std::optional<QString> LoadScreenFontFiles(const QString& folder) {
  // Fontconfig reads each face's whole character map as it adds a file: two million
  // instructions of every start, for files the font database may hold already.
  if (FontSystemOffersScreenFontFrom(folder)) return std::nullopt;
  bool all_loaded = true;
  for (const char* name : kScreenFontFiles) {
    const QString path = QDir(folder).filePath(QString::fromLatin1(name));
    // Only a regular file is handed to the font loader, which would wait on a FIFO.
    const bool loaded = QFileInfo(path).isFile() && QFontDatabase::addApplicationFont(path) != -1;
    all_loaded = all_loaded && loaded;
  }
  // Asking the font system costs a walk through every installed family: only when a file
  // is missing, to learn whether Liberation Sans is installed elsewhere.
  if (all_loaded || (ResolvesToScreenFamily(true) && ResolvesToScreenFamily(false))) return std::nullopt;
  return QStringLiteral(
             "the screens are laid out for the font %1, which is not installed; "
             "their texts may not fit (the package %2 provides it)")
      .arg(QLatin1String(kScreenFamily), QLatin1String(kScreenFontPackage));
}

void UseScreenFontFiles() {
  static const bool told = [] {
    const std::optional<QString> problem = LoadScreenFontFiles(QString::fromLatin1(kScreenFontFolder));
    if (problem) std::fprintf(stderr, "goldfinch: %s\n", problem->toLocal8Bit().constData());
    return true;
  }();
  (void)told;
}

}  // namespace goldfinch
