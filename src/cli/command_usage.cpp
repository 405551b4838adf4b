// Usage texts from the CLI11 definition.
#include "cli/command_usage.h"

#include <iterator>
#include <sstream>

namespace goldfinch {

namespace {

// One less than the usual 80 columns of a terminal.
constexpr std::size_t kWidth = 79;
constexpr std::size_t kNameColumn = 26;

bool Repeatable(const CLI::Option& option) {
  return option.get_multi_option_policy() == CLI::MultiOptionPolicy::TakeAll;
}

}  // namespace

// Items are placed greedily and never split. The column is above indent only once the line holds
// something, so no blank or break comes before a line's first item, and an item too wide for a
// line runs over the width instead of leaving an empty line. With width 79 and column 70, an item
// of 8 still fits (70 + 1 + 8 = 79), while one of 9 starts a new line.
std::string WrappedItems(const std::vector<std::string>& items, std::size_t width, std::size_t indent) {
  std::string result;
  std::size_t column = indent;
  for (const std::string& item : items) {
    if (column > indent && column + 1 + item.size() > width) {
      result += "\n" + std::string(indent, ' ');
      column = indent;
    } else if (column > indent) {
      result += ' ';
      ++column;
    }
    result += item;
    column += item.size();
  }
  return result;
}

std::string Wrapped(const std::string& text, std::size_t width, std::size_t indent) {
  std::istringstream words(text);
  // Reading word by word treats any run of blanks or line breaks in the text as one separator;
  // empty text gives an empty string.
  return WrappedItems({std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()}, width, indent);
}

bool TakesValue(const CLI::Option& option) { return option.get_expected_max() > 0 && option.get_type_size() != 0; }

std::vector<std::string> SynopsisItems(const CLI::App& command) {
  std::vector<std::string> items = {command.get_parent() ? "goldfinch " + command.get_name() : "goldfinch"};
  for (const CLI::Option* option : command.get_options()) {
    // Positionals are kept whatever their group; other options appear only from the group
    // "Options", so putting an option in another group keeps it out of the synopsis.
    if (option == command.get_help_ptr() || (option->get_group() != "Options" && !option->get_positional())) {
      continue;
    }
    if (option->get_positional()) {
      items.push_back(option->get_required() ? option->get_name() : "[" + option->get_name() + "]");
      continue;
    }
    const std::string value = TakesValue(*option) ? " " + option->get_type_name() : "";
    // The dots stand outside the bracket because the whole option is repeated, not just its value.
    items.push_back("[" + option->get_name() + value + "]" + (Repeatable(*option) ? "..." : ""));
  }
  return items;
}

// The usage first, as a reader looks for it, then what the command is for and its options.
std::string UsageFormatter::make_help(const CLI::App* app, std::string name, CLI::AppFormatMode mode) const {
  return make_usage(app, name) + "\n" + make_description(app) + make_positionals(app) + make_groups(app, mode) +
         make_subcommands(app, mode) + "\n" + make_footer(app);
}

std::string UsageFormatter::make_usage(const CLI::App* app, std::string) const {
  // The indent of 7 is the length of "Usage: ", so continuation lines start under the command's
  // first word.
  if (app->get_parent() != nullptr) return "Usage: " + WrappedItems(SynopsisItems(*app), kWidth, 7) + "\n";
  std::string usage = "Usage: goldfinch [Qt's options]   start the program's window\n";
  // The empty filter asks CLI11 for every defined subcommand; the call without an argument would
  // give only those parsed from the command line.
  for (const CLI::App* command : app->get_subcommands({})) {
    if (command->get_name() != "help") usage += "       " + WrappedItems(SynopsisItems(*command), kWidth, 11) + "\n";
  }
  return usage +
         "       goldfinch COMMAND --help   a command's usage (or goldfinch help COMMAND)\n"
         "       goldfinch --version\n";
}

std::string UsageFormatter::make_option(const CLI::Option* option, bool is_positional) const {
  std::string name = "  " + make_option_name(option, is_positional) + (is_positional ? "" : make_option_opts(option));
  // A name part of up to 25 columns is padded to 26, which leaves at least one blank before the
  // description. From 26 columns on it gets a line of its own and the description starts below, in
  // the same column.
  if (name.size() + 1 > kNameColumn) {
    name += "\n" + std::string(kNameColumn, ' ');
  } else {
    name.resize(kNameColumn, ' ');
  }
  return name + Wrapped(make_option_desc(option), kWidth, kNameColumn) + "\n";
}

std::string UsageFormatter::make_option_opts(const CLI::Option* option) const {
  if (!TakesValue(*option)) return {};
  return " " + option->get_type_name() + (Repeatable(*option) ? " ..." : "");
}

std::string UsageFormatter::make_description(const CLI::App* app) const {
  return Wrapped(app->get_description(), kWidth, 0) + "\n";
}

std::string UsageFormatter::make_subcommand(const CLI::App* command) const {
  std::string description = command->get_description();
  // Only the first sentence goes into the list of commands, with its full stop: "Draw a screen.
  // Needs no display." has ". " at 13, so 14 characters are kept. Text without ". " is taken
  // whole.
  description = description.substr(
      0, description.find(". ") == std::string::npos ? description.size() : description.find(". ") + 1);
  std::string name = "  " + command->get_name();
  // The resize also cuts: with two leading blanks, a command name may have at most 9 letters to
  // keep a blank before its description, and from 11 on it would lose letters.
  name.resize(12, ' ');
  return name + Wrapped(description, kWidth, 12) + "\n";
}

}  // namespace goldfinch
