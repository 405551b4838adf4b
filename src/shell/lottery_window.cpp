// The shared window frame: menu bar, client area and buttons, and the paths by which
// buttons, menu items and mouse presses reach the command table.
#include "shell/lottery_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

#include "canvas/canvas.h"
#include "canvas/recording_canvas.h"
#include "shell/command_table.h"
#include "shell/menu_bar.h"
#include "shell/menu_data.h"
#include "shell/program_state.h"
#include "shell/screen_table.h"

namespace goldfinch {

// The client area: shows the backing image (or, at the main window's first paint, draws
// straight onto the window) and reports left-button presses.
class LotteryWindow::ClientWidget : public QWidget {
 public:
  explicit ClientWidget(LotteryWindow* owner) : QWidget(owner->page_), owner_(owner) {
    setFixedSize(kClientWidth, kClientHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    // What this paint lands on: the window's backing store, or what the widget is
    // rendered into; `offset` is the negated place of the widget on it.
    QPoint offset;
    QPaintDevice* target = redirected(&offset);
    if (event->region().contains(rect()) && owner_->PaintFirstFrameStraight(target, -offset)) return;
    owner_->PaintPending();
    QPainter painter(this);
    painter.drawImage(QPoint{0, 0}, owner_->backing_image_);
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) {
      const QPoint at = event->position().toPoint();
      owner_->MousePress(at.x(), at.y());
    }
  }

 private:
  LotteryWindow* owner_;
};

LotteryWindow::LotteryWindow(ProgramState& state, const QString& title, std::string_view menu_resource,
                             screen::State screen_state)
    : LotteryWindow(nullptr, state, title, menu_resource, screen_state) {}

LotteryWindow::LotteryWindow(LotteryWindow* parent, const QString& title, std::string_view menu_resource,
                             screen::State screen_state)
    : LotteryWindow(parent, parent->State(), title, menu_resource, screen_state) {}

LotteryWindow::LotteryWindow(LotteryWindow* parent, ProgramState& state, const QString& title,
                             std::string_view menu_resource, screen::State screen_state)
    : QWidget(parent == nullptr ? nullptr : parent->TopLevel().pages_),
      parent_window_(parent),
      state_(state),
      screen_state_(screen_state),
      title_(title),
      menu_resource_(menu_resource) {
  state_.screen_state = screen_state;
  setWindowTitle(title);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kClientBackground);
  setPalette(palette);
  setAutoFillBackground(true);
  if (parent == nullptr) {
    // The one top-level window: a caption, a system menu, a minimise button; nothing to
    // grow it with, and no sizing border.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    pages_ = new QStackedWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages_, 0, Qt::AlignCenter);
    // A Wayland compositor may still configure a maximised or full-screen size, which a
    // window of fixed size cannot take without a protocol error: there the window may be
    // larger than its page, which stands in its middle until the state is declined.
    const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    layout->setSizeConstraint(wayland ? QLayout::SetMinimumSize : QLayout::SetFixedSize);
    page_ = new QWidget(pages_);
    pages_->addWidget(page_);
  } else {
    page_ = this;
  }
  BuildPage(menu_resource);

  pending_area_ = QRect{0, 0, kClientWidth, kClientHeight};
  pending_erase_ = true;
  OpenWindows().push_back(this);
}

LotteryWindow::~LotteryWindow() {
  auto& windows = OpenWindows();
  windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
  // The screens opened from this one go with it, the newest first, as windows would with
  // their owner; their pages are not children of this one.
  for (auto at = windows.rbegin(); at != windows.rend();) {
    if ((*at)->parent_window_ != this) {
      ++at;
      continue;
    }
    delete *at;
    at = windows.rbegin();
  }
}

