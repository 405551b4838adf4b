// The menus from the keyboard, on every window the program shows: each title has an
// access key of its own in its window, Alt with it opens that menu, Left and Right go
// through every menu of the window (the Help menu at the right included) and round, and
// Escape closes. A title looks as it did without the key while Alt is not held.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/screen_registry.h"
#include "shell/command_ids.h"
#include "shell/menu_bar.h"
#include "shell/menu_data.h"
#include "shell/screen_table.h"
#include "window_fixture.h"

namespace goldfinch {
namespace {

TEST(AccessKeys, EveryTitleOfEveryMenuBarHasOneOfItsOwn) {
  for (std::string_view name : MenuResourceNames()) {
    const MenuResource& menu = MenuNamed(name);
    const std::vector<std::string> titles = TitlesWithAccessKeys(menu);
    ASSERT_EQ(titles.size(), menu.popups.size()) << name;
    std::set<char> keys;
    for (std::size_t at = 0; at < titles.size(); ++at) {
      const std::string& title = titles[at];
      const std::size_t mark = title.find('&');
      ASSERT_NE(mark, std::string::npos) << name << ": " << title;
      EXPECT_EQ(title.find('&', mark + 1), std::string::npos) << title;
      EXPECT_EQ(std::string(title).erase(mark, 1), menu.popups[at].title);
      EXPECT_TRUE(keys.insert(static_cast<char>(std::tolower(title[mark + 1]))).second)
          << name << ": the key of " << title << " is taken";
    }
  }
}

TEST(AccessKeys, GoesToTheFirstLetterOfAFreeWord) {
  const MenuResource menu{"test",
                          {{"Go Back", {}, {}, false},
                           {"Go Forward", {}, {}, false},
                           {"gof", {}, {}, false},
                           {"bfgo", {}, {}, false},
                           {"Help", {}, {}, true}}};
  EXPECT_EQ(TitlesWithAccessKeys(menu),
            (std::vector<std::string>{"&Go Back", "Go &Forward", "g&of", "&bfgo", "&Help"}));
  const MenuResource full{"full", {{"ab", {}, {}, false}, {"ba", {}, {}, false}, {"ab", {}, {}, false}}};
  EXPECT_EQ(TitlesWithAccessKeys(full), (std::vector<std::string>{"&ab", "&ba", "ab"}));
}

class MenuKeys : public WindowTest {
 protected:
  // Every window the program shows: the main window, then each screen opened as a user
  // would.
  void ForEveryWindow(const std::function<void(LotteryWindow&)>& check) {
    check(*main_);
    for (const ScreenInfo& screen : Screens()) {
      if (screen.state == screen::kMain || screen.create == nullptr) continue;
      SCOPED_TRACE(std::string(screen.title));
      const ScreenInfo* sub = OpenerOfSubScreen(screen.state);
      LotteryWindow& opened = Open(command::OpenScreen(sub ? sub->state : screen.state));
      if (sub != nullptr) {
        Dispatch(opened, command::kOpenSubScreen);
        Settle();
      }
      check(*LotteryWindow::TopWindow());
      if (sub != nullptr) Click(*LotteryWindow::TopWindow(), command::kExitSubScreen);
      Click(*LotteryWindow::TopWindow(), command::kExit);
    }
  }

  static QMenuBar& BarOf(LotteryWindow& window) {
    for (QMenuBar* bar : window.findChildren<QMenuBar*>()) {
      if (bar->window() == window.window() && HelpBarOf(*bar) != nullptr) return *bar;
    }
    ADD_FAILURE() << "no menu bar";
    return *window.findChild<QMenuBar*>();
  }

  static QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

  // The key of the title, as Alt with it reaches it.
  static Qt::Key KeyOf(const QAction& title) {
    const QString text = title.text();
    return static_cast<Qt::Key>(Qt::Key_A + (text.at(text.indexOf('&') + 1).toUpper().unicode() - 'A'));
  }

