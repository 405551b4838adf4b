// The table of screens of the date screens' window tests: the fake main window, the
// three date screens and the sub-screens they open.
#include "datescreens/data_entry_window.h"
#include "datescreens/date_screen_resources.h"
#include "datescreens/date_screen_window.h"
#include "datescreens/frequency_chart_window.h"
#include "datescreens/trend_graph_window.h"
#include "folder_screens.h"

namespace goldfinch {

namespace {

constexpr ScreenInfo kDateScreens[] = {
    {screen::kMain, "main", "Fake Main", nullptr, FakeMainResources},
    {screen::kFrequencyChartDate, "chart-date", "Frequency Chart - Select Date", CreateFrequencyChartDateWindow, FrequencyChartDateResources, screen::kFrequencyChart},
    {screen::kDataEntryDate, "entry-date", "Enter New or Change Old Data - Select Date", CreateDataEntryDateWindow, DataEntryDateResources, screen::kDataEntry},
    {screen::kTrendGraphDate, "graph-date", "Archives - Trend Graph Select Date", CreateTrendGraphDateWindow, TrendGraphDateResources, screen::kTrendGraph},
    {screen::kFrequencyChart, "chart", "Frequency Chart", CreateFrequencyChartWindow, FrequencyChartResources},
    {screen::kTrendGraph, "graph", "Trend Graph", CreateTrendGraphWindow, TrendGraphResources},
    {screen::kDataEntry, "entry", "Enter New Data", CreateDataEntryWindow, DataEntryResources},
};
static_assert(IsSoundScreenTable(kDateScreens));

}  // namespace

std::span<const ScreenInfo> FolderScreens() { return kDateScreens; }

}  // namespace goldfinch
