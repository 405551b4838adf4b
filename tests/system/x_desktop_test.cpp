// The program on a real X server (see x_server_session.h) as a desktop user meets it
// beyond the screens themselves: every menu of every window from the keyboard (Alt with
// a title's key, Left and Right through both bars, Escape), a second start that brings a
// minimised window back, and a termination signal that ends the program cleanly.
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

#include <csignal>
#include <cstring>
#include <random>

#include "x_server_session.h"

#include "shell/menu_bar.h"
#include "shell/screen_states.h"
#include "shell/screen_table.h"

namespace goldfinch {
namespace {

class XDesktop : public XServerSession {
 protected:
  // Each window the program shows, opened as a user would, then `check` on it; the
  // reference's window on top is the same window.
  void ForEveryWindow(const std::function<void(LotteryWindow&)>& check) {
    reference_screen_ = main_.get();
    screen_origin_ = origin_;
    check(*main_);
    for (const ScreenInfo& screen : Screens()) {
      if (screen.state == screen::kMain || screen.create == nullptr) continue;
      SCOPED_TRACE(std::string(screen.title));
      const ScreenInfo* sub = OpenerOfSubScreen(screen.state);
      const Command opened = command::OpenScreen(sub != nullptr ? sub->state : screen.state);
      ClickButton(origin_, *main_, opened);
      Click(*main_, opened);
      reference_screen_ = LotteryWindow::TopWindow();
      if (sub != nullptr) PressOnFrontScreen(command::kOpenSubScreen);
      reference_screen_ = LotteryWindow::TopWindow();
      WaitForWindowId(reference_screen_->Title());
      check(*reference_screen_);
      if (sub != nullptr) {
        PressOnFrontScreen(command::kExitSubScreen);
        reference_screen_ = LotteryWindow::TopWindow();
      }
      PressOnFrontScreen(command::kExit);
      ExpectMainWindow();
    }
  }

  static QMenuBar& BarOf(LotteryWindow& window) {
    for (QMenuBar* bar : window.findChildren<QMenuBar*>()) {
      if (HelpBarOf(*bar) != nullptr) return *bar;
    }
    return *window.findChild<QMenuBar*>();
  }

  // Where the menu of `title` opens on the screen, as Qt places it: under its title, moved
  // left as far as it must to stay on the screen.
  QRect ExpectedPopup(LotteryWindow& window, QAction& title) const {
    auto* bar = qobject_cast<QMenuBar*>(title.associatedObjects().first());
    const QPoint in_window = bar->mapTo(window.window(), bar->actionGeometry(&title).topLeft());
    const QSize size = title.menu()->sizeHint();
    const int x = PlacementOf(main_id_).window.x() + in_window.x();
    return QRect(QPoint(std::min(x, kScreenWidth - size.width()), 0), size);
  }

  // The one menu open on the screen, the top-level one when a submenu shows too.
  std::optional<QRect> OpenPopup() const {
    std::optional<QRect> found;
    for (const xcb_window_t popup : ProgramWindows(true)) {
      const QRect placed = PlacementOf(popup).window;
      if (!found || placed.y() < found->y()) found = placed;
    }
    return found;
  }

  bool PopupIs(const QRect& expected) const {
    const std::optional<QRect> open = OpenPopup();
    return open && open->x() == expected.x() && open->size() == expected.size();
  }

  // Keys sent until `done` holds: one that comes before the window has the keyboard is
  // lost.
  void PressUntil(const QStringList& keys, const std::function<bool()>& done, const std::string& what) {
    for (int attempt = 0; attempt < kKeyAttempts; ++attempt) {
      ASSERT_EQ(RunTool("xdotool", QStringList{"key", "--clearmodifiers"} + keys).exit_code, 0);
      if (WaitUntil(done, kKeyLooks)) return;
    }
    ADD_FAILURE() << what;
  }

  void CloseMenusWithEscape() {
    PressUntil(
        {"Escape", "Escape"}, [&] { return ProgramWindows(true).empty(); }, "Escape left a menu open");
  }

  static QString KeyName(const QAction& title) {
    const QString text = title.text();
    return QStringLiteral("alt+") + text.at(text.indexOf('&') + 1).toLower();
  }

  // Alt with each title's key opens its menu, Left and Right go round every menu of the
  // window, Escape closes; on every window.
  void ExpectEveryMenuFromTheKeyboard() {
    ForEveryWindow([&](LotteryWindow& window) {
      const std::vector<QAction*> titles = MenuTitlesInOrder(BarOf(window));
      for (QAction* title : titles) {
        const QRect expected = ExpectedPopup(window, *title);
        PressUntil(
            {KeyName(*title)}, [&] { return PopupIs(expected); },
            KeyName(*title).toStdString() + " did not open " + title->text().toStdString());
        CloseMenusWithEscape();
      }
      for (const char* key : {"Right", "Left"}) {
        PressUntil(
            {KeyName(*titles.front())}, [&] { return PopupIs(ExpectedPopup(window, *titles.front())); },
            "the first menu did not open");
        for (std::size_t step = 1; step <= titles.size(); ++step) {
          const std::size_t next = std::strcmp(key, "Right") == 0
                                       ? step % titles.size()
                                       : (titles.size() - step % titles.size()) % titles.size();
          const QRect expected = ExpectedPopup(window, *titles[next]);
          // A Right on an item with a submenu opens the submenu first.
          for (int press = 0; press < 2 && !PopupIs(expected); ++press) {
            RunTool("xdotool", {"key", key});
            WaitUntil([&] { return PopupIs(expected); }, kKeyLooks);
          }
          EXPECT_TRUE(PopupIs(expected)) << key << " " << step << " did not reach "
                                         << titles[next]->text().toStdString();
        }
        CloseMenusWithEscape();
      }
    });
  }

