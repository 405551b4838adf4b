// The analysis screens as the table of screens knows them: each one's state, name and
// title, the function that builds its window, its menu and help, and its button and Help
// item on the main window.
#pragma once

#include "analyses/analysis_resources.h"
#include "analyses/conjunction_analyzer_window.h"
#include "analyses/frequency_analyzer_window.h"
#include "analyses/overdue_chart_window.h"
#include "analyses/patterns_window.h"
#include "analyses/regression_analyzer_window.h"
#include "analyses/skipping_habit_window.h"
#include "shell/screen_states.h"
#include "shell/screen_table.h"

namespace goldfinch {

namespace screen {

// Ties each analysis screen's state to what the shell needs to offer and open it: a window
// factory, a menu and help getter, and a button entry for the main window. The records hold the
// functions themselves, so nothing is built or loaded here. The window constructors shown pass the
// same state constants to their base class, so a state and its record must change together.
inline constexpr State kFrequencyAnalyzer{1};
inline constexpr State kRegressionAnalyzer{2};
inline constexpr State kConjunctionAnalyzer{3};
inline constexpr State kOverdueChart{4};
// Numbering jumps from 4 to 6 and then to 9, so a screen's position in a list cannot stand in for
// its state.
inline constexpr State kPatterns{6};
inline constexpr State kSkippingHabit{9};

}  // namespace screen

// Designated initialisers must follow the member order of ScreenInfo, while the values inside
// main_entry are matched by position alone.
inline constexpr ScreenInfo kFrequencyAnalyzerScreen{
    .state = screen::kFrequencyAnalyzer,
    .name = "frequency",
    .title = "Frequency Analyzer",
    .create = CreateFrequencyAnalyzerWindow,
    .resources = FrequencyAnalyzerResources,
    .main_entry = {"Frequency Analyses", 10, 260, 229, 35, "Frequency Analyzer Help"}};
// Each button in this left-hand group is 20 further right and 35 lower than the one before, from
// 10, 260 to 70, 365; the step down equals the button height, so the rows touch.
inline constexpr ScreenInfo kRegressionAnalyzerScreen{
    .state = screen::kRegressionAnalyzer,
    .name = "regression",
    .title = "Regression Analyzer",
    .create = CreateRegressionAnalyzerWindow,
    .resources = RegressionAnalyzerResources,
    .main_entry = {"Regression Analyses", 30, 295, 229, 35, "Regression Analyzer Help"}};
inline constexpr ScreenInfo kConjunctionAnalyzerScreen{
    .state = screen::kConjunctionAnalyzer,
    .name = "conjunction",
    .title = "Conjunction Analyzer",
    .create = CreateConjunctionAnalyzerWindow,
    .resources = ConjunctionAnalyzerResources,
    .main_entry = {"Conjunction Analyses", 50, 330, 229, 35, "Conjunction Analyzer Help"}};
inline constexpr ScreenInfo kOverdueChartScreen{
    .state = screen::kOverdueChart,
    .name = "overdue",
    .title = "'OVERDUE' Chart",
    .create = CreateOverdueChartWindow,
    .resources = OverdueChartResources,
    .main_entry = {"'OVERDUE' Chart", 70, 365, 229, 35, "'OVERDUE' Chart Help"}};
// Starts the right-hand group, level with the Frequency button at 260 and mirroring it: 399 + 229
// = 628 leaves the same margin of 10 in a width of 638.
inline constexpr ScreenInfo kPatternsScreen{.state = screen::kPatterns,
                                            .name = "patterns",
                                            .title = "Patterns",
                                            .create = CreatePatternsWindow,
                                            .resources = PatternsResources,
                                            .main_entry = {"Patterns", 399, 260, 229, 35, "'Patterns' Help"}};
inline constexpr ScreenInfo kSkippingHabitScreen{
    .state = screen::kSkippingHabit,
    .name = "skipping",
    .title = "Skipping Habit Table",
    .create = CreateSkippingHabitWindow,
    .resources = SkippingHabitResources,
    .main_entry = {"Skipping Habit Table", 379, 295, 229, 35, "Skipping Habit Table Help"}};

}  // namespace goldfinch