  static void PressOnTheWindow(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::activePopupWidget();
    if (target == nullptr) target = QApplication::focusWidget();
    if (target == nullptr) target = &window;
    QTest::keyClick(target, key, modifiers);
    Settle();
  }

  // Escape until no menu is open and the bar is out of keyboard use.
  static void CloseWithEscape(QWidget& window, QMenuBar& bar) {
    for (int press = 0; press < 3 && (OpenMenu() != nullptr || bar.activeAction() != nullptr); ++press) {
      PressOnTheWindow(window, Qt::Key_Escape);
    }
    EXPECT_EQ(OpenMenu(), nullptr) << "Escape left a menu open";
    EXPECT_EQ(bar.activeAction(), nullptr) << "Escape left the bar in keyboard use";
  }

  // Right (or Left) from the open menu to the next title's: a Right on a submenu's item
  // opens the submenu first, as in every menu.
  static void Step(QWidget& window, Qt::Key key, QMenu* from) {
    for (int press = 0; press < 3 && (OpenMenu() == from || OpenMenu()->menuAction()->parent() == from ||
                                      qobject_cast<QMenu*>(OpenMenu()->parent()) == from);
         ++press) {
      PressOnTheWindow(window, key);
    }
  }
};

TEST_F(MenuKeys, AltWithATitlesKeyOpensItsMenuOnEveryWindow) {
  ForEveryWindow([&](LotteryWindow& window) {
    QMenuBar& bar = BarOf(window);
    for (QAction* title : MenuTitlesInOrder(bar)) {
      SCOPED_TRACE(title->text().toStdString());
      PressOnTheWindow(*window.window(), KeyOf(*title), Qt::AltModifier);
      EXPECT_EQ(OpenMenu(), title->menu()) << "Alt and its key did not open the menu";
      CloseWithEscape(*window.window(), bar);
    }
  });
}

TEST_F(MenuKeys, LeftAndRightGoThroughEveryMenuOfTheWindowAndRound) {
  ForEveryWindow([&](LotteryWindow& window) {
    QMenuBar& bar = BarOf(window);
    const std::vector<QAction*> titles = MenuTitlesInOrder(bar);
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Left}) {
      PressOnTheWindow(*window.window(), KeyOf(*titles.front()), Qt::AltModifier);
      ASSERT_EQ(OpenMenu(), titles.front()->menu());
      const std::size_t count = titles.size();
      for (std::size_t step = 1; step <= count; ++step) {
        const std::size_t expected = key == Qt::Key_Right ? step % count : (count - step % count) % count;
        Step(*window.window(), key, OpenMenu());
        EXPECT_EQ(OpenMenu(), titles[expected]->menu()) << (key == Qt::Key_Right ? "Right" : "Left") << " " << step
                                                        << " did not reach " << titles[expected]->text().toStdString();
      }
      CloseWithEscape(*window.window(), bar);
    }
  });
}

// The bar looks as a bar of the plain titles does: the keys show only with Alt.
TEST_F(MenuKeys, TheTitlesLookAsTheyDidWithoutTheKeys) {
  ForEveryWindow([&](LotteryWindow& window) {
    QMenuBar& bar = BarOf(window);
    QWidget plain;
    plain.setPalette(window.palette());
    plain.setAutoFillBackground(true);
    plain.setFixedSize(bar.size());
    auto* plain_bar = new QMenuBar(&plain);
    plain_bar->setGeometry(bar.rect());
    for (QAction* title : bar.actions()) plain_bar->addMenu(QString(title->text()).remove('&'));
    if (QMenuBar* help = HelpBarOf(bar)) {
      auto* plain_help = new QMenuBar(plain_bar);
      plain_bar->setCornerWidget(plain_help, Qt::TopRightCorner);
      for (QAction* title : help->actions()) plain_help->addMenu(QString(title->text()).remove('&'));
    }
    plain.show();
    Settle();
    EXPECT_TRUE(bar.grab().toImage() == plain_bar->grab().toImage()) << "the titles look otherwise";
  });
}

}  // namespace
}  // namespace goldfinch
