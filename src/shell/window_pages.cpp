// The main window's stack of pages: a screen opens as the page on top, in place of the
// page below, and leaving it shows that page again; the window's title is the top page's.
// The window itself is never maximised nor made full screen.
#include "shell/lottery_window.h"

#include <QCloseEvent>
#include <QLayout>
#include <QStackedWidget>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace goldfinch {

std::vector<LotteryWindow*>& LotteryWindow::OpenWindows() {
  static std::vector<LotteryWindow*> windows;
  return windows;
}

LotteryWindow& LotteryWindow::TopLevel() {
  LotteryWindow* window = this;
  while (window->parent_window_ != nullptr) window = window->parent_window_;
  return *window;
}

void LotteryWindow::ShowOnTop() {
  LotteryWindow& top_level = TopLevel();
  if (&top_level == this) return;
  top_level.pages_->addWidget(this);
  top_level.ShowTopPage();
}

void LotteryWindow::ShowTopPage() {
  LotteryWindow* top = TopWindow();
  if (pages_ == nullptr || top == nullptr || pages_->indexOf(top->page_) < 0) return;
  pages_->setCurrentWidget(top->page_);
  setWindowTitle(top->title_);
}

void LotteryWindow::PlaceFrameAt(QWidget& window, const QPoint& at) {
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

void LotteryWindow::CloseScreen() {
  closing_ = true;
  auto& windows = OpenWindows();
  windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
  LotteryWindow& top_level = TopLevel();
  if (&top_level != this) {
    top_level.pages_->removeWidget(this);
    top_level.ShowTopPage();
  }
  hide();
  deleteLater();
}

void LotteryWindow::closeEvent(QCloseEvent* event) {
  // A screen leaves only by its Exit button, which keeps screen_state and the main menu
  // in step.
  if (parent_window_ != nullptr && !closing_) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

void LotteryWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The window is never maximised nor full screen: a request that still comes (a
  // compositor's shortcut, a window manager's menu) is declined once it has been taken.
  if (event->type() == QEvent::WindowStateChange && isWindow() &&
      (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0) {
    QTimer::singleShot(0, this,
                       [this] { setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen)); });
  }
}

LotteryWindow* LotteryWindow::TopWindow() {
  auto& windows = OpenWindows();
  return windows.empty() ? nullptr : windows.back();
}

LotteryWindow* LotteryWindow::MainWindowOf() {
  auto& windows = OpenWindows();
  return windows.empty() ? nullptr : windows.front();
}

}  // namespace goldfinch
