// The one font of every text on the screens: a bold proportional sans at a fixed pixel
// size, so that layouts made for a 640 x 480 window come out the same on every desktop.
// The program loads the font's files itself, so that no font configuration can put
// another font in its place.
#pragma once

#include <QFont>
#include <QString>

#include <optional>

namespace goldfinch {

// Where Debian's fonts-liberation2 installs the Liberation Sans files.
inline constexpr char kScreenFontFolder[] = "/usr/share/fonts/truetype/liberation2";

// The package that provides the screen font, named to the user when the font is missing.
inline constexpr char kScreenFontPackage[] = "fonts-liberation2";

// Liberation Sans Bold at pixel size 12 (a line 14 pixels high); the default sans family
// at the same pixel size where Liberation Sans cannot be had.
QFont ScreenFont();

// Liberation Sans (or the default sans) at that pixel size, drawn as the screen font is.
QFont ProgramFont(int pixel_size, bool bold);

// True when ScreenFont() really resolves to Liberation Sans.
bool ScreenFontIsInstalled();

// Whether the font system (fontconfig, under the user's configuration) offers Liberation
// Sans from the regular and bold files of `folder` and from no file elsewhere: Qt's font
// database then draws with those very files already.
bool FontSystemOffersScreenFontFrom(const QString& folder);

// Adds the regular and bold Liberation Sans files of `folder` to the program's own fonts,
// which go before whatever the font system offers under that name; nothing to add when
// the font system offers those files alone. The one line to tell the user when Liberation
// Sans can be had neither from there nor from the font system; none when it can. Needs a
// QGuiApplication.
std::optional<QString> LoadScreenFontFiles(const QString& folder);

// LoadScreenFontFiles(kScreenFontFolder), once in the program, its line (if any) on
// standard error. ProgramFont() calls it; start-up calls it before the first window, so
// that the fonts are in place before the font system is first asked.
void UseScreenFontFiles();

}  // namespace goldfinch
