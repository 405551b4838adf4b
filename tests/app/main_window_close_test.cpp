// The main window's start-up values; and closing the main window as the window manager
// does ends the program's message loop and leaves no window behind, whatever screen is
// open: the screens refuse every close of their own but must not keep the program alive.
#include <QApplication>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/screen_registry.h"
#include "history/history_block.h"
#include "program_instance.h"
#include "shell/command_ids.h"
#include "shell/command_table.h"
#include "shell/lottery_window.h"
#include "window_fixture.h"

namespace goldfinch {
namespace {

// The date screen whose "Enter/Change Data", "View Chart" or "View Graph" opens a
// sub-screen.
int DateScreenOf(int sub_screen_state) {
  return screen::NumberOf(OpenerOfSubScreen(screen::State{sub_screen_state})->state);
}

// Opens the screen of that state as a user would, from the main window.
void OpenAsAUserWould(MainWindow& main, int state) {
  if (state == 0) return;
  const int opened_from_main = state <= 10 ? state : DateScreenOf(state);
  Dispatch(main, command::OpenScreen(screen::State{opened_from_main}));
  if (state > 10) Dispatch(*LotteryWindow::TopWindow(), command::kOpenSubScreen);
}

// The state of every screen in the table, the main window's 0 among them.
std::vector<int> EveryScreenState() {
  std::vector<int> states;
  for (const ScreenInfo& screen : Screens()) states.push_back(screen::NumberOf(screen.state));
  return states;
}

std::vector<QWidget*> VisibleWindows() {
  std::vector<QWidget*> visible;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible()) visible.push_back(widget);
  }
  return visible;
}

class MainWindowStart : public WindowTest {};

TEST_F(MainWindowStart, LoadsTheHistoryDrawsARandomSetAndStartsAtNumberOne) {
  const ProgramState& program = Program();
  EXPECT_EQ(program.screen_state, screen::kMain);
  EXPECT_EQ(program.tested_number, 1);
  EXPECT_TRUE(IsCompleteDraw(program.random_numbers));
  EXPECT_EQ(program.history.RecentRow(209), Draw{});
  EXPECT_EQ(program.history.HistoryCount(), 955);
  EXPECT_EQ(LotteryWindow::TopWindow(), main_.get());
}

TEST(ClosingTheMainWindow, EndsTheMessageLoopWhateverScreenIsOpen) {
  for (int state : EveryScreenState()) {
    SCOPED_TRACE("screen state " + std::to_string(state));
    auto main = std::make_unique<MainWindow>(Program(), BuiltInHistory());
    EndProgramWhenClosed(*main);
    main->show();
    Settle();

    QTimer::singleShot(0, main.get(), [&] {
      OpenAsAUserWould(*main, state);
      ASSERT_EQ(screen::NumberOf(Program().screen_state), state);
      // A close from the window system, as the window manager's close button sends it.
      main->windowHandle()->close();
    });
    // Only so that a loop that never ends fails the test instead of hanging it.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(30000);

    EXPECT_EQ(QCoreApplication::exec(), 0);
    watchdog.stop();
    EXPECT_TRUE(VisibleWindows().empty());

    main.reset();
    Settle();
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
    EXPECT_EQ(LotteryWindow::TopWindow(), nullptr);
  }
}

TEST(ClosingTheMainWindow, AScreenStillRefusesACloseOfItsOwn) {
  auto main = std::make_unique<MainWindow>(Program(), BuiltInHistory());
  main->show();
  Settle();
  Dispatch(*main, command::kOpenFrequencyAnalyzer);
  Settle();
  LotteryWindow* screen = LotteryWindow::TopWindow();
  ASSERT_NE(screen, main.get());
  // A page of the main window, with no window of its own to close.
  EXPECT_FALSE(screen->isWindow());
  EXPECT_EQ(screen->window(), main.get());
  screen->close();
  Settle();
  EXPECT_TRUE(screen->isVisible());
  EXPECT_EQ(screen::NumberOf(Program().screen_state), 1);
  EXPECT_EQ(LotteryWindow::TopWindow(), screen);
  main.reset();
  Settle();
}

}  // namespace
}  // namespace goldfinch
