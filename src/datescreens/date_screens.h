// The date screens and the sub-screens they open, as the table of screens knows them:
// each one's state, name and title, the function that builds its window, its menu and
// help, and for a date screen its sub-screen and its button and Help item on the main
// window.
#pragma once

#include "datescreens/data_entry_window.h"
#include "datescreens/date_screen_resources.h"
#include "datescreens/date_screen_window.h"
#include "datescreens/frequency_chart_window.h"
#include "datescreens/trend_graph_window.h"
#include "shell/screen_states.h"
#include "shell/screen_table.h"

namespace goldfinch {

namespace screen {

// Ties six screens to fixed state numbers and describes each one as a constant ScreenInfo. A date
// screen's entry names the screen it opens by state, not by pointing at the other entry, so the
// link runs through the numbers: 5 opens 11, 7 opens 13 and 8 opens 12. The create members share
// one function type, so code holding an entry can build the window without knowing its class.
inline constexpr State kFrequencyChartDate{5};
inline constexpr State kDataEntryDate{7};
inline constexpr State kTrendGraphDate{8};
inline constexpr State kFrequencyChart{11};
inline constexpr State kTrendGraph{12};
inline constexpr State kDataEntry{13};

}  // namespace screen

// Designated initialisers must keep the member order of ScreenInfo, so a new member goes in at its
// declared place. Being inline, each entry is one object for the whole program, however many
// sources include this header.
inline constexpr ScreenInfo kFrequencyChartDateScreen{
    .state = screen::kFrequencyChartDate,
    .name = "chart-date",
    .title = "Frequency Chart - Select Date",
    .create = CreateFrequencyChartDateWindow,
    .resources = FrequencyChartDateResources,
    .sub_screen = screen::kFrequencyChart,
    .main_entry = {"Frequency Chart", 90, 400, 229, 35, "Frequency Chart Help"}};
// Of the six entries only this one sets selects_entry_row; the Entry rules move a row and derive
// the draw from it, while Chart and Graph move the draw itself.
inline constexpr ScreenInfo kDataEntryDateScreen{
    .state = screen::kDataEntryDate,
    .name = "entry-date",
    .title = "Enter New or Change Old Data - Select Date",
    .create = CreateDataEntryDateWindow,
    .resources = DataEntryDateResources,
    .sub_screen = screen::kDataEntry,
    .main_entry = {"Enter New or Change Old Data", 339, 365, 229, 35, "Enter New or Change Old Data Help"},
    .selects_entry_row = true};
// The sub-screen states do not run parallel to the date screen states: 8 leads to 12, while 7
// leads to 13.
inline constexpr ScreenInfo kTrendGraphDateScreen{
    .state = screen::kTrendGraphDate,
    .name = "graph-date",
    .title = "Archives - Trend Graph Select Date",
    .create = CreateTrendGraphDateWindow,
    .resources = TrendGraphDateResources,
    .sub_screen = screen::kTrendGraph,
    .main_entry = {"Archives and Trend Analyses", 359, 330, 229, 35, "Archives and Trend Graph Help"}};
// The sub-screen entries leave out sub_screen and main_entry, which keep their defaults. The state
// here must stay the one that FrequencyChartWindow's constructor passes to its base.
inline constexpr ScreenInfo kFrequencyChartScreen{.state = screen::kFrequencyChart,
                                                  .name = "chart",
                                                  .title = "Frequency Chart",
                                                  .create = CreateFrequencyChartWindow,
                                                  .resources = FrequencyChartResources};
inline constexpr ScreenInfo kTrendGraphScreen{.state = screen::kTrendGraph,
                                              .name = "graph",
                                              .title = "Trend Graph",
                                              .create = CreateTrendGraphWindow,
                                              .resources = TrendGraphResources};
inline constexpr ScreenInfo kDataEntryScreen{.state = screen::kDataEntry,
                                             .name = "entry",
                                             .title = "Enter New Data",
                                             .create = CreateDataEntryWindow,
                                             .resources = DataEntryResources};

}  // namespace goldfinch
