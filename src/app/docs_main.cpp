// The goldfinch_docs executable, which the build runs to write the manual page and the
// bash completion from the command line over the program's table of screens.
#include "app/screen_registry.h"
#include "cli/docs_generator.h"

int main(int argc, char** argv) { return goldfinch::WriteCommandDocs(argc, argv, goldfinch::ProgramScreens()); }
