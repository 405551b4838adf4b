// The program's command line as one CLI11 definition: the commands, each option with its
// description and the check of its value, and what each value is for shell completion.
// The usage texts, the manual page and the completion script are all made from it, so
// that they cannot drift from what the parser accepts. Only the files that read or
// describe the command line include this header: CLI11's own builds its validators in
// every file that includes it, at each start of the program.
#pragma once

#include <CLI/CLI.hpp>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "cli/command_options.h"
#include "history/history_csv.h"

namespace goldfinch {

struct ScreenInfo;

// The help group of Qt's options, apart from the program's own.
inline constexpr const char* kQtOptionsGroup = "Qt's options, for the window (one dash or two)";

class CommandLine {
 public:
  // The command line of the program whose screens `screens` lists (the main window
  // first); the table must outlive the command line.
  explicit CommandLine(std::span<const ScreenInfo> screens);
  CommandLine(const CommandLine&) = delete;
  CommandLine& operator=(const CommandLine&) = delete;

  CLI::App program;
  CLI::App* render;
  CLI::App* report;
  CLI::App* export_history;
  CLI::App* import_history;
  CLI::App* help;

  RenderOptions render_options;
  ReportOptions report_options;
  ExportOptions export_options;
  ImportOptions import_options;
  std::optional<std::string> help_topic;  // `help COMMAND`
  // Qt's own options as given, each "-name" with its value, for the window's QApplication.
  std::vector<std::string> qt_arguments;

  // The commands by name, in the order of the usage text.
  std::vector<std::string> CommandNames() const;
  // The option names (long forms) a command takes.
  static std::vector<std::string> OptionNames(const CLI::App& command);
  // Whether a single-dash word names one of Qt's options, which take one dash.
  static bool IsQtOption(const std::string& word);

  // For completion: the words an option or positional takes, and which take file names.
  std::map<const CLI::Option*, std::vector<std::string>> value_words;
  std::set<const CLI::Option*> file_values;

 private:
  std::span<const ScreenInfo> screens_;

  CLI::Option* AddFile(CLI::App& command, const std::string& name, const std::string& description,
                       std::optional<std::string>& target);
  CLI::Option* AddDateOrder(CLI::App& command, HistoryReadOptions& target);
  CLI::Option* AddChoice(CLI::App& command, const std::string& name, const std::string& description,
                         const std::vector<std::string>& words, std::function<void(const std::string&)> take);
  void DefineRender();
  void DefineReport();
  void DefineHistoryCommands();
  void DefineQtOptions();
};

// The end of the refusal of a value that is an option (`--output --format`), which takes
// the words after it out of their places.
inline constexpr const char* kValueIsAnOption = "' is an option)";

// Adds an option (or positional) that takes one value: refused when the value looks like
// an option, or when `check` says why (an empty answer takes it); `take` keeps it.
CLI::Option* AddCheckedValue(CLI::App& command, const std::string& name, const std::string& value_name,
                             const std::string& description, std::function<std::string(const std::string&)> check,
                             std::function<void(const std::string&)> take);

// The command line's reading of `argv`: Qt's one-dash options written with two, so that
// CLI11 reads them as the long options they are; everything after the first word that is
// not one of them is left as given.
std::vector<std::string> NormalisedArguments(int argc, char** argv);

}  // namespace goldfinch
