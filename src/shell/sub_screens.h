// Which sub-screen each date screen opens with its button command::kOpenSubScreen, and the date screen's
// menu items that are grayed while it is open.
#pragma once

#include "shell/command_ids.h"
#include "shell/screen_states.h"

namespace goldfinch {

struct SubScreenLink {
  int date_screen_state;
  int sub_screen_state;
  int help_item;       // the date screen's Help item
  bool has_go_menus;   // the Go Back and Go Forward menus
};

inline constexpr SubScreenLink kSubScreenLinks[] = {
    {screen::kFrequencyChartDate, screen::kFrequencyChart, command::kFrequencyChartDateHelp, true},   // Frequency Chart
    {screen::kDataEntryDate, screen::kDataEntry, command::kDataEntryDateHelp, false},  // data entry
    {screen::kTrendGraphDate, screen::kTrendGraph, command::kTrendGraphDateHelp, true},   // Trend Graph
};

inline const SubScreenLink* SubScreenOfDateScreen(int date_screen_state) {
  for (const SubScreenLink& link : kSubScreenLinks) {
    if (link.date_screen_state == date_screen_state) return &link;
  }
  return nullptr;
}

inline const SubScreenLink* DateScreenOfSubScreen(int sub_screen_state) {
  for (const SubScreenLink& link : kSubScreenLinks) {
    if (link.sub_screen_state == sub_screen_state) return &link;
  }
  return nullptr;
}

}  // namespace goldfinch
