// The command-line entry: picks the GUI, the headless render, the report, export or
// import, or a usage text.
#include "app/command_line.h"

#include <cstdio>
#include <string_view>

namespace goldfinch {

namespace {

// Chooses one path by the first word after the program name. RunProgram answers help and version
// itself with status 0, passes render, report, export and import the words that follow the
// command, and returns whatever status they give. With no argument at all the window starts, and
// any other first word ends with status 2. Help and version go to standard output, the complaint
// about an unknown word to standard error, so a caller can keep the two apart.
constexpr const char* kUsage =
    "Usage: goldfinch                 start the Goldfinch Analyzer\n"
    "       goldfinch render SCREEN [--history FILE] [--date-order dmy|mdy]\n"
    "                        [--number N] [--period P] [--draw D] [--row R]\n"
    "                        [--random A,B,C,D,E,F] [--click X,Y]...\n"
    "                        [--format ops|png] [--output FILE]\n"
    "                                  draw one window without a display\n"
    "       goldfinch export [--output FILE]\n"
    "                                  write the history in use as CSV\n"
    "       goldfinch import FILE [--date-order dmy|mdy]\n"
    "                                  make a CSV (or block) history the saved one;\n"
    "                                  the program must not be running\n"
    "       goldfinch report [--history FILE] [--date-order dmy|mdy]\n"
    "                        [--format text|json|html] [--output FILE]\n"
    "                        [--simulations N] [--seed S]\n"
    "                                  is the draw fair, and would any way of picking\n"
    "                                  have helped; N fair histories (100..1000000,\n"
    "                                  10000 unless given) judge two of its tests\n"
    "       goldfinch report [--history FILE] --open\n"
    "                                  write the HTML report to the cache folder and\n"
    "                                  open it in the desktop's browser\n"
    "       goldfinch --help           show this text\n"
    "       goldfinch --version        show the version\n"
    "\n"
    "--date-order says whether DD/MM/YYYY (dmy) or MM/DD/YYYY (mdy) dates are meant when\n"
    "no date of the CSV file tells (none has a day above 12).\n";

}  // namespace

int RunProgram(int argc, char** argv) {
  if (argc <= 1) return RunGui(argc, argv);
  // A string_view makes the comparisons below compare text; comparing argv[1] itself with a
  // literal would compare addresses.
  const std::string_view first = argv[1];
  if (first == "--help" || first == "-h") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (first == "--version") {
    std::printf("goldfinch %s\n", GOLDFINCH_VERSION);
    return 0;
  }
  if (first == "render") {
    // The range starts past the program name and the command: `goldfinch render main --row 3`
    // hands over {"main", "--row", "3"}. argc is at least 2 here, so with nothing after the
    // command the range is empty, not invalid. argc and argv go along as well because RunRender
    // builds its QApplication from them.
    return RunRender(argc, argv, std::vector<std::string>(argv + 2, argv + argc));
  }
  if (first == "report") {
    return RunReport(argc, argv, std::vector<std::string>(argv + 2, argv + argc));
  }
  if (first == "export") return RunExport(std::vector<std::string>(argv + 2, argv + argc));
  if (first == "import") return RunImport(std::vector<std::string>(argv + 2, argv + argc));
  std::fprintf(stderr, "goldfinch: unknown argument '%s' (try --help)\n", argv[1]);
  return 2;
}

}  // namespace goldfinch
