// The Random Numbers Generator's menu (menu0) and help screen (DIALOG_0), for its entry
// in the table of screens.
#pragma once

#include "shell/screen_table.h"

namespace goldfinch {

const ScreenResources& RandomGeneratorResources();

}  // namespace goldfinch
