// The goldfinch executable.
#include "app/application.h"
#include "app/screen_registry.h"

// Calls InstallProgramScreens before RunProgram, whose result becomes the exit status.
int main(int argc, char** argv) {
  goldfinch::InstallProgramScreens();
  return goldfinch::RunProgram(argc, argv, goldfinch::ApplicationParts());
}
