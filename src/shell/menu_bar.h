// The menu bar of a window: the menus of its menu resource at the left and its Help menu
// at the right end, every title with its access key, and the keys that work them as one
// bar. The Help menu stands in a bar of its own in the corner of the other, which keeps
// it where it always stood; Left and Right cross between the two, and Alt starts the
// keyboard in one of them only.
#pragma once

#include <QObject>

#include <functional>
#include <vector>

#include "shell/command_ids.h"

class QAction;
class QMenuBar;
class QWidget;

namespace goldfinch {

struct MenuResource;

// Builds the menu bar of `resource` as a child of `parent`; `item_added` is called with
// each item's command and action, in menu order.
QMenuBar* BuildMenuBar(QWidget* parent, const MenuResource& resource,
                       const std::function<void(Command command, QAction* action)>& item_added);

// The Help bar in the corner of `bar`, or null when the window has no Help menu.
QMenuBar* HelpBarOf(const QMenuBar& bar);

// The titles of the window's menus in the order Left and Right go through them.
std::vector<QAction*> MenuTitlesInOrder(const QMenuBar& bar);

// Left and Right from the last menu of one bar to the first of the other, and round.
class MenuBarKeys : public QObject {
 public:
  MenuBarKeys(QMenuBar* left, QMenuBar* right);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Opens `title` of `to`, its first item chosen, and leaves `from`.
  void Cross(QMenuBar* from, QMenuBar* to, QAction* title);

  QMenuBar* left_;
  QMenuBar* right_;
};

}  // namespace goldfinch
