// The command-line entry: parses with the one definition, answers a usage error in one
// line on standard error that names what was meant, and runs the command or the window.
#include "cli/command_line.h"

#include <algorithm>
#include <cstdio>

#include "base/result.h"
#include "cli/command_line_definition.h"
#include "cli/nearest_names.h"
#include "cli/window_start.h"
#include "history/quoted_text.h"

namespace goldfinch {

namespace {

std::string Prefix(const CLI::App& command) {
  return command.get_parent() ? "goldfinch " + command.get_name() + ": " : "goldfinch: ";
}

// The command whose words were being read: the one named, else the program itself.
const CLI::App& CommandInUse(const CommandLine& line) {
  for (const CLI::App* command : line.program.get_subcommands({})) {
    if (command->parsed()) return *command;
  }
  return line.program;
}

std::string UnknownWord(const CommandLine& line, const CLI::App& command, const std::string& word) {
  const std::string see = "see " + (command.get_parent() ? "goldfinch " + command.get_name() : "goldfinch") + " --help";
  if (word.starts_with("-")) {
    const std::vector<std::string> options = CommandLine::OptionNames(command);
    std::string list;
    for (const CLI::Option* option : command.get_options()) {
      if (option->get_positional() || option->get_group() != "Options") continue;
      list += (list.empty() ? "" : ", ") + option->get_name();
    }
    const std::string otherwise = "the options are " + list + (command.get_parent() ? "" : " and Qt's; " + see);
    return word + ": unknown option; " + NearestNamesHint(word, options, otherwise);
  }
  if (command.get_parent() == nullptr) {
    const std::vector<std::string> commands = line.CommandNames();
    std::string list;
    for (const std::string& name : commands) list += (list.empty() ? "" : ", ") + name;
    return "unknown command '" + word + "'; " + NearestNamesHint(word, commands, "the commands are " + list);
  }
  return "'" + word + "': one argument too many; " + see;
}

// The failing option's name, which CLI11 puts before the first colon of its message.
const CLI::Option* OptionOf(const CLI::App& command, const std::string& message) {
  const std::string name = message.substr(0, message.find(':'));
  for (const CLI::Option* option : command.get_options()) {
    if (option->get_name() == name) return option;
  }
  return nullptr;
}

// Whether every word is known: a failure refusing the first that neither the command nor
// the program knows.
Result<void> CheckKnownWords(const CommandLine& line) {
  const CLI::App& command = CommandInUse(line);
  for (const CLI::App* app : {&command, static_cast<const CLI::App*>(&line.program)}) {
    const std::vector<std::string> unknown = app->remaining();
    if (!unknown.empty()) return Failure{Prefix(*app) + UnknownWord(line, *app, unknown.front())};
  }
  return {};
}

std::string UsageError(const CommandLine& line, const CLI::ParseError& error) {
  const CLI::App& command = CommandInUse(line);
  const std::string message = error.what();
  // An option taken for a value, and then a word the command does not know, are the first
  // things to fix: the words after them may only seem wrong because of them.
  if (message.ends_with(kValueIsAnOption)) return Prefix(command) + message;
  if (const Result<void> known = CheckKnownWords(line); !known) return known.error();
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
    if (const CLI::Option* option = OptionOf(command, message)) {
      if (option->count() > 1) return Prefix(command) + option->get_name() + ": given more than once";
      return Prefix(command) + option->get_name() + ": a value is missing (" + option->get_type_name() + ")";
    }
  }
  if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr && message.ends_with(" is required")) {
    return Prefix(command) + message.substr(0, message.size() - 12) + " is missing; see " +
           (command.get_parent() ? "goldfinch " + command.get_name() : "goldfinch") + " --help";
  }
  return Prefix(command) + message;
}

// A usage error, told in one line whatever words of the command line it holds.
int RefuseUsage(const std::string& message) {
  std::fprintf(stderr, "%s\n", EscapedText(message).c_str());
  return kExitUsageError;
}

// The first of Qt's options as the user wrote it ("-style", "--style=Fusion" as
// "--style"), for a refusal that names it.
std::string FirstQtOptionAsWritten(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    const std::string name = word.substr(0, word.find('='));
    if (CommandLine::IsQtOption(name)) return name;
  }
  return {};
}

// Starts the window once the style sheet is read and a display is there to show it on.
int StartWindow(const ProgramParts& parts, const char* program_name, std::vector<std::string> qt_arguments) {
  const Result<std::string> style_sheet = TakeStyleSheet(qt_arguments);
  if (!style_sheet) {
    std::fprintf(stderr, "goldfinch: %s\n", style_sheet.error().c_str());
    return kExitFailed;
  }
  if (const Result<void> display = CheckDisplay(qt_arguments); !display) {
    std::fprintf(stderr, "goldfinch: %s\n", display.error().c_str());
    return kExitFailed;
  }
  return parts.run_window(program_name, qt_arguments, *style_sheet);
}

}  // namespace

int RunProgram(int argc, char** argv, const ProgramParts& parts) {
  // No words: the window, without building the definition of every command and option
  // first (close to a million instructions of every start).
  if (argc == 1) return StartWindow(parts, argv[0], {});
  CommandLine line(parts.screens);
  try {
    // CLI11 takes the words last first.
    std::vector<std::string> arguments = NormalisedArguments(argc, argv);
    std::reverse(arguments.begin(), arguments.end());
    line.program.parse(arguments);
  } catch (const CLI::CallForHelp&) {
    // Help is asked for, but a word beside it is wrong all the same.
    if (const Result<void> known = CheckKnownWords(line); !known) return RefuseUsage(known.error());
    std::fputs(line.program.help().c_str(), stdout);
    return kExitDone;
  } catch (const CLI::CallForVersion& version) {
    std::printf("%s\n", version.what());
    return kExitDone;
  } catch (const CLI::ParseError& error) {
    return RefuseUsage(UsageError(line, error));
  }
  const CLI::App& command = CommandInUse(line);
  if (&command != &line.program && !line.qt_arguments.empty()) {
    return RefuseUsage(Prefix(command) + FirstQtOptionAsWritten(argc, argv) +
                       ": Qt's options start the window; they do not go with a command");
  }
  if (&command == line.render) return RunRender(line.render_options, parts);
  if (&command == line.report) return RunReport(line.report_options);
  if (&command == line.export_history) return RunExport(line.export_options);
  if (&command == line.import_history) return RunImport(line.import_options);
  if (&command == line.help) {
    // The formatter itself, since the program's help would be that of `help`, the command given.
    const CLI::App* topic = line.help_topic ? line.program.get_subcommand(*line.help_topic) : &line.program;
    std::fputs(topic->get_formatter()->make_help(topic, topic->get_name(), CLI::AppFormatMode::Normal).c_str(), stdout);
    return kExitDone;
  }
  return StartWindow(parts, argv[0], line.qt_arguments);
}

}  // namespace goldfinch
