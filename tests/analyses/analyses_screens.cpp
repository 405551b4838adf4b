// The table of screens of the analyses' window tests: the fake main window and the six
// analysis screens.
#include "analyses/analysis_resources.h"
#include "analyses/conjunction_analyzer_window.h"
#include "analyses/frequency_analyzer_window.h"
#include "analyses/overdue_chart_window.h"
#include "analyses/patterns_window.h"
#include "analyses/regression_analyzer_window.h"
#include "analyses/skipping_habit_window.h"
#include "folder_screens.h"

namespace goldfinch {

namespace {

constexpr ScreenInfo kAnalysisScreens[] = {
    {screen::kMain, "main", "Fake Main", nullptr, FakeMainResources},
    {screen::kFrequencyAnalyzer, "frequency", "Frequency Analyzer", CreateFrequencyAnalyzerWindow, FrequencyAnalyzerResources},
    {screen::kRegressionAnalyzer, "regression", "Regression Analyzer", CreateRegressionAnalyzerWindow, RegressionAnalyzerResources},
    {screen::kConjunctionAnalyzer, "conjunction", "Conjunction Analyzer", CreateConjunctionAnalyzerWindow, ConjunctionAnalyzerResources},
    {screen::kOverdueChart, "overdue", "'OVERDUE' Chart", CreateOverdueChartWindow, OverdueChartResources},
    {screen::kPatterns, "patterns", "Patterns", CreatePatternsWindow, PatternsResources},
    {screen::kSkippingHabit, "skipping", "Skipping Habit Table", CreateSkippingHabitWindow, SkippingHabitResources},
};
static_assert(IsSoundScreenTable(kAnalysisScreens));

}  // namespace

std::span<const ScreenInfo> FolderScreens() { return kAnalysisScreens; }

}  // namespace goldfinch
