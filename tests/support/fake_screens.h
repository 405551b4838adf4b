// A small table of fake screens for the tests of the frame alone: a main window with the
// buttons that open two screens and end the program and a main menu of About and ten
// Help items, and a screen with the buttons and menus that every screen shares. No
// window of the program is linked; the frame sees these through the table as it sees
// the program's.
#pragma once

#include <QString>

#include <memory>
#include <string>

#include "frame_fixture.h"
#include "program_instance.h"
#include "shell/command_ids.h"
#include "shell/lottery_window.h"
#include "shell/program_state.h"
#include "shell/screen_table.h"

namespace goldfinch {

// A screen with Exit, the number buttons and the five period buttons; like the screens
// that read it, it starts the time period at 1.
class FakeScreen : public LotteryWindow {
 public:
  FakeScreen(LotteryWindow* parent, const QString& title, screen::State state)
      : LotteryWindow(parent, title, "fake-screen", state) {
    AddButton(command::kExit, QStringLiteral("Exit"), 10, 400, 100, 30);
    AddButton(command::kNumberDown, QStringLiteral("Dn"), 120, 400, 40, 30);
    AddButton(command::kNumberUp, QStringLiteral("Up"), 160, 400, 40, 30);
    for (int period = 1; period <= 5; ++period) {
      AddButton(command::PeriodButton(period), QString::number(period), 200 + 40 * period, 400, 40, 30);
    }
    State().time_period = 1;
  }
};

template <screen::State kState>
LotteryWindow* CreateFakeScreen(LotteryWindow* parent, const QString& title) {
  return new FakeScreen(parent, title, kState);
}

inline const ScreenResources& FakeMainResources() {
  static const ScreenResources resources = [] {
    PopupData help{"Help", {}, {}, true};
    for (Command item = command::kMainHelpFirst; item <= command::kMainHelpLast;
         item = command::CommandAfter(item, 1)) {
      help.items.push_back({item, "Help " + std::to_string(command::NumberOf(item))});
    }
    return ScreenResources{
        MenuResource{"fake-main", {PopupData{"About", {{command::kAbout, "About"}}, {}, false}, help}}, {}};
  }();
  return resources;
}

inline const ScreenResources& FakeScreenResources() {
  static const ScreenResources resources{
      MenuResource{"fake-screen", {NumberToTestPopup(), TimePeriodPopup(), HelpPopup(command::kMainHelpFirst, "Help")}},
      {}};
  return resources;
}

// The two fake screens that the fake main window opens, with the program's first two
// states and main-window buttons.
inline constexpr screen::State kFirstFakeScreen{1};
inline constexpr screen::State kSecondFakeScreen{2};

inline constexpr ScreenInfo kFakeMainScreen{
    .state = screen::kMain, .name = "main", .title = "Fake Main", .create = nullptr, .resources = FakeMainResources};

inline constexpr ScreenInfo kFakeScreens[] = {
    kFakeMainScreen,
    {.state = kFirstFakeScreen,
     .name = "first",
     .title = "First Screen",
     .create = CreateFakeScreen<kFirstFakeScreen>,
     .resources = FakeScreenResources,
     .main_entry = {"First", 10, 260, 229, 35, "Help 109"}},
    {.state = kSecondFakeScreen,
     .name = "second",
     .title = "Second Screen",
     .create = CreateFakeScreen<kSecondFakeScreen>,
     .resources = FakeScreenResources,
     .main_entry = {"Second", 30, 295, 229, 35, "Help 110"}},
};
static_assert(IsSoundScreenTable(kFakeScreens));

// The main window of the fake table: its buttons open the first and the second screen,
// or end the program.
class FakeMainWindow : public LotteryWindow {
 public:
  explicit FakeMainWindow(ProgramState& state)
      : LotteryWindow(state, QStringLiteral("Fake Main"), "fake-main", screen::kMain) {
    AddButton(command::OpenScreen(kFirstFakeScreen), QStringLiteral("First"), 10, 260, 229, 35);
    AddButton(command::OpenScreen(kSecondFakeScreen), QStringLiteral("Second"), 30, 295, 229, 35);
    AddButton(command::kExitProgram, QStringLiteral("Exit Program"), 259, 260, 120, 70);
  }
};

// The frame's tests over the fake main window.
class FakeFrameTest : public FrameTest<FakeMainWindow> {
 protected:
  std::unique_ptr<FakeMainWindow> MakeMain() override { return std::make_unique<FakeMainWindow>(Program()); }
};

}  // namespace goldfinch
