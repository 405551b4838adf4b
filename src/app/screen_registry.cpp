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
#include "shell/screen_states.h"

namespace goldfinch {

namespace {

const ScreenInfo kScreens[] = {
    {screen::kMain, "main", "Northmark 'Goldfinch' Lottery Analyzer", nullptr},
    {screen::kFrequencyAnalyzer, "frequency", "Frequency Analyzer", CreateFrequencyAnalyzerWindow},
    {screen::kRegressionAnalyzer, "regression", "Regression Analyzer", CreateRegressionAnalyzerWindow},
    {screen::kConjunctionAnalyzer, "conjunction", "Conjunction Analyzer", CreateConjunctionAnalyzerWindow},
    {screen::kOverdueChart, "overdue", "'OVERDUE' Chart", CreateOverdueChartWindow},
    {screen::kFrequencyChartDate, "chart-date", "Frequency Chart - Select Date", CreateFrequencyChartDateWindow},
    {screen::kPatterns, "patterns", "Patterns", CreatePatternsWindow},
    {screen::kDataEntryDate, "entry-date", "Enter New or Change Old Data - Select Date", CreateDataEntryDateWindow},
    {screen::kTrendGraphDate, "graph-date", "Archives - Trend Graph Select Date", CreateTrendGraphDateWindow},
    {screen::kSkippingHabit, "skipping", "Skipping Habit Table", CreateSkippingHabitWindow},
    {screen::kRandomGenerator, "random", "Random Numbers Generator", CreateRandomGeneratorWindow},
    {screen::kFrequencyChart, "chart", "Frequency Chart", CreateFrequencyChartWindow},
    {screen::kTrendGraph, "graph", "Trend Graph", CreateTrendGraphWindow},
    {screen::kDataEntry, "entry", "Enter New Data", CreateDataEntryWindow},
};

}  // namespace

std::span<const ScreenInfo> ProgramScreens() { return kScreens; }

void InstallProgramScreens() { SetScreenTable(kScreens); }

}  // namespace goldfinch
