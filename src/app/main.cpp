// The goldfinch executable.
#include "shell/command_line.h"

int main(int argc, char** argv) { return goldfinch::RunProgram(argc, argv); }
