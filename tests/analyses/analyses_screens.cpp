// The table of screens of the analyses' window tests: the fake main window and the six
// analysis screens.
#include "analyses/analysis_screens.h"
#include "folder_screens.h"

namespace goldfinch {

namespace {

constexpr ScreenInfo kAnalysisScreens[] = {
    kFakeMainScreen,     kFrequencyAnalyzerScreen, kRegressionAnalyzerScreen, kConjunctionAnalyzerScreen,
    kOverdueChartScreen, kPatternsScreen,          kSkippingHabitScreen,
};
static_assert(IsSoundScreenTable(kAnalysisScreens));

}  // namespace

std::span<const ScreenInfo> FolderScreens() { return kAnalysisScreens; }

}  // namespace goldfinch
