// What the window manager needs to know of the program's windows: where a window's frame
// goes, and which window a screen belongs over. Without a window manager (the offscreen
// platform, a bare X server) windows have no frame, and neither changes a picture.
#pragma once

#include <QPoint>

class QWidget;

namespace goldfinch {

// Asks for the frame of the top-level `window`, title bar included, to stand at `at` on
// the screen; creates the native window if it is not made yet.
void PlaceWindowFrameAt(QWidget& window, const QPoint& at);

// Marks `window`, just shown, as transient for the top-level window of `owner`, so that
// the window manager keeps it above that one, also when that one is activated. Only on
// X11; elsewhere nothing to do.
void MakeTransientFor(QWidget& window, QWidget& owner);

}  // namespace goldfinch
