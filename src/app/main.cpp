// The goldfinch executable.
#include "app/command_line.h"

int main(int argc, char** argv) { return goldfinch::RunProgram(argc, argv); }
