// Window placement by frame, and WM_TRANSIENT_FOR for the screens on X11.
#include "shell/window_placement.h"

#include <QGuiApplication>
#include <QLayout>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

namespace goldfinch {

void PlaceWindowFrameAt(QWidget& window, const QPoint& at) {
  // QWidget::move alone places a window by its client area, which the window manager then
  // takes for the place of the client area itself (static gravity): the title bar stands
  // above it, off the screen at y = 0. A position given for the frame has the window
  // manager put the frame there (north-west gravity). The widget is moved to the same
  // place and its fixed size settled first: a widget whose geometry differs from its
  // native window's when it is shown hands its own over as a client position again. The
  // move also keeps a dialog from centring itself over its owner.
  window.move(at);
  if (window.layout() != nullptr) window.layout()->activate();
  window.winId();
  window.windowHandle()->setFramePosition(at);
}

void MakeTransientFor(QWidget& window, QWidget& owner) {
  // Qt sets WM_TRANSIENT_FOR only for dialogs and tool windows, and clears it for other
  // windows when it shows them; the screens are ordinary windows, so it is set here, once
  // the window is shown. The window manager follows the change.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) return;
  const auto owner_id = static_cast<xcb_window_t>(owner.window()->winId());
  const auto window_id = static_cast<xcb_window_t>(window.winId());
  xcb_change_property(x11->connection(), XCB_PROP_MODE_REPLACE, window_id, XCB_ATOM_WM_TRANSIENT_FOR,
                      XCB_ATOM_WINDOW, 32, 1, &owner_id);
  xcb_flush(x11->connection());
}

}  // namespace goldfinch
