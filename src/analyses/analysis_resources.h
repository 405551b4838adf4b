// The menu and help screens of each analysis screen (menu1..menu4, menu6, menu9 and
// DIALOG_1..DIALOG_4, DIALOG_6, DIALOG_9), for its entry in the table of screens.
#pragma once

#include "shell/screen_table.h"

namespace goldfinch {

const ScreenResources& FrequencyAnalyzerResources();
const ScreenResources& RegressionAnalyzerResources();
const ScreenResources& ConjunctionAnalyzerResources();
const ScreenResources& OverdueChartResources();
const ScreenResources& PatternsResources();
const ScreenResources& SkippingHabitResources();

}  // namespace goldfinch
