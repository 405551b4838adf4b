// The one font of every text on the screens: a bold proportional sans at a fixed pixel
// size, so that layouts made for a 640 x 480 window come out the same on every desktop.
#pragma once

#include <QFont>

namespace goldfinch {

// Liberation Sans Bold at pixel size 12 (a line 14 pixels high); the default sans family
// at the same pixel size where Liberation Sans is not installed.
QFont ScreenFont();

// Liberation Sans (or the default sans) at that pixel size, drawn as the screen font is.
QFont ProgramFont(int pixel_size, bool bold);

// True when ScreenFont() really resolves to Liberation Sans.
bool ScreenFontIsInstalled();

}  // namespace goldfinch
