// goldfinch_docs MANUAL_PAGE COMPLETION_SCRIPT: writes goldfinch.1 and the bash completion
// from the command line's definition; the build runs it, so that neither is kept by hand.
#include <cstdio>
#include <fstream>

#include "app/command_docs.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: goldfinch_docs MANUAL_PAGE COMPLETION_SCRIPT\n");
    return 2;
  }
  const goldfinch::CommandLine line;
  std::ofstream manual(argv[1], std::ios::binary);
  manual << goldfinch::ManualPage(line);
  std::ofstream completion(argv[2], std::ios::binary);
  completion << goldfinch::BashCompletion(line);
  manual.close();
  completion.close();
  return manual && completion ? 0 : 1;
}
