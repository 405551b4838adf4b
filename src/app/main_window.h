// The main window: the picture, the eleven buttons that open the screens or end the
// program, and the About and Help menus. Its constructor does the start-up work.
#pragma once

#include <cstdint>
#include <span>

#include "shell/lottery_window.h"
#include "shell/screen_table.h"

namespace goldfinch {

class MainWindow : public LotteryWindow {
  Q_OBJECT

 public:
  // Loads `history_block` (already checked) into the store of `state`, draws the first
  // random set and sets the start values of the selections. `state` must outlive the
  // main window and every screen.
  MainWindow(ProgramState& state, std::span<const std::uint8_t> history_block);

 signals:
  // The main window was closed, by Exit Program or by the window manager: the program
  // is to end, whatever screen is open.
  void Closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
};

// The main window's menu (menum): About, and the Help item of every screen it opens.
const ScreenResources& MainWindowResources();

inline constexpr ScreenInfo kMainWindowScreen{.state = screen::kMain,
                                              .name = "main",
                                              .title = "Northmark 'Goldfinch' Lottery Analyzer",
                                              .create = nullptr,
                                              .resources = MainWindowResources};

// Ends the message loop when `main` is closed.
void EndProgramWhenClosed(MainWindow& main);

}  // namespace goldfinch
