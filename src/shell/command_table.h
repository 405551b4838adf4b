// The one command table of all windows: every button id and menu command maps to a
// handler here, unless the window's own type handles it first.
#pragma once

#include <span>

namespace goldfinch {

class LotteryWindow;

struct CommandEntry {
  int first;  // the range of command numbers the entry serves
  int last;
  const char* effect;
  void (*handler)(LotteryWindow& window, int command);
};

std::span<const CommandEntry> CommandTable();

// Delivers a command to `target`: its own entries first, then those of its parents up to
// the main window, then the shared table. Commands that match nothing are ignored.
void Dispatch(LotteryWindow& target, int command);

// Runs a refresh command at once on the window on top; returns when it has drawn.
void SendRefresh(int command);

}  // namespace goldfinch
