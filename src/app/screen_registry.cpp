// The program's table of screens: the one place that knows every screen. A new screen is
// its own folder and one line here.
#include "app/screen_registry.h"

#include "analyses/analysis_resources.h"
#include "analyses/conjunction_analyzer_window.h"
#include "analyses/frequency_analyzer_window.h"
#include "analyses/overdue_chart_window.h"
#include "analyses/patterns_window.h"
#include "analyses/regression_analyzer_window.h"
#include "analyses/skipping_habit_window.h"
#include "app/main_window.h"
#include "datescreens/data_entry_window.h"
#include "datescreens/date_screen_resources.h"
#include "datescreens/date_screen_window.h"
#include "datescreens/frequency_chart_window.h"
#include "datescreens/trend_graph_window.h"
#include "generator/random_generator_resources.h"
#include "generator/random_generator_window.h"
#include "shell/screen_states.h"

namespace goldfinch {

namespace {

constexpr ScreenInfo kScreens[] = {
    {screen::kMain, "main", "Northmark 'Goldfinch' Lottery Analyzer", nullptr, MainWindowResources},
    {screen::kFrequencyAnalyzer, "frequency", "Frequency Analyzer", CreateFrequencyAnalyzerWindow, FrequencyAnalyzerResources},
    {screen::kRegressionAnalyzer, "regression", "Regression Analyzer", CreateRegressionAnalyzerWindow, RegressionAnalyzerResources},
    {screen::kConjunctionAnalyzer, "conjunction", "Conjunction Analyzer", CreateConjunctionAnalyzerWindow, ConjunctionAnalyzerResources},
    {screen::kOverdueChart, "overdue", "'OVERDUE' Chart", CreateOverdueChartWindow, OverdueChartResources},
    {screen::kFrequencyChartDate, "chart-date", "Frequency Chart - Select Date", CreateFrequencyChartDateWindow, FrequencyChartDateResources, screen::kFrequencyChart},
    {screen::kPatterns, "patterns", "Patterns", CreatePatternsWindow, PatternsResources},
    {screen::kDataEntryDate, "entry-date", "Enter New or Change Old Data - Select Date", CreateDataEntryDateWindow, DataEntryDateResources, screen::kDataEntry},
    {screen::kTrendGraphDate, "graph-date", "Archives - Trend Graph Select Date", CreateTrendGraphDateWindow, TrendGraphDateResources, screen::kTrendGraph},
    {screen::kSkippingHabit, "skipping", "Skipping Habit Table", CreateSkippingHabitWindow, SkippingHabitResources},
    {screen::kRandomGenerator, "random", "Random Numbers Generator", CreateRandomGeneratorWindow, RandomGeneratorResources},
    {screen::kFrequencyChart, "chart", "Frequency Chart", CreateFrequencyChartWindow, FrequencyChartResources},
    {screen::kTrendGraph, "graph", "Trend Graph", CreateTrendGraphWindow, TrendGraphResources},
    {screen::kDataEntry, "entry", "Enter New Data", CreateDataEntryWindow, DataEntryResources},
};
static_assert(IsSoundScreenTable(kScreens));

}  // namespace

std::span<const ScreenInfo> ProgramScreens() { return kScreens; }

void InstallProgramScreens() { SetScreenTable(kScreens); }

}  // namespace goldfinch
