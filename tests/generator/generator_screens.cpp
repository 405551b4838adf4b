// The table of screens of the generator's tests: the fake main window and the Random
// Numbers Generator.
#include "folder_screens.h"
#include "generator/random_generator_screen.h"

namespace goldfinch {

namespace {

constexpr ScreenInfo kGeneratorScreens[] = {
    kFakeMainScreen,
    kRandomGeneratorScreen,
};
static_assert(IsSoundScreenTable(kGeneratorScreens));

}  // namespace

std::span<const ScreenInfo> FolderScreens() { return kGeneratorScreens; }

}  // namespace goldfinch
