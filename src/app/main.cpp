// The goldfinch executable.
#include "app/command_line.h"
#include "app/screen_registry.h"

int main(int argc, char** argv) {
  goldfinch::InstallProgramScreens();
  return goldfinch::RunProgram(argc, argv);
}
