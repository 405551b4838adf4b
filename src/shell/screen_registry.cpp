// The table of windows, by screen state.
#include "shell/screen_registry.h"

#include "analyses/frequency_analyzer_window.h"
#include "analyses/overdue_chart_window.h"
#include "analyses/regression_analyzer_window.h"
#include "datescreens/data_entry_window.h"
#include "datescreens/date_screen_window.h"

namespace goldfinch {

namespace {

// Each row gives its state itself, and the look-ups compare that field, so a row's place in the
// array carries no meaning. A null last field means the row has no function to build a window, so
// test it before calling.
const ScreenInfo kScreens[] = {
    {0, "main", "Northmark 'Goldfinch' Lottery Analyzer", nullptr},
    {1, "frequency", "Frequency Analyzer", CreateFrequencyAnalyzerWindow},
    {2, "regression", "Regression Analyzer", CreateRegressionAnalyzerWindow},
    {3, "conjunction", "Conjunction Analyzer", nullptr},
    {4, "overdue", "'OVERDUE' Chart", CreateOverdueChartWindow},
    {5, "chart-date", "Frequency Chart - Select Date", CreateFrequencyChartDateWindow},
    {6, "patterns", "Patterns", nullptr},
    {7, "entry-date", "Enter New or Change Old Data - Select Date", CreateDataEntryDateWindow},
    {8, "graph-date", "Archives - Trend Graph Select Date", CreateTrendGraphDateWindow},
    {9, "skipping", "Skipping Habit Table", nullptr},
    {10, "random", "Random Numbers Generator", nullptr},
    {11, "chart", "Frequency Chart", nullptr},
    {12, "graph", "Trend Graph", nullptr},
    {13, "entry", "Enter New Data", CreateDataEntryWindow},
};

}  // namespace

// The span takes its length from the array, so a new row needs no count changed here.
std::span<const ScreenInfo> Screens() { return kScreens; }

// Returns a pointer into the static table, valid for the whole run, or null for a number no row
// has, such as 14.
const ScreenInfo* ScreenByState(int state) {
  for (const ScreenInfo& screen : kScreens) {
    if (screen.state == state) return &screen;
  }
  return nullptr;
}

// The whole name must match, case included: "chart" finds state 11, not "chart-date".
const ScreenInfo* ScreenByName(std::string_view name) {
  for (const ScreenInfo& screen : kScreens) {
    if (screen.name == name) return &screen;
  }
  return nullptr;
}

}  // namespace goldfinch
