// The menu bar of a window and its keys.
#include "shell/menu_bar.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>

#include "shell/menu_data.h"

namespace goldfinch {

namespace {

// Marks the bar that Alt alone leaves alone, so that one bar at a time is in keyboard use.
constexpr char kNoAltKeyProperty[] = "goldfinchNoAltKey";

// The application's style, except that a menu bar underlines its access keys only while
// the keyboard works it (Alt held, or the bar in keyboard use), so that a title shows as
// it always did otherwise; and the Help bar beside another does not answer Alt alone.
class MenuBarStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (const auto* bar = qobject_cast<const QMenuBar*>(widget)) {
      if (hint == SH_UnderlineShortcut) {
        return (QGuiApplication::keyboardModifiers() & Qt::AltModifier) != 0 || bar->hasFocus();
      }
      if (hint == SH_MenuBar_AltKeyNavigation && bar->property(kNoAltKeyProperty).toBool()) return 0;
    }
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

// Makes MenuBarStyle the application's style, once for each application object, which
// owns it. Given to the application before the first widget asks for a style, it is the
// only style made: a style of the menu bars' own beside the application's would make
// and polish a second one, a few milliseconds of every start.
void UseMenuBarStyle() {
  static QPointer<MenuBarStyle> style;
  if (!style.isNull()) return;
  style = new MenuBarStyle;
  QApplication::setStyle(style);
}

}  // namespace

QMenuBar* BuildMenuBar(QWidget* parent, const MenuResource& resource,
                       const std::function<void(Command command, QAction* action)>& item_added) {
  UseMenuBarStyle();
  auto* bar = new QMenuBar(parent);
  QMenuBar* help_bar = nullptr;
  const std::vector<std::string> titles = TitlesWithAccessKeys(resource);
  auto add_items = [&](QMenu* menu, const std::vector<MenuItemData>& items) {
    for (const MenuItemData& item : items) item_added(item.command, menu->addAction(QString::fromStdString(item.text)));
  };
  for (std::size_t at = 0; at < resource.popups.size(); ++at) {
    const PopupData& popup = resource.popups[at];
    QMenuBar* holder = bar;
    if (popup.is_help) {
      help_bar = new QMenuBar(bar);
      bar->setCornerWidget(help_bar, Qt::TopRightCorner);
      holder = help_bar;
    }
    QMenu* menu = holder->addMenu(QString::fromStdString(titles[at]));
    add_items(menu, popup.items);
    for (const SubmenuData& submenu : popup.submenus) {
      add_items(menu->addMenu(QString::fromStdString(submenu.title)), submenu.items);
    }
  }
  if (help_bar != nullptr) {
    // Alt alone goes to the menus at the left; on a window with only a Help menu, to it.
    if (!bar->actions().isEmpty()) help_bar->setProperty(kNoAltKeyProperty, true);
    new MenuBarKeys(bar, help_bar);
  }
  return bar;
}

QMenuBar* HelpBarOf(const QMenuBar& bar) { return qobject_cast<QMenuBar*>(bar.cornerWidget(Qt::TopRightCorner)); }

std::vector<QAction*> MenuTitlesInOrder(const QMenuBar& bar) {
  std::vector<QAction*> titles;
  for (QAction* title : bar.actions()) titles.push_back(title);
  if (const QMenuBar* help = HelpBarOf(bar)) {
    for (QAction* title : help->actions()) titles.push_back(title);
  }
  return titles;
}

MenuBarKeys::MenuBarKeys(QMenuBar* left, QMenuBar* right) : QObject(left), left_(left), right_(right) {
  left_->installEventFilter(this);
  right_->installEventFilter(this);
  left_->window()->installEventFilter(this);
}

bool MenuBarKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key == Qt::Key_Alt) {
    // The access keys show while Alt is held.
    left_->update();
    right_->update();
    return false;
  }
  if (event->type() != QEvent::KeyPress || (key != Qt::Key_Left && key != Qt::Key_Right)) return false;
  auto* from = qobject_cast<QMenuBar*>(watched);
  if (from != left_ && from != right_) return false;
  QMenuBar* to = from == left_ ? right_ : left_;
  const QList<QAction*> from_titles = from->actions();
  const QList<QAction*> to_titles = to->actions();
  if (from_titles.isEmpty() || to_titles.isEmpty() || from->activeAction() == nullptr) return false;
  const bool forward = key == Qt::Key_Right;
  if (from->activeAction() != (forward ? from_titles.last() : from_titles.first())) return false;
  Cross(from, to, forward ? to_titles.first() : to_titles.last());
  return true;
}

void MenuBarKeys::Cross(QMenuBar* from, QMenuBar* to, QAction* title) {
  // Escape takes `from` out of keyboard use and closes its menu; sent past this filter.
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  from->removeEventFilter(this);
  QCoreApplication::sendEvent(from, &escape);
  from->installEventFilter(this);
  to->setActiveAction(title);
  // Down in a menu with nothing chosen chooses its first item and, unlike choosing it
  // directly, leaves a submenu of that item closed, as the keys do within one bar.
  if (QMenu* menu = title->menu(); menu != nullptr && menu->isVisible() && menu->activeAction() == nullptr) {
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(menu, &down);
  }
}

}  // namespace goldfinch
