// goldfinch_docs MANUAL_PAGE COMPLETION_SCRIPT: writes goldfinch.1 and the bash completion
// from the command line's definition; the build runs it, so that neither is kept by hand.
#include "cli/docs_generator.h"

#include <cstdio>
#include <fstream>

#include "cli/command_docs.h"

namespace goldfinch {

int WriteCommandDocs(int argc, char** argv, std::span<const ScreenInfo> screens) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: goldfinch_docs MANUAL_PAGE COMPLETION_SCRIPT\n");
    return 2;
  }
  const CommandLine line(screens);
  std::ofstream manual(argv[1], std::ios::binary);
  manual << ManualPage(line);
  std::ofstream completion(argv[2], std::ios::binary);
  completion << BashCompletion(line);
  manual.close();
  completion.close();
  return manual && completion ? 0 : 1;
}

}  // namespace goldfinch