void LotteryWindow::BuildPage(std::string_view menu_resource) {
  auto* layout = new QVBoxLayout(page_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  menu_bar_ = BuildMenuBar(page_, MenuNamed(menu_resource), [this](Command command, QAction* action) {
    connect(action, &QAction::triggered, this, [command] {
      if (LotteryWindow* top = TopWindow()) Dispatch(*top, command);
    });
    actions_[command] = action;
  });
  layout->setMenuBar(menu_bar_);
  client_area_ = new ClientWidget(this);
  layout->addWidget(client_area_);
}

void LotteryWindow::Paint(Canvas& canvas) {
  if (!picture_name_.empty()) canvas.DrawPicture(205, 45, picture_name_);
}

std::span<const Command> LotteryWindow::OwnCommands() const { return {}; }

void LotteryWindow::RunOwnCommand(Command) {}

void LotteryWindow::MousePress(int, int) {}

void LotteryWindow::MoveDrawSelection(Command) {}

void LotteryWindow::ShowNewSelection() { RequestRepaint(); }

QPushButton* LotteryWindow::AddButton(Command id, const QString& caption, int x, int y, int width, int height) {
  auto* button = new QPushButton(caption, client_area_);
  button->setGeometry(x, y, width, height);
  button->setAutoDefault(false);
  button->setDefault(false);
  button->setFocusPolicy(Qt::NoFocus);
  connect(button, &QPushButton::clicked, this, [this, id] { Dispatch(*this, id); });
  buttons_.push_back({id, caption, QRect{x, y, width, height}, button});
  return button;
}

QWidget* LotteryWindow::ClientArea() const { return client_area_; }

QPushButton* LotteryWindow::Button(Command id) const {
  for (const ButtonRecord& record : buttons_) {
    if (record.id == id) return record.button;
  }
  return nullptr;
}

std::vector<Command> LotteryWindow::ButtonCommands() const {
  std::vector<Command> ids;
  for (const ButtonRecord& record : buttons_) ids.push_back(record.id);
  return ids;
}

void LotteryWindow::SetCommandEnabled(Command command, bool enabled) {
  auto found = actions_.find(command);
  if (found != actions_.end()) found->second->setEnabled(enabled);
}

bool LotteryWindow::IsCommandEnabled(Command command) const {
  auto found = actions_.find(command);
  return found != actions_.end() && found->second->isEnabled();
}

void LotteryWindow::SetOwnMenuEnabled(bool enabled) {
  for (const auto& [command, action] : actions_) action->setEnabled(enabled);
}

std::string LotteryWindow::DescribeFrame() const {
  std::string lines =
      "window " + std::to_string(screen::NumberOf(screen_state_)) + " " + QuoteOpsText(title_.toStdString()) + "\n";
  for (const ButtonRecord& record : buttons_) {
    lines += "button " + std::to_string(command::NumberOf(record.id)) + " " + std::to_string(record.rect.x()) + " " +
             std::to_string(record.rect.y()) + " " + std::to_string(record.rect.width()) + " " +
             std::to_string(record.rect.height()) + " " + QuoteOpsText(record.caption.toStdString()) + "\n";
  }
  auto state_of = [this](Command command) { return IsCommandEnabled(command) ? "enabled" : "grayed"; };
  for (const PopupData& popup : MenuNamed(menu_resource_).popups) {
    for (const MenuItemData& item : popup.items) {
      lines += "menu " + QuoteOpsText(popup.title) + " " + std::to_string(command::NumberOf(item.command)) + " " +
               QuoteOpsText(item.text) + " " + state_of(item.command) + "\n";
    }
    for (const SubmenuData& submenu : popup.submenus) {
      for (const MenuItemData& item : submenu.items) {
        lines += "menu " + QuoteOpsText(popup.title) + " " + QuoteOpsText(submenu.title) + " " +
                 std::to_string(command::NumberOf(item.command)) + " " + QuoteOpsText(item.text) + " " +
                 state_of(item.command) + "\n";
      }
    }
  }
  return lines;
}

}  // namespace goldfinch
