// The shell driven through its real widgets on the offscreen platform, over the fake
// table of screens: the screen state and its guards, the main menu's graying, the shared commands, the
// repaint and refresh paths, and the window stack that menu commands follow.
#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "canvas/canvas.h"
#include "fake_screens.h"
#include "program_instance.h"
#include "shell/command_ids.h"
#include "shell/command_table.h"
#include "shell/lottery_window.h"
#include "test_ids.h"

namespace goldfinch {
namespace {

class Shell : public FakeFrameTest {
 protected:
  bool MainMenuEnabled(bool enabled) {
    for (int command : {12, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118}) {
      if (main_->IsCommandEnabled(Command{command}) != enabled) return false;
    }
    return true;
  }
};

TEST_F(Shell, TheMainWindowStartsOnTopWithItsMenuEnabled) {
  EXPECT_EQ(Program().screen_state, screen::kMain);
  EXPECT_EQ(LotteryWindow::TopWindow(), main_.get());
  EXPECT_TRUE(MainMenuEnabled(true));
}

TEST_F(Shell, ClientAreaIs640By440BelowTheMenuBar) {
  EXPECT_EQ(main_->ClientArea()->size(), QSize(640, 440));
  EXPECT_EQ(main_->ClientArea()->geometry().bottom() + 1, main_->height());
}

TEST_F(Shell, OpeningAScreenGraysTheMainMenuAndExitRestoresIt) {
  Click(*main_, kOpenFrequency);
  LotteryWindow* screen = LotteryWindow::TopWindow();
  ASSERT_NE(screen, main_.get());
  EXPECT_EQ(screen::NumberOf(Program().screen_state), 1);
  EXPECT_EQ(Program().time_period, 1);
  EXPECT_EQ(screen->windowTitle(), "First Screen");
  EXPECT_TRUE(MainMenuEnabled(false));

  Click(*screen, command::kExit);
  EXPECT_EQ(screen::NumberOf(Program().screen_state), 0);
  EXPECT_EQ(LotteryWindow::TopWindow(), main_.get());
  EXPECT_TRUE(MainMenuEnabled(true));
}

TEST_F(Shell, MainButtonsActOnlyInStateZero) {
  Click(*main_, kOpenFrequency);
  LotteryWindow* first = LotteryWindow::TopWindow();
  // The screen moved aside: the main window's buttons show again but do nothing.
  Click(*main_, kOpenFrequency);
  Click(*main_, kOpenRegression);
  EXPECT_EQ(LotteryWindow::TopWindow(), first);
  EXPECT_EQ(screen::NumberOf(Program().screen_state), 1);
  Click(*main_, command::kExitProgram);
  EXPECT_TRUE(main_->isVisible());
  Click(*first, command::kExit);
}

TEST_F(Shell, ExitProgramInStateZeroClosesTheMainWindow) {
  Click(*main_, command::kExitProgram);
  EXPECT_FALSE(main_->isVisible());
}

TEST_F(Shell, AScreenRefusesToBeClosedByTheWindowManager) {
  Click(*main_, kOpenFrequency);
  LotteryWindow* screen = LotteryWindow::TopWindow();
  EXPECT_FALSE(screen->close());
  EXPECT_EQ(screen::NumberOf(Program().screen_state), 1);
  EXPECT_EQ(LotteryWindow::TopWindow(), screen);
}

TEST_F(Shell, NumberDownAndUpWrapThroughTheCommandTable) {
  Click(*main_, kOpenRegression);
  LotteryWindow* screen = LotteryWindow::TopWindow();
  ASSERT_EQ(screen::NumberOf(Program().screen_state), 2);
  const struct {
    int start;
    Command command;
    int expected;
  } cases[] = {
      {1, command::kNumberDown, 40},
      {40, command::kNumberUp, 1},
      {2, command::kNumberDown, 1},
      {39, command::kNumberUp, 40},
  };
  for (const auto& test : cases) {
    Program().tested_number = test.start;
    Click(*screen, test.command);
    EXPECT_EQ(Program().tested_number, test.expected) << test.start;
  }
  Dispatch(*screen, NumberItem(17));
  EXPECT_EQ(Program().tested_number, 17);
}

TEST_F(Shell, TestedNumberCarriesOverAndTimePeriodStartsAtOne) {
  Click(*main_, kOpenRegression);
  Dispatch(*LotteryWindow::TopWindow(), NumberItem(17));
  Click(*LotteryWindow::TopWindow(), command::kExit);
  Click(*main_, kOpenFrequency);
  Click(*LotteryWindow::TopWindow(), kSixWeeks);
  EXPECT_EQ(Program().time_period, 5);
  EXPECT_EQ(Program().tested_number, 17);
  Click(*LotteryWindow::TopWindow(), command::kExit);
  Click(*main_, kOpenFrequency);
  EXPECT_EQ(Program().time_period, 1);
  EXPECT_EQ(Program().tested_number, 17);
}

// A refresh of the windows below, as a screen's own command, and the number of the date
// screens' refresh, which no window here may receive.
constexpr Command kOwnRefresh{11116};
constexpr Command kDateScreenRefresh{11115};

// A window that counts its paints and draws a box over its whole client area.
class CountingWindow : public LotteryWindow {
 public:
  explicit CountingWindow(LotteryWindow* parent)
      : LotteryWindow(parent, "counting", "fake-screen", screen::State{11}) {}
  void Paint(Canvas& canvas) override {
    ++paints;
    canvas.DrawBox(0, 0, 640, 440, 1, colour);
    canvas.DrawLine(0, 200, 640, 200, PenStyle::Solid, 1, colour);
  }
  std::span<const Command> OwnCommands() const override {
    static constexpr Command kOwn[] = {kOwnRefresh};
    return kOwn;
  }
  void RunOwnCommand(Command) override {
    DrawNow([](Canvas& canvas) { canvas.DrawBox(600, 400, 610, 410, 1, Colour::Blue); });
  }
  int paints = 0;
  Colour colour = Colour::Red;
};

QColor PixelAt(LotteryWindow& window, int x, int y) { return window.BackingImage().pixelColor(x, y); }

TEST_F(Shell, SeveralRepaintRequestsGiveOnePaintInsideTheChartArea) {
  auto* window = new CountingWindow(main_.get());
  window->ShowOnTop();
  Settle();
  ASSERT_EQ(window->paints, 1);
  EXPECT_EQ(PixelAt(*window, 0, 0), QColor(255, 0, 0));

  window->colour = Colour::Green;
  window->RequestRepaint();
  window->RequestRepaint();
  window->RequestRepaint();
  EXPECT_EQ(window->paints, 1);  // nothing paints until the message loop runs
  window->repaint();
  Settle();
  EXPECT_EQ(window->paints, 2);
  // The paint took effect only inside kChartArea, (3, 3) to (636, 393).
  EXPECT_EQ(PixelAt(*window, 0, 0), QColor(255, 0, 0));
  EXPECT_EQ(PixelAt(*window, 2, 200), QColor(255, 0, 0));
  EXPECT_EQ(PixelAt(*window, 3, 200), QColor(0, 127, 0));
  EXPECT_EQ(PixelAt(*window, 636, 200), QColor(0, 127, 0));
  EXPECT_EQ(PixelAt(*window, 637, 200), QColor(255, 0, 0));
  delete window;
}

TEST_F(Shell, SendRefreshDrawsAtOnceOnTheWindowOnTop) {
  auto* window = new CountingWindow(main_.get());
  window->ShowOnTop();
  Settle();
  SendRefresh(kOwnRefresh);
  EXPECT_EQ(PixelAt(*window, 600, 400), QColor(0, 0, 255));
  EXPECT_EQ(window->paints, 1);
  delete window;
}

TEST_F(Shell, MenuCommandsGoToTheTopWindowThenUpToItsParents) {
  auto* parent = new CountingWindow(main_.get());
  auto* child = new LotteryWindow(parent, "child", "fake-screen", screen::State{12});
  ASSERT_EQ(LotteryWindow::TopWindow(), child);
  parent->ShowOnTop();
  Settle();
  SendRefresh(kOwnRefresh);
  EXPECT_EQ(PixelAt(*parent, 600, 400), QColor(0, 0, 255));
  delete parent;
  EXPECT_EQ(LotteryWindow::TopWindow(), main_.get());
}

// A window of the frame that is no date screen and notes the date screen's refresh.
class RefreshNotingWindow : public LotteryWindow {
 public:
  explicit RefreshNotingWindow(LotteryWindow* parent)
      : LotteryWindow(parent, "noting", "fake-screen", screen::State{6}) {}
  std::span<const Command> OwnCommands() const override {
    static constexpr Command kOwn[] = {kDateScreenRefresh};
    return kOwn;
  }
  void RunOwnCommand(Command) override { ++refreshes; }
  int refreshes = 0;
};

// The navigation commands reach the frame's table from any window; only a date screen
// has a selected draw, so on any other window they move nothing and refresh nothing.
TEST_F(Shell, DrawNavigationOnAWindowWithoutASelectedDrawDoesNothing) {
  auto* window = new RefreshNotingWindow(main_.get());
  window->ShowOnTop();
  Settle();
  // A selection in the middle, so that any move of it would show.
  Program().selected_draw = 500;
  Program().selection_limit = 954;
  Program().entry_row = 100;
  for (Command command : {command::kMoveDrawFirst, command::kMoveDrawLast, command::kGoBackFirst, command::kGoBackLast,
                          command::kGoForwardFirst, command::kGoForwardLast}) {
    Dispatch(*window, command);
    EXPECT_EQ(Program().selected_draw, 500) << "command " << command;
    EXPECT_EQ(Program().selection_limit, 954) << "command " << command;
    EXPECT_EQ(Program().entry_row, 100) << "command " << command;
    EXPECT_EQ(window->refreshes, 0) << "command " << command;
  }
  delete window;
}

}  // namespace
}  // namespace goldfinch
