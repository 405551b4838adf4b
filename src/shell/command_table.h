// The one command table of all windows: every button id and menu command maps to a
// handler here, unless the window's own type handles it first.
#pragma once

#include <span>

#include "shell/command_ids.h"

namespace goldfinch {

class LotteryWindow;

struct CommandEntry {
  Command first;  // the range of commands the entry serves
  Command last;
  const char* effect;
  void (*handler)(LotteryWindow& window, Command command);
};

std::span<const CommandEntry> CommandTable();

// Delivers a command to `target`: its own entries first, then those of its parents up to
// the main window, then the shared table. Commands that match nothing are ignored.
void Dispatch(LotteryWindow& target, Command command);

// Runs a refresh command at once on the window on top; returns when it has drawn.
void SendRefresh(Command command);

}  // namespace goldfinch
