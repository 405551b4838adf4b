// The program's table of screens: the one place that knows every screen. A new screen is
// its own folder and one line here.
#include "app/screen_registry.h"

#include "analyses/analysis_screens.h"
#include "app/main_window.h"
#include "datescreens/date_screens.h"
#include "generator/random_generator_screen.h"

namespace goldfinch {

namespace {

constexpr ScreenInfo kScreens[] = {
    kMainWindowScreen,     kFrequencyAnalyzerScreen,  kRegressionAnalyzerScreen, kConjunctionAnalyzerScreen,
    kOverdueChartScreen,   kFrequencyChartDateScreen, kPatternsScreen,           kDataEntryDateScreen,
    kTrendGraphDateScreen, kSkippingHabitScreen,      kRandomGeneratorScreen,    kFrequencyChartScreen,
    kTrendGraphScreen,     kDataEntryScreen,
};
static_assert(IsSoundScreenTable(kScreens));

}  // namespace

std::span<const ScreenInfo> ProgramScreens() { return kScreens; }

void InstallProgramScreens() { SetScreenTable(kScreens); }

}  // namespace goldfinch
