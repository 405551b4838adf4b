// The Random Numbers Generator as the table of screens knows it: its state, name and
// title, the function that builds its window, its menu and help, and its button and Help
// item on the main window.
#pragma once

#include "generator/random_generator_resources.h"
#include "generator/random_generator_window.h"
#include "shell/screen_states.h"
#include "shell/screen_table.h"

namespace goldfinch {

namespace screen {

inline constexpr State kRandomGenerator{10};

}  // namespace screen

inline constexpr ScreenInfo kRandomGeneratorScreen{
    .state = screen::kRandomGenerator,
    .name = "random",
    .title = "Random Numbers Generator",
    .create = CreateRandomGeneratorWindow,
    .resources = RandomGeneratorResources,
    .main_entry = {"Random Generator", 319, 400, 229, 35, "Random Generator Help"}};

}  // namespace goldfinch
