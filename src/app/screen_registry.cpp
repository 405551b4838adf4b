// The program's table of windows, by screen state.
#include "app/screen_registry.h"

#include "analyses/conjunction_analyzer_window.h"
#include "analyses/frequency_analyzer_window.h"
#include "analyses/overdue_chart_window.h"
#include "analyses/patterns_window.h"
#include "analyses/regression_analyzer_window.h"
#include "analyses/skipping_habit_window.h"
#include "datescreens/data_entry_window.h"
#include "datescreens/date_screen_window.h"
#include "datescreens/frequency_chart_window.h"
#include "datescreens/trend_graph_window.h"
#include "generator/random_generator_window.h"

namespace goldfinch {

namespace {

const ScreenInfo kScreens[] = {
    {0, "main", "Northmark 'Goldfinch' Lottery Analyzer", nullptr},
    {1, "frequency", "Frequency Analyzer", CreateFrequencyAnalyzerWindow},
    {2, "regression", "Regression Analyzer", CreateRegressionAnalyzerWindow},
    {3, "conjunction", "Conjunction Analyzer", CreateConjunctionAnalyzerWindow},
    {4, "overdue", "'OVERDUE' Chart", CreateOverdueChartWindow},
    {5, "chart-date", "Frequency Chart - Select Date", CreateFrequencyChartDateWindow},
    {6, "patterns", "Patterns", CreatePatternsWindow},
    {7, "entry-date", "Enter New or Change Old Data - Select Date", CreateDataEntryDateWindow},
    {8, "graph-date", "Archives - Trend Graph Select Date", CreateTrendGraphDateWindow},
    {9, "skipping", "Skipping Habit Table", CreateSkippingHabitWindow},
    {10, "random", "Random Numbers Generator", CreateRandomGeneratorWindow},
    {11, "chart", "Frequency Chart", CreateFrequencyChartWindow},
    {12, "graph", "Trend Graph", CreateTrendGraphWindow},
    {13, "entry", "Enter New Data", CreateDataEntryWindow},
};

}  // namespace

std::span<const ScreenInfo> ProgramScreens() { return kScreens; }

void InstallProgramScreens() { SetScreenTable(kScreens); }

}  // namespace goldfinch
