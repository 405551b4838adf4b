// The table of screens of the generator's tests: the fake main window and the Random
// Numbers Generator.
#include "folder_screens.h"
#include "generator/random_generator_resources.h"
#include "generator/random_generator_window.h"

namespace goldfinch {

namespace {

constexpr ScreenInfo kGeneratorScreens[] = {
    {screen::kMain, "main", "Fake Main", nullptr, FakeMainResources},
    {screen::kRandomGenerator, "random", "Random Numbers Generator", CreateRandomGeneratorWindow, RandomGeneratorResources},
};
static_assert(IsSoundScreenTable(kGeneratorScreens));

}  // namespace

std::span<const ScreenInfo> FolderScreens() { return kGeneratorScreens; }

}  // namespace goldfinch