  static constexpr int kScreenWidth = 800;
};

TEST_F(XDesktop, EveryMenuOfEveryWindowFromTheKeyboardWithoutAWindowManager) {
  StartProgram();
  ExpectMainWindow();
  ExpectEveryMenuFromTheKeyboard();
  PressExitProgram();
  ExpectProgramEndsWithStatusZero();
}

TEST_F(XDesktop, EveryMenuOfEveryWindowFromTheKeyboardUnderAWindowManager) {
  StartWindowManager();
  StartProgram();
  ExpectMainWindow();
  ExpectEveryMenuFromTheKeyboard();
  PressExitProgram();
  ExpectProgramEndsWithStatusZero();
}

TEST_F(XDesktop, UnderAWindowManagerASecondStartBringsBackTheMinimisedWindow) {
  StartWindowManager();
  StartProgram();
  ExpectMainWindow();
  constexpr std::uint32_t kIconic = 3;
  constexpr std::uint32_t kNormal = 1;
  ASSERT_EQ(RunTool("xdotool", {"windowminimize", QString::number(main_id_)}).exit_code, 0);
  ASSERT_TRUE(WaitUntil([&] {
    const std::vector<std::uint32_t> state = PropertyOf(main_id_, "WM_STATE");
    return !state.empty() && state.front() == kIconic;
  })) << "the window manager did not minimise the window";
  ExpectSecondInstanceEndsAtOnce();
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root;
  EXPECT_TRUE(WaitUntil([&] {
    const std::vector<std::uint32_t> state = PropertyOf(main_id_, "WM_STATE");
    return !state.empty() && state.front() == kNormal &&
           PropertyOf(root, "_NET_ACTIVE_WINDOW") == std::vector<std::uint32_t>{main_id_};
  })) << "the second start did not bring the window back and make it active";
  ExpectMainWindow();
  PressExitProgram();
  ExpectProgramEndsWithStatusZero();
}

// SIGTERM (a logout), SIGINT and SIGHUP end the program as Exit Program does, over an
// open screen too: status 0, the lock released, and the next start is the first.
TEST_F(XDesktop, ATerminationSignalEndsTheProgramCleanly) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE("signal " + std::to_string(signal));
    StartProgram();
    ExpectMainWindow();
    PressFrequencyAnalyses();
    ExpectFrequencyAnalyzer();
    ASSERT_EQ(::kill(static_cast<pid_t>(program_->processId()), signal), 0);
    ExpectProgramEndsWithStatusZero();
    EXPECT_FALSE(QFileInfo::exists(data_.filePath("goldfinch.lock"))) << "the lock was left";
    // The reference leaves its screen too, for the next start.
    Dispatch(*LotteryWindow::TopWindow(), command::kExit);
    Settle();
  }
}

// A thousand random real events (fixed seed) under openbox: clicks anywhere on the window
// and its menus, the keys that work menus and dialogs, Alt with the menus' keys, Alt+F4.
// The program must never crash nor end otherwise than with status 0 (Exit Program,
// Alt+F4), after which it starts again.
TEST_F(XDesktop, AMonkeyOfRealEventsUnderAWindowManager) {
  constexpr int kEvents = 1000;
  constexpr unsigned kSeed = 20261225;
  static const char* const kKeys[] = {"Escape", "Return", "space", "Down",  "Up",    "Left",  "Right", "Tab",
                                      "alt+a",  "alt+h",  "alt+n", "alt+t", "alt+g", "alt+f", "alt",   "alt+F4"};
  std::mt19937 random(kSeed);
  StartWindowManager();
  StartProgram();
  ExpectMainWindow();
  int restarts = 0;
  for (int event = 0; event < kEvents; ++event) {
    SCOPED_TRACE("event " + std::to_string(event) + " of seed " + std::to_string(kSeed));
    if (program_->state() == QProcess::NotRunning) {
      ASSERT_EQ(program_->exitStatus(), QProcess::NormalExit) << "the program crashed";
      ASSERT_EQ(program_->exitCode(), 0);
      ++restarts;
      StartProgram();
      ExpectMainWindow();
    }
    const int kind = std::uniform_int_distribution<int>(0, 9)(random);
    if (kind < 6) {
      // Anywhere from the menu bar to the bottom of the client area, a little past it too.
      const int x = origin_.x() + std::uniform_int_distribution<int>(-10, kClientWidth + 10)(random);
      const int y = origin_.y() + std::uniform_int_distribution<int>(-30, kClientHeight + 10)(random);
      RunTool("xdotool", {"mousemove", QString::number(x), QString::number(y), "click", "1"});
    } else {
      const std::size_t key = std::uniform_int_distribution<std::size_t>(0, std::size(kKeys) - 1)(random);
      RunTool("xdotool", {"key", QString::fromLatin1(kKeys[key])});
    }
  }
  if (program_->state() != QProcess::NotRunning) {
    // Ends it as a logout does, whatever is open.
    ::kill(static_cast<pid_t>(program_->processId()), SIGTERM);
  }
  ExpectProgramEndsWithStatusZero();
  RecordProperty("restarts", restarts);
}

}  // namespace
}  // namespace goldfinch
