// Random use of the whole program on the offscreen platform: clicks on the buttons of
// whatever window is on top, menu commands (grayed ones sent directly too), clicks
// anywhere in the client area, refresh commands, Exit Program and a new start. After
// every action the program state must still be sound. The buttons, menus and screens
// come from the windows and the menu data themselves, so new screens are covered as
// they land. Fixed seeds: a failure names its seed and step, and replays.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "analyses/patterns_window.h"
#include "analyses/skipping_habit_window.h"
#include "datescreens/data_entry_window.h"
#include "datescreens/date_screen_window.h"
#include "history/history_block.h"
#include "program_instance.h"
#include "shell/command_ids.h"
#include "shell/menu_data.h"
#include "shell/screen_table.h"
#include "storage/saved_history.h"
#include "window_fixture.h"

namespace goldfinch {
namespace {

constexpr int kActionsPerSeed = 5000;

std::vector<Command> EveryMenuCommand() {
  std::vector<Command> commands;
  for (std::string_view name : MenuResourceNames()) {
    for (const PopupData& popup : MenuNamed(name).popups) {
      for (const MenuItemData& item : popup.items) commands.push_back(item.command);
      for (const SubmenuData& submenu : popup.submenus) {
        for (const MenuItemData& item : submenu.items) commands.push_back(item.command);
      }
    }
  }
  return commands;
}

constexpr Command kRefreshCommands[] = {command::kRefreshDateScreen, command::kRefreshPatterns,
                                        command::kRefreshSkippingHabit, command::kRefreshDataEntry};

class MonkeyTest : public WindowTest, public testing::WithParamInterface<unsigned> {
 protected:
  void SetUp() override {
    // A data folder of its own, so that what one seed saves is not the next one's start.
    ASSERT_TRUE(data_dir_.isValid());
    previous_data_dir_ = qgetenv("GOLDFINCH_DATA_DIR");
    qputenv("GOLDFINCH_DATA_DIR", QFile::encodeName(data_dir_.path()));
    WindowTest::SetUp();
    // A dialog that a command opens is closed again at once, so that its own event loop
    // does not wait for a user.
    QObject::connect(&dialog_closer_, &QTimer::timeout, [] {
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    dialog_closer_.start(0);
  }
  void TearDown() override {
    dialog_closer_.stop();
    WindowTest::TearDown();
    qputenv("GOLDFINCH_DATA_DIR", previous_data_dir_);
  }

  template <typename T>
  T Pick(const std::vector<T>& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random_)];
  }
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  // One random action on the window on top; returns what it did, for the failure message.
  std::string Act() {
    LotteryWindow& top = *LotteryWindow::TopWindow();
    const std::string on = " on screen " + std::to_string(screen::NumberOf(top.ScreenStateOfWindow()));
    const int kind = Between(0, 99);
    if (kind < 40) {
      const QList<QPushButton*> buttons = top.ClientArea()->findChildren<QPushButton*>();
      if (buttons.isEmpty()) return "no button to click" + on;
      QPushButton* button = buttons[Between(0, static_cast<int>(buttons.size()) - 1)];
      const std::string caption = button->text().toStdString();
      QTest::mouseClick(button, Qt::LeftButton);
      return "click on button '" + caption + "'" + on;
    }
    if (kind < 55) {
      std::vector<QAction*> items;
      for (QAction* action : top.findChildren<QAction*>()) {
        if (action->menu() == nullptr && !action->isSeparator()) items.push_back(action);
      }
      if (items.empty()) return "no menu item to choose" + on;
      QAction* item = Pick(items);
      const std::string text = item->text().toStdString();
      item->trigger();
      return "menu item '" + text + "'" + on;
    }
    if (kind < 75) {
      const Command command = Pick(menu_commands_);
      Dispatch(top, command);
      return "menu command " + std::to_string(command::NumberOf(command)) + " sent directly" + on;
    }
    if (kind < 92) {
      const int x = Between(0, kClientWidth - 1);
      const int y = Between(0, kClientHeight - 1);
      QTest::mouseClick(top.ClientArea(), Qt::LeftButton, {}, QPoint(x, y));
      return "click at " + std::to_string(x) + "," + std::to_string(y) + on;
    }
    const Command refresh = kRefreshCommands[Between(0, 3)];
    SendRefresh(refresh);
    return "refresh " + std::to_string(command::NumberOf(refresh)) + on;
  }

  // After Exit Program: the history the next start loads is the one this run ended with.
  void StartAgain() {
    const std::vector<std::uint8_t> history_at_exit = Program().history.ToBlock();
    main_.reset();
    Settle();
    const SavedHistoryLoad loaded = LoadSavedHistory();
    EXPECT_EQ(loaded.message, std::nullopt);
    EXPECT_EQ(loaded.block, history_at_exit) << "a draw of the last run was not saved";
    main_ = std::make_unique<MainWindow>(Program(), loaded.block);
    main_->show();
    Settle();
  }

  // What must hold after every action; empty when it all does.
  std::string ProblemWithState() {
    const ProgramState& program = Program();
    LotteryWindow* top = LotteryWindow::TopWindow();
    if (top == nullptr) return "no window is open";
    if (program.screen_state != top->ScreenStateOfWindow()) {
      return "screen_state is " + std::to_string(screen::NumberOf(program.screen_state)) + " but screen " +
             std::to_string(screen::NumberOf(top->ScreenStateOfWindow())) + " is on top";
    }
    if (program.tested_number < 1 || program.tested_number > 40) {
      return "tested_number is " + std::to_string(program.tested_number);
    }
    // time_period has no value until the first screen that reads it has opened.
    if (program.time_period != 0) time_period_set_ = true;
    if (time_period_set_ && (program.time_period < 1 || program.time_period > 6)) {
      return "time_period is " + std::to_string(program.time_period);
    }
    if (const Result<void> valid = CheckBlock(program.history.ToBlock()); !valid) {
      return "the history is not valid: " + valid.error();
    }
    const bool main_on_top = program.screen_state == screen::kMain;
    if (main_->IsCommandEnabled(command::kAbout) != main_on_top)
      return "About is not grayed exactly while a screen is open";
    for (Command help = command::kMainHelpFirst; help <= command::kMainHelpLast;
         help = command::CommandAfter(help, 1)) {
      if (main_->IsCommandEnabled(help) != main_on_top) {
        return "Help item " + std::to_string(command::NumberOf(help)) + " is not grayed exactly while a screen is open";
      }
    }
    return {};
  }

  QTemporaryDir data_dir_;
  QByteArray previous_data_dir_;
  std::mt19937 random_{GetParam()};
  const std::vector<Command> menu_commands_ = EveryMenuCommand();
  QTimer dialog_closer_;
  bool time_period_set_ = false;
};

TEST_P(MonkeyTest, RandomActionsKeepTheProgramSound) {
  ASSERT_FALSE(menu_commands_.empty());
  int starts = 1;
  for (int step = 1; step <= kActionsPerSeed; ++step) {
    const std::string action = Act();
    Settle();
    if (!main_->isVisible()) {
      StartAgain();
      ++starts;
    }
    const std::string problem = ProblemWithState();
    ASSERT_TRUE(problem.empty()) << "seed " << GetParam() << ", step " << step << ", after " << action << ": "
                                 << problem;
  }
  RecordProperty("starts", starts);
  RecordProperty("draws_at_end", Program().history.HistoryCount());
  RecordProperty("history_saved", QFile::exists(SavedHistoryPath()) ? "yes" : "no");
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Values(1u, 2u, 3u, 4u));

}  // namespace
}  // namespace goldfinch
