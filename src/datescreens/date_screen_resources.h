// The menu and help screens of each date screen and sub-screen (menu5, menu7, menu8,
// menu_1..menu_3, DIALOG_5.., DIALOG_7.., DIALOG_8..), for their entries in the table of
// screens; and the Help items that only these menus have.
#pragma once

#include "shell/screen_table.h"

namespace goldfinch {

namespace command {

// The Help items of the date screens and of their sub-screens.
inline constexpr Command kFrequencyChartDateHelp{1131};
inline constexpr Command kFrequencyChartHelp{1132};
inline constexpr Command kDataEntryDateHelp{1151};
inline constexpr Command kDataEntryHelp{1152};
inline constexpr Command kTrendGraphDateHelp{1161};
inline constexpr Command kTrendGraphHelp{1162};

}  // namespace command

const ScreenResources& FrequencyChartDateResources();
const ScreenResources& DataEntryDateResources();
const ScreenResources& TrendGraphDateResources();
const ScreenResources& FrequencyChartResources();
const ScreenResources& TrendGraphResources();
const ScreenResources& DataEntryResources();

}  // namespace goldfinch
