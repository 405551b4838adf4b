// The commands and their options. Each option is one line below: its name, what its value
// looks like, what it is for, and how its value is checked and kept.
#include "cli/command_line_definition.h"

#include <cctype>

#include "cli/command_line_values.h"
#include "cli/command_usage.h"
#include "cli/nearest_names.h"
#include "history/written_dates.h"
#include "shell/dialog_data.h"
#include "shell/screen_table.h"

namespace goldfinch {

namespace {

// Builds the parser in the CommandLine constructor and leaves the parsed values in the options
// struct of their command. The helpers for options with a value end in AddCheckedValue: CLI11
// first runs the check, whose non-empty answer refuses the word, and then the take, which stores
// it, so a take may parse the same text again without testing for failure. Many takes hold
// references to members of the CommandLine, which must therefore stay where it is. Along the way,
// value_words and file_values note what completion can offer.
constexpr const char* kExitStatuses = "Exit status: 0 done, 1 a file refused or a failure, 2 a usage error.";

// Why a value is refused, or empty when it is taken.
using Check = std::function<std::string(const std::string&)>;
using Take = std::function<void(const std::string&)>;

// An option put where a value belongs, as in `--output --format`: the value is missing.
bool LooksLikeOption(const std::string& value) {
  // A lone "-" is a value, as WriteCommandOutput reads it as standard output, and so is "-5", a
  // negative number left for the check to judge. "--" and "-x" count as options. The cast is
  // needed because isdigit is undefined for negative char values.
  return value.size() > 1 && value[0] == '-' && std::isdigit(static_cast<unsigned char>(value[1])) == 0;
}

}  // namespace

CLI::Option* AddCheckedValue(CLI::App& command, const std::string& name, const std::string& value_name,
                             const std::string& description, Check check, Take take) {
  // The callback runs after the validator below. It gets one value by default, since CLI11 then
  // refuses a repeated option, and several where the caller sets TakeAll, as `--click` does; the
  // loop serves both.
  CLI::Option* option = command.add_option(
      name,
      [take](const CLI::results_t& values) {
        for (const std::string& value : values) take(value);
        return true;
      },
      description);
  option->type_name(value_name);
  // A positional (SCREEN, FILE) gets a word that begins with a dash only after `--`,
  // where the user has said it is no option.
  const bool positional = option->get_positional();
  // The validator sees only the word, so whether the option is a positional is worked out
  // beforehand and captured. The test for an option comes before the check, so `--output --format`
  // is told as a missing value and not as a bad file name.
  option->check(CLI::Validator(
      [check, positional](std::string& value) -> std::string {
        // kValueIsAnOption closes the quote and the bracket opened here: "a value is missing
        // ('--format' is an option)".
        if (!positional && LooksLikeOption(value)) return "a value is missing ('" + value + kValueIsAnOption;
        return check(value);
      },
      "", ""));
  return option;
}

namespace {

// Both bounds are included. The target is captured by reference and written during parsing, so it
// must live as long as the parser; it stays empty when the option is not given, which lets a
// command tell a default from a choice.
CLI::Option* AddNumber(CLI::App& command, const std::string& name, const std::string& description, int low, int high,
                       std::optional<int>& target) {
  return AddCheckedValue(
      command, name, "N", description,
      [low, high](const std::string& text) -> std::string {
        const std::optional<int> value = ParseInt(text);
        if (value && *value >= low && *value <= high) return {};
        return "'" + text + "' is not a number from " + std::to_string(low) + " to " + std::to_string(high);
      },
      [&target](const std::string& text) { target = ParseInt(text); });
}

std::string Joined(const std::vector<std::string>& words, const std::string& separator) {
  std::string joined;
  for (const std::string& word : words) joined += (joined.empty() ? "" : separator) + word;
  return joined;
}

// Words a list for a message: {"text", "json", "html"} gives "text, json or html". Fewer than two
// words go straight to Joined, as back() and end() - 1 need a last word.
std::string OneOf(const std::vector<std::string>& words) {
  if (words.size() < 2) return Joined(words, "");
  return Joined(std::vector<std::string>(words.begin(), words.end() - 1), ", ") + " or " + words.back();
}

// A screen by its number or name, from the program's table of screens as the command line
// is handed it.
const ScreenInfo* ScreenNamed(std::span<const ScreenInfo> screens, const std::string& word) {
  const std::optional<int> state = ParseInt(word);
  for (const ScreenInfo& screen : screens) {
    if (state ? screen::NumberOf(screen.state) == *state : screen.name == word) return &screen;
  }
  return nullptr;
}

std::vector<std::string> ScreenWords(std::span<const ScreenInfo> screens) {
  std::vector<std::string> words;
  for (const ScreenInfo& screen : screens) words.emplace_back(screen.name);
  for (const DialogTemplate* dialog : Dialogs(screens)) words.push_back("dialog:" + dialog->name);
  return words;
}

// Needs a table with at least one screen, and with the highest number in its last entry, because
// the refusal takes the upper end of the range from back().
std::string CheckScreen(std::span<const ScreenInfo> screens, const std::string& word) {
  constexpr std::string_view kDialogPrefix = "dialog:";
  // The prefix alone decides the kind: a word that begins with "dialog:" and names no dialog is
  // refused without being tried as a screen name.
  if (word.rfind(kDialogPrefix, 0) == 0) {
    if (DialogNamed(screens, std::string_view(word).substr(kDialogPrefix.size())) != nullptr) return {};
  } else if (ScreenNamed(screens, word) != nullptr) {
    return {};
  }
  std::vector<std::string> names;
  for (const ScreenInfo& screen : screens) names.emplace_back(screen.name);
  const std::string list = "the screens are " + Joined(names, ", ") + ", a number from 0 to " +
                           std::to_string(screen::NumberOf(screens.back().state)) + ", or dialog:NAME";
  return "unknown screen '" + word + "'; " + NearestNamesHint(word, ScreenWords(screens), list);
}

// A screen, or a dialog drawn over the main window.
void TakeScreen(std::span<const ScreenInfo> screens, const std::string& word, RenderOptions& options) {
  constexpr std::string_view kDialogPrefix = "dialog:";
  if (word.starts_with(kDialogPrefix)) {
    options.dialog = DialogNamed(screens, std::string_view(word).substr(kDialogPrefix.size()));
    // A dialog sets both pointers, with screen 0 as the window beneath it; a plain screen leaves
    // `dialog` null.
    options.screen = ScreenNamed(screens, "0");
  } else {
    options.screen = ScreenNamed(screens, word);
  }
}

// Seeds up to 2^53 - 1, so that the seed in the JSON form reads back exactly everywhere.
constexpr std::uint64_t kLargestSeed = (std::uint64_t{1} << 53) - 1;

// Unlike AddNumber it covers the whole unsigned 64-bit range and hands the number to `take`, so a
// caller that keeps a narrower type converts it there and must choose `highest` to fit.
CLI::Option* AddWholeNumber(CLI::App& command, const std::string& name, const std::string& description,
                            std::uint64_t lowest, std::uint64_t highest, std::function<void(std::uint64_t)> take) {
  return AddCheckedValue(
      command, name, "N", description,
      [lowest, highest](const std::string& text) -> std::string {
        if (WholeNumber(text, lowest, highest)) return {};
        return "'" + text + "' is not a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest);
      },
      [lowest, highest, take](const std::string& text) { take(*WholeNumber(text, lowest, highest)); });
}

CLI::Option* AddFlag(CLI::App& command, const std::string& name, const std::string& description, bool& target) {
  CLI::Option* option = command.add_flag_callback(
      name, [&target] { target = true; }, description);
  // CLI11 lets a flag be repeated by default; this policy makes a second one a usage error, as
  // with the options that take one value.
  return option->multi_option_policy(CLI::MultiOptionPolicy::Throw);
}

}  // namespace

// The formatter is set before any command is added because CLI11 copies it from the parent when a
// subcommand is created.
CommandLine::CommandLine(std::span<const ScreenInfo> screens)
    : program("The Northmark 'Goldfinch' Lottery Analyzer.", "goldfinch"), screens_(screens) {
  auto formatter = std::make_shared<UsageFormatter>();
  formatter->label("Positionals", "Arguments");
  program.formatter(formatter);
  program.set_help_flag("-h,--help", "show this help and end");
  program.set_version_flag("--version", std::string("goldfinch ") + GOLDFINCH_VERSION, "show the version and end");
  // None is allowed because the bare program starts the window. The limit of one also makes `help
  // render` work: once `help` is read, `render` is no longer taken as a command and becomes its
  // argument.
  program.require_subcommand(0, 1);
  program.footer(kExitStatuses);
  DefineQtOptions();
  DefineRender();
  DefineReport();
  DefineHistoryCommands();

  help = program.add_subcommand("help", "show the usage of a command: goldfinch help COMMAND");
  // Kept by hand, so a new command must be added here too or `help` refuses it. The check captures
  // a copy, as this vector is gone when parsing begins.
  const std::vector<std::string> commands = {"render", "report", "export", "import", "help"};
  // Not marked as required, so a bare `help` parses and leaves help_topic empty.
  CLI::Option* topic = AddCheckedValue(
      *help, "COMMAND", "COMMAND", "the command to show",
      [commands](const std::string& word) -> std::string {
        if (std::find(commands.begin(), commands.end(), word) != commands.end()) return {};
        return "unknown command '" + word + "'; " +
               NearestNamesHint(word, commands, "the commands are " + OneOf(commands));
      },
      [this](const std::string& word) { help_topic = word; });
  value_words[topic] = commands;
  // Given a filter, even an empty one, CLI11 lists the subcommands defined and not those parsed.
  // The loop has to follow the last add_subcommand, or later commands would miss the group.
  for (CLI::App* command : program.get_subcommands({})) {
    command->group("Commands");
    command->footer(kExitStatuses);
    command->set_help_flag("-h,--help", "show this help and end");
  }
}

// Only an empty name is refused here; whether the file exists or can be written is not looked at.
// A name that begins with a dash has to be given as "./-name", since AddCheckedValue takes it for
// an option.
CLI::Option* CommandLine::AddFile(CLI::App& command, const std::string& name, const std::string& description,
                                  std::optional<std::string>& target) {
  CLI::Option* option = AddCheckedValue(
      command, name, "FILE", description,
      [](const std::string& text) -> std::string { return text.empty() ? "the file name is empty" : ""; },
      [&target](const std::string& text) { target = text; });
  file_values.insert(option);
  return option;
}

// One list gives the value's name in the usage ("ops|png"), the check, the refusal and the
// completion words, so these agree. The check keeps its own copy because callers pass temporary
// lists.
CLI::Option* CommandLine::AddChoice(CLI::App& command, const std::string& name, const std::string& description,
                                    const std::vector<std::string>& words, Take take) {
  CLI::Option* option = AddCheckedValue(
      command, name, Joined(words, "|"), description,
      [words](const std::string& word) -> std::string {
        if (std::find(words.begin(), words.end(), word) != words.end()) return {};
        return "'" + word + "' is not " + OneOf(words);
      },
      std::move(take));
  value_words[option] = words;
  return option;
}

// Shared by render, report and import, each passing its own HistoryReadOptions. AddChoice lets
// only the two words through to DateOrderNamed.
CLI::Option* CommandLine::AddDateOrder(CLI::App& command, HistoryReadOptions& target) {
  return AddChoice(command, "--date-order",
                   "which comes first in a CSV's DD/MM/YYYY or MM/DD/YYYY dates where the file's own dates "
                   "cannot tell: dmy day first, mdy month first",
                   {"dmy", "mdy"}, [&target](const std::string& word) { target.date_order = DateOrderNamed(word); });
}

void CommandLine::DefineRender() {
  render =
      program.add_subcommand("render",
                             "Draw one window without a display, as the program would show it with that window on top: "
                             "as ops text, one line per drawing operation, or as a PNG of the whole window. Saves "
                             "nothing and takes no lock.");
  // Lambdas below that capture `o` by reference refer to the member render_options and not to this
  // local name, so they remain valid after the method returns.
  RenderOptions& o = render_options;
  CLI::Option* screen = AddCheckedValue(
      *render, "SCREEN", "SCREEN",
      "the window: a name (main, frequency, regression, ...), a screen number 0 to 13, or "
      "dialog:NAME for a help screen or the About box",
      [this](const std::string& word) { return CheckScreen(screens_, word); },
      [this, &o](const std::string& word) { TakeScreen(screens_, word, o); });
  screen->required();
  value_words[screen] = ScreenWords(screens_);
  AddFile(*render, "--history",
          "the history to draw: a CSV as export writes it, or a file in the block layout (default: the "
          "saved history, else the built-in one)",
          o.history_file);
  AddDateOrder(*render, o.history_options);
  AddNumber(*render, "--number", "the number under test, 1 to 40 (default 1)", 1, 40, o.number);
  AddNumber(*render, "--period", "the time period, 1 to 6 (default 1)", 1, 6, o.period);
  // Draws count from 0, hence the - 1. No history is read while options are parsed, so passing
  // this check does not show that the chosen history has such a draw.
  AddNumber(*render, "--draw", "the draw chosen on the chart-date, graph-date, chart and graph screens, from 0", 0,
            kMaxHistoryCount - 1, o.draw);
  // The range in the description is typed out while the check uses kNewDrawRow; change both
  // together.
  AddNumber(*render, "--row", "the row chosen on the entry-date and entry screens, 1 to 209 (default 208)", 1,
            kNewDrawRow, o.row);
  AddCheckedValue(
      *render, "--random", "A,B,C,D,E,F", "the six random numbers, in the order drawn (default: a fresh set)",
      [](const std::string& text) -> std::string {
        return RandomSetFrom(text) ? "" : "'" + text + "' is not six different numbers from 1 to 40";
      },
      [&o](const std::string& text) { o.random = RandomSetFrom(text); });
  // TakeAll sends every click to the take in the order given, and push_back keeps that order.
  // Without it a second `--click` would be refused.
  AddCheckedValue(
      *render, "--click", "X,Y",
      "a left-button press at client point (X, Y) on the conjunction, patterns and entry screens, "
      "handled and drawn before the next; may be repeated",
      [](const std::string& text) -> std::string {
        return ClientPointFrom(text) ? "" : "'" + text + "' is not a client point X,Y (0..639, 0..439)";
      },
      [&o](const std::string& text) { o.clicks.push_back(*ClientPointFrom(text)); })
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  AddChoice(*render, "--format", "ops: text, one line per drawing operation (the default); png: the whole window",
            {"ops", "png"}, [&o](const std::string& word) { o.png = word == "png"; });
  AddFile(*render, "--output", "where to write (default: standard output; a PNG needs a file)", o.output);
}

void CommandLine::DefineReport() {
  report = program.add_subcommand(
      "report",
      "Is the draw fair? The statistics report of a history: counts and a chi-square test per period, "
      "the hottest and coldest numbers, the pairs drawn together most often, the longest absences.");
  ReportOptions& o = report_options;
  AddFile(*report, "--history",
          "the history to report on: a CSV or a block layout file (default: the saved history, else the "
          "built-in one)",
          o.history_file);
  AddDateOrder(*report, o.history_options);
  AddChoice(
      *report, "--format", "text for a terminal (the default), json for scripts, html for one page with charts",
      {"text", "json", "html"}, [&o](const std::string& word) {
        // The check has let through only the three words, so the last branch means "text". Without
        // the option, `format` stays empty instead of becoming kText.
        o.format = word == "json" ? ReportFormat::kJson : word == "html" ? ReportFormat::kHtml : ReportFormat::kText;
      });
  AddFile(*report, "--output", "where to write (default: standard output)", o.output);
  // The cast to int relies on kMostSimulations fitting in an int. The limits in the description
  // are typed out and must follow the constants.
  AddWholeNumber(*report, "--simulations",
                 "how many fair histories the report's tests are measured against, 100 to 1000000 (default " +
                     std::to_string(kDefaultSimulations) + ")",
                 kFewestSimulations, kMostSimulations,
                 [&o](std::uint64_t count) { o.simulations = static_cast<int>(count); });
  AddWholeNumber(*report, "--seed",
                 "the seed of the simulations, 0 to 2^53 - 1 (default " + std::to_string(kDefaultReportSeed) +
                     "); the same seed gives the same report",
                 0, kLargestSeed, [&o](std::uint64_t seed) { o.seed = seed; });
  AddFlag(*report, "--open", "write the HTML report to the cache folder and open it in the desktop's browser", o.open);
}

void CommandLine::DefineHistoryCommands() {
  export_history =
      program.add_subcommand("export", "Write the history in use (the saved one, else the built-in one) as CSV.");
  AddFile(*export_history, "--output", "where to write (default: standard output)", export_options.output);

  import_history = program.add_subcommand(
      "import",
      "Make a history file the saved history: a CSV as export writes it, or a file in the block layout. "
      "The whole file is checked first; the history it replaces is kept as history.dat.bak. The program "
      "must not be running.");
  // Added without AddFile because import_options.file is a plain string and not an optional. The
  // positional is therefore entered in file_values by hand, and required() below ensures that the
  // string is filled.
  CLI::Option* positional = AddCheckedValue(
      *import_history, "FILE", "FILE", "the history file to import",
      [](const std::string& text) -> std::string { return text.empty() ? "the file name is empty" : ""; },
      [this](const std::string& text) { import_options.file = text; });
  positional->required();
  file_values.insert(positional);
  AddDateOrder(*import_history, import_options.history_options);
}

}  // namespace goldfinch
