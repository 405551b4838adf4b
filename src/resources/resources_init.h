// The compiled-in resources: their registration, and the program's pictures asked for
// by their resource names, the main window's picture "BITMAP_1" and the icon "QX".
#pragma once

#include <QIcon>
#include <QImage>

#include <string_view>

namespace goldfinch {

// Registers the compiled-in picture resources. The pictures live in a static library,
// where nothing else would keep the linker from dropping them; the functions below call
// it themselves, and calling it again does nothing.
void InitResources();

// The picture of that resource name ("BITMAP_1", "QX") at its own size, or a null image
// for a name the program does not have.
QImage PictureNamed(std::string_view name);

// The program's icon "QX", for the windows and the desktop.
QIcon ProgramIcon();

}  // namespace goldfinch
