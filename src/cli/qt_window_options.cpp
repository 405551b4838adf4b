// Qt's own options, which every Qt program takes for its window (`-platform offscreen`,
// `-style Fusion`, ...), as options of the program; and the names the refusals offer.
#include <algorithm>

#include "cli/command_line_definition.h"

namespace goldfinch {

namespace {

struct QtOption {
  const char* name;
  const char* value;  // nullptr for a flag
  const char* description;
};

// The options Qt's application object takes off the command line on Linux (the ones
// marked xcb only when the window system is X11).
constexpr QtOption kQtOptions[] = {
    {"platform", "NAME[:OPTIONS]", "the window system plugin: xcb, wayland, offscreen, ..."},
    {"platformpluginpath", "PATH", "a folder to look for window system plugins in"},
    {"platformtheme", "NAME", "the platform theme"},
    {"plugin", "NAME", "an extra input plugin to load"},
    {"display", "HOST:SCREEN", "the X display (xcb)"},
    {"geometry", "GEOMETRY", "the main window's place, as WIDTHxHEIGHT+X+Y (xcb)"},
    {"qwindowgeometry", "GEOMETRY", "the main window's place, as WIDTHxHEIGHT+X+Y"},
    {"qwindowtitle", "TITLE", "the main window's title"},
    {"qwindowicon", "FILE", "the main window's icon"},
    {"title", "TITLE", "the main window's title (xcb)"},
    {"name", "NAME", "the program's name as the window system knows it (xcb)"},
    {"visual", "ID", "the X visual to use (xcb)"},
    {"style", "STYLE", "the widget style, such as Fusion"},
    {"stylesheet", "FILE", "a Qt style sheet for the widgets"},
    {"session", "ID", "the session to restore"},
    {"reverse", nullptr, "lay the widgets out from right to left"},
    {"widgetcount", nullptr, "report widgets left over at the end"},
    {"nograb", nullptr, "never grab the mouse or keyboard (xcb)"},
    {"dograb", nullptr, "grab the mouse and keyboard even under a debugger (xcb)"},
};

// Only the whole word matches, with one dash or two; a form with the value attached, such as
// "-style=Fusion", is not found.
const QtOption* QtOptionNamed(const std::string& word) {
  for (const QtOption& option : kQtOptions) {
    if (word == std::string("-") + option.name || word == std::string("--") + option.name) return &option;
  }
  return nullptr;
}

}  // namespace

// Each option is defined with two dashes, since CLI11 reads a single dash as the start of a
// one-letter option, but is handed on to Qt with one. The callbacks hold this, so the CommandLine
// must stay where it is while its program can still parse; they copy qt_name because it ends with
// each round of the loop.
void CommandLine::DefineQtOptions() {
  for (const QtOption& qt : kQtOptions) {
    const std::string name = std::string("--") + qt.name;
    const std::string qt_name = std::string("-") + qt.name;
    CLI::Option* option = nullptr;
    if (qt.value == nullptr) {
      option = program.add_flag_callback(
          name, [this, qt_name] { qt_arguments.push_back(qt_name); }, qt.description);
      // A flag given twice is refused as an error instead of being passed to Qt twice.
      option->multi_option_policy(CLI::MultiOptionPolicy::Throw);
    } else {
      // The check returns the reason for refusing a value, and an empty string when the value is
      // accepted.
      option = AddCheckedValue(
          program, name, qt.value, qt.description,
          [](const std::string& value) -> std::string { return value.empty() ? "the value is empty" : ""; },
          [this, qt_name](const std::string& value) {
            // Name and value go in as two neighbouring arguments, the way Qt reads them, so
            // nothing may be added between these two lines.
            qt_arguments.push_back(qt_name);
            qt_arguments.push_back(value);
          });
      // The value's label decides this, not the option's name: "qwindowicon" and "stylesheet" are
      // entered, "platformpluginpath" with its PATH is not. Changing a label in the table
      // therefore changes more than the help text.
      if (std::string(qt.value) == "FILE") file_values.insert(option);
    }
    option->group(kQtOptionsGroup);
  }
}

bool CommandLine::IsQtOption(const std::string& word) { return QtOptionNamed(word) != nullptr; }

// Rewrites the leading Qt options to the two-dash form that DefineQtOptions defines, and stops at
// the first other word, so a command and what follows it stay as typed. "-style Fusion render"
// becomes "--style Fusion render": the value is stepped over, and "render" ends the loop. A value
// that looks like an option, as in "-title -reverse", is left alone for the same reason. argc must
// be at least 1, because the program's name is skipped.
std::vector<std::string> NormalisedArguments(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const QtOption* qt = QtOptionNamed(arguments[i]);
    if (qt == nullptr) break;
    arguments[i] = std::string("--") + qt->name;
    // When the value is missing at the end of the line, this only moves past the end and the loop
    // stops.
    if (qt->value != nullptr) ++i;
  }
  return arguments;
}

std::vector<std::string> CommandLine::CommandNames() const {
  std::vector<std::string> names;
  for (const CLI::App* command : program.get_subcommands({})) names.push_back(command->get_name());
  return names;
}

std::vector<std::string> CommandLine::OptionNames(const CLI::App& command) {
  std::vector<std::string> names;
  for (const CLI::Option* option : command.get_options()) {
    // Positionals are typed without a dash, so they are no candidates for a mistyped option.
    if (option->get_positional()) continue;
    // CLI11 keeps long names without their dashes, so they are put back here. One-letter names are
    // not listed.
    for (const std::string& name : option->get_lnames()) names.push_back("--" + name);
  }
  return names;
}

}  // namespace goldfinch
