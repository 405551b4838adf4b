// The table of screens of the date screens' window tests: the fake main window, the
// three date screens and the sub-screens they open.
#include "datescreens/date_screens.h"
#include "folder_screens.h"

namespace goldfinch {

namespace {

constexpr ScreenInfo kDateScreens[] = {
    kFakeMainScreen,       kFrequencyChartDateScreen, kDataEntryDateScreen, kTrendGraphDateScreen,
    kFrequencyChartScreen, kTrendGraphScreen,         kDataEntryScreen,
};
static_assert(IsSoundScreenTable(kDateScreens));

}  // namespace

std::span<const ScreenInfo> FolderScreens() { return kDateScreens; }

}  // namespace goldfinch
