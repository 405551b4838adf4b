// Choice of the screen font. The pixel size is fixed rather than a point size, so the
// texts keep their width whatever the display's dots per inch.
#include "canvas/screen_font.h"

#include <QFontInfo>
#include <QStringList>

namespace goldfinch {
namespace {

// Arial-metric and narrow enough in bold that every caption and number of the screens
// fits the room between its neighbours ("Cor=" in the 30 pixels before the correlation).
constexpr const char* kScreenFamily = "Liberation Sans";
constexpr int kScreenPixelSize = 12;

}  // namespace

QFont ScreenFont() { return ProgramFont(kScreenPixelSize, true); }

QFont ProgramFont(int pixel_size, bool bold) {
  // The default sans stands behind Liberation Sans for when it is not installed. Leaving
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

bool ScreenFontIsInstalled() { return QFontInfo(ScreenFont()).family() == QLatin1String(kScreenFamily); }

}  // namespace goldfinch
