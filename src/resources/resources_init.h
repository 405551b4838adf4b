// The compiled-in pictures, asked for by their resource names: the main window's picture
// "BITMAP_1" and the icon "QX".
#pragma once

#include <QIcon>
#include <QImage>

#include <string_view>

namespace goldfinch {

// The picture of that resource name ("BITMAP_1", "QX") at its own size, or a null image
// for a name the program does not have.
QImage PictureNamed(std::string_view name);

// The program's icon "QX", for the windows and the desktop.
QIcon ProgramIcon();

}  // namespace goldfinch
