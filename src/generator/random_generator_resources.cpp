// The Random Numbers Generator's menu and help screen.
#include "generator/random_generator_resources.h"

#include "generator/random_generator_screen.h"

namespace goldfinch {

// clang-format off

// Random Numbers Generator: its Help popup.
const ScreenResources& RandomGeneratorResources() {
  static const ScreenResources resources{
      MenuResource{"menu0", {HelpPopup(command::MainHelp(screen::kRandomGenerator), "Random Number Generator Help")}},
      {
      {command::MainHelp(screen::kRandomGenerator),
       HelpTemplate(
          "DIALOG_0", "Random Number Generator Help", {79, 14, 163, 61}, {61, 38, 40, 18},
          {LeftText("Generate a Set of 6 Random Numbers.", {6, 3, 129, 9}),
           LeftText("To generate New Set of Random Numbers click on 'Generate New Random Numbers' "
                "Button.",
                {6, 16, 155, 18})})}}};
  return resources;
}

// clang-format on

}  // namespace goldfinch
